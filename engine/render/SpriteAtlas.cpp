/*
 * Turns a JSON manifest of SVG files into packed texture pages and a table from sprite name to its
 * place on them. LoadManifest fills the entries; Build then rasterises them, packs them with
 * mirrored copies and a placeholder, copies them onto page surfaces and uploads those. Find and
 * PageTexture read what the last Build left, so LoadManifest alone changes no built sprite. Art
 * that cannot be rasterised or does not fit a page becomes the placeholder instead of stopping the
 * rest.
 */
#include "engine/render/SpriteAtlas.h"

#include <SDL2/SDL_timer.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/SvgRasterizer.h"

namespace engine {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Side of the square placeholder in pixels. Its world size is set apart from this, in the
// constructor, so the scale of a build does not change it.
constexpr int kPlaceholderPixels = 8;

void ReportEntry(const std::string& manifest, const std::string& name, const char* field,
                 const std::string& reason) {
  Log::Error(manifest + ": sprite '" + name + "' field '" + field + "': " + reason);
}

// The type is tested first, because reading a string or a list as a number would throw.
bool IsPositiveNumber(const json& value) { return value.is_number() && value.get<double>() > 0; }

// Art paths stay inside the art folder: no absolute paths, no climbing out.
bool StaysInside(const std::string& relative) {
  fs::path path(relative);
  if (path.empty() || path.is_absolute()) return false;
  // Normalising first folds inner steps: "a/../b.svg" becomes "b.svg" and passes, while
  // "a/../../b.svg" becomes "../b.svg" and is refused.
  for (const fs::path& part : path.lexically_normal()) {
    if (part == "..") return false;
  }
  return true;
}

// Gives nullopt when the file cannot be opened; an empty file gives an empty string instead.
std::optional<std::string> ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// Checks the fields in turn and logs the first fault it meets, then returns nullopt so that
// LoadManifest leaves the entry out. The SVG is read here for its authored size; drawing it waits
// for Build or CheckArt.
std::optional<AtlasEntry> ReadEntry(const std::string& manifest, const fs::path& folder,
                                    const std::string& name, const json& fields, float defaultPixelsPerUnit) {
  if (!fields.is_object()) {
    ReportEntry(manifest, name, "(entry)", "must be an object");
    return std::nullopt;
  }
  AtlasEntry entry;
  entry.name = name;

  auto file = fields.find("file");
  if (file == fields.end() || !file->is_string()) {
    ReportEntry(manifest, name, "file", "must be a text path to an SVG file");
    return std::nullopt;
  }
  if (!StaysInside(file->get<std::string>())) {
    ReportEntry(manifest, name, "file", "must be a relative path inside the art folder: " + file->get<std::string>());
    return std::nullopt;
  }
  entry.path = (folder / file->get<std::string>()).string();

  entry.authoredPixelsPerUnit = defaultPixelsPerUnit;
  if (auto ppu = fields.find("pixelsPerUnit"); ppu != fields.end()) {
    if (!IsPositiveNumber(*ppu)) {
      ReportEntry(manifest, name, "pixelsPerUnit", "must be a number above 0");
      return std::nullopt;
    }
    entry.authoredPixelsPerUnit = ppu->get<float>();
  }

  auto pivot = fields.find("pivot");
  if (pivot == fields.end() || !pivot->is_array() || pivot->size() != 2 || !(*pivot)[0].is_number() ||
      !(*pivot)[1].is_number()) {
    ReportEntry(manifest, name, "pivot", "must be two numbers [x, y], fractions of the sprite from its top-left");
    return std::nullopt;
  }
  // The range is not checked: a value below 0 or above 1 puts the pivot outside the sprite.
  entry.pivot = {(*pivot)[0].get<float>(), (*pivot)[1].get<float>()};

  auto text = ReadText(entry.path);
  if (!text) {
    ReportEntry(manifest, name, "file", "file not found: " + entry.path);
    return std::nullopt;
  }
  auto authored = SvgRasterizer::ReadAuthoredSize(*text);
  if (!authored) {
    ReportEntry(manifest, name, "file",
                "the <svg> root of " + entry.path + " needs width and height in pixels, each at most " +
                    SvgRasterizer::LargestText());
    return std::nullopt;
  }
  // Art of 256 by 64 pixels authored at 128 per unit is 2 by 0.5 world units, and stays so at
  // whatever scale the pages are built.
  entry.worldSize = *authored / entry.authoredPixelsPerUnit;
  return entry;
}

SDL_Surface* MakePlaceholderSurface() {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderPixels, kPlaceholderPixels, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 255, 255));
  return surface;
}

