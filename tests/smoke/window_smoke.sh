#!/usr/bin/env bash
# The game in a real window: under Xvfb when it is installed, else on SDL's
# offscreen driver. The autoplay drives level 1; a screenshot is saved a
# moment after each milestone's log line (the start-up scene, the loading
# page, the level start, a check point, the arrival), all kept in OUT_DIR as
# CI artefacts, and coarse pixel checks say the pictures show what they should.
#
#   window_smoke.sh GAME SMOKE_CHECK OUT_DIR
#
# A second run in a wider window (800 x 960) checks that the canvas keeps its
# proportions: the canvas scales by one factor, with the reference 1080 x 1920
# fitted inside the picture.
#
# Regions below are in canvas reference pixels (1080 x 1920 fitted inside the
# picture, origin top left).
set -euo pipefail
game=$1
check=$2
out=$3
# shellcheck source=smoke_lib.sh
source "$(dirname "$0")/smoke_lib.sh"

# Real time: generous for slow machines and sanitizer builds; the run fails
# if a milestone never comes.
quit_at=${SMOKE_QUIT_AT:-32}
shots=(startup loading level stop arrival)
mkdir -p "$out"
for s in "${shots[@]}"; do rm -f "$out/$s.png"; done
rm -f "$out/window.log"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

args=(--data-dir "$data" --autoplay --quit-at "$quit_at"
  --screenshot-on "scene loaded: Start" "$out/startup.png"
  --screenshot-on "loading page shown" "$out/loading.png"
  --screenshot-on "loading page hidden" "$out/level.png"
  --screenshot-on "the bus is in" "$out/stop.png"
  --screenshot-on "arrived with" "$out/arrival.png")
if command -v xvfb-run >/dev/null 2>&1; then echo "window smoke: Xvfb"; else echo "window smoke: no xvfb-run; SDL's offscreen driver"; fi
status=0
run_window "$out/window.log" "${args[@]}" || status=$?
if [ "$status" -ne 0 ] || ! grep -q "window run ended" "$out/window.log"; then
  echo "window smoke: the window run failed (exit $status); its log:"
  tail -n 40 "$out/window.log"
  exit 1
fi
grep -E "Window:|window run|screenshot" "$out/window.log" || true
for s in "${shots[@]}"; do
  if [ ! -s "$out/$s.png" ]; then
    echo "window smoke: no $s.png"
    exit 1
  fi
done

failed=0
# The start-up scene is not an empty sky: title, emblem and spinner show.
"$check" "$out/startup.png" varied 4 \
  colour sky 9FD8F5 0 0 1080 200 0.9 \
  colour title FFFFFF 140 820 940 960 0.15 \
  colour emblem-body E84A4A 360 380 720 760 0.3 \
  colour spinner FFB52E 460 1100 620 1260 0.03 || failed=1
"$check" "$out/loading.png" \
  colour sky 9FD8F5 0 0 1080 200 0.9 \
  colour title FFFFFF 140 820 940 960 0.15 || failed=1
# The level start: the bus on its road (no grass under it), the HUD's labels.
"$check" "$out/level.png" varied 4 \
  colour road-under-bus 555B66 200 1300 880 1740 0.5 \
  colour bus-side A63535 300 1000 700 1200 0.3 \
  colour money-plate FFFFFF 80 44 330 54 0.9 \
  colour bill-icon 3DBE5A 70 76 114 100 0.5 \
  colour money-text 1E2430 140 40 370 136 0.02 \
  colour people-plate FFFFFF 750 44 1000 54 0.9 \
  colour person-icon FFB52E 740 66 784 110 0.3 \
  colour people-text 1E2430 810 40 1040 136 0.02 || failed=1
# At the check point: its pad (accent) and its white markings.
# By then the test banner has loaded: a grey strip at the bottom.
"$check" "$out/stop.png" \
  colour test-banner 9AA0A8 20 1770 1060 1900 0.6 \
  colour pad FFB52E 0 500 1080 1300 0.1 \
  colour marking FFFFFF 0 500 1080 1300 0.02 || failed=1
"$check" "$out/arrival.png" varied 4 || failed=1

# A wider window than a phone's: the canvas scales by its height, keeps its
# proportions and stays anchored to the top left.
wide_data=$(mktemp -d)
wide_args=(--data-dir "$wide_data" --window-size 800x960 --quit-at 14
  --screenshot-on "loading page hidden" "$out/window-wide.png")
rm -f "$out/window-wide.png"
status=0
run_window "$out/window-wide.log" "${wide_args[@]}" || status=$?
rm -rf "$wide_data"
if [ "$status" -ne 0 ] || [ ! -s "$out/window-wide.png" ]; then
  echo "window smoke: the wide window run failed (exit $status); its log:"
  tail -n 40 "$out/window-wide.log"
  exit 1
fi
"$check" "$out/window-wide.png" varied 4 \
  colour money-plate FFFFFF 80 44 330 54 0.9 \
  same-shape bill-icon 3DBE5A 40 30 200 150 "$out/level.png" 0.12 \
  same-shape money-plate FFFFFF 40 20 400 170 "$out/level.png" 0.12 || failed=1

# The road fights back: the reckless autoplay runs into a crossing crowd on
# level 12 and into the train on level 19.
reckless_run() {  # LEVEL QUIT_AT LOG_TEXT PICTURE
  local d
  d=$(mktemp -d)
  rm -f "$out/$4"
  local run=(--data-dir "$d" --autoplay --reckless --level "$1" --quit-at "$2" --screenshot-on "$3" "$out/$4")
  local status=0
  run_window "$out/$4.log" "${run[@]}" || status=$?
  rm -rf "$d"
  if [ "$status" -ne 0 ] || [ ! -s "$out/$4" ]; then
    echo "window smoke: the reckless run of level $1 failed (exit $status); its log:"
    tail -n 40 "$out/$4.log"
    exit 1
  fi
}
reckless_run 12 20 "trap: the bus hit" crowd.png
reckless_run 19 20 "trap: the bus crashed" crash.png
"$check" "$out/crowd.png" varied 4 || failed=1
"$check" "$out/crash.png" varied 4 \
  colour road 555B66 0 300 1080 1700 0.2 || failed=1

if [ "$failed" -ne 0 ]; then
  echo "window smoke: a picture is not what it should be; see $out"
  exit 1
fi
echo "window smoke: passed; screenshots in $out"
