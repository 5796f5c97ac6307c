#!/bin/sh
# Instructions per frame of the held battle under callgrind, for one load:
# the whole frame, its simulation, the physics steps and the contacts told
# in them, the world's draw and the screen's, and (in a second run, so its
# frames are not mixed in) the bare floor's draw of the same frames. Counts
# are stable from run to run, unlike times; the bench's times split the draw
# into our building of it and SDL's rasterising.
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
  inBare                                   { if (/SubmitBareDraw\(/) bare = count($0); next }
  /engine::World::Frame\(/                 { frame = count($0) }
  /engine::PhysicsWorld::Step\(/           { step = count($0) }
  /engine::PhysicsWorld::Deliver\(/        { deliver = count($0) }
  /engine::RenderSystem::Render\(\)/       { world = count($0) }
  /engine::UiRenderer::Render\(\)/         { ui = count($0) }
  END {
    sim = frame - world - ui
    printf "monsters %d, instructions per frame:\n", load
    printf "  frame       %12.0f\n", frame / frames
    printf "  simulation  %12.0f\n", sim / frames
    printf "  physics     %12.0f  (of which contacts told %.0f)\n", step / frames, deliver / frames
    printf "  world draw  %12.0f\n", world / frames
    printf "  screen draw %12.0f\n", ui / frames
    printf "  bare floor  %12.0f  (world draw / floor: %.2f)\n", bare / frames, bare ? world / bare : 0
    if (step > deliver) printf "  simulation / physics without contacts: %.2f\n", sim / (step - deliver)
  }'
rm -f "$out"
