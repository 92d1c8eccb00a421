#!/usr/bin/env bash
# The setup program in a Wine prefix of its own, made fresh: a silent install (files, Start menu
# shortcut, uninstall entry, nothing started), the program from its installed place showing its
# lens, an install over the running copy (its menu open; closed the normal way, settings kept,
# the next exe in place, start with Windows asked for), a setup program that finds the program
# still running after its wait (nothing overwritten, an error code), an interactive upgrade
# with "Start with Windows" unticked, a silent uninstall (everything gone but the settings) and
# an interactive one that removes the settings too.
set -euo pipefail
build_win=$(cd "${1:?build folder of the Windows tree}" && pwd)
export WINEPREFIX="$(dirname "$build_win")/wineprefix-install"
source "$(dirname "$0")/lib.sh"
UNINSTALL_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarnwick'
RUN_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
APPROVED_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\Run'
work="$TW_BUILD/installer-test"

# The prefix's own server and its helper processes, by process id.
stop_prefix() {
    wineserver -k >/dev/null 2>&1 || true
    local p
    for p in $(pgrep -f 'C:\\windows\\' 2>/dev/null); do
        tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && kill -9 "$p" 2>/dev/null
    done
    return 0
}
trap 'cleanup; stop_prefix' EXIT

# The setup programs: this build's, and a "next version" whose exe differs by a few bytes at its
# end (a PE file runs with trailing data).
rm -rf "$work" && mkdir -p "$work"
TW_PACKAGE_BUILT=1 TW_PACKAGE_SETUP="$work/tarnwick-this-setup.exe" bash "$TW_SCRIPTS/package" >/dev/null
cp "$EXE" "$work/next.exe"
printf 'the next version' >> "$work/next.exe"
TW_PACKAGE_BUILT=1 TW_PACKAGE_EXE="$work/next.exe" TW_PACKAGE_SETUP="$work/tarnwick-next-setup.exe" bash "$TW_SCRIPTS/package" >/dev/null

