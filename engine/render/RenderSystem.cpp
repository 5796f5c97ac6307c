#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenFlash.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {
namespace {

// The page's pixels as drawn: kept by the atlas, or read back from its texture.
SDL_Surface* PagePixels(const SpriteAtlas& atlas, int page, SDL_Renderer* renderer) {
  if (SDL_Surface* kept = atlas.PageSurface(page)) return SDL_ConvertSurfaceFormat(kept, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_Texture* texture = atlas.PageTexture(page);
  int w = 0, h = 0;
  if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return nullptr;
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) return nullptr;
  SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer);
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_SetRenderTarget(renderer, target);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch);
  SDL_SetRenderTarget(renderer, previousTarget);
  SDL_DestroyTexture(target);
  return pixels;
}

// Every pixel white with the page's coverage, for the hit flash.
SDL_Texture* WhiteSilhouette(SDL_Surface* pixels, SDL_Renderer* renderer) {
  SDL_LockSurface(pixels);
  for (int y = 0; y < pixels->h; ++y) {
    auto* row = static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch;
    for (int x = 0; x < pixels->w; ++x) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
  }
  SDL_UnlockSurface(pixels);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, pixels);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

// Sorting layers, then orders in layer, as one unsigned number in the same order.
uint64_t LayerAndOrderKey(int layer, int order) {
  return static_cast<uint64_t>(static_cast<uint32_t>(layer) ^ 0x8000'0000u) << 32 |
         (static_cast<uint32_t>(order) ^ 0x8000'0000u);
}

// Higher up the screen is further away, so it is drawn first: the key grows
// as the height falls. Negative zero counts as zero.
uint32_t HeightKey(float height) {
  const uint32_t bits = std::bit_cast<uint32_t>(height + 0.0f);
  const uint32_t rising = bits & 0x8000'0000u ? ~bits : bits | 0x8000'0000u;
  return ~rising;
}

// The renderers lie scattered through memory, and a big crowd's do not fit
// the caches: the passes over them ask for each one some places ahead of its
// turn (the lines a renderer reads first), so the frame does not wait on
// every renderer in turn.
constexpr size_t kAhead = 8;

void FetchAhead(const Renderer* renderer) {
  const char* at = reinterpret_cast<const char*>(renderer);
  for (int line = 0; line < 4; ++line) __builtin_prefetch(at + 64 * line);
}

// A transform's world place lies past its first line.
void FetchTransformAhead(const Transform& transform) {
  const char* at = reinterpret_cast<const char*>(&transform);
  __builtin_prefetch(at);
  __builtin_prefetch(at + 64);
}

}  // namespace

RenderSystem::RenderSystem(World&) : batch_([this](TextureKey key) { return TextureOf(key); }) {}

RenderSystem::~RenderSystem() { ReleaseFlashPages(); }

void RenderSystem::SetRenderer(SDL_Renderer* renderer) {
  if (renderer == renderer_) return;
  ReleaseFlashPages();
  batch_.ReleaseTextures();
  glyphs_.SetRenderer(renderer);
  renderer_ = renderer;
  stamp_ = {};
  // A frame that went undrawn is not drawn later on another output.
  framePending_ = false;
}

SDL_Point RenderSystem::outputSize() const {
  SDL_Point size = outputSize_;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  return size;
}

void RenderSystem::SetAtlas(const SpriteAtlas* atlas) {
  atlas_ = atlas;
  FollowAtlasChanges();
}

void RenderSystem::FollowAtlasChanges() {
  AtlasStamp now;
  if (atlas_) now = {atlas_, atlas_->PixelsPerUnit(), atlas_->PageCount(), atlas_->PageTexture(0)};
  if (now == stamp_) return;
  stamp_ = now;
  ++atlasGeneration_;
  batch_.ReleaseTextures();
  pageSizes_.assign(now.pages, SDL_Point{0, 0});
  for (int page = 0; page < now.pages; ++page) {
    if (SDL_Surface* surface = atlas_->PageSurface(page))
      pageSizes_[page] = {surface->w, surface->h};
    else if (SDL_Texture* texture = atlas_->PageTexture(page))
      SDL_QueryTexture(texture, nullptr, nullptr, &pageSizes_[page].x, &pageSizes_[page].y);
  }
  BuildFlashPages();
}

void RenderSystem::BuildFlashPages() {
  ReleaseFlashPages();
  if (!renderer_ || !atlas_) return;
  for (int page = 0; page < atlas_->PageCount(); ++page) {
    SDL_Surface* pixels = PagePixels(*atlas_, page, renderer_);
    flashPages_.push_back(pixels ? WhiteSilhouette(pixels, renderer_) : nullptr);
    if (!pixels) Log::Error("RenderSystem: cannot read atlas page " + std::to_string(page) + " for the hit flash");
    SDL_FreeSurface(pixels);
  }
}

void RenderSystem::ReleaseFlashPages() {
  for (SDL_Texture* texture : flashPages_)
    if (texture) SDL_DestroyTexture(texture);
  flashPages_.clear();
}

SDL_Point RenderSystem::AtlasPageSize(int page) const {
  return page >= 0 && page < static_cast<int>(pageSizes_.size()) ? pageSizes_[page] : SDL_Point{0, 0};
}

SDL_Texture* RenderSystem::TextureOf(TextureKey key) {
  switch (key.source) {
    case TextureKey::Source::None: return nullptr;
    case TextureKey::Source::AtlasPage: return atlas_ ? atlas_->PageTexture(key.page) : nullptr;
    case TextureKey::Source::FlashPage:
      return key.page < static_cast<int>(flashPages_.size()) ? flashPages_[key.page] : nullptr;
    case TextureKey::Source::GlyphPage: return glyphs_.PageTexture(key.page);
  }
  return nullptr;
}

void RenderSystem::RemoveCamera(Camera& camera) { std::erase(cameras_, &camera); }

void RenderSystem::AddRenderer(Renderer& renderer) {
  renderer.sequence_ = nextSequence_++;
  renderer.systemIndex_ = static_cast<int>(renderers_.size());
  renderers_.push_back(&renderer);
}

void RenderSystem::RemoveRenderer(Renderer& renderer) {
  const int index = renderer.systemIndex_;
  if (index < 0 || index >= static_cast<int>(renderers_.size()) || renderers_[index] != &renderer) return;
  renderers_[index] = renderers_.back();
  renderers_[index]->systemIndex_ = index;
  renderers_.pop_back();
  renderer.systemIndex_ = -1;
  // The last frame's list must not keep a renderer that may be destroyed
  // next; its place is cleared at once and the list closed up when next read,
  // so a frame that despawns thousands does not close it up thousands of times.
  if (renderer.drawIndex_ >= 0 && renderer.drawIndex_ < static_cast<int>(drawList_.size()) &&
      drawList_[renderer.drawIndex_] == &renderer) {
    drawList_[renderer.drawIndex_] = nullptr;
    drawListHoles_ = true;
  }
  renderer.drawIndex_ = -1;
}

void RenderSystem::RemoveFlash(ScreenFlash& flash) { std::erase(flashes_, &flash); }

void RenderSystem::CollectVisible(const Camera::Projection& view) {
  drawKeys_.clear();
  // Each renderer is fetched some places ahead of its turn, and its
  // transform a little later.
  const size_t count = renderers_.size();
  for (size_t i = 0; i < count; ++i) {
    if (i + 2 * kAhead < count) FetchAhead(renderers_[i + 2 * kAhead]);
    if (i + kAhead < count) {
      FetchTransformAhead(renderers_[i + kAhead]->transform());
      renderers_[i + kAhead]->FetchAhead(Renderer::DrawStep::Prepare);
    }
    Renderer* r = renderers_[i];
    if (!r->Prepare(view, *this)) {
      ++stats_.culled;
      continue;
    }
    const float height = r->sortByHeight ? r->transform().position().y : 0;
    drawKeys_.push_back({LayerAndOrderKey(r->sortingLayer.index, r->sortingOrder), HeightKey(height), r->sequence_, r});
  }
  std::sort(drawKeys_.begin(), drawKeys_.end(), [](const DrawKey& a, const DrawKey& b) {
    if (a.layerAndOrder != b.layerAndOrder) return a.layerAndOrder < b.layerAndOrder;
    if (a.height != b.height) return a.height < b.height;
    return a.sequence < b.sequence;
  });
  drawList_.resize(drawKeys_.size());
  for (size_t i = 0; i < drawKeys_.size(); ++i) {
    drawList_[i] = drawKeys_[i].renderer;
    drawList_[i]->drawIndex_ = static_cast<int>(i);
  }
  stats_.renderersDrawn = static_cast<int>(drawList_.size());
}

void RenderSystem::BuildPendingFrame() {
  if (!framePending_) return;
  framePending_ = false;
  BuildFrame();
}

const std::vector<Renderer*>& RenderSystem::drawList() {
  BuildPendingFrame();
  if (drawListHoles_) {
    std::erase(drawList_, nullptr);
    for (size_t i = 0; i < drawList_.size(); ++i) drawList_[i]->drawIndex_ = static_cast<int>(i);
    drawListHoles_ = false;
  }
  return drawList_;
}

const RenderSystem::Stats& RenderSystem::stats() {
  BuildPendingFrame();
  return stats_;
}

void RenderSystem::DrawBackground(const Camera& camera, const Camera::Projection& view) {
  const SDL_Color c = ToSdlColor(camera.backgroundColor);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer_, &view.view);
  // Untextured quads (lines, flashes) blend with the draw blend mode.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void RenderSystem::DrawScreenFlashes() {
  const SDL_Point size = outputSize();
  const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
  for (const ScreenFlash* flash : flashes_) {
    const SDL_Color c = ToSdlColor(flash->drawnColor());
    if (c.a == 0) continue;
    const SDL_Vertex quad[4] = {{{0, 0}, c, {0, 0}}, {{w, 0}, c, {0, 0}}, {{w, h}, c, {0, 0}}, {{0, h}, c, {0, 0}}};
    batch_.AddQuad({}, quad);
  }
}

