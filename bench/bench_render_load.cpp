// Start-up cost of the art kit: rasterising every sprite of the manifest and
// packing the atlas pages, at a small phone's scale and at a large one.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"

namespace {

const std::string kManifest = std::string(SWARMBREAK_CONTENT_DIR) + "/art/sprites.json";

void BM_BuildWholeKit(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  engine::SpriteAtlas atlas;
  atlas.LoadManifest(kManifest);
  float pixelsPerUnit = static_cast<float>(state.range(0));
  for (auto _ : state) {
    atlas.Build(pixelsPerUnit, nullptr);
    benchmark::DoNotOptimize(atlas.PageSurface(0));
  }
  state.counters["sprites"] = static_cast<double>(atlas.Names().size());
  state.counters["pages"] = atlas.PageCount();
}
// 64 px per unit is a 450 x 900 window; 160 a 1080 x 2340 phone; 300 a tablet.
BENCHMARK(BM_BuildWholeKit)->Arg(64)->Arg(160)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_LoadManifest(benchmark::State& state) {
  engine::SpriteAtlas atlas;
  for (auto _ : state) benchmark::DoNotOptimize(atlas.LoadManifest(kManifest));
}
BENCHMARK(BM_LoadManifest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
