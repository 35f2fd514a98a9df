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
#                                          afterwards (inside, `wineserver -w`
#                                          would wait for ever: that server
#                                          stays until CMD ends)
#   scripts/windows/wine.sh exec [--dll-path=DIR:DIR] PROGRAM.exe ARGS...
#                                          runs one Windows program: the
#                                          toolchain file's emulator for ctest
# WINEPREFIX, when set, is the prefix they use.
# Wine drops QT_* variables from the environment it gives Windows programs
# (they are meant for the Linux Qt) and passes WINEQT_* as QT_*; exec passes
# QT_* on under those names, so a test's QT_QPA_PLATFORM=offscreen works.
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
  # Bump the number when make_prefix changes what it sets.
  echo "$(windows_cache_root)/wine-$(windows_recipe_key "wine $version prefix 1")"
}

# Wine's own background processes (services.exe, explorer.exe, ...) keep the
# standard output they were started with open; when the first program run
# starts them, a caller reading its output through a pipe (ctest) waits for
# them to end. Started here first, they hold /dev/null instead.
warm_up() {
  "$wine64" cmd /c exit </dev/null >/dev/null 2>&1 || true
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
  font_dir "$dir" >/dev/null
  touch "$dir/.complete"
}

# The offscreen platform's font database on Windows reads one flat folder
# (QT_QPA_FONTDIR), not the system's fonts: links to every font fontconfig
# knows, in the prefix.
font_dir() {
  local dir=$1/fonts-flat file
  rm -rf "$dir"
  mkdir -p "$dir"
  fc-list --format '%{file}\n' 2>/dev/null | sort -u | while IFS= read -r file; do
    ln -sf "$file" "$dir/"
  done
  echo "$dir"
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
    font_dir "$dir" >/dev/null  # fonts installed since
    echo "$dir"
    ;;
  locale)
    ensure_locale "$1"
    ;;
  exec)
    dll_path=
    case ${1:-} in --dll-path=*) dll_path=${1#--dll-path=}; shift ;; esac
    export WINEPREFIX=${WINEPREFIX:-$(default_prefix)}
    make_prefix "$WINEPREFIX"
    # The mingw runtime and the given folders (Qt's bin) as Windows searches them.
    path="$dll_path:$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)"):/usr/x86_64-w64-mingw32/lib"
    path=${path#:}
    export WINEPATH="${WINEPATH:+$WINEPATH;}${path//:/;}"
    for name in $(compgen -e); do
      case $name in QT_*) [ -n "${!name+x}" ] && export "WINE$name=${!name}" ;; esac
    done
    # Without a console window Qt logs, and QtTest reports, to the debugger only.
    export WINEQT_FORCE_STDERR_LOGGING=${WINEQT_FORCE_STDERR_LOGGING:-1}
    [ -n "${WINEQT_QPA_FONTDIR:-}" ] || export WINEQT_QPA_FONTDIR="$WINEPREFIX/fonts-flat"
    warm_up
    exec "$wine64" "$@"
    ;;
  run)
    windows_install_packages "${wine_packages[@]}"
    export WINEPREFIX=${WINEPREFIX:-$(default_prefix)}
    make_prefix "$WINEPREFIX"
    font_dir "$WINEPREFIX" >/dev/null
    if [ -z "${DISPLAY:-}" ]; then
      exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" run "$@"
    fi
    # One wineserver for the whole command, so every test does not start its own.
    "$wineserver" -p
    warm_up
    status=0
    "$@" || status=$?
    "$wineserver" -k || true
    exit $status
    ;;
  *)
    sed -n '2,21p' "$0" >&2
    exit 2
    ;;
esac
