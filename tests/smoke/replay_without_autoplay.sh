#!/bin/sh
# usage: replay_without_autoplay.sh GAME CONTENT_DIR OUTPUT_PREFIX
# A window run nobody taps (no autoplay): its treasure chests and level-up
# offers stay open. Replayed headless it must stay the same run, with no
# picker or chest closer the recorded run did not have.
set -e
game=$1
content=$2
out=$3
rm -rf "$out.rec" "$out.live" "$out.replayed" "$out.profile-live" "$out.profile-replay"
"$game" --seed 4 --speed 4 --frames 900 --content "$content" --record "$out.rec" --position-log "$out.live" \
  --profile "$out.profile-live"
"$game" --headless --replay "$out.rec" --content "$content" --position-log "$out.replayed" \
  --profile "$out.profile-replay"
if ! cmp -s "$out.live" "$out.replayed"; then
  echo "replay differs from the recorded run:"
  diff "$out.live" "$out.replayed" | head -5
  exit 1
fi
echo "$(wc -l < "$out.live") frames replayed identically"
