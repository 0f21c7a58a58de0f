#!/usr/bin/env bash
# Sets up and starts the game: the window when a display is available,
# the headless runner otherwise. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target game
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${GAME_HEADLESS:-}" != "1" ]; then
  exec ./build/app/game "$@"
fi
exec ./build/app/game --headless "$@"
