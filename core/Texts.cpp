// The texts' table and the choice of language.
#include "core/Texts.h"

#include <iterator>

namespace {
using T = TextId;
// Text finds a row by its position, not by searching for its Id, so a row's place in the table
// decides which text is shown.
struct Row {
    // Read only by the compile-time order check below; it ties the row to its TextId so that a
    // misplaced row cannot go unnoticed.
    TextId Id;
    // Indexed by the numeric value of Language, Chinese 0 and English 1, so the words in a row
    // must stand in the order of that enum.
    const char16_t* Words[LanguageCount];  // Chinese, English
};

// One row per text, in the order of TextId.
constexpr Row Rows[] = {
    {T::OldWindows, {u"需要 Windows 2000/XP 或更高版本！", u"Tarnwick needs Windows 2000/XP or later."}},
    {T::AlreadyRunning, {u"由于 Tarnwick 或 Dorvanhelm 已经在运行，因此不允许执行该操作！",
                         u"Tarnwick or Dorvanhelm is already running, so Tarnwick cannot start again."}},
    {T::NoMagnificationApi, {u"Windows 放大 API 不可用！", u"The Windows Magnification API is not available."}},
    {T::MagnificationApiIncomplete, {u"无法访问 Magnification API 的功能！", u"The functions of the Magnification API cannot be reached."}},

    {T::Zoom, {u"缩放", u"Zoom"}},
    {T::MoreZoomLevels, {u"更多缩放级别", u"More zoom levels"}},
    {T::Mirror, {u"镜像", u"Mirror"}},
    {T::VerticalMirror, {u"垂直", u"Vertical"}},
    {T::HorizontalMirror, {u"水平", u"Horizontal"}},
    {T::Filter, {u"滤镜", u"Filter"}},
    {T::NoFilter, {u"无", u"None"}},
    {T::LowBlue3, {u"低蓝色 3%", u"Low blue 3%"}},
    {T::LowBlue5, {u"低蓝色 -5%", u"Low blue -5%"}},
    {T::LowBlue10, {u"低蓝色 -10%", u"Low blue -10%"}},
    {T::LowBlue15, {u"低蓝色 -15%", u"Low blue -15%"}},
    {T::LowBlue20, {u"低蓝色 -20%", u"Low blue -20%"}},
    {T::LowBlue25, {u"低蓝色 -25%", u"Low blue -25%"}},
    {T::Yellow, {u"黄色", u"Yellow"}},
    {T::Violet, {u"紫色", u"Violet"}},
    {T::Cyan, {u"青色", u"Cyan"}},
    {T::Blue, {u"蓝色", u"Blue"}},
    {T::Green, {u"绿色", u"Green"}},
    {T::Red, {u"红色", u"Red"}},
    {T::Effect, {u"效果", u"Effect"}},
    {T::NoEffect, {u"无", u"None"}},
    {T::Grayscale, {u"灰度", u"Grayscale"}},
    {T::Negative, {u"负片", u"Negative"}},
    {T::Pointer, {u"光标", u"Pointer"}},
    {T::CaptureSpeed, {u"刷新速率", u"Refresh"}},
    {T::EveryRefresh, {u"实际", u"Every refresh"}},
    {T::Half, {u"一半", u"Every 2nd"}},
    {T::Third, {u"三次", u"Every 3rd"}},
    {T::Quarter, {u"四分之一", u"Every 4th"}},
    {T::ViewMode, {u"查看模式", u"View mode"}},
    {T::CursorMode, {u"光标", u"Cursor"}},
    {T::InsideMode, {u"内部", u"Inside"}},
    {T::OutsideMode, {u"外部", u"Outside"}},
    {T::AbsoluteOutsideMode, {u"外部（绝对）", u"Outside (absolute)"}},
    {T::FullscreenMode, {u"全屏", u"Full screen"}},
    {T::SystemFullscreenMode, {u"全屏 X", u"Full screen X"}},
    {T::BorderWide, {u"边框宽度", u"Border width"}},
    {T::BorderStyle, {u"边框样式", u"Border style"}},
    {T::Dashed, {u"虚线", u"Dashed"}},
    {T::Solid, {u"纯色", u"Solid"}},
    {T::BorderColor, {u"[ 颜色 ]", u"[ Colour ]"}},
    {T::FixedSize, {u"固定镜头大小", u"Fixed size"}},
    {T::StayOnTop, {u"置顶显示", u"Stay on top"}},
    {T::HideShow, {u"隐藏/显示", u"Hide/Show"}},
    {T::ShowHide, {u"显示/隐藏", u"Show/Hide"}},
    {T::FollowFocus, {u"跟随键盘焦点", u"Follow the focus"}},
    {T::FollowCaret, {u"跟随文本光标", u"Follow the caret"}},
    {T::StartWithWindows, {u"开机启动", u"Start with Windows"}},
    // Both languages name the menu, so that either reader finds it.
    {T::LanguageMenu, {u"语言 / Language", u"语言 / Language"}},
    {T::LanguageAsWindows, {u"跟随 Windows", u"As Windows"}},
    // Each language in its own words.
    {T::LanguageChinese, {u"中文", u"中文"}},
    {T::LanguageEnglish, {u"English", u"English"}},
    {T::Picture, {u"画面", u"Picture"}},
    {T::Smooth, {u"平滑", u"Smooth"}},
    {T::Brightness, {u"亮度", u"Brightness"}},
    {T::Contrast, {u"对比度", u"Contrast"}},
    {T::InvertLightness, {u"反转亮度", u"Invert lightness"}},
    {T::PointerAids, {u"指针", u"Pointer aids"}},
    {T::Crosshair, {u"十字线", u"Crosshair"}},
    {T::PointerSize, {u"指针大小", u"Pointer size"}},
    {T::FindPointer, {u"找到指针", u"Find pointer"}},
    {T::Tracking, {u"跟随方式", u"Tracking"}},
    {T::Centred, {u"居中", u"Centred"}},
    {T::AtTheEdges, {u"边缘", u"At the edges"}},
    {T::DockedMode, {u"停靠", u"Docked"}},
    {T::DockAt, {u"停靠位置", u"Dock at"}},
    {T::DockTop, {u"上", u"Top"}},
    {T::DockBottom, {u"下", u"Bottom"}},
    {T::DockLeft, {u"左", u"Left"}},
    {T::DockRight, {u"右", u"Right"}},
    {T::ZoomPerMonitor, {u"缩放随显示器", u"Zoom per monitor"}},
    {T::Help, {u"帮助", u"Help"}},
    {T::About, {u"信息", u"About"}},
    {T::Exit, {u"退出", u"Exit"}},

    {T::OpenWebsiteHint, {u"单击以打开网站。", u"Click to open the website."}},
    {T::HelpTitle, {u"Tarnwick 是 Windows 系统桌面的屏幕放大镜", u"Tarnwick is a screen magnifier for the Windows desktop"}},
    {T::HelpMenu, {u"# 右键单击任务栏图标或放大镜窗口以访问 popupmenu 中的选项。",
                   u"# Right-click the tray icon or the lens to open the menu of options."}},
    {T::HelpMove, {u"# 按住鼠标左键并在放大镜窗口上移动以更改位置。", u"# Hold the left mouse button on the lens and move to move it."}},
    {T::HelpResize, {u"# 按住鼠标右键，然后在放大镜窗口上移动以更改大小。", u"# Hold the right mouse button on the lens and move to resize it."}},
    {T::HelpZoom, {u"# 在放大镜窗口上滚动鼠标滚轮以更改缩放级别。", u"# Turn the mouse wheel over the lens to change the zoom."}},
    {T::HelpHide, {u"# 单击弹出菜单上的“隐藏” |“显示项目”以隐藏或显示放大镜窗口。", u"# Click Hide/Show in the menu to hide or show the lens."}},
    {T::Ok, {u"确定", u"OK"}},

    {T::HotkeysBalloonTitle, {u"Tarnwick 快捷键", u"Tarnwick hotkeys"}},
    {T::HotkeyNotUnderstood, {u"%1：“%2” 无法识别", u"%1: \"%2\" is not a hotkey"}},
    {T::HotkeyTaken, {u"%1：%2 已被其他程序占用", u"%1: %2 is taken by another program"}},
    {T::ZoomInAction, {u"放大", u"Zoom in"}},
    {T::ZoomOutAction, {u"缩小", u"Zoom out"}},
    {T::ShowHideAction, {u"隐藏/显示", u"Hide/Show"}},
    {T::NegativeAction, {u"负片", u"Negative"}},
    {T::NextViewModeAction, {u"下一个查看模式", u"Next view mode"}},
    {T::FollowKeyboardAction, {u"跟随键盘", u"Follow the keyboard"}},
    {T::SmoothAction, {u"平滑", u"Smooth"}},
    {T::FindPointerAction, {u"找到指针", u"Find pointer"}},
    {T::CrosshairAction, {u"十字线", u"Crosshair"}},
    {T::OpenMenuAction, {u"打开菜单", u"Open the menu"}},
    {T::FullscreenAction, {u"全屏开关", u"Full screen on/off"}},
    {T::SystemFullscreenRefused, {u"系统的全屏放大（全屏 X）不可用，可能另一个放大镜正在使用。放大镜改为自己覆盖全屏。",
                                  u"The system's full-screen magnifier (full screen X) is not available; another magnifier "
                                  u"may be using it. The lens fills the screen itself instead."}},
    {T::SwitchedOn, {u"%1 开", u"%1 on"}},
    {T::SwitchedOff, {u"%1 关", u"%1 off"}},
    {T::FollowingKeyboard, {u"跟随键盘", u"Following the keyboard"}},
    {T::KeysForBoth, {u"%1（两项）", u"%1 (both)"}},
    {T::HelpHotkeysStart, {u"# 快捷键：", u"# Hotkeys:"}},
    {T::HelpIndent, {u"    ", u"    "}},
    {T::HelpHotkeyBound, {u"%1 %2", u"%1 %2"}},
    {T::HelpHotkeyOff, {u"%2 无快捷键", u"%2 off"}},
    {T::HelpHotkeyUnavailable, {u"%1 %2（不可用）", u"%1 %2 (not available)"}},
    {T::HelpKeysUnavailable, {u"%1（不可用）", u"%1 (not available)"}},
    {T::HelpZoomPair, {u"%1加号/减号 缩放", u"%1Plus/Minus zoom"}},
    {T::HelpZoomIn, {u"放大", u"zoom in"}},
    {T::HelpZoomOut, {u"缩小", u"zoom out"}},
    {T::HelpShowHide, {u"隐藏/显示", u"hide/show"}},
    {T::HelpNegative, {u"负片", u"negative"}},
    {T::HelpNextViewMode, {u"查看模式", u"view mode"}},
    {T::HelpSmooth, {u"平滑", u"smooth"}},
    {T::HelpFindPointer, {u"找到指针", u"find the pointer"}},
    {T::HelpCrosshair, {u"十字线", u"crosshair"}},
    {T::HelpOpenMenu, {u"菜单", u"menu"}},
    {T::HelpFullscreen, {u"全屏开关", u"full screen on/off"}},
    {T::HelpFollowKeys, {u"# %1：放大镜跟随键盘焦点和文本光标（菜单中也可分别选择）。",
                         u"# %1: the lens follows the keyboard focus and the text caret (each also in the menu)."}},
    {T::HelpNoHotkey, {u"无快捷键", u"no hotkey"}},
    {T::HelpWheel, {u"# 鼠标滚轮朝你转动放大，背离你转动缩小。", u"# The wheel turned towards you zooms in, away from you zooms out."}},
    {T::HelpModes, {u"# 查看模式：", u"# View modes:"}},
    {T::HelpModeCursor, {u"    光标：放大镜随指针移动，点击穿过它。", u"    Cursor: the lens goes with the pointer; clicks pass through it."}},
    {T::HelpModeInside, {u"    内部：放大镜显示它下面的内容。", u"    Inside: the lens shows what lies under it."}},
    {T::HelpModeOutside, {u"    外部：放大镜显示指针周围的区域。", u"    Outside: the lens shows the area around the pointer."}},
    {T::HelpModeAbsolute, {u"    外部（绝对）：同外部，包括分层窗口。", u"    Outside (absolute): the same, layered windows included."}},
    {T::HelpModeFull, {u"    全屏：放大镜覆盖整个屏幕。", u"    Full screen: the lens covers the whole screen."}},
    {T::HelpModeSystemFull, {u"    全屏 X：系统放大整个桌面。", u"    Full screen X: the system magnifies the whole desktop."}},
    {T::HelpModeDocked, {u"    停靠：放大镜是屏幕边上的一条，其他窗口为它让位。",
                         u"    Docked: a bar along an edge of the screen; other windows make room."}},
    {T::HelpLeaveFullscreen, {u"# 离开全屏：按 %1，或在菜单中选择其他查看模式。",
                              u"# To leave the full screen: press %1, or choose another view mode in the menu."}},
    {T::HelpLeaveFullscreenByMenu, {u"# 离开全屏：在菜单中选择其他查看模式。", u"# To leave the full screen: choose another view mode in the menu."}},
    {T::HelpMenuKeys, {u"# Shift+F10 或菜单键：放大镜有键盘焦点时打开菜单。",
                       u"# Shift+F10 or the Menu key: opens the menu while the lens has the keyboard."}},
    {T::HelpExit, {u"# 退出：菜单中的“退出”（任务栏图标的菜单中也有）。", u"# To exit: Exit in the menu (also in the tray icon's menu)."}},
    {T::HelpWindowTitle, {u"Tarnwick 帮助", u"Tarnwick Help"}},
    {T::FirstStartTitle, {u"Tarnwick 已启动", u"Tarnwick is running"}},
    {T::FirstStartMenuKeys, {u"菜单：右键单击放大镜，或按 %1。", u"The menu: right-click the lens, or press %1."}},
    {T::FirstStartMenu, {u"菜单：右键单击放大镜。", u"The menu: right-click the lens."}},
    {T::FirstStartZoomKeys, {u"缩放：在放大镜上转动鼠标滚轮，或按 %1。", u"Zoom: turn the mouse wheel over the lens, or press %1."}},
    {T::FirstStartZoom, {u"缩放：在放大镜上转动鼠标滚轮。", u"Zoom: turn the mouse wheel over the lens."}},
    {T::FirstStartZoomPair, {u"%1加号和减号", u"%1Plus and Minus"}},
    {T::FirstStartZoomBoth, {u"%1 和 %2", u"%1 and %2"}},
};
// Rows takes its size from its initialisers, while Text checks ids against TextCount. With a row
// missing, the last ids would pass that check and read past the end of the table; this stops the
// build instead.
static_assert(std::size(Rows) == TextCount, "one row per text");

// Compares each row's Id with its index. If the rows for Zoom (4) and MoreZoomLevels (5) were
// swapped, index 4 would hold Id 5 and the result would be false. Together with the size check
// this also rules out a duplicated or forgotten id.
constexpr bool InOrder() {
    for (size_t i = 0; i < std::size(Rows); ++i)
        if (static_cast<size_t>(Rows[i].Id) != i) return false;
    return true;
}
// Evaluated by the compiler, so it costs nothing at run time. A new TextId in the middle of the
// enum needs its row at the same place in the table, or the build fails here.
static_assert(InOrder(), "the rows follow TextId");

// Shared by Speak, Spoken and, through them, Say and SwitchedText. Until Speak is first called,
// texts come out in Chinese whatever Windows' language is, so the language has to be set before
// the first text is shown.
Language SpokenNow = Language::Chinese;
}  // namespace

