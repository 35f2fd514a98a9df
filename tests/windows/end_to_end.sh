#!/usr/bin/env bash
# The Windows setup end to end, under Wine on Xvfb in a Japanese locale, in a
# Wine prefix and a home of its own (scripts/windows/wine.sh run):
#   the setup installs silently into the per-user Programs folder, with its
#   Start menu entries in Japanese and no desktop shortcut; the installed
#   command prints what the Linux command prints and writes CP932, and names
#   a path it cannot write in Windows' separators; the installed window
#   starts with its lists pale green and pale orange, a text pasted through
#   the clipboard (xdotool type mangles Japanese under Wine) and Enter make a
#   banner in Documents, in CR LF lines, the Linux command's banner byte for
#   byte; Notepad (a recorder found first on PATH, as Windows finds
#   notepad.exe) is started with the banner's path as one argument; while
#   the window runs, the setup and the uninstaller refuse, in Japanese; the
#   setup run by hand, once it is closed, has Orvendal's footer and offers
#   the desktop shortcut unticked, and makes it when ticked; the portable zip
#   unpacked into a folder it may not write writes into Documents and says
#   so; the two builds' bytes are compared elsewhere (reproducible.sh); the
#   uninstaller removes everything the setup made.
# Usage: tests/windows/end_to_end.sh SETUP.exe [LINUX_BANNER_COMMAND]
#   (the portable zip is the one beside SETUP.exe)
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
  install_packages xvfb xdotool xclip wine wine64 gcc-mingw-w64-x86-64-posix unzip e2fsprogs imagemagick-6.q16
  LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 exec "$root/scripts/windows/wine.sh" run "$0" "$setup" "$linux_command"
fi

scratch=$ORVENDAL_WINE_RUN/end_to_end
zip_file=${setup%-setup.exe}.zip
mkdir -p "$scratch/recorder" "$scratch/tools"
x86_64-w64-mingw32-gcc-posix -O2 -municode -o "$scratch/recorder/notepad.exe" "$here/notepad_recorder.c" -lshell32 2>/dev/null ||
  x86_64-w64-mingw32-gcc-posix -O2 -o "$scratch/recorder/notepad.exe" "$here/notepad_recorder.c" -lshell32
