#!/usr/bin/env bash
# English beside Chinese, as users meet it: a Chinese Windows shows the texts as designed, any
# other Windows English; the menu's 语言 / Language overrides Windows, at once and at the next
# start, and the single-instance message follows it too. Under Wine the interface language is
# LC_ALL's (TW_WINE_LOCALE for the programs this script starts).
source "$(dirname "$0")/lib.sh"
set_version win10
OPTIONS_KEY="$KEY\\Options"

ENGLISH_RUNNING='Tarnwick or Dorvanhelm is already running, so Tarnwick cannot start again.'
CHINESE_HELP='Tarnwick 是 Windows 系统桌面的屏幕放大镜
# 右键单击任务栏图标或放大镜窗口以访问 popupmenu 中的选项。
# 按住鼠标左键并在放大镜窗口上移动以更改位置。
# 按住鼠标右键，然后在放大镜窗口上移动以更改大小。
# 在放大镜窗口上滚动鼠标滚轮以更改缩放级别。
# 单击弹出菜单上的“隐藏” |“显示项目”以隐藏或显示放大镜窗口。
# 快捷键：
    Alt+Shift+加号/减号 缩放
    Alt+Shift+M 隐藏/显示
    Alt+Shift+N 负片
    Alt+Shift+V 查看模式
    Alt+Shift+S 平滑
    Alt+Shift+F 找到指针
    Alt+Shift+C 十字线
    Alt+Shift+O 菜单
    Alt+Shift+Enter 全屏开关
# Alt+Shift+K：放大镜跟随键盘焦点和文本光标（菜单中也可分别选择）。
# 鼠标滚轮朝你转动放大，背离你转动缩小。
# 查看模式：
    光标：放大镜随指针移动，点击穿过它。
    内部：放大镜显示它下面的内容。
    外部：放大镜显示指针周围的区域。
    外部（绝对）：同外部，包括分层窗口。
    全屏：放大镜覆盖整个屏幕。
    全屏 X：系统放大整个桌面。
    停靠：放大镜是屏幕边上的一条，其他窗口为它让位。
# 离开全屏：按 Alt+Shift+Enter，或在菜单中选择其他查看模式。
# Shift+F10 或菜单键：放大镜有键盘焦点时打开菜单。
# 退出：菜单中的“退出”（任务栏图标的菜单中也有）。
确定'
ENGLISH_TITLE='Tarnwick is a screen magnifier for the Windows desktop'

language_value() {
    wine reg query "$OPTIONS_KEY" /v Language 2>/dev/null | tr -d '\r' | awk '$1 == "Language" { print $3 "." }'
}

# The Help window's texts (opened from the menu, closed with its OK button) and the message of
# a second start, in the locale given.
help_texts() {
    menu 1600 150 Up Up Up Return
    local i texts
    for i in $(seq 1 25); do
        [ "$(twctl count "$LENS_CLASS")" = 2 ] && break
        sleep 0.2
    done
    [ "$(twctl count "$LENS_CLASS")" = 2 ] || fail "Help did not open"
    texts=$(twctl texts "$LENS_CLASS")
    # Closed with its own button (the last text), and gone before anything else happens: the
    # lens and Help share a window class.
    twctl click-button "$(tail -n 1 <<<"$texts")" >/dev/null || xdotool key Escape
    for i in $(seq 1 25); do
        [ "$(twctl count "$LENS_CLASS")" = 1 ] && break
        sleep 0.2
    done
    [ "$(twctl count "$LENS_CLASS")" = 1 ] || fail "Help did not close"
    printf '%s\n' "$texts"
}
second_start_message() {
    TW_WINE_LOCALE=$1 start_lens </dev/null >/dev/null 2>&1
    local second=$LAST_PID
    twctl msgbox Tarnwick 8000 || echo "(no message box)"
    # A refused start ends at once; one that does not is stopped, never waited for forever.
    await_end "$second" 10
}
# 语言 / Language is the sixth item from the bottom; its submenu: as Windows, 中文, English.
choose_language() {
    menu 1600 150 Up Up Up Up Up Up Right "$@" Return
}

# An English Windows: English everywhere.
reg_delete
TW_WINE_LOCALE=en_US.UTF-8 start_lens
lens=$LAST_PID
wait_for_lens
check_eq "$(second_start_message en_US.UTF-8)" "$ENGLISH_RUNNING" "the single-instance message on an English Windows"
texts=$(help_texts)
check_eq "$(head -n 1 <<<"$texts")" "$ENGLISH_TITLE" "Help's first line on an English Windows"
check_eq "$(tail -n 1 <<<"$texts")" OK "Help's button on an English Windows"
grep -qP '[\x{4e00}-\x{9fff}]' <<<"$texts" && fail "Chinese in the English Help: $texts"
[ "$(wc -l <<<"$texts")" = "$(wc -l <<<"$CHINESE_HELP")" ] || fail "Help has as many lines as in Chinese: $texts"

# 中文 from the menu: at once, stored, and at the next start, Windows still English.
choose_language Down
check_eq "$(language_value)" "zh." "the choice stored"
check_eq "$(help_texts)" "$CHINESE_HELP" "Help after choosing 中文"
stop_lens "$lens"
check_eq "$LAST_EXIT" 0 "exit code"
TW_WINE_LOCALE=en_US.UTF-8 start_lens
lens=$LAST_PID
wait_for_lens
check_eq "$(help_texts)" "$CHINESE_HELP" "Help at the next start"
check_eq "$(second_start_message en_US.UTF-8)" "$ALREADY_RUNNING" "the single-instance message follows the choice"
# As Windows again: English.
choose_language
check_eq "$(language_value)" "." "as Windows stored as an empty text"
check_eq "$(help_texts | head -n 1)" "$ENGLISH_TITLE" "Help as Windows"
stop_lens "$lens"

# A Chinese Windows: every text exactly as designed; English chosen holds at the next start.
reg_delete
TW_WINE_LOCALE=zh_CN.UTF-8 start_lens
lens=$LAST_PID
wait_for_lens
check_eq "$(second_start_message zh_CN.UTF-8)" "$ALREADY_RUNNING" "the single-instance message on a Chinese Windows"
check_eq "$(help_texts)" "$CHINESE_HELP" "Help on a Chinese Windows"
choose_language Down Down
check_eq "$(language_value)" "en." "English stored"
stop_lens "$lens"
TW_WINE_LOCALE=zh_CN.UTF-8 start_lens
lens=$LAST_PID
wait_for_lens
check_eq "$(help_texts | head -n 1)" "$ENGLISH_TITLE" "English at the next start on a Chinese Windows"
stop_lens "$lens"
check_eq "$LAST_EXIT" 0 "exit code"
reg_delete
echo "language: ok"
