#!/usr/bin/env bash
# Wine for running the Windows programs and their tests on Linux, changing
# nothing outside the cache (~/.cache/orvendal, or $ORVENDAL_CACHE).
# Usage:
#   scripts/windows/wine.sh run CMD...     runs CMD (ctest, or a script that
#                                          starts Windows programs) in a Wine
#                                          of its own: a fresh prefix copied
#                                          from the one kept in the cache, a
#                                          home beside it, its own Xvfb and
#                                          wineserver; all of it is removed
#                                          afterwards, so runs at the same
#                                          time do not meet
#   scripts/windows/wine.sh exec [--dll-path=DIR:DIR] PROGRAM.exe ARGS...
#                                          inside run: one Windows program,
#                                          the toolchain file's emulator for
#                                          ctest
#   scripts/windows/wine.sh locale         makes the locales Wine is run in
#                                          (ja_JP.UTF-8: code page 932, as on
#                                          a Japanese Windows) and prints the
#                                          folder for LOCPATH
# For run, FONTCONFIG_FILE names the fonts Wine gives the programs (the
# tests' own configuration); without it, the machine's.
# Wine drops QT_* variables from the environment it gives Windows programs
# (they are meant for the Linux Qt) and passes WINEQT_* as QT_*; exec passes
# QT_* on under those names, so a test's QT_QPA_PLATFORM works.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"