// A LANGID keeps the primary language in its low 10 bits and the regional variant above them. The
// mask drops the variant: 0x0804 (zh-CN) and 0x0404 (zh-TW) both become 0x04 and give Chinese,
// while 0x0409 (en-US) becomes 0x09 and gives English.
Language LanguageOfWindows(uint16_t uiLanguage) {
    constexpr uint16_t PrimaryChinese = 0x04;
    return (uiLanguage & 0x3FF) == PrimaryChinese ? Language::Chinese : Language::English;
}

// An explicit choice wins and uiLanguage is then ignored. The two enums are numbered differently,
// Chinese being 1 in LanguageChoice but 0 in Language, so the choice is mapped case by case and
// must not be cast.
Language ResolveLanguage(LanguageChoice choice, uint16_t uiLanguage) {
    switch (choice) {
    case LanguageChoice::Chinese: return Language::Chinese;
    case LanguageChoice::English: return Language::English;
    case LanguageChoice::AsWindows: break;
    }
    // Reached for AsWindows, and also for a value outside the enum, so the function has a result
    // for whatever it is given.
    return LanguageOfWindows(uiLanguage);
}

// The comparison is exact and case-sensitive: "ZH" or "zh-CN" is not recognised and falls through
// to AsWindows. Damaged or unknown stored text therefore never counts as an error.
LanguageChoice ParseLanguageChoice(const std::u16string& text) {
    if (text == u"zh") return LanguageChoice::Chinese;
    if (text == u"en") return LanguageChoice::English;
    return LanguageChoice::AsWindows;
}

