#!/usr/bin/env bash
# The park in a real window, started in the park with every queue open and
# staffed: the character is walked by a drag on the stick. Screenshots of the
# press (the stick under the finger) and of the walk past the staffed queues
# are kept in OUT_DIR, with coarse pixel checks.
#
#   park_figures.sh GAME SMOKE_CHECK OUT_DIR
#
# Regions are in canvas reference pixels (1080 x 1920, origin top left).
set -euo pipefail
game=$1
check=$2
out=$3
# shellcheck source=smoke_lib.sh
source "$(dirname "$0")/smoke_lib.sh"

quit_at=${SMOKE_QUIT_AT:-14}
mkdir -p "$out"
rm -f "$out/park-press.png" "$out/park-walk.png" "$out/park.log"
data=$(mktemp -d)
script=$(mktemp)
trap 'rm -rf "$data" "$script"' EXIT

open="" staffed=""
for _ in $(seq 14); do
  open="$open${open:+,}[0,0,0]"
  staffed="$staffed${staffed:+,}[1,1,1]"
done
park_profile "$data" "{\"inPark\":true,\"Money\":60,\"level\":3,\"FacilityRemain\":[$open],\"StaffState\":[$staffed]}"
# Up and to the left from the lower middle: into the park, along the queues.
echo "hold 9 13 at 270 300 to 200 420" >"$script"

status=0
run_window "$out/park.log" --data-dir "$data" --input-script "$script" --quit-at "$quit_at" \
  --screenshot-on "input: hold starts" "$out/park-press.png" \
  --screenshot-at 12.5 --screenshot "$out/park-walk.png" || status=$?
if [ "$status" -ne 0 ] || ! grep -q "window run ended" "$out/park.log"; then
  echo "park figures: the window run failed (exit $status); its log:"
  tail -n 40 "$out/park.log"
  exit 1
fi
for s in park-press park-walk; do
  if [ ! -s "$out/$s.png" ]; then
    echo "park figures: no $s.png"
    exit 1
  fi
done

failed=0
# Pressed: the stick's ring and knob under the finger, the character with its
# twelve bills on its back in the middle.
"$check" "$out/park-press.png" varied 4 \
  colour stick-ring 9BD28E 380 1160 700 1480 0.3 \
  colour stick-knob D7EDD2 480 1250 580 1350 0.5 \
  colour character 194379 500 820 560 960 0.3 \
  colour bill-stack 164821 545 830 590 940 0.3 || failed=1
# Walking: the character has gone up the screen's way into the park, where
# the hired figures (blue shirts) stand at the queue heads.
"$check" "$out/park-walk.png" varied 6 \
  colour character 194379 500 820 560 960 0.3 \
  colour staff-shirts 175172 0 150 1080 500 0.01 \
  colour money-plate FFFFFF 80 44 330 54 0.9 || failed=1
[ "$failed" -eq 0 ] || exit 1
echo "park figures: screenshots in $out"
