#!/usr/bin/env bash
# Renders every sound description under content/sounds to WAV files (default
# /tmp/swarmbreak-sounds) and prints the synthesis time and each clip's level.
# Usage: tools/sound_render.sh [OUTPUT_FOLDER] [SAMPLE_RATE]
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-/tmp/swarmbreak-sounds}"
rate="${2:-44100}"
bin="$(mktemp -d)/sound_render"
g++ -std=c++20 -O2 -Wall -Wextra -I. tools/sound_render.cpp \
  engine/audio/ClipLibrary.cpp engine/audio/ClipDescriptionReader.cpp engine/audio/ClipSynthesizer.cpp \
  engine/audio/FieldReader.cpp engine/audio/MixBuffer.cpp engine/audio/NoteName.cpp engine/audio/ToneRenderer.cpp \
  engine/core/Log.cpp -o "$bin"
"$bin" content/sounds "$out" "$rate"
rm -rf "$(dirname "$bin")"
