#!/usr/bin/env bash
# The real popup menu driven with the keyboard, the tray icon, and the Help and About windows.
# $2: win10 or win7.
source "$(dirname "$0")/lib.sh"
version=${2:?win10 or win7}
fresh_start "$version"
menu 1600 150 Down Right Down Down Down Down Return      # zoom: the fifth level
menu 1600 150 Down Down Down Down Down Return            # the negative (the fifth item)
menu 1600 150 Up Up Up Return                            # Help
check_eq "$(twctl count $LENS_CLASS)" 2 "lens and Help window ($version)"
twctl click-button 确定 || fail "no OK button in the Help window"
expect_within 10 'twctl count $LENS_CLASS' 1 "the Help window closed ($version)"
menu 1600 150 Up Up Return                               # About
check_eq "$(twctl count $LENS_CLASS)" 2 "lens and About window ($version)"
xdotool mousemove 1600 150 click 1              # another window activated: About goes
expect_within 10 'twctl count $LENS_CLASS' 1 "the About window closed ($version)"

# The keyboard: Return presses Help's OK (also after Tab), Escape closes Help and About.
for keys in Return Escape "Tab Return"; do
    menu 1600 150 Up Up Up Return                        # Help
    check_eq "$(twctl count $LENS_CLASS)" 2 "Help open for $keys ($version)"
    xdotool key --delay 150 $keys
    expect_within 10 'twctl count $LENS_CLASS' 1 "Help closed by $keys ($version)"
done
menu 1600 150 Up Up Return                               # About
check_eq "$(twctl count $LENS_CLASS)" 2 "About open for Escape ($version)"
xdotool key Escape
expect_within 10 'twctl count $LENS_CLASS' 1 "About closed by Escape ($version)"

# The tray icon's left button hides and shows the lens (Wine's fallback tray window).
xdotool mousemove 13 32 click 1
expect_within 10 'twctl visible $LENS_CLASS' 0 "hidden from the tray ($version)"
sleep 0.6  # apart by more than the double-click time: two clicks, not a double click
xdotool mousemove 13 32 click 1
expect_within 10 'twctl visible $LENS_CLASS' 1 "shown from the tray ($version)"

stop_lens "$lens"
check_eq "$(reg_get ZL)" 0x5 "zoom chosen in the menu ($version)"
check_eq "$(reg_get CN)" 0x1 "negative chosen in the menu ($version)"
echo "menu and tray ($version): ok"
