#!/usr/bin/env bash
# The VIP guest and the joker in a real window: a fresh profile whose gate
# queue is open, one level of the loop autoplay with its park visit. Kept in
# OUT_DIR: the VIP pop-up with the preview camera's live picture of the guest
# (vip.png) and the joker's pile bursting towards the character (joker.png).
#
#   vip_smoke.sh GAME SMOKE_CHECK OUT_DIR
set -euo pipefail
game=$1
check=$2
out=$3
# shellcheck source=smoke_lib.sh
source "$(dirname "$0")/smoke_lib.sh"

quit_at=${SMOKE_VIP_QUIT_AT:-70}
mkdir -p "$out"
rm -f "$out/vip.png" "$out/joker.png" "$out/vip.log"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
locked='[-1,-1,-1]'
rows="[0,-1,-1]"
for _ in $(seq 13); do rows="$rows,$locked"; done
park_profile "$data" "{\"FirstTip\":false,\"FacilityRemain\":[$rows]}"

status=0
run_window "$out/vip.log" --data-dir "$data" --autoplay --levels 1 --quit-at "$quit_at" \
  --screenshot-on "the pop-up offers the guest" "$out/vip.png" \
  --screenshot-on "joker: pays out" "$out/joker.png" || status=$?
if [ "$status" -ne 0 ] || [ ! -s "$out/vip.png" ] || [ ! -s "$out/joker.png" ]; then
  echo "vip smoke: the window run failed (exit $status); its log:"
  tail -n 40 "$out/vip.log"
  exit 1
fi
grep -E "autoplay: .*(VIP|joker)|screenshot" "$out/vip.log" || true

failed=0
# The pop-up's preview shows the camera's picture (its sky and the guest's
# grass floor), not the placeholder of a texture nobody drew.
"$check" "$out/vip.png" varied 4 \
  colour preview-sky 9FD8F5 480 880 600 990 0.2 \
  colour preview-floor 7CC96B 470 880 610 1010 0.02 \
  colour card FFFFFF 360 800 720 840 0.8 || failed=1
# The joker's burst: how many bills fly depends on the real-time run's
# crowd, so only a picture is asked for here; the amounts are the tests'.
"$check" "$out/joker.png" varied 4 || failed=1
exit $failed
