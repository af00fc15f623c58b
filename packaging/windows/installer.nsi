; Per-user installer: into %LOCALAPPDATA%\Programs\Gladwhirl without an administrator prompt,
; a Start-menu shortcut that carries the program's AppUserModelID (so Windows groups its
; windows and notifications under it), an "Apps & features" entry and an uninstaller that
; leaves the user's data (%APPDATA%\app.gladwhirl.desktop) alone. /S installs silently.
; makensis -DVERSION=1.0.0 -DSOURCE=<portable folder> -DOUTFILE=<setup.exe> -DICON=<.ico>
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include LogicLib.nsh
!include Win\COM.nsh
!include Win\Propkey.nsh

!define APP_ID "app.gladwhirl.desktop"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"
!define SHORTCUT "$SMPROGRAMS\Gladwhirl.lnk"

Name "Gladwhirl"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\Gladwhirl"
ShowInstDetails nevershow
ShowUninstDetails nevershow
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Gladwhirl"
VIAddVersionKey "FileDescription" "Gladwhirl installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "© 2026 Gladwhirl"

Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; Writes the AppUserModelID into the shortcut named by $0, through the shell link's property
; store (Debian's NSIS has no shortcut plug-in for it).
Function SetShortcutAppId
  !insertmacro ComHlpr_CreateInProcInstance ${CLSID_ShellLink} ${IID_IShellLink} r1 ""
  ${If} $1 P<> 0
    ${IUnknown::QueryInterface} $1 '("${IID_IPersistFile}",.r2)'
    ${If} $2 P<> 0
      ${IPersistFile::Load} $2 '("$0",${STGM_READWRITE}).r3'
      ${IUnknown::QueryInterface} $1 '("${IID_IPropertyStore}",.r4)'
      ${If} $4 P<> 0
        System::Call 'shlwapi::SHStrDupW(w "${APP_ID}", *p .r5)'
        System::Call '*${SYSSTRUCT_PROPERTYKEY}(${PKEY_AppUserModel_ID})p.r6'
        System::Call '*${SYSSTRUCT_PROPVARIANT}(${VT_LPWSTR},,p r5)p.r7'
        ${IPropertyStore::SetValue} $4 '($6,$7)'
        ${IPropertyStore::Commit} $4 ""
        ${IUnknown::Release} $4 ""
        System::Call 'ole32::CoTaskMemFree(p r5)'
        System::Free $6
        System::Free $7
        ${IPersistFile::Save} $2 '("$0",1)'
      ${EndIf}
      ${IUnknown::Release} $2 ""
    ${EndIf}
    ${IUnknown::Release} $1 ""
  ${EndIf}
FunctionEnd

Section
  SetShellVarContext current
  ; A new version's QML modules and plugins replace the old ones whole.
  RMDir /r "$INSTDIR\qml"
  RMDir /r "$INSTDIR\plugins"
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "${SHORTCUT}" "$INSTDIR\gladwhirl.exe" "" "$INSTDIR\gladwhirl.exe" 0
  StrCpy $0 "${SHORTCUT}"
  Call SetShortcutAppId

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Gladwhirl"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Gladwhirl"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\gladwhirl.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes the program, its shortcut and its entry; the data folder is not the program's. Only
; what the installer put there goes, so a folder chosen with /D= keeps anything else it holds.
Section "Uninstall"
  SetShellVarContext current
  Delete "${SHORTCUT}"
  RMDir /r "$INSTDIR\qml"
  RMDir /r "$INSTDIR\plugins"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\gladwhirl.exe"
  Delete "$INSTDIR\qt.conf"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
