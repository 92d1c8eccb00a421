; The setup program: a per-user install of tarnwick.exe (no administrator rights), its Start
; menu shortcut, its entry among the installed programs, and its uninstaller.
; makensis -DVERSION=4.0.0.0 -DEXE=<tarnwick.exe> -DICON=<tarnwick.ico> -DOUTFILE=<setup.exe>
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include MUI2.nsh
!include nsDialogs.nsh
!include LogicLib.nsh
!include Sections.nsh
!include WinMessages.nsh
!include FileFunc.nsh

!define PRODUCT "Tarnwick"
!define PUBLISHER "Brackenmoorsys"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarnwick"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
; Where Task Manager and Settings keep a start-up entry switched off (an odd first byte).
!define APPROVED_KEY "Software\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\Run"
!define SETTINGS_KEY "Software\Brackenmoorsys\Tarnwick"
; The lens window's class, and the name the program holds while it runs.
!define LENS_CLASS "TwForm"
!define RUNNING_MUTEX "Tarnwick"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Tarnwick"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "© 2026 ${PUBLISHER} Ltd"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\tarnwick.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

UninstPage custom un.SettingsPage un.SettingsPageLeave
!insertmacro MUI_UNPAGE_INSTFILES

; English first: the language of every Windows that is not Chinese.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "SimpChinese"

LangString SectionProgram ${LANG_ENGLISH} "Tarnwick"
LangString SectionProgram ${LANG_SIMPCHINESE} "Tarnwick"
LangString SectionStartWithWindows ${LANG_ENGLISH} "Start with Windows"
LangString SectionStartWithWindows ${LANG_SIMPCHINESE} "开机启动"
LangString RemoveSettingsTitle ${LANG_ENGLISH} "Your settings"
LangString RemoveSettingsTitle ${LANG_SIMPCHINESE} "您的设置"
LangString RemoveSettingsText ${LANG_ENGLISH} "Tarnwick keeps your settings (zoom, view mode, colours, hotkeys, language) for a later install."
LangString RemoveSettingsText ${LANG_SIMPCHINESE} "Tarnwick 会保留您的设置（缩放、查看模式、颜色、快捷键、语言），以便日后再次安装时使用。"
LangString RemoveSettingsBox ${LANG_ENGLISH} "Remove my settings too"
LangString RemoveSettingsBox ${LANG_SIMPCHINESE} "同时删除我的设置"
LangString LensStillRuns ${LANG_ENGLISH} "Tarnwick is still running. Please exit it (right-click the lens, Exit) and try again."
LangString LensStillRuns ${LANG_SIMPCHINESE} "Tarnwick 仍在运行。请退出它（右键单击放大镜窗口，选择“退出”）后重试。"

Var RemoveSettings
Var RemoveSettingsBox

; Speaks the program's language: the choice made in its menu, else Windows' own, where every
; Chinese (zh-CN, zh-TW, zh-HK, ...) reads Chinese and every other language English.
!macro ChooseLanguage
    Push $0
    Push $1
    ReadRegStr $0 HKCU "${SETTINGS_KEY}\Options" "Language"
    ${If} $0 == "zh"
        StrCpy $LANGUAGE ${LANG_SIMPCHINESE}
    ${ElseIf} $0 == "en"
        StrCpy $LANGUAGE ${LANG_ENGLISH}
    ${Else}
        System::Call 'kernel32::GetUserDefaultUILanguage() i .r1'
        IntOp $1 $1 & 0x3FF
        ${If} $1 = 4
            StrCpy $LANGUAGE ${LANG_SIMPCHINESE}
        ${Else}
            StrCpy $LANGUAGE ${LANG_ENGLISH}
        ${EndIf}
    ${EndIf}
    Pop $1
    Pop $0
!macroend

; Closes a running lens the normal way (it saves its settings as it closes) and waits until
; the program has ended, ten seconds at most in all (a hung window holds each close for a
; second). The Help and About windows share the lens's class; closing them first does no harm.
!macro CloseRunningLens un
Function ${un}CloseRunningLens
    Push $0
    Push $1
    Push $2
    System::Call 'kernel32::GetTickCount() i .r1'
    ${Do}
        FindWindow $0 "${LENS_CLASS}"
        ${If} $0 = 0
            System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0'
            ${If} $0 = 0
                ${ExitDo}
            ${EndIf}
            System::Call 'kernel32::CloseHandle(p r0)'
        ${Else}
            SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=1000
        ${EndIf}
        System::Call 'kernel32::GetTickCount() i .r2'
        IntOp $2 $2 - $1
        ${If} $2 > 10000
            ; Ten seconds: a lens that does not end is left to the user, and its exe is
            ; neither overwritten nor removed: the setup program ends here with an error code.
            IfSilent +2
            MessageBox MB_ICONEXCLAMATION|MB_OK "$(LensStillRuns)"
            SetErrorLevel 2
            Quit
        ${EndIf}
        Sleep 100
    ${Loop}
    Pop $2
    Pop $1
    Pop $0
