#pragma once
#include <SDL2/SDL_render.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

class World;
class Renderer;
class ScreenFlash;
class SpriteAtlas;

// Draws the world through the main camera each frame: the enabled renderers
// inside the view, back to front, in as few geometry calls as their textures
// allow, then any screen flash over everything. Without an SDL renderer (the
// headless game, tests without video) nothing is drawn, so nothing is built
// either, until the draw list or the counters are read: then that frame is
// prepared, sorted and batched as it would have been drawn.
class RenderSystem : public WorldSystem {
 public:
  struct Stats {
    int renderersDrawn = 0;
    int culled = 0;
    int quads = 0;
    int geometryCalls = 0;
  };

  explicit RenderSystem(World& world);
  ~RenderSystem() override;

  void Render() override;

  // The output to draw on; its size is read every frame.
  void SetRenderer(SDL_Renderer* renderer);
  SDL_Renderer* renderer() const { return renderer_; }
  // The output size when there is no renderer (the program's window by default).
  void SetOutputSize(SDL_Point size) { outputSize_ = size; }
  SDL_Point outputSize() const;
  // The world's hand to the software renderer, shared with the interface:
  // a page blitted by both keeps to one copy a kind of blit.
  SoftwareQuadSubmitter& softwareSubmitter() { return batch_.softwareSubmitter(); }

  // The atlas that sprite names are looked up in; it must outlive the system.
  void SetAtlas(const SpriteAtlas* atlas);
  const SpriteAtlas* atlas() const { return atlas_; }
  // Changes whenever the atlas or its pages change, so renderers look their sprites up again.
  uint64_t atlasGeneration() const { return atlasGeneration_; }
  SDL_Point AtlasPageSize(int page) const;
  GlyphCache& glyphs() { return glyphs_; }

  Camera* mainCamera() const { return cameras_.empty() ? nullptr : cameras_.front(); }
  // The view the frame being drawn is seen through, from its renderers'
  // Prepare to their Emit.
  const Camera::Projection& frameView() const { return frameView_; }

  // What the last frame drew, back to front.
  const std::vector<Renderer*>& drawList();
  const Stats& stats();

 private:
  friend class Camera;
  friend class Renderer;
  friend class ScreenFlash;
  void AddCamera(Camera& camera) { cameras_.push_back(&camera); }
  void RemoveCamera(Camera& camera);
  void AddRenderer(Renderer& renderer);
  void RemoveRenderer(Renderer& renderer);
  void AddFlash(ScreenFlash& flash) { flashes_.push_back(&flash); }
  void RemoveFlash(ScreenFlash& flash);

  void FollowAtlasChanges();
  void BuildFlashPages();
  void ReleaseFlashPages();
  SDL_Texture* TextureOf(TextureKey key);
  void BuildFrame();
  void BuildPendingFrame();
  void CollectVisible(const Camera::Projection& view);
  void DrawBackground(const Camera& camera, const Camera::Projection& view);
  void DrawScreenFlashes();

  SDL_Renderer* renderer_ = nullptr;
  SDL_Point outputSize_{450, 900};
  const SpriteAtlas* atlas_ = nullptr;
  uint64_t atlasGeneration_ = 0;
  // What the atlas looked like when its pages were last seen.
  struct AtlasStamp {
    const SpriteAtlas* atlas = nullptr;
    float pixelsPerUnit = 0;
    int pages = 0;
    SDL_Texture* firstPage = nullptr;
    bool operator==(const AtlasStamp&) const = default;
  } stamp_;
  std::vector<SDL_Point> pageSizes_;
  std::vector<SDL_Texture*> flashPages_;
  GlyphCache glyphs_;

  std::vector<Camera*> cameras_;
  std::vector<Renderer*> renderers_;
  std::vector<ScreenFlash*> flashes_;
  uint64_t nextSequence_ = 1;
  // Where a visible renderer falls in the drawing order, packed so the sort
  // compares plain numbers side by side instead of reaching into renderers.
  struct DrawKey {
    uint64_t layerAndOrder;
    uint32_t height;
    uint64_t sequence;
    Renderer* renderer;
  };
  std::vector<DrawKey> drawKeys_;
  Camera::Projection frameView_;
  std::vector<Renderer*> drawList_;
  bool drawListHoles_ = false;  // renderers removed since it was made
  bool framePending_ = false;   // a frame went by with no output to draw on
  SpriteBatch batch_;
  Stats stats_;
};

}  // namespace engine
