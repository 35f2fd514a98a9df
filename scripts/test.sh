#!/usr/bin/env bash
# Sets up, builds and runs every test: once as released, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the Windows build
# under Wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$root/scripts/setup.sh" test "$root/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DORVENDAL_BENCH=ON
(cd "$root/build" && ctest --output-on-failure --parallel "$jobs")

# Built with Makefiles, as the Debian package is: a dependency Ninja finds on
# its own and Make does not shows here.
"$root/scripts/setup.sh" test "$root/build-asan" -G "Unix Makefiles" \
  -DCMAKE_BUILD_TYPE=Debug -DORVENDAL_SANITIZE=ON -DBUILD_TESTING=ON
# A refused allocation comes back as null, as it does without the sanitizer: the
# programs check every picture they ask for.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$root/build-asan" && ctest --output-on-failure --parallel "$jobs")
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

# The Windows build: the setup and the zip, the suites that apply under Wine,
# and the setup end to end, each in a Wine of its own. Qt and HarfBuzz for
# Windows come from the cache when it is there. ORVENDAL_WINDOWS=0 leaves it out.
if [ "${ORVENDAL_WINDOWS:-1}" != 0 ]; then
  bash "$root/scripts/windows.sh" "$root/build-windows" -DBUILD_TESTING=ON
  # Wine's programs see the fonts the tests do, as the Linux suite's.
  FONTCONFIG_FILE=$root/build-windows/tests/fonts/fonts.conf "$root/scripts/windows/wine.sh" run \
    ctest --test-dir "$root/build-windows" --output-on-failure --parallel 8 --timeout 300
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$root/build-windows/CMakeCache.txt")
  FONTCONFIG_FILE=$root/build/tests/fonts/fonts.conf bash "$root/tests/windows/end_to_end.sh" \
    "$root/dist/orvendal-$version-windows-x64-setup.exe" "$root/build/app/orvendal-banner"
  # A second build of the commit, elsewhere, gives the same zip and setup.
  bash "$root/tests/windows/reproducible.sh" "$root/dist" "$root/build-windows-again" -DBUILD_TESTING=ON
fi
