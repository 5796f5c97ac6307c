#include "engine/ui/UiPainter.h"

#include <cmath>

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFonts.h"

namespace engine {
namespace {
Uint8 SdlChannel(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); }
SDL_Color ToSdl(Color c) { return {SdlChannel(c.r), SdlChannel(c.g), SdlChannel(c.b), SdlChannel(c.a)}; }

// Whether the mesh is quads alone, each two triangles from its first corner.
bool MadeOfQuads(const UiMesh& mesh) {
  if (mesh.vertices.size() % 4 != 0 || mesh.indices.size() != mesh.vertices.size() / 4 * 6) return false;
  for (size_t q = 0; q * 6 < mesh.indices.size(); ++q) {
    const int first = static_cast<int>(q * 4);
    const int* i = &mesh.indices[q * 6];
    if (i[0] != first || i[1] != first + 1 || i[2] != first + 2 || i[3] != first || i[4] != first + 2 ||
        i[5] != first + 3)
      return false;
  }
  return true;
}
}  // namespace

UiPainter::UiPainter(SDL_Renderer* renderer, const SpriteAtlas* atlas, UiFonts& fonts)
    : renderer_(renderer), atlas_(atlas), fonts_(fonts), regularGlyphs_(fonts.path(false)),
      boldGlyphs_(fonts.path(true)) {
  regularGlyphs_.SetRenderer(renderer);
  boldGlyphs_.SetRenderer(renderer);
  softwareRenderer_ = SoftwareQuadSubmitter::IsSoftware(renderer);
}

UiPainter::~UiPainter() {
  for (auto& [label, texture] : textTextures_)
    if (texture) SDL_DestroyTexture(texture);
}

void UiPainter::ForgetText(const void* label) {
  auto it = textTextures_.find(label);
  if (it == textTextures_.end()) return;
  if (it->second) SDL_DestroyTexture(it->second);
  textTextures_.erase(it);
}

void UiPainter::Begin(const Canvas& canvas, Vec2 outputPerScreen) {
  canvas_ = &canvas;
  outputPerScreen_ = outputPerScreen;
  SetClip(nullptr);
}

float UiPainter::pixelsPerUnit() const { return canvas_ ? canvas_->scaleFactor() * outputPerScreen_.x : 1; }

Vec2 UiPainter::ToOutput(Vec2 canvasPoint) const {
  const Vec2 screen = canvas_->CanvasToScreen(canvasPoint);
  return {screen.x * outputPerScreen_.x, screen.y * outputPerScreen_.y};
}

void UiPainter::SetClip(const UiRect* clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const Vec2 topLeft = ToOutput({clip->x, clip->max().y});
  const Vec2 bottomRight = ToOutput({clip->max().x, clip->y});
  const SDL_Rect r{static_cast<int>(std::floor(topLeft.x)), static_cast<int>(std::floor(topLeft.y)),
                   static_cast<int>(std::ceil(bottomRight.x - topLeft.x)),
                   static_cast<int>(std::ceil(bottomRight.y - topLeft.y))};
  SDL_RenderSetClipRect(renderer_, &r);
}

bool UiPainter::FindSprite(std::string_view name, SDL_Texture*& texture, UiRect& uv) const {
  texture = nullptr;
  if (!atlas_) return false;
  // An unknown name gives the atlas's placeholder, so the fault shows.
  const Sprite sprite = atlas_->Find(name);
  texture = atlas_->PageTexture(sprite.page);
  int w = 0, h = 0;
  if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w == 0 || h == 0) {
    texture = nullptr;
    return false;
  }
  uv = {static_cast<float>(sprite.source.x) / w, static_cast<float>(sprite.source.y) / h,
        static_cast<float>(sprite.source.w) / w, static_cast<float>(sprite.source.h) / h};
  return true;
}

bool UiPainter::IsAtlasPage(SDL_Texture* texture) const {
  if (!texture || !atlas_) return false;
  for (int page = 0; page < atlas_->PageCount(); ++page)
    if (atlas_->PageTexture(page) == texture) return true;
  return false;
}

void UiPainter::DrawMesh(const UiMesh& mesh, SDL_Texture* texture) {
  if (mesh.empty()) return;
  vertices_.clear();
  for (const UiVertex& v : mesh.vertices) {
    const Vec2 p = ToOutput(v.position);
    vertices_.push_back({{p.x, p.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
  }
  if (softwareRenderer_ && MadeOfQuads(mesh)) {
    // The atlas's pages blit from the world's copies of them, so the world
    // and the interface keep each page to one copy a kind of blit; labels
    // and glyph pages change, and are taken as they stand.
    const int quads = static_cast<int>(vertices_.size() / 4);
    if (pageSubmitter_ && IsAtlasPage(texture))
      return pageSubmitter_->Submit(renderer_, texture, true, vertices_.data(), quads);
    return software_.Submit(renderer_, texture, false, vertices_.data(), quads);
  }
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), mesh.indices.data(),
                     static_cast<int>(mesh.indices.size()));
}

void UiPainter::DrawGlyph(GlyphCache& cache, const GlyphCache::Glyph& glyph, const UiRect& rect, Color tint) {
  if (glyphsQueued_ != &cache || glyphPage_ != glyph.page) FlushGlyphs();
  glyphsQueued_ = &cache;
  glyphPage_ = glyph.page;
  const float page = GlyphCache::kPageSize;
  const SDL_Rect& s = glyph.source;
  // A glyph is drawn at its cached size, so it starts from the bottom left:
  // that way the software renderer draws it as two exact triangles and
  // allocates nothing, where its rectangle copy would (see UiMesh::AddQuad).
  const Vec2 corners[4] = {rect.min(), {rect.max().x, rect.y}, rect.max(), {rect.x, rect.max().y}};
  glyphQuads_.AddFan(corners, 4, rect, {s.x / page, s.y / page, s.w / page, s.h / page}, tint);
}

void UiPainter::FlushGlyphs() {
  if (glyphsQueued_ && !glyphQuads_.empty()) DrawMesh(glyphQuads_, glyphsQueued_->PageTexture(glyphPage_));
  glyphQuads_.Clear();
  glyphsQueued_ = nullptr;
}

void UiPainter::DrawTexture(SDL_Texture* texture, const UiRect& rect, Color tint) {
  quad_.Clear();
  quad_.AddQuad(rect, {0, 0, 1, 1}, tint);
  DrawMesh(quad_, texture);
}

}  // namespace engine
