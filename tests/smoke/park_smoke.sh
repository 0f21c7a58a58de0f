#!/usr/bin/env bash
# The park in a real window, played by the loop autoplay from a profile saved
# in the park with money: screenshots a moment after its milestones (an
# unlock pad being paid, the staff pop-up, a pile collected, the exit
# countdown, an interstitial and a rewarded ad over the game), all kept in
# OUT_DIR, with coarse pixel checks.
#
#   park_smoke.sh GAME SMOKE_CHECK OUT_DIR
#
# Regions are in canvas reference pixels (1080 x 1920 fitted inside the
# picture, origin top left).
set -euo pipefail
game=$1
check=$2
out=$3
# shellcheck source=smoke_lib.sh
source "$(dirname "$0")/smoke_lib.sh"

quit_at=${SMOKE_PARK_QUIT_AT:-125}
shots=(park-unlock park-staff park-pile park-exit park-interstitial park-rewarded)
mkdir -p "$out"
for s in "${shots[@]}"; do rm -f "$out/$s.png"; done
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# Enough money for the first pads and the gate's staff; visitors and a full
# arrival pile to collect.
park_profile "$data" '{"inPark":true,"Money":5400,"GateMoney":600,"PeopletotalCount":20,"level":3}'

args=(--data-dir "$data" --autoplay --levels 1 --quit-at "$quit_at"
  --screenshot-on "autoplay: standing on the pad" "$out/park-unlock.png"
  --screenshot-on "autoplay: reading the staff pop-up" "$out/park-staff.png"
  --screenshot-on "autoplay: collected a pile" "$out/park-pile.png"
  --screenshot-on "autoplay: the exit countdown is half way" "$out/park-exit.png"
  --screenshot-on "ads: show interstitial" "$out/park-interstitial.png"
  --screenshot-on "ads: show rewarded" "$out/park-rewarded.png")
status=0
run_window "$out/park.log" "${args[@]}" || status=$?
if [ "$status" -ne 0 ] || ! grep -q "window run ended" "$out/park.log"; then
  echo "park smoke: the window run failed (exit $status); its log:"
  tail -n 40 "$out/park.log"
  exit 1
fi
grep -E "autoplay:|ads: show|screenshot" "$out/park.log" || true
for s in "${shots[@]}"; do
  if [ ! -s "$out/$s.png" ]; then
    echo "park smoke: no $s.png; the log's end:"
    tail -n 30 "$out/park.log"
    exit 1
  fi
done

failed=0
# The pad's ring (accent) and its dark cost text on the ground.
"$check" "$out/park-unlock.png" varied 4 \
  colour ring FFB52E 0 300 1080 1700 0.002 || failed=1
# The white card with its green hire button and red close button.
"$check" "$out/park-staff.png" \
  colour card FFFFFF 300 750 780 1100 0.8 \
  colour hire 3DBE5A 360 1200 720 1300 0.3 \
  colour close F25A5A 930 690 970 730 0.3 || failed=1
# Bills (green) in the air around the character.
"$check" "$out/park-pile.png" varied 4 \
  colour bills 3DBE5A 0 300 1080 1700 0.002 || failed=1
"$check" "$out/park-exit.png" varied 4 || failed=1
# Full-screen ads: the dark backdrop over everything, the ad colour.
"$check" "$out/park-interstitial.png" \
  colour backdrop 1E2430 0 0 1080 1920 0.6 || failed=1
"$check" "$out/park-rewarded.png" \
  colour backdrop 1E2430 0 0 1080 1920 0.5 || failed=1

if [ "$failed" -ne 0 ]; then
  echo "park smoke: a picture is not what it should be; see $out"
  exit 1
fi
echo "park smoke: passed; screenshots in $out"