void RenderSystem::Render() {
  stats_ = {};
  drawList_.clear();
  drawListHoles_ = false;
  framePending_ = !renderer_;
  if (renderer_) BuildFrame();
}

void RenderSystem::BuildFrame() {
  Camera* camera = mainCamera();
  if (!camera) return;
  FollowAtlasChanges();
  frameView_ = camera->ProjectionFor(outputSize());
  const Camera::Projection& view = frameView_;
  CollectVisible(view);

  batch_.Begin(renderer_);
  if (renderer_) {
    DrawBackground(*camera, view);
    const SDL_Rect clip{static_cast<int>(std::lround(view.view.x)), static_cast<int>(std::lround(view.view.y)),
                        static_cast<int>(std::lround(view.view.w)), static_cast<int>(std::lround(view.view.h))};
    SDL_RenderSetClipRect(renderer_, &clip);
  }
  for (size_t i = 0; i < drawList_.size(); ++i) {
    if (i + kAhead < drawList_.size() && drawList_[i + kAhead]) FetchAhead(drawList_[i + kAhead]);
    if (i + kAhead / 2 < drawList_.size() && drawList_[i + kAhead / 2])
      drawList_[i + kAhead / 2]->FetchAhead(Renderer::DrawStep::Emit);
    if (Renderer* r = drawList_[i]) r->Emit(batch_, *this);
  }
  batch_.Flush();
  if (renderer_) SDL_RenderSetClipRect(renderer_, nullptr);
  DrawScreenFlashes();
  batch_.Flush();
  stats_.quads = batch_.quads();
  stats_.geometryCalls = batch_.geometryCalls();
}

}  // namespace engine