wine_packages=(wine wine64 xvfb libc-bin)
wine64=/usr/lib/wine/wine64
[ -x "$wine64" ] || wine64=$(command -v wine64 || echo wine)
wineserver=/usr/lib/wine/wineserver64
[ -x "$wineserver" ] || wineserver=$(command -v wineserver || echo wineserver)
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko (installing them asks in a window, and nothing needs
# them), and no menu entries or file associations written into a home.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
cache=$(windows_cache_root)

# The locales made here, and the system's own folders (C.UTF-8): with LOCPATH
# set, the C library reads these and not the locale archive.
locale_path() {
  echo "$cache/locales:/usr/lib/locale"
}

# Makes NAME (ja_JP.UTF-8) with localedef into the cache, once; the system's
# locale archive and /etc/locale.gen are left as they are. The definitions
# come from the locales package where it is installed, else from its .deb,
# unpacked into the cache.
make_locale() {
  local name=$1 dir=$cache/locales
  local input=${name%%.*} charset=${name#*.}
  mkdir -p "$dir"
  exec 8>"$dir.lock"
  flock 8
  if [ ! -f "$dir/$name/LC_CTYPE" ]; then
    local i18n=/usr/share/i18n
    if [ ! -f "$i18n/locales/$input" ]; then
      i18n=$cache/locales-source/usr/share/i18n
      if [ ! -f "$i18n/locales/$input" ]; then
        local fetch
        fetch=$(mktemp -d "$cache/locales-fetch.XXXXXX")
        (cd "$fetch" && apt-get download -qq locales) >&2 ||
          { as_root apt-get update -qq && (cd "$fetch" && apt-get download -qq locales) >&2; }
        dpkg-deb -x "$fetch"/locales_*.deb "$fetch/unpacked"
        rm -rf "$cache/locales-source"
        mv "$fetch/unpacked" "$cache/locales-source"
        rm -rf "$fetch"
      fi
    fi
    # Made aside and moved into place: a run that reads it sees all or nothing.
    local made
    made=$(mktemp -d "$dir/.made.XXXXXX")
    I18NPATH=$i18n localedef -c -i "$input" -f "$charset" "$made/$name" >&2 || true
    [ -f "$made/$name/LC_CTYPE" ] || { echo "localedef could not make $name" >&2; rm -rf "$made"; return 1; }
    rm -rf "${dir:?}/$name"
    mv "$made/$name" "$dir/$name"
    rmdir "$made"
  fi
  exec 8>&-
}

# The prefix every run starts from, made once under a lock, with no fonts
# of the machine's in its registry: each run's Wine adds those it is given.
template_prefix() {
  local version dir
  version=$(dpkg-query -W -f='${Version}' wine64 2>/dev/null || echo unknown)
  # Bump the number when this function changes what it sets.
  dir=$cache/wine-$(windows_recipe_key "wine $version template 2")
  mkdir -p "$cache"
  exec 7>"$dir.lock"
  flock 7
  if [ ! -f "$dir/.complete" ]; then
    rm -rf "$dir"
    mkdir -p "$dir/home"
    printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$dir/no-fonts.conf"
    local environment=(HOME="$dir/home" WINEPREFIX="$dir/prefix" FONTCONFIG_FILE="$dir/no-fonts.conf")
    env "${environment[@]}" "$wine64" wineboot --init </dev/null >/dev/null 2>&1
    # Managed=N: without a window manager Wine otherwise waits 2 s at every exit.
    # No crash dialog: under Xvfb nobody would close it, and the test would hang.
    env "${environment[@]}" "$wine64" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
      </dev/null >/dev/null 2>&1
    env "${environment[@]}" "$wine64" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
      </dev/null >/dev/null 2>&1
    env "${environment[@]}" "$wineserver" -w
    touch "$dir/.complete"
  fi
  exec 7>&-
  echo "$dir"
}

# Wine's own background processes (services.exe, explorer.exe, rpcss.exe)
# keep the standard output they were started with open; when the first
# program run starts them, a caller reading its output through a pipe (ctest)
# waits for them to end. Started here first, they hold /dev/null instead: the
# services by any program, the desktop and COM's server by one with a window
# that starts COM (winemenubuilder did it, which is off).
warm_up() {
  "$wine64" cmd /c exit </dev/null >/dev/null 2>&1 || true
  "$wine64" rundll32.exe ole32.dll,CoInitialize </dev/null >/dev/null 2>&1 || true
}

command=${1:-}
shift || true
case $command in
  locale)
    make_locale ja_JP.UTF-8
    locale_path
    ;;
  exec)
    dll_path=
    case ${1:-} in --dll-path=*) dll_path=${1#--dll-path=}; shift ;; esac
    if [ -z "${ORVENDAL_WINE_RUN:-}" ]; then
      echo "$0 exec runs inside a run: $0 run ctest --test-dir BUILD_DIR" >&2
      exit 2
    fi
    # The mingw runtime and the given folders (Qt's bin) as Windows searches them.
    path="$dll_path:$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)"):/usr/x86_64-w64-mingw32/lib"
    path=${path#:}
    export WINEPATH="${WINEPATH:+$WINEPATH;}${path//:/;}"
    for name in $(compgen -e); do
      case $name in QT_*) [ -n "${!name+x}" ] && export "WINE$name=${!name}" ;; esac
    done
    # Without a console window Qt logs, and QtTest reports, to the debugger only.
    export WINEQT_FORCE_STDERR_LOGGING=${WINEQT_FORCE_STDERR_LOGGING:-1}
    exec "$wine64" "$@"
    ;;
  run)
    [ $# -gt 0 ] || { echo "usage: $0 run CMD..." >&2; exit 2; }
    install_packages "${wine_packages[@]}"
    make_locale ja_JP.UTF-8
    template=$(template_prefix)
    mkdir -p "$cache/runs"
    run=$(mktemp -d "$cache/runs/run.XXXXXX")
    xvfb=
    cleanup() {
      [ -z "${WINEPREFIX:-}" ] || "$wineserver" -k 2>/dev/null || true
      [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
      rm -rf "$run"
    }
    trap cleanup EXIT
    trap 'exit 130' INT TERM
    cp -a "$template/prefix" "$run/prefix"
    mkdir -p "$run/home"
    # The user's folders (Documents, Desktop, ...) lead to the template's
    # home; this run's own takes its place.
    for link in "$run/prefix/drive_c/users"/*/*; do
      if [ -L "$link" ] && [ "$(readlink "$link")" = "$template/home" ]; then
        ln -sfn "$run/home" "$link"
      fi
    done
    # What the command and the Windows programs below see: the cache this
    # run resolved (a home of its own must not move it), this run's prefix,
    # home and X server.
    export ORVENDAL_CACHE=$cache ORVENDAL_WINE_RUN=$run
    export WINEPREFIX=$run/prefix HOME=$run/home
    export XDG_CONFIG_HOME=$run/home/.config XDG_DATA_HOME=$run/home/.local/share XDG_CACHE_HOME=$run/home/.cache
    export LOCPATH=$(locale_path)
    mkfifo "$run/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$run/display" </dev/null >"$run/xvfb.log" 2>&1 &
    xvfb=$!
    display=
    read -r -t 60 display <"$run/display" || true
    [ -n "$display" ] || { echo "Xvfb did not start: $(cat "$run/xvfb.log")" >&2; exit 1; }
    export DISPLAY=:$display
    # One wineserver for the whole command, so every test does not start its own.
    "$wineserver" -p
    warm_up
    # The Japanese locale must reach the Windows side, or the tests that ask
    # for it would run in English with code page 1252.
    locale_name=$(env -u LC_ALL -u LC_CTYPE -u LC_MESSAGES LANG=ja_JP.UTF-8 \
      "$wine64" reg query 'HKCU\Control Panel\International' /v LocaleName </dev/null 2>/dev/null | tr -d '\r' || true)
    case $locale_name in
      *ja-JP*) ;;
      *) echo "Wine does not get the Japanese locale (LOCPATH=$LOCPATH): $locale_name" >&2; exit 1 ;;
    esac
    status=0
    "$@" || status=$?
    exit $status
    ;;
  *)
    sed -n '2,25p' "$0" >&2
    exit 2
    ;;
esac
