#!/usr/bin/env bash
# Builds the Debian packages from debian/ with dpkg-buildpackage on Debian 12:
# installs the build dependencies, builds a copy of the tree, runs the tests
# (DEB_BUILD_OPTIONS=nocheck skips them), and leaves the .debs with their
# .changes and .buildinfo in dist/. JOBS sets the parallel jobs (default: all cores).
# Exit status 100: neither root nor sudo; it printed what to run as root.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    # As scripts/setup.sh does: the command root has to run, and apt-get's
    # own status for an install that cannot happen.
    echo "$0: installing the build dependencies needs root (there is no sudo). Run this as root, then start again:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends build-essential dpkg-dev debhelper" \
      "&& apt-get build-dep -y --no-install-recommends $root" >&2
    exit 100
  fi
  sudo="sudo"
fi

# Under nocheck, the nocheck profile too, which leaves out the tests' Build-Depends.
apt_profiles=()
build_profiles=()
case " ${DEB_BUILD_OPTIONS:-} " in
  *" nocheck "*) apt_profiles=(-P nocheck); build_profiles=(--build-profiles=nocheck) ;;
esac
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
  build-essential dpkg-dev debhelper
# The Build-Depends, read from debian/control.
DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y -qq --no-install-recommends \
  "${apt_profiles[@]}" "$root"

# dpkg-buildpackage writes beside the source tree, so the tree is built as a copy.
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src="$work/orvendal-${version%-*}"
mkdir "$src"
tar -C "$root" --exclude=./.git --exclude='./build*' --exclude=./dist \
  --exclude=./debian/.debhelper --exclude='./obj-*' -cf - . | tar -C "$src" -xf -
(cd "$src" && dpkg-buildpackage -us -uc -b -j"${JOBS:-$(nproc)}" "${build_profiles[@]}")

mkdir -p "$root/dist"
for file in "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo; do
  cp -f "$file" "$root/dist/"
  echo "dist/$(basename "$file")"
done