// Rows lie `pitch` bytes apart, which can be more than the width needs, so the row is found in
// bytes and the column in pixels. The surface must have 4 bytes per pixel, and x and y must lie
// inside it.
Uint32& PixelAt(SDL_Surface* surface, int x, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x];
}

// Returns a new surface that the caller frees. Column x lands at w - 1 - x: in art 5 pixels wide,
// column 0 goes to 4 and column 2 stays.
SDL_Surface* MirroredCopy(SDL_Surface* art) {
  SDL_Surface* mirror = SDL_CreateRGBSurfaceWithFormat(0, art->w, art->h, 32, art->format->format);
  SDL_LockSurface(art);
  for (int y = 0; y < art->h; ++y)
    for (int x = 0; x < art->w; ++x) PixelAt(mirror, art->w - 1 - x, y) = PixelAt(art, x, y);
  SDL_UnlockSurface(art);
  return mirror;
}

// Copies a sprite's outermost pixels `margin` pixels outward, so filtering at the
// sprite's edge samples the sprite's own colour rather than its neighbour's.
void ExtrudeEdges(SDL_Surface* page, const SDL_Rect& rect, int margin) {
  // With x 10, width 4 and margin 1, left is 9 and right is 15: column 9 copies column 10, and
  // column 14 copies column 13. The clamping keeps a sprite at the page's border from writing
  // outside the page.
  int left = std::max(0, rect.x - margin), right = std::min(page->w, rect.x + rect.w + margin);
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    for (int x = left; x < rect.x; ++x) PixelAt(page, x, y) = PixelAt(page, rect.x, y);
    for (int x = rect.x + rect.w; x < right; ++x) PixelAt(page, x, y) = PixelAt(page, rect.x + rect.w - 1, y);
  }
  // These rows run from left to right across the margins, after the sides are filled, so they copy
  // edge rows that are already widened and fill the corners too.
  for (int y = std::max(0, rect.y - margin); y < rect.y; ++y) {
    for (int x = left; x < right; ++x) PixelAt(page, x, y) = PixelAt(page, x, rect.y);
  }
  for (int y = rect.y + rect.h; y < std::min(page->h, rect.y + rect.h + margin); ++y) {
    for (int x = left; x < right; ++x) PixelAt(page, x, y) = PixelAt(page, x, rect.y + rect.h - 1);
  }
}

// Whether any pixel of the RGBA32 surface is not fully clear.
bool DrawsAnything(SDL_Surface* art) {
  SDL_LockSurface(art);
  // Alpha alone decides: a colour stored under zero alpha does not count as drawn.
  const Uint32 alphaMask = art->format->Amask;
  bool drawn = false;
  for (int y = 0; y < art->h && !drawn; ++y)
    for (int x = 0; x < art->w && !drawn; ++x) drawn = (PixelAt(art, x, y) & alphaMask) != 0;
  SDL_UnlockSurface(art);
  return drawn;
}

}  // namespace

SpriteAtlas::SpriteAtlas() : SpriteAtlas(Options{}) {}

SpriteAtlas::SpriteAtlas(Options options) : options_(options) {
  // Find can return this before the first Build, but its page and source are not filled in until
  // then.
  placeholder_.placeholder = true;
  placeholder_.size = {1, 1};
}

SpriteAtlas::~SpriteAtlas() { ReleasePages(); }

std::vector<std::string> SpriteAtlas::CheckArt() const {
  std::vector<std::string> faults;
  for (const AtlasEntry& entry : entries_) {
    std::string error;
    // Both scales are the authored one, so the art is checked at its own size, with no renderer
    // and without touching the built pages.
    SDL_Surface* art = SvgRasterizer::Rasterize(entry.path, entry.authoredPixelsPerUnit, entry.authoredPixelsPerUnit, error);
    if (art && !DrawsAnything(art)) error = "draws nothing: not a picture";
    if (art) SDL_FreeSurface(art);
    if (!error.empty()) faults.push_back(entry.path + ": sprite '" + entry.name + "': " + error);
  }
  return faults;
}

