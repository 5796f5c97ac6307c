// 5,000 sprites from two atlas pages through the game's render path, against
// a bare loop that hands the same quads to SDL_RenderGeometry itself, both on
// the software renderer at the program's default window size.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace engine;

constexpr int kSprites = 5000;
constexpr SDL_Point kScreen{450, 900};

// A crowd of two sprites that the atlas placed on different pages.
struct Arena {
  Arena() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kScreen.x, kScreen.y, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    atlas.LoadManifest(SWARMBREAK_CONTENT_DIR "/art/sprites.json");
    SortingLayers::Load(SWARMBREAK_CONTENT_DIR "/render/sorting_layers.json");
    auto& system = world.System<RenderSystem>();
    system.SetRenderer(renderer);
    world.CreateEntity("Main Camera")->AddComponent<Camera>();
    atlas.Build(Camera::main()->ProjectionFor(kScreen).pixelsPerUnit, renderer);
    system.SetAtlas(&atlas);
    Random::Seed(7);
    const std::string kinds[] = {FirstSpriteOn(0), FirstSpriteOn(1)};
    for (int i = 0; i < kSprites; ++i) {
      Entity* e = world.CreateEntity("Monster");
      e->transform().SetPosition({Random::Range(-3.2f, 3.2f), Random::Range(-6.8f, 6.8f), 0});
      auto* r = e->AddComponent<SpriteRenderer>();
      // One kind per layer, as slimes and bats would sit in a crowd of one kind each.
      r->SetSprite(kinds[i % 2]);
      r->sortingLayer = SortingLayers::Named(i % 2 ? "Effects" : "Characters");
    }
  }
  std::string FirstSpriteOn(int page) const {
    for (const std::string& name : atlas.Names())
      if (atlas.Find(name).page == page && !atlas.Find(name).placeholder) return name;
    return "";
  }
  ~Arena() {
    world.System<RenderSystem>().SetRenderer(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  World world;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  // Small pages so the kit spreads over several, as a full game's art would.
  SpriteAtlas atlas{SpriteAtlas::Options{.pageSize = 512}};
};

Arena& TheArena() {
  static Arena arena;
  return arena;
}

void BM_RenderSystem(benchmark::State& state) {
  Arena& arena = TheArena();
  auto& system = arena.world.System<RenderSystem>();
  for (auto _ : state) {
    SDL_RenderClear(arena.renderer);
    system.Render();
  }
  state.counters["sprites"] = system.stats().renderersDrawn;
  state.counters["calls"] = system.stats().geometryCalls;
  state.counters["pages"] = arena.atlas.PageCount();
}
BENCHMARK(BM_RenderSystem)->Unit(benchmark::kMillisecond);

// The same quads, built once, submitted page by page with no sorting or lookups.
void BM_BareGeometryLoop(benchmark::State& state) {
  Arena& arena = TheArena();
  auto& system = arena.world.System<RenderSystem>();
  system.Render();
  const Camera::Projection view = Camera::main()->ProjectionFor(kScreen);
  std::vector<std::vector<SDL_Vertex>> vertices(arena.atlas.PageCount());
  std::vector<std::vector<int>> indices(arena.atlas.PageCount());
  for (Renderer* r : system.drawList()) {
    auto* sprite = static_cast<SpriteRenderer*>(r);
    const Sprite& s = sprite->resolved(system);
    const SDL_Point page = system.AtlasPageSize(s.page);
    const Vec2 at = view.ToScreen(sprite->transform().position().xy());
    const float w = s.size.x * view.pixelsPerUnit, h = s.size.y * view.pixelsPerUnit;
    const float x0 = at.x - s.pivot.x * w, y0 = at.y - s.pivot.y * h;
    const float u0 = float(s.source.x) / page.x, u1 = float(s.source.x + s.source.w) / page.x;
    const float v0 = float(s.source.y) / page.y, v1 = float(s.source.y + s.source.h) / page.y;
    const SDL_Color white{255, 255, 255, 255};
    auto& v = vertices[s.page];
    const int first = static_cast<int>(v.size());
    v.push_back({{x0, y0}, white, {u0, v0}});
    v.push_back({{x0 + w, y0}, white, {u1, v0}});
    v.push_back({{x0 + w, y0 + h}, white, {u1, v1}});
    v.push_back({{x0, y0 + h}, white, {u0, v1}});
    indices[s.page].insert(indices[s.page].end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  const SDL_Rect clip{0, 0, kScreen.x, kScreen.y};
  for (auto _ : state) {
    SDL_RenderClear(arena.renderer);
    SDL_RenderSetClipRect(arena.renderer, &clip);
    for (size_t p = 0; p < vertices.size(); ++p)
      if (!vertices[p].empty())
        SDL_RenderGeometry(arena.renderer, arena.atlas.PageTexture(static_cast<int>(p)), vertices[p].data(),
                           static_cast<int>(vertices[p].size()), indices[p].data(), static_cast<int>(indices[p].size()));
    SDL_RenderSetClipRect(arena.renderer, nullptr);
  }
  state.counters["sprites"] = static_cast<double>(system.drawList().size());
}
BENCHMARK(BM_BareGeometryLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
