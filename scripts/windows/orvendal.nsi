; The Windows setup: a per-user install without administrator rights, into
; %LOCALAPPDATA%\Programs\Orvendal, with Start menu entries in the user's
; language (Japanese or English) and an uninstaller that removes everything
; the setup made. Built by package.sh, which gives the defines below.
; /S installs silently; /D=FOLDER (last) chooses another folder.
Unicode true
; The 64-bit stub: the 32-bit one "succeeds" on a 64-bit-only Wine and installs nothing.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define APP "Orvendal"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvendal"

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Orvendal"
InstallDirRegKey HKCU "Software\Orvendal" "InstallDir"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\orvendal.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first is the default where the user's language is neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

LangString WindowEntry ${LANG_JAPANESE} "Orvendal（文字バナー）"
LangString WindowEntry ${LANG_ENGLISH} "Orvendal (text banners)"
LangString WindowComment ${LANG_JAPANESE} "文字をフォントで描き、普通の文字で組んだバナーにします"
LangString WindowComment ${LANG_ENGLISH} "Draws a text with a font as a banner of ordinary characters"
LangString UninstallEntry ${LANG_JAPANESE} "Orvendal のアンインストール"
LangString UninstallEntry ${LANG_ENGLISH} "Uninstall Orvendal"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${APP}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${APP} ${VERSION} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "The Orvendal developers"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "The Orvendal developers"
VIAddVersionKey /LANG=${LANG_JAPANESE} "ProductName" "${APP}"
VIAddVersionKey /LANG=${LANG_JAPANESE} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_JAPANESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_JAPANESE} "FileDescription" "${APP} ${VERSION} セットアップ"
VIAddVersionKey /LANG=${LANG_JAPANESE} "CompanyName" "The Orvendal developers"
VIAddVersionKey /LANG=${LANG_JAPANESE} "LegalCopyright" "The Orvendal developers"

Section "Orvendal"
  !include "${LISTS}\install.nsh"
  SetOutPath "$INSTDIR"
  ; Its presence beside the programs is what tells them they are installed:
  ; their banner then goes into the Documents folder.
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; One folder of entries, removed whole whatever language named them.
  CreateDirectory "$SMPROGRAMS\Orvendal"
  CreateShortcut "$SMPROGRAMS\Orvendal\$(WindowEntry).lnk" "$INSTDIR\orvendal.exe" "" \
      "$INSTDIR\orvendal.exe" 0 SW_SHOWNORMAL "" "$(WindowComment)"
  CreateShortcut "$SMPROGRAMS\Orvendal\$(UninstallEntry).lnk" "$INSTDIR\uninstall.exe"

  WriteRegStr HKCU "Software\Orvendal" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Orvendal developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\orvendal.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; Everything the setup made, and nothing else: a folder the user chose keeps
; what was in it before. The banners in Documents are the user's own.
Section "Uninstall"
  !include "${LISTS}\uninstall.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  RMDir /r "$SMPROGRAMS\Orvendal"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Orvendal"
SectionEnd
