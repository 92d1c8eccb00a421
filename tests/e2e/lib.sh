# Helpers for the end-to-end scripts: start and stop the real exe, talk to it through
# twctl.exe, read the registry. Each script gets the build folder as $1.
set -euo pipefail
TW_WIN=$(cd "${1:?build folder of the Windows tree}" && pwd)
TW_SCRIPTS=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../scripts" && pwd)
source "$TW_SCRIPTS/env.sh"
EXE="$TW_WIN/tarnwick.exe"
KEY='HKCU\Software\Brackenmoorsys\Tarnwick'
LENS_CLASS=TwForm
ALREADY_RUNNING='由于 Tarnwick 或 Dorvanhelm 已经在运行，因此不允许执行该操作！'
PIDS=()

fail() { echo "FAIL: $*" >&2; exit 1; }
check_eq() { [ "$1" = "$2" ] || fail "$3: expected '$2', got '$1'"; }

twctl() { "$TW_SCRIPTS/wine-run" "$TW_WIN/tests/e2e/twctl.exe" "$@" | tr -d '\r'; }
reg_delete() { wine reg delete "$KEY" /f >/dev/null 2>&1 || true; }
reg_set() { wine reg add "$KEY" /v "$1" /t "$2" /d "$3" /f >/dev/null 2>&1; }
# Prints a value's data as reg shows it (DWORDs in hex), or nothing when it is missing.
reg_get() {
    wine reg query "$KEY" /v "$1" 2>/dev/null | tr -d '\r' | awk -v n="$1" '$1 == n { print $3 }'
}
reg_count() { wine reg query "$KEY" 2>/dev/null | tr -d '\r' | grep -c 'REG_' || true; }

# Starts the exe in the background; its process id goes into LAST_PID.
start_lens() {
    "$TW_SCRIPTS/wine-run" "$EXE" &
    LAST_PID=$!
    PIDS+=("$LAST_PID")
}
wait_for_lens() {
    local i
    for i in $(seq 1 100); do
        twctl rect "$LENS_CLASS" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "the lens window did not appear"
}
# Closes the lens the way Exit does and waits for the process; its exit code goes to LAST_EXIT.
stop_lens() {
    local pid=$1
    twctl close "$LENS_CLASS" >/dev/null || fail "no lens window to close"
    set +e
    wait "$pid"
    LAST_EXIT=$?
    set -e
}
# Whatever a failed script left running is stopped by its process id.
cleanup() {
    local p
    for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in $(pgrep -f 'tarnwick.exe|twctl.exe' 2>/dev/null); do kill -9 "$p" 2>/dev/null || true; done
}
trap cleanup EXIT