# A fresh prefix, with what every prefix of the tests has: no window manager's delays, the
# magnification stand-in in system32.
stop_prefix
rm -rf "$WINEPREFIX"
DISPLAY= wine wineboot -i >/dev/null 2>&1 || true
# The desktop that wineboot made has no display: gone with its server, the next comes on ours.
wineserver -k >/dev/null 2>&1 || true
wineserver -w >/dev/null 2>&1 || true
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
cp -f "$TW_WIN"/standins/*.dll "$WINEPREFIX/drive_c/windows/system32/"
# Wine's helper processes (desktop, tray) start now, with no program's output to hold open.
"$TW_SCRIPTS/wine-run" "$TW_WIN/tests/e2e/twctl.exe" warmup </dev/null >/dev/null 2>&1 || true
users="$WINEPREFIX/drive_c/users/$(ls "$WINEPREFIX/drive_c/users" | grep -vx Public | head -n 1)"
dir="$users/AppData/Local/Programs/Tarnwick"
shortcut="$users/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tarnwick.lnk"
installed="$dir/tarnwick.exe"

value() {  # key name: the data as reg prints it, or nothing
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v n="$2" '$1 == n { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'
}
# The first start in a new prefix takes Wine longer than any later one.
wait_for_installed_lens() {
    local i
    for i in $(seq 1 60); do
        [ "$(twctl_once visible "$LENS_CLASS" 2>/dev/null)" = 1 ] && { sleep 0.5; return 0; }
        sleep 0.5
    done
    import -window root "$TW_BUILD/e2e-installer-nolens.png" 2>/dev/null || true
    fail "the installed program showed no lens"
}
run_setup() {
    set +e
    timeout 300 "$TW_SCRIPTS/wine-run" "$@"
    local code=$?
    set -e
    check_eq "$code" 0 "exit code of $(basename "$1") ${*:2}"
}

# The setup program speaks the user's language: its buttons, on a Chinese and on an English
# Windows (left at its first page and stopped).
setup_buttons() {
    TW_WINE_LOCALE=$1 "$TW_SCRIPTS/wine-run" "$work/tarnwick-this-setup.exe" &
    local setup=$! texts="" i
    PIDS+=("$setup")
    for i in $(seq 1 60); do
        texts=$(twctl_once texts '#32770' 2>/dev/null || true)
        [ -z "$texts" ] || break
        sleep 0.5
    done
    end_tree "$setup"
    wait "$setup" 2>/dev/null || true
    printf '%s\n' "$texts"
}
grep -qx 'Cancel' <<<"$(setup_buttons en_US.UTF-8)" || fail "the setup program on an English Windows has no Cancel button"
grep -qx '取消(&C)' <<<"$(setup_buttons zh_CN.UTF-8)" || fail "the setup program on a Chinese Windows has no 取消 button"
# The language chosen in the program (its own settings key) wins over Windows'.
wine reg add "$KEY\\Options" /v Language /t REG_SZ /d en /f >/dev/null 2>&1
grep -qx 'Cancel' <<<"$(setup_buttons zh_CN.UTF-8)" || fail "the setup program does not speak the language chosen in the program"
wine reg delete "$KEY\\Options" /f >/dev/null 2>&1
[ ! -e "$users/AppData/Local/Programs/Tarnwick" ] || fail "a setup program stopped at its first page installed something"

# A silent install.
run_setup "$work/tarnwick-this-setup.exe" /S
[ -f "$installed" ] || fail "no $installed"
[ -f "$dir/uninstall.exe" ] || fail "no uninstaller"
[ -f "$shortcut" ] || fail "no Start menu shortcut"
cmp -s "$installed" "$EXE" || fail "the installed exe is not the one built"
win_dir=$(value "$UNINSTALL_KEY" InstallLocation)
case "$win_dir" in *'\AppData\Local\Programs\Tarnwick') ;; *) fail "InstallLocation: $win_dir" ;; esac
check_eq "$(value "$UNINSTALL_KEY" DisplayName)" Tarnwick "DisplayName"
check_eq "$(value "$UNINSTALL_KEY" DisplayVersion)" 4.0.0.0 "DisplayVersion"
check_eq "$(value "$UNINSTALL_KEY" Publisher)" Brackenmoorsys "Publisher"
check_eq "$(value "$UNINSTALL_KEY" DisplayIcon)" "$win_dir\\tarnwick.exe,0" "DisplayIcon"
check_eq "$(value "$UNINSTALL_KEY" UninstallString)" "\"$win_dir\\uninstall.exe\"" "UninstallString"
check_eq "$(value "$UNINSTALL_KEY" QuietUninstallString)" "\"$win_dir\\uninstall.exe\" /S" "QuietUninstallString"
check_eq "$(value "$UNINSTALL_KEY" NoModify)" 0x1 "NoModify"
check_eq "$(value "$UNINSTALL_KEY" NoRepair)" 0x1 "NoRepair"
size=$(value "$UNINSTALL_KEY" EstimatedSize)
[ $((size)) -ge $(( $(stat -c %s "$EXE") / 1024 )) ] || fail "EstimatedSize $size KB for a $(stat -c %s "$EXE")-byte exe"
[ -z "$(value "$RUN_KEY" Tarnwick)" ] || fail "start with Windows was not asked for"
check_eq "$(twctl count "$LENS_CLASS")" 0 "nothing started by a silent install"

# The program from its installed place, as on a first start (zoom 2); the wheel zooms in once.
"$TW_SCRIPTS/wine-run" "$installed" &
lens=$!
PIDS+=("$lens")
wait_for_installed_lens
check_eq "$(twctl exe-of "$LENS_CLASS")" "$win_dir\\tarnwick.exe" "the running program's file"
read -r x y w h <<<"$(twctl rect "$LENS_CLASS")"
[ "$w" -gt 200 ] && [ "$h" -gt 200 ] || fail "lens $w x $h"
xdotool mousemove $((x + w / 2)) $((y + h / 2))
sleep 0.5
xdotool click 5
sleep 0.5

# The next version over the running one, its tray menu open: the menu ends, the lens closes
# the normal way (its settings saved), the new exe takes its place.
for i in 1 2 3; do
    xdotool mousemove 13 32 click 3
    sleep 1
    [ "$(twctl count '#32768')" = 1 ] && break
done
check_eq "$(twctl count '#32768')" 1 "the tray menu open before the upgrade"
# Start-up switched off in Task Manager before: asked for again, it is switched on again.
wine reg add "$APPROVED_KEY" /v Tarnwick /t REG_BINARY /d 030000000000000000000000 /f >/dev/null 2>&1
run_setup "$work/tarnwick-next-setup.exe" /S /StartWithWindows
await_exit "$lens" 60; code=$LAST_EXIT
check_eq "$(twctl count '#32768')" 0 "the tray menu went with the lens"
check_eq "$code" 0 "exit code of the lens the upgrade closed"
cmp -s "$installed" "$work/next.exe" || fail "the next version's exe is not in place"
check_eq "$(reg_get ZL)" 0x3 "the zoom the running lens saved as it closed"
check_eq "$(value "$RUN_KEY" Tarnwick)" "\"$win_dir\\tarnwick.exe\"" "start with Windows, as the menu writes it"
check_eq "$(value "$APPROVED_KEY" Tarnwick)" 020000000000000000000000 "start-up switched on again where Task Manager had it off"
check_eq "$(twctl count "$LENS_CLASS")" 0 "nothing started by a silent upgrade"
# Silent again without the option: starting with Windows stays as it was.
run_setup "$work/tarnwick-next-setup.exe" /S
check_eq "$(value "$RUN_KEY" Tarnwick)" "\"$win_dir\\tarnwick.exe\"" "start with Windows kept by a silent upgrade"

# Interactive, on an English Windows: a button of the setup program clicked once it is there.
click_button() {
    local i
    for i in $(seq 1 100); do
        twctl_once click-button "$1" >/dev/null 2>&1 && { sleep 0.8; return 0; }
        sleep 0.2
    done
    fail "the setup program shows no button \"$1\""
}
# An upgrade with "Start with Windows" unticked (the second row of the components) removes
# this install's value; the lens is not started at the end.
TW_WINE_LOCALE=en_US.UTF-8 "$TW_SCRIPTS/wine-run" "$work/tarnwick-next-setup.exe" &
setup=$!
PIDS+=("$setup")
click_button "&Next >"
click_button "&Next >"
for i in $(seq 1 25); do
    twctl_once post-keys SysTreeView32 0x28 0x20 >/dev/null 2>&1 && break  # Down, Space
    sleep 0.2
done
click_button "&Install"
click_button "&Run Tarnwick"
click_button "&Finish"
await_exit "$setup" 60
check_eq "$LAST_EXIT" 0 "exit code of the setup program with start with Windows unticked"
[ -z "$(value "$RUN_KEY" Tarnwick)" ] || fail "start with Windows unticked on an upgrade left the Run value"
check_eq "$(twctl count "$LENS_CLASS")" 0 "nothing started with its box unticked"

# A lens that will not end (another process holds the running program's name): after its wait
# the setup program neither overwrites the exe nor goes on, and ends with an error code.
coproc HOLDER { "$TW_SCRIPTS/wine-run" "$TW_WIN/tests/e2e/twctl.exe" hold Tarnwick 20000; }
holder=$HOLDER_PID
PIDS+=("$holder")
read -r -t 60 line <&"${HOLDER[0]}" || fail "the program's name was not held within a minute"
check_eq "${line%$'\r'}" held "the running program's name held"
set +e
timeout 120 "$TW_SCRIPTS/wine-run" "$work/tarnwick-this-setup.exe" /S
code=$?
set -e
check_eq "$code" 2 "exit code of a setup program that found the program still running"
cmp -s "$installed" "$work/next.exe" || fail "the exe of a program still running was overwritten"
await_exit "$holder" 40  # the name is free again for the starts below

# A lens window that hangs (it answers no message): the whole wait is bounded, about ten
# seconds, then the same error code.
coproc HUNG { "$TW_SCRIPTS/wine-run" "$TW_WIN/tests/e2e/twctl.exe" hang "$LENS_CLASS" 30000; }
hung=$HUNG_PID
PIDS+=("$hung")
read -r -t 60 line <&"${HUNG[0]}" || fail "no hung window within a minute"
check_eq "${line%$'\r'}" hung "a hung lens window"
started=$SECONDS
set +e
timeout 120 "$TW_SCRIPTS/wine-run" "$work/tarnwick-this-setup.exe" /S
code=$?
set -e
check_eq "$code" 2 "exit code of a setup program that found a hung lens"
[ $((SECONDS - started)) -le 30 ] || fail "the setup program waited $((SECONDS - started)) s for a hung lens"
cmp -s "$installed" "$work/next.exe" || fail "the exe of a hung program was overwritten"
await_exit "$hung" 60

# A silent uninstall with the program running: closed, everything removed but the settings.
"$TW_SCRIPTS/wine-run" "$installed" &
lens=$!
PIDS+=("$lens")
wait_for_installed_lens
run_setup "$dir/uninstall.exe" /S
# The uninstaller runs on from a copy of itself in the temporary folder.
for i in $(seq 1 100); do
    [ -e "$dir" ] || break
    sleep 0.2
done
[ ! -e "$dir" ] || fail "the install folder is still there: $(ls "$dir")"
await_exit "$lens" 60; code=$LAST_EXIT
check_eq "$code" 0 "exit code of the lens the uninstaller closed"
[ ! -e "$shortcut" ] || fail "the Start menu shortcut is still there"
wine reg query "$UNINSTALL_KEY" >/dev/null 2>&1 && fail "the uninstall entry is still there"
[ -z "$(value "$RUN_KEY" Tarnwick)" ] || fail "the Run value is still there"
check_eq "$(reg_get ZL)" 0x3 "the settings kept"
check_eq "$(reg_get Version)" 4 "the settings' version kept"

# Installed again, then uninstalled on an English Windows with "Remove my settings too" ticked:
# the program's own settings key goes.
run_setup "$work/tarnwick-this-setup.exe" /S
TW_WINE_LOCALE=en_US.UTF-8 "$TW_SCRIPTS/wine-run" "$dir/uninstall.exe" &
PIDS+=($!)
click_button "Remove my settings too"
click_button "&Uninstall"
click_button "&Close"
for i in $(seq 1 50); do
    wine reg query "$KEY" >/dev/null 2>&1 || break
    sleep 0.2
done
wine reg query "$KEY" >/dev/null 2>&1 && fail "the settings are still there after \"Remove my settings too\""
echo "installer: ok"
