#!/usr/bin/env bash
# Builds Orvendal for 64-bit Windows on Debian 12 and packs it:
#   dist/orvendal-VERSION-windows-x64.zip        the portable folder
#   dist/orvendal-VERSION-windows-x64-setup.exe  the per-user setup
# Installs what it needs (apt-get, through sudo when not root; without root or
# sudo it prints the command and stops with status 100), and builds Qt and
# HarfBuzz for Windows from Debian's source once, cached outside the clone.
# Usage: scripts/windows.sh [BUILD_DIR [extra cmake arguments]]
#   (default: build-windows-release, without the tests; scripts/test.sh adds
#   -DBUILD_TESTING=ON and packs the same programs its suites ran)
# ORVENDAL_DIST   where the two files go (default: dist/ in the clone)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/windows/common.sh"
build_dir=${1:-$root/build-windows-release}
shift || true

packages=(
  cmake ninja-build pkgconf
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools  # moc, rcc, lrelease run on the host
  unicode-data            # East Asian Width, read at build time
  librsvg2-bin icoutils   # the icon's PNGs and .ico from its SVG
  qt6-translations-l10n   # Qt's own words in Japanese, shipped beside the programs
  nsis zip
)
install_packages "${packages[@]}"

start=$SECONDS
qt=$("$root/scripts/windows/qt.sh")
harfbuzz=$("$root/scripts/windows/harfbuzz.sh")
echo "Qt and HarfBuzz for Windows ready in $((SECONDS - start)) s" >&2

# Two builds of one commit give the same bytes: the linker's and strip's PE
# time stamps, Qt's resource compiler and the packages take their dates from
# the commit, as the Debian package's build does.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null || stat -c %Y "$root/CMakeLists.txt")
fi
export SOURCE_DATE_EPOCH

start=$SECONDS
jobs=${ORVENDAL_JOBS:-$(nproc)}
cmake -S "$root" -B "$build_dir" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/scripts/windows/mingw-w64-x86_64.cmake" \
  -DCMAKE_PREFIX_PATH="$qt;$harfbuzz" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DORVENDAL_BENCH=OFF "$@" >/dev/null
# What carries the date is made when its sources change, not when the date
# does: a build folder left from another commit is cleaned first.
stamp=$build_dir/.source-date-epoch
clean=()
[ "$(cat "$stamp" 2>/dev/null)" = "$SOURCE_DATE_EPOCH" ] || clean=(--clean-first)
cmake --build "$build_dir" --parallel "$jobs" "${clean[@]}"
echo "$SOURCE_DATE_EPOCH" >"$stamp"
echo "Orvendal for Windows built in $((SECONDS - start)) s" >&2

"$root/scripts/windows/package.sh" "$build_dir" "$qt" "${ORVENDAL_DIST:-$root/dist}"
