# Helpers for the end-to-end scripts: start and stop the real exe, talk to it through
# twctl.exe, read the registry. Each script gets the build folder as $1.
set -euo pipefail
TW_WIN=$(cd "${1:?build folder of the Windows tree}" && pwd)
TW_SCRIPTS=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../scripts" && pwd)
source "$TW_SCRIPTS/env.sh"
TW_BUILD=$(dirname "$TW_WIN")
EXE="$TW_WIN/tarnwick.exe"
KEY='HKCU\Software\Brackenmoorsys\Tarnwick'
LENS_CLASS=TwForm
ALREADY_RUNNING='由于 Tarnwick 或 Dorvanhelm 已经在运行，因此不允许执行该操作！'
PIDS=()

fail() { echo "FAIL: $*" >&2; exit 1; }
check_eq() { [ "$1" = "$2" ] || fail "$3: expected '$2', got '$1'"; }
# Evaluates the command line until it prints `expected`, at most about `seconds`; otherwise
# fails with the message and what it printed last.  Usage: expect_within SECONDS COMMAND EXPECTED MESSAGE
expect_within() {
    local got end=$((SECONDS + $1))
    while :; do
        got=$(eval "$2")
        [ "$got" = "$3" ] && return 0
        [ "$SECONDS" -lt "$end" ] || fail "$4: expected '$3', got '$got'"
        sleep 0.1
    done
}
# Evaluates the condition (a command line) until it holds, at most about `seconds`; false where
# it never did.
wait_until() {
    local end=$((SECONDS + $2))
    until eval "$1"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.1
    done
}

twctl_once() { "$TW_SCRIPTS/wine-run" "$TW_WIN/tests/e2e/twctl.exe" "$@" | tr -d '\r'; }
# The questions (rect, visible, child, count) are asked again when no answer came at all: a
# Wine process that did not start under load is not an answer.
twctl() {
    local out status
    out=$(twctl_once "$@") && status=0 || status=$?
    case "$1" in
        rect | visible | child | count)
            local try
            for try in 1 2; do
                [ -z "$out" ] || break
                sleep 0.3
                out=$(twctl_once "$@") && status=0 || status=$?
            done
            ;;
    esac
    [ -z "$out" ] || printf '%s\n' "$out"
    return "$status"
}
reg_delete() { wine reg delete "$KEY" /f >/dev/null 2>&1 || true; }
# Written again where a `wine reg` did not start under load (it then ends at once, failing);
# a value that still cannot be written fails the script with its name.
reg_add() {
    local try
    for try in 1 2 3; do
        wine reg add "$@" /f >/dev/null 2>&1 && return 0
        sleep 0.3
    done
    fail "could not write into the registry: $*"
}
reg_set() { reg_add "$KEY" /v "$1" /t "$2" /d "$3"; }
# Prints a value's data as reg shows it (DWORDs in hex), or nothing when it is missing.
# Asked again when no answer came: a `wine reg` that did not start under load is not an answer
# (a value that is really missing stays missing).
reg_value() {  # key name
    local out try
    for try in 1 2 3; do
        out=$(wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v n="$2" '$1 == n { print $3 }')
        [ -z "$out" ] || break
        sleep 0.3
    done
    [ -z "$out" ] || printf '%s\n' "$out"
}
reg_get() { reg_value "$KEY" "$1"; }
reg_count() { wine reg query "$KEY" 2>/dev/null | tr -d '\r' | grep -c 'REG_' || true; }

# The Windows version the exe runs as, which decides the renderer.
set_version() {
    reg_add 'HKCU\Software\Wine\AppDefaults\tarnwick.exe' /v Version /t REG_SZ /d "$1"
}

# The test pattern window of twctl, until stop_pattern or the end of the script.
start_pattern() {
    "$TW_SCRIPTS/wine-run" "$TW_WIN/tests/e2e/twctl.exe" pattern "$@" 120000 >/dev/null &
    PATTERN_PID=$!
    PIDS+=("$PATTERN_PID")
    sleep 0.5
}
stop_pattern() {
    end_process "$PATTERN_PID"
}

# Moves the pointer there by way of a neighbour (a move to where it already is sends nothing)
# and gives the lens a few ticks.
settle_pointer() {
    xdotool mousemove "$(($1 + 1))" "$2"
    sleep 0.3
    xdotool mousemove "$1" "$2"
    sleep 0.8
}

