#!/usr/bin/env bash
# Builds HarfBuzz for 64-bit Windows from Debian's own source, at the version
# the Linux build links, as a static library with a pkg-config file; prints
# the prefix. Qt's bundled copy is no substitute: a shared Qt build links it
# into Qt6Gui.dll and installs neither the library nor its headers.
# Cached like Qt: the prefix is named by a hash of this recipe.
# Usage: scripts/windows/harfbuzz.sh
#   then PKG_CONFIG_LIBDIR=PREFIX/lib/pkgconfig for the cross build.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"

packages=(
  dpkg-dev meson ninja-build pkg-config python3
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64
  libharfbuzz-dev  # its version is the one built
)
windows_install_packages "${packages[@]}"

version=$(dpkg-query -W -f='${Version}' libharfbuzz-dev)
key=$(windows_recipe_key "harfbuzz $version" "$here/harfbuzz.sh")
windows_cached_build harfbuzz "$key"
echo "Building HarfBuzz $version for Windows into $prefix" >&2
start=$SECONDS
source_dir=$(windows_fetch_source harfbuzz "$version" "$work/source")

cat >"$work/cross.ini" <<'EOF'
[binaries]
c = 'x86_64-w64-mingw32-gcc-posix'
cpp = 'x86_64-w64-mingw32-g++-posix'
ar = 'x86_64-w64-mingw32-gcc-ar-posix'
ranlib = 'x86_64-w64-mingw32-gcc-ranlib-posix'
strip = 'x86_64-w64-mingw32-strip'
windres = 'x86_64-w64-mingw32-windres'
pkg-config = 'pkg-config'

[properties]
pkg_config_libdir = '/usr/x86_64-w64-mingw32/lib/pkgconfig'

[host_machine]
system = 'windows'
cpu_family = 'x86_64'
cpu = 'x86_64'
endian = 'little'
EOF

# The bare OpenType shaper the programs use: no FreeType, GLib, ICU or
# Windows shapers, and nothing fetched by meson's wraps.
nice meson setup "$work/build" "$source_dir" \
  --cross-file "$work/cross.ini" \
  --prefix "$prefix" --libdir lib \
  --buildtype release --strip \
  --wrap-mode nodownload \
  -Ddefault_library=static \
  -Dglib=disabled -Dgobject=disabled -Dcairo=disabled -Dchafa=disabled \
  -Dicu=disabled -Dfreetype=disabled -Dgraphite2=disabled \
  -Dgdi=disabled -Ddirectwrite=disabled \
  -Dtests=disabled -Dintrospection=disabled -Ddocs=disabled -Dbenchmark=disabled \
  >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log" >&2; exit 1; }
jobs=${ORVENDAL_JOBS:-$(nproc)}
[ "$jobs" -le 15 ] || jobs=15
nice meson compile -C "$work/build" -j "$jobs" >"$work/build.log" 2>&1 ||
  { grep -B2 -A12 -m3 -E 'error|FAILED' "$work/build.log" >&2; exit 1; }
meson install -C "$work/build" >"$work/install.log" 2>&1 || { tail -n 20 "$work/install.log" >&2; exit 1; }
echo "HarfBuzz for Windows: built and installed in $((SECONDS - start)) s" >&2

[ -n "${ORVENDAL_KEEP_BUILD:-}" ] || rm -rf "$work"
# Last, so an interrupted build is never taken for a finished one.
echo "harfbuzz $version, recipe $key" >"$prefix/.complete"
echo "$prefix"