FunctionEnd
!macroend
!insertmacro CloseRunningLens ""
!insertmacro CloseRunningLens "un."

Section "$(SectionProgram)" SecProgram
    SectionIn RO
    Call CloseRunningLens
    SetOutPath "$INSTDIR"
    SetOverwrite on
    File "/oname=tarnwick.exe" "${EXE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Tarnwick.lnk" "$INSTDIR\tarnwick.exe" "" "$INSTDIR\tarnwick.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tarnwick.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    SectionGetSize ${SecProgram} $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The same value the program's menu item writes: the exe's path in quotes. An entry switched
; off in Task Manager or Settings is switched on again, as the program's item does (an even
; first byte; the time of the change beside it left at zero).
Section /o "$(SectionStartWithWindows)" SecStartWithWindows
    WriteRegStr HKCU "${RUN_KEY}" "Tarnwick" '"$INSTDIR\tarnwick.exe"'
    StrCpy $0 0
    ${Do}
        ClearErrors
        EnumRegValue $1 HKCU "${APPROVED_KEY}" $0
        ${If} ${Errors}
        ${OrIf} $1 == ""
            ${ExitDo}
        ${EndIf}
        ${If} $1 == "Tarnwick"
            WriteRegBin HKCU "${APPROVED_KEY}" "Tarnwick" 020000000000000000000000
            ${ExitDo}
        ${EndIf}
        IntOp $0 $0 + 1
    ${Loop}
SectionEnd

; Unticked on an upgrade: this install's own value goes (a copy elsewhere keeps its start).
Section "-StartWithWindowsOff"
    ${IfNot} ${SectionIsSelected} ${SecStartWithWindows}
        ReadRegStr $0 HKCU "${RUN_KEY}" "Tarnwick"
        ${If} $0 == '"$INSTDIR\tarnwick.exe"'
            DeleteRegValue HKCU "${RUN_KEY}" "Tarnwick"
        ${EndIf}
    ${EndIf}
SectionEnd

Function .onInit
    !insertmacro ChooseLanguage
    ; Starting with Windows stays as the user had it; /StartWithWindows asks for it (also
    ; with /S, where no page offers it).
    ReadRegStr $0 HKCU "${RUN_KEY}" "Tarnwick"
    ${GetParameters} $1
    ClearErrors
    ${GetOptions} $1 "/StartWithWindows" $2
    ${If} $0 != ""
    ${OrIfNot} ${Errors}
        !insertmacro SelectSection ${SecStartWithWindows}
    ${EndIf}
FunctionEnd

Function un.onInit
    !insertmacro ChooseLanguage
    StrCpy $RemoveSettings 0
FunctionEnd

Function un.SettingsPage
    !insertmacro MUI_HEADER_TEXT "$(RemoveSettingsTitle)" ""
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateLabel} 0 0 100% 36u "$(RemoveSettingsText)"
    Pop $0
    ${NSD_CreateCheckbox} 0 48u 100% 12u "$(RemoveSettingsBox)"
    Pop $RemoveSettingsBox
    nsDialogs::Show
FunctionEnd

Function un.SettingsPageLeave
    ${NSD_GetState} $RemoveSettingsBox $RemoveSettings
FunctionEnd

Section "Uninstall"
    Call un.CloseRunningLens
    Delete "$INSTDIR\tarnwick.exe"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Tarnwick.lnk"
    ; Only this install's own value: a copy started from elsewhere keeps its start.
    ReadRegStr $0 HKCU "${RUN_KEY}" "Tarnwick"
    ${If} $0 == '"$INSTDIR\tarnwick.exe"'
        DeleteRegValue HKCU "${RUN_KEY}" "Tarnwick"
    ${EndIf}
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ${If} $RemoveSettings = ${BST_CHECKED}
        DeleteRegKey HKCU "${SETTINGS_KEY}"
        DeleteRegKey /ifempty HKCU "Software\Brackenmoorsys"
    ${EndIf}
SectionEnd