bool SpriteAtlas::LoadManifest(const std::string& path) {
  // Cleared before anything is read, so a failed load leaves no entries. The sprites of an earlier
  // Build stay in use until the next one.
  entries_.clear();
  auto text = ReadText(path);
  if (!text) {
    Log::Error(path + ": cannot read the sprite manifest");
    return false;
  }
  json manifest = json::parse(*text, nullptr, false);
  if (manifest.is_discarded() || !manifest.is_object()) {
    Log::Error(path + ": the sprite manifest is not a JSON object");
    return false;
  }
  // Used for a sprite when neither the manifest nor its own entry gives a scale.
  float defaultPixelsPerUnit = 128;
  if (auto ppu = manifest.find("pixelsPerUnit"); ppu != manifest.end()) {
    if (!IsPositiveNumber(*ppu)) {
      Log::Error(path + ": field 'pixelsPerUnit': must be a number above 0");
      return false;
    }
    defaultPixelsPerUnit = ppu->get<float>();
  }
  auto sprites = manifest.find("sprites");
  if (sprites == manifest.end() || !sprites->is_object()) {
    Log::Error(path + ": field 'sprites': must be an object of sprite name to entry");
    return false;
  }
  fs::path folder = fs::path(path).parent_path();
  for (const auto& [name, fields] : sprites->items()) {
    // A bad entry is skipped and does not make the load fail.
    if (auto entry = ReadEntry(path, folder, name, fields, defaultPixelsPerUnit)) entries_.push_back(*entry);
  }
  return true;
}

// `drawn` holds the sprites, then their mirrors in the same order, then the placeholder, and the
// packer's places are matched to it by index. With 3 sprites, 0 to 2 are the originals, 3 to 5 the
// mirrors and 6 the placeholder.
void SpriteAtlas::Build(float pixelsPerUnit, SDL_Renderer* renderer) {
  Uint64 started = SDL_GetPerformanceCounter();
  // Pointers handed out earlier by PageTexture and PageSurface are dead from here on.
  ReleasePages();
  sprites_.clear();
  renderer_ = renderer;
  pixelsPerUnit_ = pixelsPerUnit;

  // Every sprite that draws, then the placeholder last.
  std::vector<SDL_Surface*> drawn;
  std::vector<const AtlasEntry*> drawnEntries;
  for (const AtlasEntry& entry : entries_) {
    std::string error;
    SDL_Surface* surface = SvgRasterizer::Rasterize(entry.path, entry.authoredPixelsPerUnit, pixelsPerUnit, error);
    if (!surface) {
      Log::Error(entry.path + ": sprite '" + entry.name + "': " + error);
      sprites_[entry.name] = placeholder_;
      continue;
    }
    drawn.push_back(surface);
    // These point into entries_, which must not change before the build is done.
    drawnEntries.push_back(&entry);
  }
  // Every sprite also goes on the pages mirrored left to right, so one drawn
  // flipped is copied like any other instead of flipped pixel by pixel.
  const size_t sprites = drawn.size();
  // The count was taken beforehand because this loop makes `drawn` longer.
  for (size_t i = 0; i < sprites; ++i) drawn.push_back(MirroredCopy(drawn[i]));
  drawn.push_back(MakePlaceholderSurface());

  std::vector<SDL_Point> sizes;
  for (SDL_Surface* surface : drawn) sizes.push_back({surface->w, surface->h});
  AtlasLayout layout = AtlasPacker(options_.pageSize, options_.pageSize, options_.padding).Pack(sizes);

  for (SDL_Point extent : layout.pageExtents) {
    pageSurfaces_.push_back(SDL_CreateRGBSurfaceWithFormat(0, extent.x, extent.y, 32, SDL_PIXELFORMAT_RGBA32));
  }
  pageCount_ = static_cast<int>(pageSurfaces_.size());

  for (size_t i = 0; i < drawn.size(); ++i) {
    const AtlasPlace& place = layout.places[i];
    bool isPlaceholder = i + 1 == drawn.size();
    const bool isMirror = !isPlaceholder && i >= sprites;
    std::string name = isPlaceholder ? "(placeholder)" : drawnEntries[isMirror ? i - sprites : i]->name;
    // A negative page means the surface got no place. An original then becomes the placeholder,
    // while a mirror without a place just leaves mirroredSource empty.
    if (place.page < 0) {
      Log::Error("SpriteAtlas: sprite '" + name + "' is larger than an atlas page at " +
                 std::to_string(pixelsPerUnit) + " px per unit");
      if (!isPlaceholder && !isMirror) sprites_[name] = placeholder_;
      SDL_FreeSurface(drawn[i]);
      continue;
    }
    // SDL_BlitSurface writes the clipped rectangle back into its target, so it is given a copy of
    // the place.
    SDL_Rect target = place.rect;
    // Without blending, the pixels land with their colour and alpha as they are instead of being
    // mixed into the clear page.
    SDL_SetSurfaceBlendMode(drawn[i], SDL_BLENDMODE_NONE);
    SDL_BlitSurface(drawn[i], nullptr, pageSurfaces_[place.page], &target);
    // Two neighbours share the gap between them, so each spreads over half of it: padding 2 gives
    // 1 pixel each.
    ExtrudeEdges(pageSurfaces_[place.page], place.rect, options_.padding / 2);
    SDL_FreeSurface(drawn[i]);

    if (isMirror) {
      // A quad samples one page: a mirror that went to another one is not used.
      Sprite& original = sprites_[name];
      if (!original.placeholder && original.page == place.page) original.mirroredSource = place.rect;
      continue;
    }
    Sprite sprite;
    sprite.page = place.page;
    sprite.source = place.rect;
    if (isPlaceholder) {
      placeholder_.page = sprite.page;
      placeholder_.source = sprite.source;
    } else {
      sprite.pivot = drawnEntries[i]->pivot;
      sprite.size = drawnEntries[i]->worldSize;
      sprites_[name] = sprite;
    }
  }
  // Sprites that failed earlier were given the placeholder before it had a place.
  for (auto& [name, sprite] : sprites_) {
    if (sprite.placeholder) sprite = placeholder_;
  }
  UploadPages();

  double ms = 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - started) /
              static_cast<double>(SDL_GetPerformanceFrequency());
  std::ostringstream line;
  line << "SpriteAtlas: " << drawnEntries.size() << " sprites at " << pixelsPerUnit << " px per unit on "
       << pageCount_ << " page(s) in " << std::lround(ms) << " ms";
  Log::Info(line.str());
}