x86_64-w64-mingw32-gcc-posix -O2 -municode -o "$scratch/tools/dialog_driver.exe" "$here/dialog_driver.c"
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
install_dir_windows=$("$wine64" winepath -w "$install_dir" 2>/dev/null | tr -d '\r')
start_menu=$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Orvendal
desktop_link=$(unix_path 'C:\users\'"$user"'\Desktop')/Orvendal.lnk
setup_title="Orvendal"  # its windows' titles start so: "Orvendal 0.1.0 セットアップ"
dialog() { "$wine64" "$scratch/tools/dialog_driver.exe" "$@"; }

# The window, with Notepad's stand-in first on its PATH, and a text pasted
# and run in it.
export ORVENDAL_NOTEPAD_RECORD='C:\users\Public\notepad-record.txt'
record=$WINEPREFIX/drive_c/users/Public/notepad-record.txt
window_pid=
clipboard_pid=
immutable=
cleanup() {
  [ -n "$clipboard_pid" ] && kill "$clipboard_pid" 2>/dev/null || true
  [ -n "$window_pid" ] && kill "$window_pid" 2>/dev/null || true
  # Else nobody could remove the run's folder.
  [ -z "$immutable" ] || chattr -i "$immutable" 2>/dev/null || true
}
trap cleanup EXIT
start_window() {
  rm -f "$record"
  WINEPATH="$("$wine64" winepath -w "$scratch/recorder" 2>/dev/null | tr -d '\r')" \
    "$wine64" "$1" >"$scratch/window.log" 2>&1 &
  window_pid=$!
  window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Orvendal$' | head -n1) ||
    fail "the window did not appear: $(cat "$scratch/window.log")"
}
paste_and_run() {
  printf '%s' "$1" | xclip -quiet -selection clipboard -t UTF8_STRING >/dev/null 2>&1 &
  clipboard_pid=$!
  wait_for 30 sh -c 'xclip -o -selection clipboard 2>/dev/null | grep -q .' || fail "the clipboard holds nothing"
  xdotool windowfocus --sync "$window"
  # The prompt is selected at start: the paste replaces it, Enter presses the start button.
  xdotool key --clearmodifiers ctrl+v
  xdotool key --clearmodifiers Return
}
close_window() {
  kill "$window_pid" 2>/dev/null || true
  wait "$window_pid" 2>/dev/null || true
  window_pid=
  [ -n "$clipboard_pid" ] && kill "$clipboard_pid" 2>/dev/null || true
  clipboard_pid=
}
# The one argument Notepad was started with: the banner's Windows path.
notepad_argument() {
  wait_for 120 test -s "$record" || fail "Notepad was not started: $(cat "$scratch/window.log")"
  mapfile -t recorded < <(tr -d '\r' <"$record")
  [ ${#recorded[@]} -eq 2 ] || fail "Notepad got ${#recorded[@]} lines, not a command line and one argument: ${recorded[*]}"
  # Quoted where it has spaces (tst_banner_opener has those); Notepad takes the rest of the line.
  [[ ${recorded[0]} == *"${recorded[1]}" || ${recorded[0]} == *\""${recorded[1]}"\" ]] ||
    fail "the command line does not end in the path: ${recorded[0]}"
  echo "${recorded[1]}"
}

# 1. The setup, silently, without administrator rights: no desktop shortcut,
# which is offered unticked.
"$wine64" "$setup" /S || fail "the setup exited with status $?"
[ -f "$install_dir/orvendal.exe" ] && [ -f "$install_dir/orvendal-banner.exe" ] &&
  [ -f "$install_dir/uninstall.exe" ] && [ -f "$install_dir/platforms/qwindows.dll" ] ||
  fail "not installed in $install_dir"
[ -f "$start_menu/Orvendal（文字バナー）.lnk" ] && [ -f "$start_menu/Orvendal のアンインストール.lnk" ] ||
  fail "no Japanese Start menu entries in $start_menu: $(ls "$start_menu" 2>&1)"
"$wine64" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvendal' /v DisplayVersion \
  >/dev/null 2>&1 || fail "no uninstall entry"
[ ! -e "$desktop_link" ] || fail "a silent install made a desktop shortcut"
pass "the setup installed into $install_dir, Start menu entries in Japanese, no desktop shortcut"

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
status=0
"$wine64" "$install_dir/orvendal-banner.exe" -o 'C:\nonexistent\x.txt' 口 2>"$scratch/refused.txt" || status=$?
[ $status -eq 1 ] || fail "a file in a missing folder: status $status"
grep -q '^orvendal-banner: C:\\nonexistent\\x\.txt: ' "$scratch/refused.txt" ||
  fail "the message does not name the Windows path: $(cat "$scratch/refused.txt")"
pass "the command names C:\\nonexistent\\x.txt as Windows writes it: $(head -n1 "$scratch/refused.txt")"

# 3. The installed window: its lists' colours; paste, Enter, the banner in
# Documents, Notepad on it.
start_window "$install_dir/orvendal.exe"
# Read from the screen: the font list's face 0x00C0FFC0, the size list's
# 0x00C0E0FF (0x00BBGGRR), as the window's own style paints them; the size
# list's face is the smaller, about 30 by 20 pixels beside its arrow.
import -window "$window" "$scratch/window.png"
convert "$scratch/window.png" -format %c histogram:info:- >"$scratch/colours.txt"
for colour in C0FFC0 FFE0C0; do
  pixels=$(grep -i "#$colour\b" "$scratch/colours.txt" | sed -E 's/^ *([0-9]+):.*/\1/' | head -n1)
  [ "${pixels:-0}" -ge 300 ] || fail "the window shows ${pixels:-no} pixels of #$colour: $(sort -rn "$scratch/colours.txt" | head -n5)"
  echo "end_to_end: #$colour: $pixels pixels"
done
pass "the installed window's font list is pale green (#C0FFC0) and its size list pale orange (#FFE0C0)"
paste_and_run '日本'
banner_windows_path=$(notepad_argument)
case $banner_windows_path in
  *\\Documents\\Vorlett（無題）.txt) ;;
  *) fail "Notepad was given '$banner_windows_path', not the banner in Documents" ;;
esac
banner=$(unix_path "$banner_windows_path")
[ -s "$banner" ] || fail "no banner at $banner"
[ "$(tr -cd '\n' <"$banner" | wc -c)" = "$(grep -c $'\r$' "$banner")" ] || fail "a line of the banner does not end in CR LF"
if [ -n "$linux_command" ]; then
  # The window's defaults: the gothic at 50 points, at the screen's 96 dpi.
  LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen "$linux_command" --size 50 --dpi 96 日本 |
    sed 's/$/\r/' | cmp -s - "$banner" || fail "the window's banner is not the Linux command's in CR LF lines"
fi
pass "the window wrote $banner_windows_path in CR LF lines and started Notepad on it as one argument"

# 4. While it runs, neither the setup nor the uninstaller touches the programs.
before=$(sha256sum "$install_dir/orvendal.exe")
status=0
"$wine64" "$setup" /S || status=$?
[ $status -eq 2 ] || fail "the silent setup went on while Orvendal ran: status $status"
status=0
"$wine64" "$install_dir/uninstall.exe" /S "_?=$install_dir_windows" || status=$?
[ $status -eq 2 ] || fail "the silent uninstaller went on while Orvendal ran: status $status"
[ "$(sha256sum "$install_dir/orvendal.exe")" = "$before" ] || fail "the programs changed while Orvendal ran"
# By hand: told why, in Japanese, until Orvendal is closed.
"$wine64" "$setup" >"$scratch/setup.log" 2>&1 &
setup_pid=$!
dialog texts 60 "$setup_title" 再試行 >"$scratch/refusal.txt" || fail "the setup did not say Orvendal runs"
grep -q 'Orvendal が動いています。' "$scratch/refusal.txt" || fail "the setup's refusal: $(cat "$scratch/refusal.txt")"
pass "while Orvendal runs the setup and the uninstaller refuse (status 2), by hand with: $(grep -o 'Orvendal が動いています。[^	]*' "$scratch/refusal.txt")"
close_window

# 5. Closed, the setup goes on when asked again: its footer names Orvendal,
# its last page offers the desktop shortcut unticked.
dialog click 20 "$setup_title" 再試行 || fail "no 再試行 to press"
dialog texts 60 "$setup_title" インストール >"$scratch/page.txt" || fail "the setup did not go on: $(cat "$scratch/setup.log")"
grep -q 'Orvendal 0' "$scratch/page.txt" && ! grep -qi 'Nullsoft' "$scratch/page.txt" ||
  fail "the setup's footer: $(cat "$scratch/page.txt")"
dialog click 20 "$setup_title" インストール || fail "no インストール to press"
dialog texts 120 "$setup_title" 完了 >"$scratch/finish.txt" || fail "the setup did not finish"
grep -q $'^Button\t-\tデスクトップにショートカットを作る$' "$scratch/finish.txt" ||
  fail "no unticked desktop shortcut offered: $(cat "$scratch/finish.txt")"
dialog click 10 "$setup_title" デスクトップにショートカットを作る || fail "the shortcut's box cannot be ticked"
run_box=$(grep -o $'^Button\tx\tOrvendal [^\t]*を実行(&R)$' "$scratch/finish.txt" | cut -f3 | sed 's/(&R)$//')
[ -z "$run_box" ] || dialog click 10 "$setup_title" "$run_box" || fail "the box that starts Orvendal cannot be unticked"
dialog click 10 "$setup_title" 完了 || fail "no 完了 to press"
wait "$setup_pid" || fail "the setup by hand ended with status $?"
[ -f "$desktop_link" ] || fail "no desktop shortcut made when ticked"
pass "the setup's footer names Orvendal, and the desktop shortcut it offers unticked is made when ticked"

# 6. The portable copy in a folder its user may not write, as under
# C:\Program Files: its banner goes into Documents, and it says so.
# Wine keeps icacls' entry but does not enforce access rights; it refuses a
# Linux folder that even root may not write into, an immutable one.
portable_root=$scratch/portable
mkdir -p "$portable_root"
unzip -q "$zip_file" -d "$portable_root"
portable=$(find "$portable_root" -mindepth 1 -maxdepth 1 -type d | head -n1)
portable_windows=$("$wine64" winepath -w "$portable" 2>/dev/null | tr -d '\r')
"$wine64" icacls "$portable_windows" /deny "$user:(W)" >/dev/null 2>&1 || true
denied=no
if ! touch "$portable/probe" 2>/dev/null; then
  denied=yes
elif rm -f "$portable/probe" && chattr +i "$portable" 2>/dev/null; then
  immutable=$portable
  denied=yes
fi
if [ $denied = no ]; then
  echo "end_to_end: skipped: no folder the portable copy may not write (chattr +i needs root)"
else
  start_window "$portable/orvendal.exe"
  paste_and_run '口'
  # The window's note, copied from its box as Windows lets one copy a message.
  wait_for 60 sh -c '[ "$(xdotool search --onlyvisible --name "^Orvendal\$" | wc -l)" -ge 2 ]' ||
    fail "no note: $(cat "$scratch/window.log")"
  note=$(xdotool search --onlyvisible --name '^Orvendal$' | grep -vx "$window" | tail -n1)
  xdotool windowfocus --sync "$note"
  xdotool key --clearmodifiers ctrl+c
  wait_for 30 sh -c 'xclip -o -selection clipboard 2>/dev/null | grep -q "書き込めない"' || fail "the note could not be read"
  noted=$(xclip -o -selection clipboard | tr -d '\r')
  [[ $noted == *"プログラムのフォルダ（$portable_windows）には書き込めないので、バナーはドキュメントフォルダに書きました："* ]] ||
    fail "the note: $noted"
  xdotool key --clearmodifiers Return
  portable_banner=$(notepad_argument)
  case $portable_banner in
    *\\Documents\\Vorlett（無題）.txt) ;;
    *) fail "the portable copy's banner went to '$portable_banner', not into Documents" ;;
  esac
  [[ $noted == *"$portable_banner"* ]] || fail "the note does not name $portable_banner: $noted"
  [ ! -e "$portable/Vorlett（無題）.txt" ] || fail "a banner beside the portable copy"
  pass "the portable copy in a folder it may not write wrote $portable_banner and said so"
  close_window
  [ -z "$immutable" ] || chattr -i "$immutable"
  immutable=
fi

# 7. The uninstaller leaves nothing of the setup's. It runs from a copy of
# itself in the temporary folder and returns at once.
"$wine64" "$install_dir/uninstall.exe" /S || fail "the uninstaller exited with status $?"
wait_for 120 test ! -e "$install_dir" || fail "left in $install_dir: $(ls -R "$install_dir")"
[ ! -e "$start_menu" ] || fail "the Start menu entries are left"
[ ! -e "$desktop_link" ] || fail "the desktop shortcut is left"
! "$wine64" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvendal' >/dev/null 2>&1 ||
  fail "the uninstall entry is left"
! "$wine64" reg query 'HKCU\Software\Orvendal' >/dev/null 2>&1 || fail "the setup's registry key is left"
[ -f "$banner" ] || fail "the user's banner in Documents was removed"
pass "the uninstaller removed the programs, the entries, the desktop shortcut and the keys; the user's banner stays"
