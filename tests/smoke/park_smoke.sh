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
# Enough money for the first pads and the gate's staff, whose post is offered
# from the start; visitors and a full arrival pile to collect.
staff='[[0,-1,-1]'$(printf ',[-1,-1,-1]%.0s' $(seq 13))']'
park_profile "$data" '{"inPark":true,"Money":5400,"GateMoney":600,"PeopletotalCount":20,"level":3,"StaffState":'"$staff"'}'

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
# The pad's ring (orange in the light) round the character's feet.
"$check" "$out/park-unlock.png" varied 4 \
  colour ring FF8008 380 860 640 1010 0.02 || failed=1
# The white card with its green hire button and red close button.
"$check" "$out/park-staff.png" \
  colour card FFFFFF 200 690 880 1230 0.6 \
  colour hire 3DBE5A 400 1050 680 1130 0.8 \
  colour close F25A5A 790 710 860 780 0.3 || failed=1
# Bills bursting from the pile (green in the light).
"$check" "$out/park-pile.png" varied 4 \
  colour bills 2A8A40 200 820 620 1160 0.02 || failed=1
# The exit ring filling (dark green) round the character.
"$check" "$out/park-exit.png" varied 4 \
  colour ring 4F8A2D 380 860 720 1130 0.02 || failed=1
# Full-screen ads: the dark backdrop over everything.
"$check" "$out/park-interstitial.png" \
  colour backdrop 1E2430 0 0 1080 1920 0.6 || failed=1
"$check" "$out/park-rewarded.png" \
  colour backdrop 1E2430 0 0 1080 1920 0.5 || failed=1

if [ "$failed" -ne 0 ]; then
  echo "park smoke: a picture is not what it should be; see $out"
  exit 1
fi
echo "park smoke: passed; screenshots in $out"