// The counterpart of ParseLanguageChoice: what is returned here must parse back to the same
// choice. A new language needs its code added in both functions, otherwise the stored choice comes
// back as AsWindows at the next load.
std::u16string LanguageChoiceText(LanguageChoice choice) {
    switch (choice) {
    case LanguageChoice::Chinese: return u"zh";
    case LanguageChoice::English: return u"en";
    case LanguageChoice::AsWindows: break;
    }
    return u"";
}

// The returned pointer refers to a string literal in the table, so it stays valid for the whole
// run and must not be freed. Example: Zoom is id 4 and English is column 1, so the result is
// Rows[4].Words[1], "Zoom".
const char16_t* Text(TextId id, Language language) {
    // Both enums have unsigned underlying types, so no index can be negative and one upper bound
    // for each is enough.
    const size_t row = static_cast<size_t>(id), column = static_cast<size_t>(language);
    // Must come before the table is read. TextId::Count is itself a TextId value but has no row;
    // it equals TextCount and is caught here, as is any number cast to an id beyond it.
    if (row >= TextCount || column >= LanguageCount) return u"";
    return Rows[row].Words[column];
}

// Affects later lookups only. Texts already fetched, or already placed in a menu or window, keep
// the former language until they are fetched again.
void Speak(Language language) { SpokenNow = language; }
Language Spoken() { return SpokenNow; }

