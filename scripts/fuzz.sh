#!/usr/bin/env bash
# Builds the fuzz targets (clang with libFuzzer) and runs each one over its
# seed corpus in tests/fuzz/corpus/.
#   scripts/fuzz.sh                       a short fixed run of each (./test.sh does this)
#   scripts/fuzz.sh -max_total_time=3600  any libFuzzer flags instead, here an hour each
# New inputs and crash files go to $FUZZ_OUT (a fresh temp folder if unset).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$jobs"

flags=("$@")
[ ${#flags[@]} -eq 0 ] && flags=(-runs=100000 -seed=1)
out=${FUZZ_OUT:-}
if [ -z "$out" ]; then
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi
for target in profile input_script; do
  mkdir -p "$out/$target"
  echo "fuzzing $target: ${flags[*]}"
  if ! ./build-fuzz/fuzz_$target -max_len=4096 -print_final_stats=0 -artifact_prefix="$out/$target-" \
      "${flags[@]}" "$out/$target" "tests/fuzz/corpus/$target" 2>"$out/$target.log"; then
    tail -n 40 "$out/$target.log" >&2
    cp "$out/$target"-crash-* "$out/$target"-leak-* "$out/$target"-timeout-* build-fuzz/ 2>/dev/null || true
    echo "fuzz_$target failed; the input that did it is copied to build-fuzz/ (see docs/storage.md)" >&2
    exit 1
  fi
  tail -n 1 "$out/$target.log"
done
