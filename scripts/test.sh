#!/usr/bin/env bash
# Sets up, builds and runs every test: once as released, once under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$root/scripts/setup.sh" test "$root/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DORVENDAL_BENCH=ON
(cd "$root/build" && ctest --output-on-failure --parallel "$jobs")

"$root/scripts/setup.sh" test "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DORVENDAL_SANITIZE=ON -DBUILD_TESTING=ON
# A refused allocation comes back as null, as it does without the sanitizer: the
# programs check every picture they ask for.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$root/build-asan" && ctest --output-on-failure --parallel "$jobs")
