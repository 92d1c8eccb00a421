# Two monitors for the end-to-end tests: an X server with the dummy driver on a free display
# number, a 1280 x 1024 monitor left of a 1920 x 1080 primary one, and a Wine prefix of its own
# (a copy of the lane's prefix) with its own server. Everything started here is stopped by
# process id when the calling script exits. Sourced after env.sh.
source "$(dirname "${BASH_SOURCE[0]}")/display.sh"

tw_stop_two_monitors() { tw_stop_servers "${TW_MONITORS_WINESERVER_PID:-}" "${TW_XORG_PID:-}"; }

tw_start_two_monitors() {
    local n conf="$TW_BUILD/xorg-two-monitors.conf"
    n=$(tw_free_display 60 90)
    cat >"$conf" <<'CONF'
Section "ServerFlags"
    Option "DontVTSwitch" "true"
    Option "AutoAddDevices" "false"
    Option "AutoEnableDevices" "false"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 3200 1080
    EndSubSection
EndSection
CONF
    Xorg ":$n" -config "$conf" -noreset -nolisten tcp -novtswitch -logfile "$TW_BUILD/xorg-$n.log" \
        >/dev/null 2>&1 &
    TW_XORG_PID=$!
    export DISPLAY=":$n"
    tw_serve_display
    xrandr --addmode DUMMY1 1280x1024
    xrandr --output DUMMY1 --mode 1280x1024 --pos 0x0
    xrandr --output DUMMY0 --mode 1920x1080 --pos 1280x0 --primary
    # Wine reads the monitors from a full query; without it, it sees the old configuration.
    xrandr -q >/dev/null
    # A prefix of its own, a copy of the lane's (which nothing else uses meanwhile): the lane's
    # server knows only the lane's display.
    local lane_prefix=$WINEPREFIX
    export WINEPREFIX="$lane_prefix-monitors"
    rm -rf "$WINEPREFIX"
    cp -a "$lane_prefix" "$WINEPREFIX"
    tw_start_wineserver
    TW_MONITORS_WINESERVER_PID=$TW_NEW_WINESERVER_PID
}

# Takes the left monitor away, as a user unplugging it.
tw_unplug_left_monitor() {
    xrandr --output DUMMY1 --off
    xrandr -q >/dev/null
}
