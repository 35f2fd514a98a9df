#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks for one purpose, then
# configures and builds.
# Usage: scripts/setup.sh run|test|package BUILD_DIR [extra cmake arguments]
#   run      building and running the programs
#   test     that, plus what the tests and the benchmark use
#   package  that of run, plus what making the Debian package uses
# Exit status 100 (apt-get's own for an install that cannot happen): packages
# are missing and the script is neither root nor has sudo; it printed the
# apt-get command to run as root.
set -euo pipefail

run_packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  qt6-tools-dev qt6-l10n-tools  # Qt Linguist's CMake functions and lrelease
  libharfbuzz-dev  # the fonts' vertical forms
  unicode-data     # East Asian Width of the replacement character, read at build time
  libxcb1-dev      # the frame an X11 window manager gives the window
  libfontconfig-dev  # which foundries' entries in the font list are one face
  librsvg2-bin       # the window's icon, drawn from its SVG at build time
  # What the programs use when they run: the default gothic, the desktop's
  # editor, the Wayland platform, Qt's own words in Japanese, and emoji drawn
  # as themselves where the chosen font lacks them.
  fonts-ipafont-gothic xdg-utils qt6-wayland qt6-translations-l10n
  fonts-noto-color-emoji
)
test_packages=(
  libbenchmark-dev
  fonts-dejavu-core
  fonts-dejavu-extra fonts-urw-base35  # symbol, very tall and very wide designs for the font tests
  desktop-file-utils appstream         # the desktop entry's and the metainfo's validators
  xvfb openbox  # a real X server and window manager for the framing and screen-reader tests
  dbus-daemon at-spi2-core  # a D-Bus session and its accessibility bus, read as a screen reader does
  valgrind      # the benchmark's count of the window's start-up
)
package_packages=(
  dpkg-dev file  # dpkg-shlibdeps, and file, which CPack uses to find the programs
)

purpose=$1
shift
case $purpose in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  *) echo "usage: $0 run|test|package BUILD_DIR [cmake arguments]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      # Nothing here can become root: say what root has to run, and stop
      # with apt-get's own status for an install that could not happen.
      echo "$0: these packages are missing, and installing them needs root (there is no sudo):" >&2
      echo "  ${missing[*]}" >&2
      echo "Run this as root, then start again:" >&2
      echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
      exit 100
    fi
    sudo="sudo"
  fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$1
shift
cmake -S "$root" -B "$build_dir" -G Ninja "$@" >/dev/null
cmake --build "$build_dir" --parallel
