/*
 * Gives render tests a world whose frames land on a surface in memory, so they can check real
 * pixels without a window. The constructor writes a small sprite atlas to a temporary folder,
 * loads the sorting layers and connects renderer and atlas to the render system. A test then adds
 * sprites, calls Draw() and reads pixels back. The destructor undoes the shared state, so scenes
 * can follow one another in one process.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestWorld.h"

namespace engine::testing {

// A world drawn by the software renderer onto a 140 x 280 surface: 20 pixels
// per world unit, the camera at the origin. The atlas holds two 1 x 1 unit
// squares, "red" and "blue", on pages of their own.
class RenderScene : public TestWorld {
 protected:
  static constexpr SDL_Color kBackground{10, 20, 30, 255};
  // The same colours as the SVG fills: c8 1e 1e is 200, 30, 30, and 1e 3c dc is 30, 60, 220.
  // Change them together.
  static constexpr SDL_Color kRed{200, 30, 30, 255};
  static constexpr SDL_Color kBlue{30, 60, 220, 255};

  // The view keeps its 7 x 14 shape, so 140 x 280 fills the surface exactly and another shape
  // leaves bars. Process id and scene number keep the folder apart from those of other test runs
  // and scenes.
  explicit RenderScene(SDL_Point size = {140, 280}) {
    folder_ = std::filesystem::temp_directory_path() /
              ("swarmbreak_render_test-" + std::to_string(::getpid()) + "-" + std::to_string(++sceneCount_));
    std::filesystem::create_directories(folder_);
    WriteSquare("red.svg", "#c81e1e");
    WriteSquare("blue.svg", "#1e3cdc");
    std::ofstream(folder_ / "sprites.json") << R"({"pixelsPerUnit": 128, "sprites": {
        "red": {"file": "red.svg", "pivot": [0.5, 0.5]},
        "blue": {"file": "blue.svg", "pivot": [0.5, 0.5]}}})";
    SortingLayers::Load(SWARMBREAK_CONTENT_DIR "/render/sorting_layers.json");

    surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    atlas.LoadManifest((folder_ / "sprites.json").string());
    // Built at 20 pixels per unit, the same scale the view has on the default surface.
    atlas.Build(20, renderer);
    system().SetRenderer(renderer);
    system().SetAtlas(&atlas);

    cameraEntity = world.CreateEntity("Main Camera");
    camera = cameraEntity->AddComponent<Camera>();
    camera->backgroundColor = {kBackground.r / 255.0f, kBackground.g / 255.0f, kBackground.b / 255.0f, 1};
  }
  ~RenderScene() override {
    world.DestroyImmediate(cameraEntity);
    // The world belongs to the base class and outlives this body, so its render system must let go
    // of the renderer before that is destroyed. The surface goes after the renderer that draws on
    // it.
    system().SetRenderer(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    std::filesystem::remove_all(folder_);
    SortingLayers::Reset();
  }

  RenderSystem& system() { return world.System<RenderSystem>(); }

  // The layer is looked up by name, so it works only after the constructor has loaded the sorting
  // layers.
  SpriteRenderer* AddSprite(const std::string& sprite, Vec2 at, const std::string& layer = "Default",
                            int order = 0) {
    Entity* e = world.CreateEntity(sprite);
    e->transform().SetPosition(Vec3(at));
    auto* r = e->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->sortingLayer = SortingLayers::Named(layer);
    r->sortingOrder = order;
    return r;
  }

  // One frame drawn on a cleared surface, the way the program draws it.
  void Draw() {
    // Black differs from the camera's background, so a test can tell letterbox bars from the view.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    world.Frame(1.0 / 60);
  }

  // (Public: free helpers of a test read the surface too.)
 public:
  SDL_Color Pixel(int x, int y) const {
    // The surface has 4 bytes a pixel and its pitch is in bytes, hence the division. Nothing
    // checks the range: x and y must lie on the surface.
    const Uint32 value = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
    SDL_Color c;
    SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
  // The pixel under a world point.
  SDL_Color PixelAt(Vec2 world) const {
    // Goes through the camera, so it follows a moved one. World (0, 0) is pixel (70, 140) by
    // default; the point must lie inside the view.
    const Vec3 screen = camera->WorldToScreenPoint(Vec3(world));
    return Pixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }

 protected:

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  // A square takes 20 x 20 pixels, so a page of 24 has no room for a second one.
  SpriteAtlas atlas{SpriteAtlas::Options{.pageSize = 24}};  // one square per page
  Entity* cameraEntity = nullptr;
  Camera* camera = nullptr;

 private:
  void WriteSquare(const std::string& name, const std::string& fill) {
    // 128 pixels at the manifest's 128 pixels per unit make a square of one unit.
    std::ofstream(folder_ / name) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">)"
                                  << R"(<rect width="128" height="128" fill=")" << fill << R"("/></svg>)";
  }
  std::filesystem::path folder_;
  static inline int sceneCount_ = 0;
};

// Compares red, green and blue only; alpha is ignored. The tolerance takes up rounding in drawing
// and blending.
inline bool Near(SDL_Color a, SDL_Color b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace engine::testing
