#!/usr/bin/env bash
# Runs the window benchmark under Xvfb (software GL: Mesa's llvmpipe), or on
# the current display when there is no xvfb-run. Extra arguments go to the
# benchmark (for example --benchmark_filter=540).
#
#   bench/window/run.sh BUILD_DIR [benchmark flags]
set -euo pipefail
build=${1:?usage: run.sh BUILD_DIR [benchmark flags]}
shift
bench="$build/bench/window/window_bench"
[ -x "$bench" ] || { echo "no $bench: build with -DGAME_BENCH=ON"; exit 1; }
export SDL_AUDIODRIVER=dummy
if command -v xvfb-run >/dev/null 2>&1; then
  exec xvfb-run -a -s "-screen 0 1200x2000x24" "$bench" "$@"
fi
exec "$bench" "$@"