// Walks the pattern once and appends to a separate string, so inserted text is never searched for
// placeholders. If the user's stored hotkey text is "%1", HotkeyNotUnderstood shows it literally
// instead of replacing it with the action's name. The pattern must not be null, as it is read
// straight away.
std::u16string Fill(const char16_t* text, const std::u16string& first, const std::u16string& second) {
    std::u16string out;
    for (const char16_t* p = text; *p; ++p) {
        // Looking one character ahead stays within the text: after a final % comes the terminating
        // zero, which matches neither digit. A % before anything else, as in "Low blue 3%", is
        // copied unchanged.
        if (p[0] == u'%' && (p[1] == u'1' || p[1] == u'2')) {
            // Placeholders may come in any order, repeat or be absent. HelpHotkeyOff uses only %2,
            // so the keys passed as first are simply left out.
            out += p[1] == u'1' ? first : second;
            // Steps onto the digit, and the loop's own increment then steps past it. Without this,
            // "%1 on" filled with "Smooth" would give "Smooth1 on".
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

// The pattern and the name are both fetched through Say, so they come out in the same language.
// With English spoken, Crosshair and false pick "%1 off" and give "Crosshair off". The pattern
// holds the word order, so a language may put the state before the name without a change here.
std::u16string SwitchedText(TextId name, bool on) { return Fill(Say(on ? TextId::SwitchedOn : TextId::SwitchedOff), Say(name)); }
