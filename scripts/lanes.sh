# Test lanes: each lane is a virtual display, a Wine prefix and a wineserver of its own, so two
# tests in two lanes never see each other's windows, pointer, focus or registry. ctest hands
# each Wine and end-to-end test one lane (RESOURCE_GROUPS lanes:1, with the lanes listed in the
# resource file written here); scripts/lane.sh puts the test into it. Every lane starts from a
# fresh copy of the build's prefix, which the tests never touch (it stays the one `scripts/run`
# uses). Everything started here is stopped by process id. Sourced after env.sh and display.sh.

TW_LANE_PIDS=()

# Starts $1 lanes; their settings go into $TW_LANES (exported), the list of lanes ctest hands
# out into $TW_LANES/resources.json, which the build's top test file names until the lanes stop.
tw_start_lanes() {
    local count=$1 id n prefix
    export TW_LANES="$TW_BUILD/lanes"
    rm -rf "$TW_LANES"
    mkdir -p "$TW_LANES"
    trap tw_stop_lanes EXIT
    local entries=()
    for id in $(seq 1 "$count"); do
        prefix="$TW_BUILD/wineprefix-lane$id"
        rm -rf "$prefix"
        cp -a "$TW_BUILD/wineprefix" "$prefix"
        n=$(tw_free_display 91 250)
        # -noreset: without it the server resets when its last client leaves, and the pointer
        # jumps back to the middle of the screen.
        Xvfb ":$n" -screen 0 1920x1080x24 -noreset -nolisten tcp >/dev/null 2>&1 &
        TW_LANE_PIDS+=("$!")
        DISPLAY=":$n" tw_serve_display
        WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
        WINEPREFIX="$prefix" wineserver -w 2>/dev/null || true
        WINEPREFIX="$prefix" wineserver -f -p >/dev/null 2>&1 &
        TW_LANE_PIDS+=("$!")
        printf 'export DISPLAY=:%s\nexport WINEPREFIX=%q\n' "$n" "$prefix" >"$TW_LANES/$id.env"
        entries+=("{\"id\": \"$id\", \"slots\": 1}")
        echo "$prefix" >>"$TW_LANES/prefixes"
    done
    local IFS=,
    printf '{"version": {"major": 1, "minor": 0}, "local": [{"lanes": [%s]}]}\n' "${entries[*]}" \
        >"$TW_LANES/resources.json"
    sed -i '/^set(CTEST_RESOURCE_/d' "$TW_BUILD/CTestTestfile.cmake"
    printf 'set(CTEST_RESOURCE_SPEC_FILE "%s")\n' "$TW_LANES/resources.json" >>"$TW_BUILD/CTestTestfile.cmake"
    sleep 0.5
}

tw_stop_lanes() {
    local prefix pid
    # A ctest run without the lanes runs every test on $DISPLAY, one at a time, as before.
    sed -i '/^set(CTEST_RESOURCE_/d' "$TW_BUILD/CTestTestfile.cmake" 2>/dev/null || true
    if [ -f "${TW_LANES:-}/prefixes" ]; then
        while read -r prefix; do WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true; done <"$TW_LANES/prefixes"
    fi
    for pid in "${TW_LANE_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    TW_LANE_PIDS=()
}
