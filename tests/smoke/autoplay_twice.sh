#!/usr/bin/env bash
# Two headless autoplay runs of the game with the same seed, each on a fresh
# profile, must print the same log line for line: same frames, same physics,
# same events. A difference is shown as a diff of the two logs.
#
#   autoplay_twice.sh GAME OUT_DIR [SEED] [LEVELS]
#
# With LEVELS the loop autoplay plays that many levels with their park visits.
set -euo pipefail
game=$1
out=$2
seed=${3:-3}
levels=${4:-0}
loop=()
name=autoplay
if [ "$levels" -gt 0 ]; then
  loop=(--levels "$levels")
  name=loop
fi
mkdir -p "$out"
data_a=$(mktemp -d)
data_b=$(mktemp -d)
trap 'rm -rf "$data_a" "$data_b"' EXIT

run() {
  local data=$1 log=$2 status=0
  # The device clock is fixed too: the time stamp report prints it.
  "$game" --headless --autoplay "${loop[@]}" --seed "$seed" --local-time 1798761600 --data-dir "$data" >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "autoplay twice: the run ended with exit code $status; its log:"
    tail -n 40 "$log"
    exit 1
  fi
}

run "$data_a" "$out/$name-a.log"
run "$data_b" "$out/$name-b.log"
won="autoplay: level won"
[ "$levels" -gt 0 ] && won="autoplay: played $levels levels"
if ! grep -q "$won" "$out/$name-a.log"; then
  echo "autoplay twice: the autoplay did not win; its log:"
  tail -n 40 "$out/$name-a.log"
  exit 1
fi
if ! diff -u "$out/$name-a.log" "$out/$name-b.log"; then
  echo "autoplay twice: two runs with seed $seed differ"
  exit 1
fi
echo "autoplay twice: $(wc -l <"$out/$name-a.log") identical lines, seed $seed"
