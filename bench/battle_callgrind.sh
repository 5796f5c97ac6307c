#!/bin/sh
# Instructions per frame of the held battle under callgrind, for one load:
# the whole frame, its simulation, the physics steps and the contacts told
# in them, the draw split into our building of it and SDL's rasterising, and
# (in a second run, so its SDL calls are not mixed in) the bare draw of the
# same frame. Counts are stable from run to run, unlike times.
# usage: bench/battle_callgrind.sh BUILD_DIR [MONSTERS]   (MONSTERS: 500, 2000, 5000 or 10000)
set -eu
build=$1
load=${2:-2000}
frames=60
out=$(mktemp /tmp/battle-callgrind.XXXXXX)
annotated() {
  valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out" \
    "$build/bench/bench_battle" --benchmark_filter="Counted/$1/$load/" >/dev/null 2>&1
  callgrind_annotate --inclusive=yes --threshold=100 "$out"
}
{ annotated BM_BattleFrame; echo "== bare"; annotated BM_BattleBareDraw; } | awk -v frames=$frames -v load=$load '
  function count(line) { gsub(",", "", line); split(line, f, " "); return f[1] }
  /^== bare/                               { inBare = 1 }
  /engine::World::Frame\(/                 { frame = count($0) }
  /engine::PhysicsWorld::Step\(/           { step = count($0) }
  /engine::PhysicsWorld::Deliver\(/        { deliver = count($0) }
  /engine::RenderSystem::Render\(\)/       { world = count($0) }
  /engine::UiRenderer::Render\(\)/         { ui = count($0) }
  /SubmitBareDraw\(/                       { bare = count($0) }
  # The program'"'"'s own calls into SDL'"'"'s drawing, caught by bench/support/RasteriserClock.cpp.
  !inBare && /RasteriserClock.cpp:SDL_/    { raster += count($0) }
  END {
    sim = frame - world - ui
    printf "monsters %d, instructions per frame:\n", load
    printf "  frame       %12.0f\n", frame / frames
    printf "  simulation  %12.0f\n", sim / frames
    printf "  physics     %12.0f  (of which contacts told %.0f)\n", step / frames, deliver / frames
    printf "  world draw  %12.0f\n", world / frames
    printf "  screen draw %12.0f\n", ui / frames
    printf "  draw: our building %12.0f, SDL rasterising %.0f\n", (world + ui - raster) / frames, raster / frames
    printf "  bare draw of the same frame %12.0f  (draw / bare: %.2f)\n", bare / frames, bare ? (world + ui) / bare : 0
    if (step > deliver) printf "  simulation / physics without contacts: %.2f\n", sim / (step - deliver)
  }'
rm -f "$out"
