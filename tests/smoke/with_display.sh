#!/bin/sh
# Runs a command with an X display: a private virtual one (xvfb-run starts
# Xvfb on a free display and exports DISPLAY), else the one already set.
if command -v xvfb-run >/dev/null 2>&1; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
fi
if [ -z "$DISPLAY" ]; then
  echo "skipped: no X display (install Xvfb or set DISPLAY)"
  exit 77
fi
exec "$@"
