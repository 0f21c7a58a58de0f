#!/usr/bin/env bash
# The careful autoplay wins every road: levels 1 to 21, each with a few
# seeds, on a fresh profile each. Prints the count and the logs of any loss.
#
#   careful_autoplay.sh GAME OUT_DIR [SEEDS]
set -euo pipefail
game=$1
out=$2
seeds=${3:-5}
mkdir -p "$out"
won=0
played=0
lost=()
for level in $(seq 1 21); do
  for seed in $(seq 1 "$seeds"); do
    data=$(mktemp -d)
    log="$out/careful-$level-$seed.log"
    "$game" --headless --autoplay --level "$level" --seed "$seed" --seconds 300 --data-dir "$data" >"$log" 2>&1 || true
    rm -rf "$data"
    played=$((played + 1))
    if grep -q "autoplay: level won" "$log"; then
      won=$((won + 1))
      rm -f "$log"
    else
      lost+=("level $level seed $seed")
    fi
  done
done
echo "careful autoplay: won $won of $played"
if [ "$won" -ne "$played" ]; then
  printf 'lost: %s\n' "${lost[@]}"
  exit 1
fi
