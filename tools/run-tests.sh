#!/usr/bin/env bash
# Installs what is needed, builds and runs the whole test suite: the normal
# build, the same tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# the threaded drawing test under ThreadSanitizer, and a short run of every
# fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

bash tools/install-deps.sh

echo "== build and test"
bash tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600 | tee build/ctest.log

echo "== build and test with sanitizers"
bash tools/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DPW_SANITIZE=ON -DPW_BUILD_BENCH=OFF
ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 900 | tee build-asan/ctest.log

echo "== drawing from two threads under ThreadSanitizer"
# Only the one test program is built: cardcore and the test, nothing else.
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPW_TSAN=ON -DPW_BUILD_BENCH=OFF >/dev/null
cmake --build build-tsan -j "$jobs" --target test_drawing
TSAN_OPTIONS="halt_on_error=1 exitcode=66 suppressions=$PWD/tools/tsan-suppressions.txt" \
  build-tsan/bin/test_drawing --gtest_brief=1

echo "== fuzz targets"
bash tools/build.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPW_BUILD_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DPW_BUILD_BENCH=OFF
shopt -s nullglob
for fuzzer in build-fuzz/bin/fuzz_*; do
  name="$(basename "$fuzzer")"
  corpus="build-fuzz/corpus/${name}"
  mkdir -p "$corpus"
  seeds="tests/fuzz/corpus/${name#fuzz_}"
  echo "-- ${name}"
  # Every input must be read (and drawn) within the time and memory budget.
  QT_QPA_PLATFORM=offscreen "$fuzzer" -max_total_time="${PW_FUZZ_SECONDS:-30}" -timeout=10 \
    -rss_limit_mb=2048 -malloc_limit_mb=1024 \
    -print_final_stats=0 "$corpus" $( [ -d "$seeds" ] && echo "$seeds" ) 2>&1 | tail -n 3
done
# Both test runs passed (set -e and pipefail stop at a failure); one summary line.
count() { sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$1" | tail -n 1; }
echo "all test stages passed"
echo "tests: $(( $(count build/ctest.log) + $(count build-asan/ctest.log) )) passed, 0 failed"
