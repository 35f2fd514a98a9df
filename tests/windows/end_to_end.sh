#!/usr/bin/env bash
# The Windows setup end to end, under Wine on Xvfb in a Japanese locale, in a
# Wine prefix and a home of its own (scripts/windows/wine.sh run):
#   the setup installs silently into the per-user Programs folder, with its
#   Start menu entries in Japanese; the installed window starts, a text
#   pasted through the clipboard (xdotool type mangles Japanese under Wine)
#   and Enter make a banner in Documents, in CR LF lines, the Linux command's
#   banner byte for byte; Notepad (a recorder found first on PATH, as Windows
#   finds notepad.exe) is started with the banner's path as one argument; the
#   installed command writes CP932, and prints what the Linux command prints;
#   the uninstaller removes everything the setup made.
# Usage: tests/windows/end_to_end.sh SETUP.exe [LINUX_BANNER_COMMAND]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
. "$root/scripts/windows/common.sh"
setup=$(realpath "$1")
linux_command=${2:-}
[ -z "$linux_command" ] || linux_command=$(realpath "$linux_command")

# In a Wine of its own (a fresh prefix and home, its own X server), in a
# Japanese locale.
if [ -z "${ORVENDAL_WINE_RUN:-}" ]; then
  install_packages xvfb xdotool xclip wine wine64 gcc-mingw-w64-x86-64-posix
  LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 exec "$root/scripts/windows/wine.sh" run "$0" "$setup" "$linux_command"
fi

scratch=$ORVENDAL_WINE_RUN/end_to_end
mkdir -p "$scratch/recorder"
x86_64-w64-mingw32-gcc-posix -O2 -municode -o "$scratch/recorder/notepad.exe" "$here/notepad_recorder.c" -lshell32 2>/dev/null ||
  x86_64-w64-mingw32-gcc-posix -O2 -o "$scratch/recorder/notepad.exe" "$here/notepad_recorder.c" -lshell32
wine64=/usr/lib/wine/wine64
[ -x "$wine64" ] || wine64=$(command -v wine64)
fail() { echo "end_to_end: FAIL: $*" >&2; exit 1; }
pass() { echo "end_to_end: ok: $*"; }
# Waits up to SECONDS for a command to succeed: external programs under Wine.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.5
  done
}
user=${USER:-$(id -un)}
unix_path() { "$wine64" winepath -u "$1" 2>/dev/null | tr -d '\r'; }

