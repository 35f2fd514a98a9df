#!/usr/bin/env bash
# Lays out the Windows programs with everything they load beside them, and
# packs that folder as a zip and as an NSIS setup.
# Usage: scripts/windows/package.sh BUILD_DIR QT_PREFIX DIST_DIR
# (windeployqt is not part of a cross build: the list below is what the
# programs load, checked by the end-to-end test that runs them.)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build_dir=$(cd "$1" && pwd) qt=$2
mkdir -p "$3"
dist=$(cd "$3" && pwd)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
running_mutex=$(sed -n 's/^ORVENDAL_RUNNING_MUTEX:INTERNAL=//p' "$build_dir/CMakeCache.txt")
name=orvendal-$version-windows-x64
stage=$build_dir/package/$name
rm -rf "$build_dir/package"
mkdir -p "$stage" "$dist"

mingw_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
cp "$build_dir/orvendal.exe" "$build_dir/orvendal-banner.exe" "$stage/"
cp "$qt/bin/Qt6Core.dll" "$qt/bin/Qt6Gui.dll" "$qt/bin/Qt6Widgets.dll" "$stage/"
cp "$mingw_runtime/libstdc++-6.dll" "$mingw_runtime/libgcc_s_seh-1.dll" \
   /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$stage/"
for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll \
              imageformats/qico.dll imageformats/qgif.dll imageformats/qjpeg.dll; do
  mkdir -p "$stage/$(dirname "$plugin")"
  cp "$qt/plugins/$plugin" "$stage/$plugin"
done
# Qt's own words (dialog buttons, context menus) in Japanese; the programs'
# English texts are built into them.
mkdir -p "$stage/translations"
cp /usr/share/qt6/translations/qtbase_ja.qm "$stage/translations/"
# Plugins and translations beside the programs, wherever the folder is.
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' >"$stage/qt.conf"
sed 's/$/\r/' "$root/LICENSE" >"$stage/LICENSE.txt"
cp "$root/README.md" "$stage/README.md"
# The mingw runtime ships with its symbols: 20 MB of libstdc++ alone.
# (strip dates the PE headers it writes SOURCE_DATE_EPOCH, when it is set.)
find "$stage" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded

# The same bytes from two builds of one commit: every file and folder dated
# from the commit (scripts/windows.sh sets SOURCE_DATE_EPOCH from it), as the
# setup keeps the dates of the files it carries; the zip's DOS dates in UTC,
# in one order, with no Unix owners or times.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null || stat -c %Y "$root/CMakeLists.txt")}
find "$build_dir/package/$name" -exec touch -h -d "@$epoch" {} +

zip_file=$dist/$name.zip
rm -f "$zip_file"
(cd "$build_dir/package" && find "$name" | LC_ALL=C sort | TZ=UTC zip -q -X -@ "$zip_file")

# The setup installs exactly the staged files, and its uninstaller removes
# exactly those: lists made from the folder.
lists=$build_dir/package/lists
mkdir -p "$lists"
files=$(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
dirs=$(cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort -r)
: >"$lists/install.nsh"
: >"$lists/uninstall.nsh"
while IFS= read -r rel; do
  win=${rel//\//\\}
  folder=$(dirname "$rel")
  if [ "$folder" = . ]; then folder=; else folder=\\${folder//\//\\}; fi
  printf 'SetOutPath "$INSTDIR%s"\nFile "%s"\n' "$folder" "$stage/$rel" >>"$lists/install.nsh"
  printf 'Delete "$INSTDIR\\%s"\n' "$win" >>"$lists/uninstall.nsh"
done <<<"$files"
while IFS= read -r rel; do
  [ -n "$rel" ] && printf 'RMDir "$INSTDIR\\%s"\n' "${rel//\//\\}" >>"$lists/uninstall.nsh"
done <<<"$dirs"
size_kb=$(du -sk "$stage" | cut -f1)
IFS=. read -r major minor patch <<<"$version"

setup=$dist/$name-setup.exe
makensis -V2 -INPUTCHARSET UTF8 \
  -DVERSION="$version" -DVERSION4="$major.$minor.$patch.0" -DSIZE_KB="$size_kb" \
  -DLISTS="$lists" -DICON="$build_dir/icons/orvendal.ico" -DOUTFILE="$setup" -DRUNNING_MUTEX="$running_mutex" \
  "$here/orvendal.nsi" >&2
echo "$zip_file: $(du -h "$zip_file" | cut -f1)" >&2
echo "$setup: $(du -h "$setup" | cut -f1)" >&2
