#!/usr/bin/env bash
# The headless runner with an ads script and a trip to the background: its
# "ads:" lines show the loads, the app-open ad the return brings, and its close.
#
#   headless_ads.sh GAME
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/ads.txt" <<'SCRIPT'
# quick loads, and the app-open ad pays more than 32 bits hold
all latency 0.2
app_open paid_micros 3000000000
SCRIPT
"$game" --headless --seconds 18 --data-dir "$work/data" --ads-script "$work/ads.txt" \
  --background-at 8 --foreground-at 9 >"$work/run.log" 2>&1
for line in "ads: load interstitial sim-test/interstitial" "ads: load rewarded sim-test/rewarded" \
  "ads: app Background" "ads: app Foreground" "ads: show app_open" "ads: close app_open" \
  "App open ad paid 3000000000 USD."; do
  if ! grep -qF "$line" "$work/run.log"; then
    echo "headless ads: no line '$line'; the run's log:"
    tail -n 40 "$work/run.log"
    exit 1
  fi
done
# A broken script stops the run before it starts.
echo "rewarded reward sometimes" >"$work/bad.txt"
if "$game" --headless --seconds 1 --data-dir "$work/data" --ads-script "$work/bad.txt" >"$work/bad.log" 2>&1; then
  echo "headless ads: a broken ads script was accepted"
  exit 1
fi
grep -qF "ads script line 1" "$work/bad.log"
echo "headless ads: passed"
