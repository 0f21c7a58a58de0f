#!/usr/bin/env bash
# The balloon store's pumping game in a real window: a park profile with an
# empty rack and a hired store staff member, so the store offers the game at
# once; the loop autoplay taps play, drags the pump's handle with touch 0 and
# leaves when the rack is full. A screenshot of the game is kept in OUT_DIR
# (balloon.png) with coarse pixel checks.
#
#   balloon_smoke.sh GAME SMOKE_CHECK OUT_DIR
#
# Regions are in canvas reference pixels (1080 x 1920, origin top left).
set -euo pipefail
game=$1
check=$2
out=$3
# shellcheck source=smoke_lib.sh
source "$(dirname "$0")/smoke_lib.sh"

mkdir -p "$out"
rm -f "$out/balloon.png" "$out/balloon.log"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# 14 facilities x 3 queues: the gate and the store (facility 3) open, the
# store's first queue and the gate's first queue staffed.
rows() {  # OPEN_VALUE CLOSED_VALUE STAFFED_QUEUE_VALUE
  local r="" row
  for i in $(seq 0 13); do
    if [ "$i" = 0 ] || [ "$i" = 3 ]; then row="[$3,$1,$1]"; else row="[$2,$2,$2]"; fi
    r="${r:+$r,}$row"
  done
  echo "[$r]"
}
park_profile "$data" "{\"inPark\":true,\"Money\":5000,\"level\":3,\"BalloonCount\":0,\"PeopletotalCount\":20,
  \"FacilityRemain\":$(rows 0 -1 0),\"StaffState\":$(rows -1 -1 1)}"

status=0
run_window "$out/balloon.log" --data-dir "$data" --autoplay --levels 1 --quit-at "${SMOKE_QUIT_AT:-30}" \
  --screenshot-on "autoplay: balloon 1 racked" "$out/balloon.png" || status=$?
# The loop's level is not played to its end here: only the window's own failure counts.
if ! grep -q "window run ended" "$out/balloon.log"; then
  echo "balloon smoke: the window run failed (exit $status); its log:"
  tail -n 40 "$out/balloon.log"
  exit 1
fi
grep -E "autoplay: (pump|balloon)|screenshot" "$out/balloon.log" || true
if ! grep -q "autoplay: pumped [1-9][0-9]* balloons" "$out/balloon.log"; then
  echo "balloon smoke: no balloon was pumped; the log:"
  tail -n 40 "$out/balloon.log"
  exit 1
fi
if [ ! -s "$out/balloon.png" ]; then
  echo "balloon smoke: no balloon.png"
  exit 1
fi
# The game layer: the fill bar running up across the top, the tip plate near
# the bottom; the pump (its blue barrel, shaded) and the pink store in the view.
"$check" "$out/balloon.png" varied 4 \
  colour bar-fill FFB52E 160 270 920 330 0.05 \
  colour tip-plate FFFFFF 120 1490 960 1570 0.5 \
  colour pump-barrel 175172 0 600 700 1500 0.02 \
  colour store EB7BC0 0 300 1080 1500 0.03
