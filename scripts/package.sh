#!/usr/bin/env bash
# Builds the Debian package on Debian 12: Release, without tests or the
# benchmark, then CPack's DEB generator with the libraries' dependencies from
# dpkg-shlibdeps. Leaves dist/orvendal_<version>_<arch>.deb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-package"
"$root/scripts/setup.sh" package "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DORVENDAL_BENCH=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr
(cd "$build" && cpack -G DEB -B "$build/cpack" >/dev/null)
mkdir -p "$root/dist"
for deb in "$build"/cpack/orvendal_*.deb; do
  mv -f "$deb" "$root/dist/"
  echo "dist/$(basename "$deb")"
done
