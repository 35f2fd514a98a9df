#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks for one purpose, then
# configures and builds.
# Usage: scripts/setup.sh run|test BUILD_DIR [extra cmake arguments]
#   run      building and running the programs
#   test     that, plus what the tests and the benchmark use
# The packages are debian/control's: its Build-Depends (for test, also those
# the package's tests need, <!nocheck>), and its Depends and Recommends,
# which the programs use when they run; beside them only what the package
# build gets elsewhere (the compiler) or does not build (the benchmark).
# The build uses Ninja unless the arguments name a generator (-G).
# Exit status 100 (apt-get's own for an install that cannot happen): packages
# are missing and the script is neither root nor has sudo; it printed the
# apt-get command to run as root.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/packages.sh"

purpose=${1:-}
case $purpose in
  run) profiles=(nocheck) ;;
  test) profiles=() ;;
  *) echo "usage: $0 run|test BUILD_DIR [cmake arguments]" >&2; exit 2 ;;
esac
shift

# build-essential's compiler, and the generator the scripts build with.
packages=(g++ ninja-build)
# debhelper-compat is the package build's own.
mapfile -t -O ${#packages[@]} packages < <(control_packages Build-Depends "${profiles[@]}" | grep -vx debhelper-compat)
mapfile -t -O ${#packages[@]} packages < <(control_packages Depends; control_packages Recommends)
if [ "$purpose" = test ]; then
  # The benchmark, which the package leaves out, and its count of the
  # window's start-up.
  packages+=(libbenchmark-dev valgrind)
fi
install_packages "${packages[@]}"

build_dir=$1
shift
generator=(-G Ninja)
for argument in "$@"; do
  case $argument in -G*) generator=() ;; esac
done
cmake -S "$root" -B "$build_dir" "${generator[@]}" "$@" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
