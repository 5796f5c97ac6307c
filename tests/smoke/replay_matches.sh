#!/bin/sh
# usage: replay_matches.sh GAME OUTPUT_PREFIX
# Plays 240 windowed frames with the autoplay thumb while recording, replays
# the recording headless, and compares the per-frame position checksums.
set -e
game=$1
out=$2
rm -rf "$out.rec" "$out.live" "$out.replayed" "$out.profile-live" "$out.profile-replay"
"$game" --autoplay --seed 5 --scene GamePlay --frames 240 --record "$out.rec" --position-log "$out.live" --profile "$out.profile-live"
"$game" --headless --scene GamePlay --replay "$out.rec" --position-log "$out.replayed" --profile "$out.profile-replay"
frames=$(wc -l < "$out.live")
if [ "$frames" -ne 240 ]; then
  echo "the recorded run logged $frames frames, not 240"
  exit 1
fi
if ! cmp -s "$out.live" "$out.replayed"; then
  echo "replay differs from the recorded run:"
  diff "$out.live" "$out.replayed" | head -5
  exit 1
fi
echo "240 frames replayed identically"
