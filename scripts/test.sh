#!/usr/bin/env bash
# Sets everything up, builds and runs every test: once in the normal build,
# once with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs="$(nproc)"

run_suite() {
  local dir="$1"; shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  (cd "$dir" && ctest --output-on-failure -j"$jobs")
}

export SDL_AUDIODRIVER=dummy
run_suite build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_WERROR=ON
# The build flags make every sanitizer check stop the program; the options
# only add leak suppressions and stack traces.
ASAN_OPTIONS="detect_leaks=1:abort_on_error=0" \
LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1" \
  run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_WERROR=ON
echo "All tests passed (normal and sanitizer builds)."
