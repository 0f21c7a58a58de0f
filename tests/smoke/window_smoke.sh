#!/usr/bin/env bash
# The game in a real window for a few seconds: under Xvfb when it is
# installed, else on SDL's offscreen driver. Saves OUT_DIR/window.png (kept as
# a CI artefact) and checks coarsely that the picture shows what the camera
# and the HUD should.
#
#   window_smoke.sh GAME SMOKE_CHECK OUT_DIR
#
# Regions below are in canvas reference pixels (1080 x 1920, origin top left).
# The run holds the screen for two seconds once "Main" shows, so the bus of
# level 1 has driven a little along its road when the picture is taken.
set -euo pipefail
game=$1
check=$2
out=$3

# Real time: the loading page needs 50 frames, so leave room for slow machines
# and sanitizer builds (a loaded shared machine draws 15 fps or less).
shot_at=${SMOKE_SHOT_AT:-20}
quit_at=${SMOKE_QUIT_AT:-20.5}
mkdir -p "$out"
rm -f "$out/window.png" "$out/window.log"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

args=(--data-dir "$data" --screenshot-at "$shot_at" --screenshot "$out/window.png" --quit-at "$quit_at"
  --hold-from 9 --release-at 11)
# A silent device, so the sound path runs even without a sound card.
export SDL_AUDIODRIVER=dummy
if command -v xvfb-run >/dev/null 2>&1; then
  echo "window smoke: Xvfb"
  status=0
  xvfb-run -a -s "-screen 0 1080x1920x24" "$game" "${args[@]}" >"$out/window.log" 2>&1 || status=$?
else
  echo "window smoke: no xvfb-run; SDL's offscreen driver"
  status=0
  SDL_VIDEODRIVER=offscreen "$game" "${args[@]}" >"$out/window.log" 2>&1 || status=$?
fi
if [ "$status" -ne 0 ] || ! grep -q "window run ended" "$out/window.log" || [ ! -s "$out/window.png" ]; then
  echo "window smoke: the window run failed (exit $status); its log:"
  tail -n 40 "$out/window.log"
  exit 1
fi
grep -E "Window:|window run|screenshot" "$out/window.log" || true
if ! grep -q "loading page hidden" "$out/window.log"; then
  echo "window smoke: the loading page was still up at the end (too few frames?)"
  exit 1
fi

checks=(
  varied 4
  colour road 555B66 300 1500 800 1740 0.5
  colour test-banner 9AA0A8 20 1770 1060 1900 0.6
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
echo "window smoke: passed; screenshot in $out/window.png"
