#!/usr/bin/env bash
# Log-off, shut-down, restart: Windows asks every window, tells each the session ends and then
# ends the process without a word. The user's changes are in the registry all the same.
# $2: win10 or win7.
source "$(dirname "$0")/lib.sh"
version=${2:?win10 or win7}
fresh_start "$version"
check_eq "$(twctl rect $LENS_CLASS)" "1438 0 482 272" "lens at start"

# The user's day: zoom 2 -> 5 with the wheel, the lens dragged 300 to the left and 200 down.
xdotool mousemove 1600 100
sleep 0.4
for n in 1 2 3; do xdotool click 5; sleep 0.3; done
drag 1 1600 100 -300 200 4
check_eq "$(twctl rect $LENS_CLASS)" "1138 200 482 272" "after the drag ($version)"

# Every top-level window of the process (the lens and the hidden application window) hears
# of the end, then the process is killed at once, as the system does.
answered=$(twctl endsession "$LENS_CLASS")
kill -9 "$lens" 2>/dev/null || true
for p in $(pgrep -f "$TW_WIN/tarnwick\.exe" 2>/dev/null); do kill -9 "$p" 2>/dev/null || true; done
wait "$lens" 2>/dev/null || true
read -r yes _ all <<<"$answered"
[ -n "$all" ] && [ "$all" -ge 2 ] && [ "$yes" = "$all" ] ||
    fail "every window (the lens and the application's own at least) answers yes ($version): $answered"
for pair in Fx=0x472 Fy=0xc8 Fw=0x1e2 Fh=0x110 ZL=0x5 VM=0x2; do
    check_eq "$(reg_get "${pair%%=*}")" "${pair#*=}" "${pair%%=*} after the session ended ($version)"
done
echo "session end ($version): ok"
