#!/usr/bin/env bash
# Wine for running the Windows programs and their tests on Linux.
# Usage:
#   scripts/windows/wine.sh prefix [DIR]   makes a Wine prefix (default: one in
#                                          the cache) if needed; prints it
#   scripts/windows/wine.sh locale NAME    generates a locale such as ja_JP.UTF-8
#   scripts/windows/wine.sh run CMD...     runs CMD (ctest, or wine64 with a
#                                          program) with WINEPREFIX set, on a
#                                          fresh Xvfb when there is no DISPLAY,
#                                          and stops that prefix's wineserver
#                                          afterwards
# WINEPREFIX, when set, is the prefix `run` and `prefix` use.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"

wine_packages=(wine wine64 xvfb xauth fonts-ipafont-gothic)
wine64=/usr/lib/wine/wine64
[ -x "$wine64" ] || wine64=$(command -v wine64 || echo wine)
wineserver=/usr/lib/wine/wineserver64
[ -x "$wineserver" ] || wineserver=$(command -v wineserver || echo wineserver)
export WINEDEBUG=${WINEDEBUG:--all}

default_prefix() {
  local version
  version=$(dpkg-query -W -f='${Version}' wine64 2>/dev/null || echo unknown)
  echo "$(windows_cache_root)/wine-$(windows_recipe_key "wine $version" "$here/wine.sh")"
}

make_prefix() {
  local dir=$1
  [ -f "$dir/.complete" ] && return 0
  rm -rf "$dir"
  mkdir -p "$dir"
  # No Mono or Gecko: installing them asks in a window, and nothing needs them.
  WINEPREFIX=$dir WINEDLLOVERRIDES="mscoree,mshtml=" "$wine64" wineboot --init >/dev/null 2>&1
  # Managed=N: without a window manager Wine otherwise waits 2 s at every exit.
  # No crash dialog: under Xvfb nobody would close it, and the test would hang.
  WINEPREFIX=$dir "$wine64" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  WINEPREFIX=$dir "$wine64" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  WINEPREFIX=$dir "$wineserver" -w
  touch "$dir/.complete"
}

# In a Japanese locale Wine's ANSI code page is 932, as on a Japanese Windows.
ensure_locale() {
  local name=$1 charset=${1#*.}
  if locale -a 2>/dev/null | grep -qix "$(echo "$name" | sed 's/UTF-8/utf8/I')"; then
    return 0
  fi
  windows_install_packages locales
  grep -q "^$name $charset\$" /etc/locale.gen || echo "$name $charset" | windows_sudo tee -a /etc/locale.gen >/dev/null
  windows_sudo locale-gen >&2
}

command=${1:-}
shift || true
case $command in
  prefix)
    windows_install_packages "${wine_packages[@]}"
    dir=${1:-${WINEPREFIX:-$(default_prefix)}}
    make_prefix "$dir"
    echo "$dir"
    ;;
  locale)
    ensure_locale "$1"
    ;;
  run)
    windows_install_packages "${wine_packages[@]}"
    export WINEPREFIX=${WINEPREFIX:-$(default_prefix)}
    make_prefix "$WINEPREFIX"
    # One wineserver for the whole command, so every test does not start its own.
    "$wineserver" -p
    status=0
    if [ -n "${DISPLAY:-}" ]; then
      "$@" || status=$?
    else
      xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$@" || status=$?
    fi
    "$wineserver" -k || true
    exit $status
    ;;
  *)
    sed -n '2,12p' "$0" >&2
    exit 2
    ;;
esac
