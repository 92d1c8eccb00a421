# Starts an Xvfb of its own on a free display number and a persistent wineserver, and stops
# both, by process id, when the calling script exits. Sourced after env.sh.
tw_stop_display() {
    if [ -n "${TW_WINESERVER_PID:-}" ]; then
        wineserver -k 2>/dev/null || true
        kill "$TW_WINESERVER_PID" 2>/dev/null || true
        wait "$TW_WINESERVER_PID" 2>/dev/null || true
    fi
    if [ -n "${TW_XVFB_PID:-}" ]; then
        kill "$TW_XVFB_PID" 2>/dev/null || true
        wait "$TW_XVFB_PID" 2>/dev/null || true
    fi
}

tw_start_display() {
    local n
    for n in $(seq 91 250); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
    done
    # -noreset: without it the server resets when its last client leaves, and the pointer
    # jumps back to the middle of the screen.
    Xvfb ":$n" -screen 0 1920x1080x24 -noreset -nolisten tcp >/dev/null 2>&1 &
    TW_XVFB_PID=$!
    trap tw_stop_display EXIT
    export DISPLAY=":$n"
    local i
    for i in $(seq 1 100); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
    # A server that stays up for the whole run makes each Wine start cheap.
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    wineserver -f -p >/dev/null 2>&1 &
    TW_WINESERVER_PID=$!
    sleep 0.5
}
