#!/usr/bin/env bash
# Starts the application in a window. Without a display there is nothing to show it in, so it says
# so and names the headless command that writes a picture of the menu instead.
set -euo pipefail
exe="$1"
shift
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && ! printf '%s\n' "$@" | grep -q -- '--headless'; then
  echo "orrery: no display (DISPLAY and WAYLAND_DISPLAY are unset); for a picture of the menu run: $exe --headless --frames 240 --screenshot menu.png"
  exit 0
fi
exec "$exe" "$@"
