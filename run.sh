#!/usr/bin/env bash
# Sets up and starts the game: the window when a display is available,
# the headless runner otherwise. Extra arguments go to the game, and their
# relative paths mean the folder this was started from.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
  cd "$root"
  ./scripts/install-deps.sh
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j "$(nproc)" --target game
)
game="$root/build/app/game"
if [ "${GAME_HEADLESS:-}" = "1" ]; then
  echo "run.sh: headless run (GAME_HEADLESS=1)" >&2
  exec "$game" --headless "$@"
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: headless run (no display: DISPLAY and WAYLAND_DISPLAY are unset; for a window use xvfb-run -a ./run.sh)" >&2
  exec "$game" --headless "$@"
fi
exec "$game" "$@"
