#!/usr/bin/env bash
# The game in a real window for a few seconds: under Xvfb when it is
# installed, else on SDL's offscreen driver. Saves OUT_DIR/window.png and, from a
# second run in a wider window, window-wide.png (both kept as CI artefacts),
# and checks coarsely that the pictures show what the camera and the HUD should.
#
#   window_smoke.sh GAME SMOKE_CHECK OUT_DIR
#
# Regions below are in canvas reference pixels (1080 x 1920 fitted inside the
# picture, origin top left).
# The run holds the screen for two seconds once "Main" shows, so the bus of
# level 1 has driven a little along its road when the picture is taken.
set -euo pipefail
game=$1
check=$2
out=$3

# Real time: the loading page needs 50 frames, so leave room for slow machines
# and sanitizer builds.
shot_at=${SMOKE_SHOT_AT:-13}
quit_at=${SMOKE_QUIT_AT:-13.5}
mkdir -p "$out"

# A silent device, so the sound path runs even without a sound card.
export SDL_AUDIODRIVER=dummy
if command -v xvfb-run >/dev/null 2>&1; then
  echo "window smoke: Xvfb"
else
  echo "window smoke: no xvfb-run; SDL's offscreen driver"
fi

# run_window NAME [game flags]: OUT_DIR/NAME.png and NAME.log from a fresh profile.
run_window() {
  local name=$1
  shift
  local data
  data=$(mktemp -d)
  local args=(--data-dir "$data" --screenshot-at "$shot_at" --screenshot "$out/$name.png" --quit-at "$quit_at"
    --hold-from 9 --release-at 11 "$@")
  local status=0
  rm -f "$out/$name.png" "$out/$name.log"
  if command -v xvfb-run >/dev/null 2>&1; then
    xvfb-run -a -s "-screen 0 1080x1920x24" "$game" "${args[@]}" >"$out/$name.log" 2>&1 || status=$?
  else
    SDL_VIDEODRIVER=offscreen "$game" "${args[@]}" >"$out/$name.log" 2>&1 || status=$?
  fi
  rm -rf "$data"
  if [ "$status" -ne 0 ] || ! grep -q "window run ended" "$out/$name.log" || [ ! -s "$out/$name.png" ]; then
    echo "window smoke: the $name run failed (exit $status); its log:"
    tail -n 40 "$out/$name.log"
    exit 1
  fi
  grep -E "Window:|window run|screenshot" "$out/$name.log" || true
  if ! grep -q "loading page hidden" "$out/$name.log"; then
    echo "window smoke: the loading page was still up at the end of the $name run (too few frames?)"
    exit 1
  fi
}

run_window window

checks=(
  varied 4
  colour road 555B66 300 1500 800 1900 0.5
  colour grass 7CC96B 960 1000 1080 1300 0.5
  colour bus-side A63535 400 1030 680 1170 0.5
  colour money-plate FFFFFF 80 44 330 54 0.9
  colour bill-icon 3DBE5A 70 66 114 110 0.6
  colour money-text 1E2430 140 40 370 136 0.02
  colour people-plate FFFFFF 750 44 1000 54 0.9
  colour person-icon FFB52E 740 66 784 110 0.6
  colour people-text 1E2430 810 40 1040 136 0.02
)
"$check" "$out/window.png" "${checks[@]}"

# A wider window than a phone's: the canvas scales by its height, keeps its
# proportions and stays anchored to the top left.
run_window window-wide --window-size 800x960
wide_checks=(
  varied 4
  colour money-plate FFFFFF 80 44 330 54 0.9
  colour bill-icon 3DBE5A 70 66 114 110 0.6
  same-shape bill-icon 3DBE5A 40 30 200 150 "$out/window.png" 0.12
  same-shape money-plate FFFFFF 40 20 400 170 "$out/window.png" 0.12
)
"$check" "$out/window-wide.png" "${wide_checks[@]}"
echo "window smoke: passed; screenshots in $out/window.png and $out/window-wide.png"
