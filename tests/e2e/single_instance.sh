#!/usr/bin/env bash
# One instance at a time: a second start shows the message and creates no window while the
# first goes on, and shows the first one's lens where it was hidden; a killed instance blocks
# nothing; a process that holds either name alone blocks the start.
source "$(dirname "$0")/lib.sh"
# As Windows 7: composition off, the GDI renderer draws (first_start.sh runs as Windows 10).
set_version win7
reg_delete

# A second start while the first runs.
start_lens
first=$LAST_PID
wait_for_lens
check_eq "$(twctl child $LENS_CLASS Magnifier)" 0 "the GDI renderer draws (win7)"
start_lens
second=$LAST_PID
check_eq "$(twctl msgbox Tarnwick 8000)" "$ALREADY_RUNNING" "message of the second start"
await_exit "$second" 30
check_eq "$LAST_EXIT" 0 "exit code of the refused start"
check_eq "$(twctl count $LENS_CLASS)" 1 "lens windows while the first runs"
kill -0 "$first" || fail "the first instance ended"
# A second start while the first one's lens is hidden (from the tray) shows that lens again,
# beside its message.
xdotool mousemove 13 32 click 1
expect_within 10 'twctl visible $LENS_CLASS' 0 "hidden from the tray"
start_lens
second=$LAST_PID
check_eq "$(twctl msgbox Tarnwick 8000)" "$ALREADY_RUNNING" "message of the start while the lens is hidden"
await_exit "$second" 30
check_eq "$(twctl visible $LENS_CLASS)" 1 "the running lens shown again by the second start"
stop_lens "$first"
check_eq "$LAST_EXIT" 0 "exit code of the first instance"

# A start after the first was killed: its names were abandoned, not kept.
start_lens
victim=$LAST_PID
wait_for_lens
kill -9 "$victim"
wait "$victim" 2>/dev/null || true
start_lens
again=$LAST_PID
wait_for_lens
stop_lens "$again"
check_eq "$LAST_EXIT" 0 "exit code after a killed instance"

# Another process holding only one of the two names.
for name in first second; do
    # Straight from the pipe: a filter in between would hold the line back until the end.
    coproc HOLDER { "$TW_SCRIPTS/wine-run" "$TW_WIN/tests/e2e/twctl.exe" hold "$name" 20000; }
    holder=$HOLDER_PID
    PIDS+=("$holder")
    read -r -t 60 line <&"${HOLDER[0]}" || fail "the $name name was not held within a minute"
    line=${line%$'\r'}
    check_eq "$line" held "holder of the $name name"
    start_lens
    blocked=$LAST_PID
    check_eq "$(twctl msgbox Tarnwick 8000)" "$ALREADY_RUNNING" "message while the $name name is held"
    await_exit "$blocked" 30
    check_eq "$LAST_EXIT" 0 "exit code while the $name name is held"
    check_eq "$(twctl count $LENS_CLASS)" 0 "lens windows while the $name name is held"
    end_process "$holder"
done
echo "single instance: ok"
