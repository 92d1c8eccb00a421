# Shared by scripts/run and scripts/screenshots: real content on the virtual display (a page
# of text in Wine's notepad, a colourful picture), the lens started with chosen settings, and
# its popup menu opened. Sourced after env.sh and display.sh, with a display running.
TW_DEMO_PIDS=()
TW_DEMO_KEY='HKCU\Software\Brackenmoorsys\Tarnwick'
tw_demo_dir="$TW_BUILD/demo"

tw_twctl() { "$TW_ROOT/scripts/wine-run" "$TW_BUILD/win/tests/e2e/twctl.exe" "$@" | tr -d '\r'; }

# Stops what the demo started, by process id.
tw_demo_stop() {
    local p
    for p in "${TW_DEMO_PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${TW_DEMO_PIDS[@]}"; do wait "$p" 2>/dev/null || true; done
    TW_DEMO_PIDS=()
}

# A page of ordinary text (the README's part on using the lens) in notepad at (X, Y), W x H.
tw_demo_text() {
    mkdir -p "$tw_demo_dir"
    # UTF-16 with its byte-order mark, so that notepad shows the Chinese menu names as they are.
    { printf '\xff\xfe'; sed -n '/^## Using the lens/,$p' "$TW_ROOT/README.md" | head -n 70 | sed 's/$/\r/' |
        iconv -f UTF-8 -t UTF-16LE; } > "$tw_demo_dir/page.txt"
    "$TW_ROOT/scripts/wine-run" notepad "$(winepath -w "$tw_demo_dir/page.txt" 2>/dev/null)" >/dev/null 2>&1 &
    TW_DEMO_PIDS+=($!)
    tw_twctl place Notepad "$1" "$2" "$3" "$4" || echo "demo: notepad did not appear" >&2
    sleep 1
}

# A colourful picture at (X, Y), W x H: a plasma made with ImageMagick, the same every time.
tw_demo_picture() {
    mkdir -p "$tw_demo_dir"
    convert -seed 11 -size "$3x$4" plasma:fractal -blur 0x2 -type TrueColor "BMP3:$tw_demo_dir/picture.bmp"
    "$TW_ROOT/scripts/wine-run" "$TW_BUILD/win/tests/e2e/twctl.exe" picture \
        "$(winepath -w "$tw_demo_dir/picture.bmp" 2>/dev/null)" "$1" "$2" 600000 >/dev/null 2>&1 &
    TW_DEMO_PIDS+=($!)
    sleep 1
}

# Starts the lens as a Windows version (win10: the magnifier control; win7: the GDI renderer)
# with the settings at creation changed by NAME=VALUE pairs (SUBKEY/NAME=VALUE for a subkey's);
# the pointer rests at (X, Y). Usage: tw_demo_lens VERSION X Y [NAME=VALUE ...]
tw_demo_lens() {
    local version=$1 x=$2 y=$3
    shift 3
    wine reg add 'HKCU\Software\Wine\AppDefaults\tarnwick.exe' /v Version /t REG_SZ /d "$version" /f >/dev/null 2>&1
    wine reg delete "$TW_DEMO_KEY" /f >/dev/null 2>&1 || true
    if [ $# -gt 0 ]; then
        wine reg add "$TW_DEMO_KEY" /v Version /t REG_SZ /d 4 /f >/dev/null 2>&1
        local defaults=(OT=1 Fx=1438 Fy=0 Fw=482 Fh=272 Fb=1 BP=0 BC=255 VM=2 ZL=2 RR=1 CN=0 CE=0 CF=0 CC=1 MH=0 MV=0)
        local pair n
        declare -A v
        for pair in "${defaults[@]}" "$@"; do
            case $pair in
            */*) # SUBKEY/NAME=VALUE: a value of a subkey (Zoom/Percent=150)
                n=${pair%%=*}
                wine reg add "$TW_DEMO_KEY\\${n%%/*}" /v "${n#*/}" /t REG_DWORD /d "${pair#*=}" /f >/dev/null 2>&1 ;;
            *) v[${pair%%=*}]=${pair#*=} ;;
            esac
        done
        for n in OT Fx Fy Fw Fh Fb BP BC VM ZL RR CN CE CF CC MH MV; do
            wine reg add "$TW_DEMO_KEY" /v "$n" /t REG_DWORD /d "${v[$n]}" /f >/dev/null 2>&1
        done
    fi
    xdotool mousemove "$x" "$y"
    "$TW_ROOT/scripts/wine-run" "$TW_BUILD/win/tarnwick.exe" &
    TW_DEMO_LENS=$!
    local i
    for i in $(seq 1 100); do
        [ "$(tw_twctl visible TwForm 2>/dev/null)" = 1 ] && break
        sleep 0.1
    done
    # A move to where the pointer already is sends nothing: by way of a neighbour.
    xdotool mousemove "$((x + 1))" "$y"
    sleep 0.3
    xdotool mousemove "$x" "$y"
    sleep 1.2
}

tw_demo_lens_stop() {
    tw_twctl close TwForm >/dev/null || true
    wait "$TW_DEMO_LENS" 2>/dev/null || true
    wine reg delete 'HKCU\Software\Wine\AppDefaults\tarnwick.exe' /f >/dev/null 2>&1 || true
}

# Opens the popup menu with a right click on the lens at (X, Y) and types the keys after it.
# The lens is given the keyboard first: without a window manager a click does not.
tw_demo_menu() {
    xdotool mousemove "$1" "$2"
    sleep 0.3
    xdotool windowfocus "$(xdotool search --onlyvisible --name '^Tarnwick 4$' | head -n 1)" 2>/dev/null || true
    sleep 0.3
    xdotool click 3
    sleep 0.6
    shift 2
    [ $# -eq 0 ] || xdotool key --delay 150 "$@"
    sleep 0.8
}
