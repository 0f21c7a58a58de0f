#!/usr/bin/env bash
# Sets up and runs every test: a normal build, then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, the ads and dispatcher
# tests under ThreadSanitizer, then short fuzz runs.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
jobs=${JOBS:-$(nproc)}
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_WERROR=$werror
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_BENCH=OFF -DGAME_WERROR=$werror
cmake --build build-asan -j "$jobs"
# intercept_tls_get_addr=0: the leak check's tracer otherwise reads a bogus
# dynamic-TLS range that Mesa's dlopen'ed driver leaves and crashes (SEGV in
# the tracer, "LeakSanitizer has encountered a fatal error") in GL tests.
# The window runs are real time and one at a time: the sanitizer build keeps
# WindowSmoke for the window's own code and leaves the screenshot tours of the
# park, the tools, the balloons and the VIP guest to the normal build above
# (their game code runs under the sanitizers in the headless tests).
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp" \
  ctest --test-dir build-asan -j "$jobs" --output-on-failure -E "^(ToolsSmoke|BalloonSmoke|ParkFiguresSmoke|ParkSmoke|VipSmoke)$"

# The ads SDK calls back on its own thread: its tests and the dispatcher's run
# under ThreadSanitizer too (one small target, not the whole game).
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_TSAN=ON -DGAME_BENCH=OFF -DGAME_WERROR=$werror
cmake --build build-tsan -j "$jobs" --target ads_tsan_tests
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 ./build-tsan/tests/ads_tsan_tests --gtest_brief=1

# The readers of outside text under libFuzzer, a fixed number of runs each.
./scripts/fuzz.sh
echo "all tests passed (normal, address/undefined and thread sanitizer builds, fuzz runs)"
