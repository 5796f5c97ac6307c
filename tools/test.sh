#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine and runs the whole test suite:
# once in a plain build (with the long whole-chapter runs) and once under
# AddressSanitizer/UBSan (without the long runs, which would take too long
# there, except the soak: a whole chapter checked for leaks and memory errors).
# Window tests run under a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh

jobs=$(nproc)
xvfb_pid=""
cleanup() { [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
if [[ -z "${DISPLAY:-}" ]]; then
  export DISPLAY=:97
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  sleep 1
fi

# Neither stage needs full debug information, and building it is a fifth of
# the compile: the plain stage builds optimised without it, the sanitizer
# stage with line tables only (its reports still name file and line). Both
# are unity builds (see the top CMakeLists.txt) linked by lld: each builds
# from scratch, where reading the same headers file after file and the
# default linker cost the most.
fast_build=(-G Ninja -DSWARMBREAK_UNITY=ON -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld)
cmake -S . -B build/test "${fast_build[@]}" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test -j "$jobs" --output-on-failure

# The sanitizer stage keeps its asserts and optimises the game lightly, as the
# sanitizers advise: its runs play three to four times faster than
# unoptimised ones. The test programs' own files stay unoptimised: optimised,
# they take three times as long to compile, and the tests run no faster.
cmake -S . -B build/asan "${fast_build[@]}" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DSWARMBREAK_TESTS_CXX_FLAGS=-O0 -DSWARMBREAK_SANITIZE=ON -DSWARMBREAK_BENCH=OFF >/dev/null
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp" \
  ctest --test-dir build/asan -j "$jobs" --output-on-failure --label-exclude long
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp" \
  ctest --test-dir build/asan --output-on-failure --label-regex soak
