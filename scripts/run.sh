#!/usr/bin/env bash
# Starts the application. Without a display it says so and runs headless instead.
set -euo pipefail
exe="$1"
shift
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && ! printf '%s\n' "$@" | grep -q -- '--headless'; then
  echo "orrery: no display found (DISPLAY and WAYLAND_DISPLAY are unset); running headless."
  echo "        For a picture of the menu: $exe --headless --frames 240 --screenshot menu.png"
  exec "$exe" --headless "$@"
fi
exec "$exe" "$@"