appdata_local=$(unix_path 'C:\users\'"$user"'\AppData\Local')
[ -n "$appdata_local" ] || appdata_local=$WINEPREFIX/drive_c/users/$user/AppData/Local
install_dir=$appdata_local/Programs/Orvendal
start_menu=$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Orvendal

# 1. The setup, silently, without administrator rights.
"$wine64" "$setup" /S || fail "the setup exited with status $?"
[ -f "$install_dir/orvendal.exe" ] && [ -f "$install_dir/orvendal-banner.exe" ] &&
  [ -f "$install_dir/uninstall.exe" ] && [ -f "$install_dir/platforms/qwindows.dll" ] ||
  fail "not installed in $install_dir"
[ -f "$start_menu/Orvendal（文字バナー）.lnk" ] && [ -f "$start_menu/Orvendal のアンインストール.lnk" ] ||
  fail "no Japanese Start menu entries in $start_menu: $(ls "$start_menu" 2>&1)"
"$wine64" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvendal' /v DisplayVersion \
  >/dev/null 2>&1 || fail "no uninstall entry"
pass "the setup installed into $install_dir, Start menu entries in Japanese"

# 2. The installed command: the Linux command's bytes, and CP932 in a file.
cd "$scratch"
cases=("--size 20 日本" "--size 30 --bold --italic ラーメン" "--size 30 --vertical ラーメン" "--size 20 --char ＠ 日本")
for arguments in "${cases[@]}"; do
  # shellcheck disable=SC2086
  "$wine64" "$install_dir/orvendal-banner.exe" $arguments >"$scratch/windows.txt" ||
    fail "orvendal-banner.exe $arguments: status $?"
  if [ -n "$linux_command" ]; then
    # shellcheck disable=SC2086
    LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen "$linux_command" $arguments >"$scratch/linux.txt"
    cmp -s "$scratch/windows.txt" "$scratch/linux.txt" || fail "orvendal-banner.exe $arguments differs from Linux's"
  fi
done
[ -n "$linux_command" ] && pass "the installed command prints the Linux command's bytes (${#cases[@]} cases)"
"$wine64" "$install_dir/orvendal-banner.exe" --size 20 --char ＠ -o 'C:\users\Public\cp932.txt' 日本 ||
  fail "orvendal-banner.exe -o: status $?"
cp932=$WINEPREFIX/drive_c/users/Public/cp932.txt
iconv -f CP932 -t UTF-8 "$cp932" | tr -d '\r' | cmp -s - "$scratch/windows.txt" ||
  fail "the command's file is not its banner in CP932"
[ "$(tr -cd '\n' <"$cp932" | wc -c)" = "$(grep -c $'\r$' "$cp932")" ] || fail "a line of the file does not end in CR LF"
pass "the installed command writes CP932 with CR LF"

# 3. The installed window: paste, Enter, the banner in Documents, Notepad on it.
export ORVENDAL_NOTEPAD_RECORD='C:\users\Public\notepad-record.txt'
record=$WINEPREFIX/drive_c/users/Public/notepad-record.txt
WINEPATH="$("$wine64" winepath -w "$scratch/recorder" 2>/dev/null | tr -d '\r')" \
  "$wine64" "$install_dir/orvendal.exe" >"$scratch/window.log" 2>&1 &
window_pid=$!
clipboard_pid=
cleanup_window() {
  [ -n "$clipboard_pid" ] && kill "$clipboard_pid" 2>/dev/null || true
  kill "$window_pid" 2>/dev/null || true
}
trap cleanup_window EXIT
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Orvendal$' | head -n1) ||
  fail "the window did not appear: $(cat "$scratch/window.log")"
printf '日本' | xclip -quiet -selection clipboard -t UTF8_STRING >/dev/null 2>&1 &
clipboard_pid=$!
wait_for 30 sh -c 'xclip -o -selection clipboard 2>/dev/null | grep -q .' || fail "the clipboard holds nothing"
xdotool windowfocus --sync "$window"
# The prompt is selected at start: the paste replaces it, Enter presses the start button.
xdotool key --clearmodifiers ctrl+v
xdotool key --clearmodifiers Return
wait_for 120 test -s "$record" || fail "Notepad was not started: $(cat "$scratch/window.log")"
mapfile -t recorded < <(tr -d '\r' <"$record")
[ ${#recorded[@]} -eq 2 ] || fail "Notepad got ${#recorded[@]} lines, not a command line and one argument: ${recorded[*]}"
banner_windows_path=${recorded[1]}
case $banner_windows_path in
  *\\Documents\\Vorlett（無題）.txt) ;;
  *) fail "Notepad was given '$banner_windows_path', not the banner in Documents" ;;
esac
# Quoted where it has spaces (tst_banner_opener has those); Notepad takes the rest of the line.
[[ ${recorded[0]} == *"$banner_windows_path" || ${recorded[0]} == *\""$banner_windows_path"\" ]] ||
  fail "the command line does not end in the path: ${recorded[0]}"
banner=$(unix_path "$banner_windows_path")
[ -s "$banner" ] || fail "no banner at $banner"
[ "$(tr -cd '\n' <"$banner" | wc -c)" = "$(grep -c $'\r$' "$banner")" ] || fail "a line of the banner does not end in CR LF"
if [ -n "$linux_command" ]; then
  # The window's defaults: the gothic at 50 points, at the screen's 96 dpi.
  LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen "$linux_command" --size 50 --dpi 96 日本 |
    sed 's/$/\r/' | cmp -s - "$banner" || fail "the window's banner is not the Linux command's in CR LF lines"
fi
pass "the window wrote $banner_windows_path in CR LF lines and started Notepad on it as one argument"
cleanup_window
trap - EXIT
wait "$window_pid" 2>/dev/null || true

# 4. The uninstaller leaves nothing of the setup's. It runs from a copy of
# itself in the temporary folder and returns at once.
"$wine64" "$install_dir/uninstall.exe" /S || fail "the uninstaller exited with status $?"
wait_for 120 test ! -e "$install_dir" || fail "left in $install_dir: $(ls -R "$install_dir")"
[ ! -e "$start_menu" ] || fail "the Start menu entries are left"
! "$wine64" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvendal' >/dev/null 2>&1 ||
  fail "the uninstall entry is left"
! "$wine64" reg query 'HKCU\Software\Orvendal' >/dev/null 2>&1 || fail "the setup's registry key is left"
[ -f "$banner" ] || fail "the user's banner in Documents was removed"
pass "the uninstaller removed the programs, the entries and the keys; the user's banner stays"
