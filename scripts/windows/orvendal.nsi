; The Windows setup: a per-user install without administrator rights, into
; %LOCALAPPDATA%\Programs\Orvendal, with Start menu entries in the user's
; language (Japanese or English), a desktop shortcut when the user ticks it
; on the last page, and an uninstaller that removes everything the setup
; made. Neither replaces nor removes the programs while one of them runs.
; Built by package.sh, which gives the defines below.
; /S installs silently (no desktop shortcut); /D=FOLDER (last) chooses
; another folder.
Unicode true
; The 64-bit stub: the 32-bit one "succeeds" on a 64-bit-only Wine and installs nothing.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define APP "Orvendal"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvendal"

Name "${APP} ${VERSION}"
; The footer of every page: Orvendal's, not the tool's that built it.
BrandingText "${APP} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Orvendal"
InstallDirRegKey HKCU "Software\Orvendal" "InstallDir"

!include "LogicLib.nsh"
!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\orvendal.exe"
; The desktop shortcut, offered unticked, as Windows setups offer it.
!define MUI_FINISHPAGE_SHOWREADME ""
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME_TEXT "$(DesktopEntry)"
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION MakeDesktopShortcut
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
LangString DesktopEntry ${LANG_JAPANESE} "デスクトップにショートカットを作る"
LangString DesktopEntry ${LANG_ENGLISH} "Create a shortcut on the desktop"
LangString Running ${LANG_JAPANESE} "Orvendal が動いています。Orvendal（orvendal.exe と orvendal-banner.exe）をすべて閉じてから、「再試行」を押してください。"
LangString Running ${LANG_ENGLISH} "Orvendal is running. Close every Orvendal (orvendal.exe and orvendal-banner.exe), then press Retry."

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

; The programs hold a named mutex while they run (app/running_mark.h):
; replacing or removing their files then would fail half-way, or leave a
; program running from a folder that is gone. Retry once they are closed;
; a silent run gives up with status 2.
!macro RefuseWhileRunning
  retry:
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0'
  ${If} $0 P<> 0
    System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(Running)" /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Quit
  ${EndIf}
!macroend

Function .onInit
  !insertmacro RefuseWhileRunning
FunctionEnd

Function un.onInit
  !insertmacro RefuseWhileRunning
FunctionEnd

; Named after the program alone, in every language, so the uninstaller finds it.
Function MakeDesktopShortcut
  CreateShortcut "$DESKTOP\${APP}.lnk" "$INSTDIR\orvendal.exe" "" "$INSTDIR\orvendal.exe" 0 SW_SHOWNORMAL "" \
      "$(WindowComment)"
FunctionEnd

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
  Delete "$DESKTOP\${APP}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Orvendal"
SectionEnd
