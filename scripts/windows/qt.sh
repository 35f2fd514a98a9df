#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own qt6-base source, at the
# version of the host's Qt (whose moc, rcc, uic and lrelease the cross build
# uses), and prints the prefix it is installed in. The prefix lives in the
# cache, named by a hash of this recipe, so a run with an unchanged recipe
# does nothing.
# Usage: scripts/windows/qt.sh
# ORVENDAL_CACHE   the cache folder (default ~/.cache/orvendal)
# ORVENDAL_JOBS    parallel jobs for the build (default: the cores, at most 15)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"

packages=(
  dpkg-dev                     # apt-get source unpacks with dpkg-source
  cmake ninja-build perl python3
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64
  qt6-base-dev qt6-base-dev-tools  # the host tools the cross build runs
)
windows_install_packages "${packages[@]}"

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
key=$(windows_recipe_key "qt6-base $version" "$here/qt.sh" "$here/mingw-w64-x86_64.cmake")
windows_cached_build qt6 "$key"
echo "Building Qt $version for Windows into $prefix" >&2
start=$SECONDS
source_dir=$(windows_fetch_source qt6-base "$version" "$work/source")
jobs=${ORVENDAL_JOBS:-$(nproc)}
[ "$jobs" -le 15 ] || jobs=15

# Only what the programs and their tests use; the rest would double the
# time. tabletevent: Debian's source lacks wintab.h. directwrite3: without it
# qwindows.dll does not link. Bundled third-party libraries, as there are no
# mingw builds of them in Debian.
nice cmake -S "$source_dir" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
  -DFEATURE_opengl=OFF -DINPUT_opengl=no \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_vulkan=OFF -DFEATURE_xml=OFF \
  -DFEATURE_testlib=ON \
  -DFEATURE_icu=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_freetype=ON \
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_harfbuzz=ON \
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
  -DFEATURE_tabletevent=OFF \
  -DFEATURE_directwrite3=OFF \
  >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log" >&2; exit 1; }
configured=$SECONDS
nice cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 ||
  { grep -B2 -A12 -m3 -E 'error|FAILED' "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" --strip >"$work/install.log" 2>&1 || { tail -n 20 "$work/install.log" >&2; exit 1; }
echo "Qt for Windows: configured in $((configured - start)) s, built and installed in $((SECONDS - configured)) s" >&2

[ -n "${ORVENDAL_KEEP_BUILD:-}" ] || rm -rf "$work"
# Last, so an interrupted build is never taken for a finished one.
echo "qt6-base $version, recipe $key" >"$prefix/.complete"
echo "$prefix"
