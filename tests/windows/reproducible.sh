#!/usr/bin/env bash
# Two builds of one commit give the same zip and setup, byte for byte: the
# programs built again in a folder of their own (another path, fresh
# objects, another time), packed, and compared with the packages given;
# prints both builds' hashes. Where they differ, names the zip's files that do.
# Usage: tests/windows/reproducible.sh DIST_DIR SCRATCH_DIR [extra cmake arguments]
#   (the cmake arguments DIST_DIR's packages were built with; SCRATCH_DIR is
#   emptied first)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
dist=$(cd "$1" && pwd)
scratch=$2
shift 2
rm -rf "$scratch"
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)

ORVENDAL_DIST=$scratch/dist bash "$root/scripts/windows.sh" "$scratch/build" "$@" >"$scratch/build.log" 2>&1 ||
  { tail -n 30 "$scratch/build.log" >&2; exit 1; }
status=0
for again in "$scratch"/dist/orvendal-*-windows-x64.zip "$scratch"/dist/orvendal-*-windows-x64-setup.exe; do
  first=$dist/$(basename "$again")
  [ -f "$first" ] || { echo "reproducible: no $first to compare with" >&2; exit 1; }
  read -r first_hash _ < <(sha256sum "$first")
  read -r again_hash _ < <(sha256sum "$again")
  echo "reproducible: $(basename "$again"): $first_hash (first build), $again_hash (second)"
  if [ "$first_hash" != "$again_hash" ]; then
    echo "reproducible: FAIL: $(basename "$again") differs between the builds" >&2
    status=1
  fi
done
if [ $status -ne 0 ]; then
  # What differs, file by file, in the two zips.
  mkdir -p "$scratch/first" "$scratch/again"
  unzip -q "$dist"/orvendal-*-windows-x64.zip -d "$scratch/first"
  unzip -q "$scratch"/dist/orvendal-*-windows-x64.zip -d "$scratch/again"
  diff -rq "$scratch/first" "$scratch/again" >&2 || true
  exit 1
fi
echo "reproducible: ok: the zip and the setup are the same bytes from both builds"
