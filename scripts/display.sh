# Starts an Xvfb of its own on a free display number and a persistent wineserver, and stops
# both, by process id, when the calling script exits. Sourced after env.sh.

# Stops the wineserver of $WINEPREFIX (started with process id $1) and the X server $2.
tw_stop_servers() {
    if [ -n "${1:-}" ]; then
        wineserver -k 2>/dev/null || true
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
    if [ -n "${2:-}" ]; then
        kill "$2" 2>/dev/null || true
        wait "$2" 2>/dev/null || true
    fi
}

# Prints the first display number from $1 to $2 that no X server holds.
tw_free_display() {
    local n
    for n in $(seq "$1" "$2"); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
    done
    echo "$n"
}

# Waits until the X server on $DISPLAY answers.
tw_serve_display() {
    local i
    for i in $(seq 1 100); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
}
# Starts a persistent wineserver for $WINEPREFIX (each Wine start is cheap while one runs);
# its process id goes into TW_NEW_WINESERVER_PID.
tw_start_wineserver() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    wineserver -f -p >/dev/null 2>&1 &
    TW_NEW_WINESERVER_PID=$!
    sleep 0.5
}

tw_stop_display() { tw_stop_servers "${TW_WINESERVER_PID:-}" "${TW_XVFB_PID:-}"; }

tw_start_display() {
    local n
    n=$(tw_free_display 91 250)
    # -noreset: without it the server resets when its last client leaves, and the pointer
    # jumps back to the middle of the screen.
    Xvfb ":$n" -screen 0 1920x1080x24 -noreset -nolisten tcp >/dev/null 2>&1 &
    TW_XVFB_PID=$!
    trap tw_stop_display EXIT
    export DISPLAY=":$n"
    tw_serve_display
    tw_start_wineserver
    TW_WINESERVER_PID=$TW_NEW_WINESERVER_PID
}
