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
wait "$lens" 2>/dev/null || true
read -r yes _ all <<<"$answered"
[ -n "$all" ] && [ "$all" -ge 2 ] && [ "$yes" = "$all" ] ||
    fail "every window (the lens and the application's own at least) answers yes ($version): $answered"
for pair in Fx=0x472 Fy=0xc8 Fw=0x1e2 Fh=0x110 ZL=0x5 VM=0x2; do
    check_eq "$(reg_get "${pair%%=*}")" "${pair#*=}" "${pair%%=*} after the session ended ($version)"
done

# Restart Manager (an installer or an update) asks with ENDSESSION_CLOSEAPP: the application
# must shut down. It saves and ends by itself; nobody kills it.
start_lens
lens=$LAST_PID
wait_for_lens
xdotool mousemove 1300 300
sleep 0.4
xdotool click 4  # zoom 5 -> 4
sleep 0.4
asked=$(date +%s.%N)
twctl endsession "$LENS_CLASS" closeapp >/dev/null
gone=""
for i in $(seq 1 100); do
    if ! kill -0 "$lens" 2>/dev/null; then
        gone=$(date +%s.%N)
        break
    fi
    sleep 0.1
done
[ -n "$gone" ] || fail "the program ended by itself when Restart Manager asked it to ($version)"
echo "ended $(python3 -c "print(round($gone - $asked, 2))") s after the request ($version)"
wait "$lens" 2>/dev/null || true
check_eq "$(reg_get ZL)" 0x4 "ZL after Restart Manager's request ($version)"
check_eq "$(reg_get Fx)" 0x472 "Fx after Restart Manager's request ($version)"
echo "session end ($version): ok"
