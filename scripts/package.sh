#!/usr/bin/env bash
# Builds the Debian source and binary packages from debian/ with
# dpkg-buildpackage on Debian 12: installs the build dependencies, makes the
# upstream tarball from git (the tag vVERSION when there is one, else the
# commit checked out; debian/ is left out of it, .gitattributes), builds from
# it and debian/ in a folder of its own, runs the tests (DEB_BUILD_OPTIONS=
# nocheck skips them), checks the results with lintian, and leaves the .dsc,
# the tarballs, the .debs, .changes and .buildinfo in dist/.
# JOBS sets the parallel jobs (default: all cores).
# Exit status 100: neither root nor sudo; it printed what to run as root.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/packages.sh"

# Under nocheck, the nocheck profile too, which leaves out the tests' Build-Depends.
profiles=()
build_profiles=()
case " ${DEB_BUILD_OPTIONS:-} " in
  *" nocheck "*) profiles=(nocheck); build_profiles=(--build-profiles=nocheck) ;;
esac
mapfile -t build_depends < <(control_packages Build-Depends "${profiles[@]}" | grep -vx debhelper-compat)
install_packages build-essential dpkg-dev debhelper git lintian "${build_depends[@]}"

version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
upstream=${version%-*}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tag=v$upstream
if git -C "$root" rev-parse -q --verify "refs/tags/$tag" >/dev/null; then
  commit=$tag
else
  commit=HEAD
  echo "No tag $tag: the upstream tarball is made from $(git -C "$root" rev-parse --short HEAD)" >&2
fi
orig=$work/orvendal_$upstream.orig.tar.gz
git -C "$root" archive --format=tar.gz --prefix="orvendal-$upstream/" -o "$orig" "$commit"
tar -C "$work" -xzf "$orig"
src=$work/orvendal-$upstream
# The packaging as it is in the tree, edits included.
cp -a "$root/debian" "$src/debian"
rm -rf "$src/debian/.debhelper" "$src"/debian/tmp "$src/debian/orvendal"
(cd "$src" && dpkg-buildpackage -us -uc -j"${JOBS:-$(nproc)}" "${build_profiles[@]}")
lintian --fail-on error,warning "$work"/orvendal_"$version"_*.changes

mkdir -p "$root/dist"
for file in "$work"/*.dsc "$work"/*.tar.* "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo; do
  cp -f "$file" "$root/dist/"
  echo "dist/$(basename "$file")"
done