// Works from the entries already loaded; the manifest is not read again.
void SpriteAtlas::Rebuild(float pixelsPerUnit) { Build(pixelsPerUnit, renderer_); }

void SpriteAtlas::UploadPages() {
  // Without a renderer the surfaces stay, so PageSurface serves the pages while PageTexture gives
  // null.
  if (!renderer_) return;
  for (SDL_Surface* surface : pageSurfaces_) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!texture) Log::Error(std::string("SpriteAtlas: cannot create a page texture: ") + SDL_GetError());
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // A texture that could not be made is stored as null too, so an index in this list is still
    // the page number.
    pageTextures_.push_back(texture);
  }
  if (options_.keepSurfaces) return;
  for (SDL_Surface* surface : pageSurfaces_) SDL_FreeSurface(surface);
  // PageSurface gives null from now on; pageCount_ was taken before the upload and still holds.
  pageSurfaces_.clear();
}

// Frees both lists, since keepSurfaces can leave textures and surfaces side by side. Emptying them
// makes a second call harmless.
void SpriteAtlas::ReleasePages() {
  for (SDL_Texture* texture : pageTextures_) {
    if (texture) SDL_DestroyTexture(texture);
  }
  for (SDL_Surface* surface : pageSurfaces_) SDL_FreeSurface(surface);
  pageTextures_.clear();
  pageSurfaces_.clear();
  pageCount_ = 0;
}

// Returns a copy, so a sprite that a caller holds keeps its old page and source after a Rebuild
// and must be looked up again. A sprite whose art failed is found in the table as a placeholder
// and is not logged here.
Sprite SpriteAtlas::Find(std::string_view name) const {
  auto found = sprites_.find(name);
  if (found != sprites_.end()) return found->second;
  // Build does not empty this set, so a name is logged once in the atlas's life.
  if (reportedUnknown_.insert(std::string(name)).second) {
    Log::Warning("SpriteAtlas: unknown sprite '" + std::string(name) + "', drawing the placeholder");
  }
  return placeholder_;
}

// A name whose art failed is in the table but counts as not contained.
bool SpriteAtlas::Contains(std::string_view name) const {
  auto found = sprites_.find(name);
  return found != sprites_.end() && !found->second.placeholder;
}

// Searches the manifest's entries, while the overload without a name lists the built table, failed
// sprites included.
bool SpriteAtlas::Names(std::string_view name) const {
  for (const AtlasEntry& entry : entries_)
    if (entry.name == name) return true;
  return false;
}

std::vector<std::string> SpriteAtlas::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, sprite] : sprites_) names.push_back(name);
  return names;
}

SDL_Texture* SpriteAtlas::PageTexture(int page) const {
  // Null for a page out of range, and for one whose texture could not be made.
  return page >= 0 && page < static_cast<int>(pageTextures_.size()) ? pageTextures_[page] : nullptr;
}

SDL_Surface* SpriteAtlas::PageSurface(int page) const {
  return page >= 0 && page < static_cast<int>(pageSurfaces_.size()) ? pageSurfaces_[page] : nullptr;
}

}  // namespace engine