capture() { import -window root -depth 8 "$1"; }

# Opens the popup menu with a right click on the lens at ($1, $2), then types the keys.
source "$TW_SCRIPTS/demo.sh"
menu() { tw_demo_menu "$@"; }

# A drag with a button (1 left, 3 right) from (X, Y) by (DX, DY) in STEPS equal steps.
drag() {
    local button=$1 x=$2 y=$3 dx=$4 dy=$5 steps=$6 step
    xdotool mousemove "$x" "$y"
    sleep 0.4
    xdotool mousedown "$button"
    for step in $(seq 1 "$steps"); do
        xdotool mousemove $((x + dx * step / steps)) $((y + dy * step / steps))
        sleep 0.2
    done
    xdotool mouseup "$button"
    sleep 0.5
}

# A first start as the given Windows version, no stored settings; the process id goes into lens.
fresh_start() {
    set_version "$1"
    reg_delete
    start_lens
    lens=$LAST_PID
    wait_for_lens
}

# Starts the exe in the background; its process id goes into LAST_PID.
start_lens() {
    "$TW_SCRIPTS/wine-run" "$EXE" &
    LAST_PID=$!
    PIDS+=("$LAST_PID")
}
wait_for_lens() {
    local i
    for i in $(seq 1 100); do
        if [ "$(twctl visible "$LENS_CLASS" 2>/dev/null)" = 1 ]; then
            sleep 0.3  # its first ticks
            return 0
        fi
        sleep 0.1
    done
    fail "the lens window did not appear"
}
# The lens's rectangle once it is $1, or what it was after $2 seconds.
await_rect() {
    local rect i
    for i in $(seq 1 $(($2 * 5))); do
        rect=$(twctl rect $LENS_CLASS)
        [ "$rect" = "$1" ] && break
        sleep 0.2
    done
    echo "$rect"
}
# Opens Notepad at (100,300) 900 x 400 and clicks into its text, which takes the keyboard: Wine
# hands hotkeys on only while one of its windows has it. Its process id goes into NOTEPAD_PID.
open_notepad() {
    local notepad= i
    wine notepad >/dev/null 2>&1 &
    NOTEPAD_PID=$!
    PIDS+=("$NOTEPAD_PID")
    for i in $(seq 1 50); do
        notepad=$(xdotool search --onlyvisible --name 'Notepad' 2>/dev/null | head -n 1) && [ -n "$notepad" ] && break
        sleep 0.2
    done
    [ -n "$notepad" ] || fail "Notepad did not open"
    xdotool windowmove "$notepad" 100 300 windowsize "$notepad" 900 400
    sleep 0.5
    xdotool mousemove 400 500 click 1
    sleep 0.5
}
# Whether a process this script started ends within $2 seconds.
ends_within() {
    local i
    for i in $(seq 1 $(($2 * 10))); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    ! kill -0 "$1" 2>/dev/null
}
# Waits at most $2 seconds for a process this script started to end and puts its exit code into
# LAST_EXIT; one still running then fails the script (the cleanup stops it).
await_exit() {
    ends_within "$1" "$2" || fail "process $1 did not end within $2 s"
    set +e
    wait "$1"
    LAST_EXIT=$?
    set -e
}
# Closes the lens the way Exit does and waits for the process (30 s at most); its exit code goes
# to LAST_EXIT.
stop_lens() {
    twctl close "$LENS_CLASS" >/dev/null || fail "no lens window to close"
    await_exit "$1" 30
}
# Waits at most $2 seconds for a process this script started to end by itself, then forces it.
await_end() {
    ends_within "$1" "$2" || kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
# Ends a process this script started, by its id: asked first, then forced after 2 s at most.
end_process() {
    kill "$1" 2>/dev/null || return 0
    await_end "$1" 2
}
# Ends a process this script started and every process it started in turn, by their ids.
end_tree() {
    local child
    for child in $(pgrep -P "$1" 2>/dev/null); do end_tree "$child"; done
    kill -9 "$1" 2>/dev/null || true
}
# Whatever a failed script left running is stopped: the processes it started, by their ids, and
# nothing else (a user's own copy of the program, another test run, are left alone).
cleanup() {
    local p
    for p in "${PIDS[@]}"; do end_process "$p"; done
}
trap cleanup EXIT
