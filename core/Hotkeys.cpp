// Hotkey texts and codes.
#include "core/Hotkeys.h"

#include <optional>

#include "core/Texts.h"

namespace {
// Translates hotkeys between text, modifier bits and key codes, and words the help about them.
// ParseHotkey splits a text at its plus signs, matches the modifiers against one table and hands
// the last part to LookUpKey, which gives the canonical name that HotkeyText later joins with the
// modifiers again. The help functions work from the bindings alone, indexed by action, and choose
// their phrases by whether a hotkey has keys and works. The tables are constant, so no call
// depends on an earlier one.
struct KeyName {
    const char16_t* Name;
    uint32_t Code, SecondCode;  // SecondCode 0: one key
};
// Named keys besides letters, digits and function keys; the codes are the system's.
constexpr KeyName NamedKeys[] = {
    {u"Plus", 0xBB, 0x6B},  // the "=+" key, the keypad's "+"
    {u"Minus", 0xBD, 0x6D}, // the "-_" key, the keypad's "-"
    {u"Up", 0x26, 0},       {u"Down", 0x28, 0},     {u"Left", 0x25, 0},  {u"Right", 0x27, 0},
    {u"PageUp", 0x21, 0},   {u"PageDown", 0x22, 0}, {u"Home", 0x24, 0},  {u"End", 0x23, 0},
    {u"Insert", 0x2D, 0},   {u"Delete", 0x2E, 0},   {u"Space", 0x20, 0}, {u"Enter", 0x0D, 0},
    {u"Esc", 0x1B, 0},
};
struct ModifierName {
    const char16_t* Name;
    uint32_t Bit;
};
// In the order texts give them.
constexpr ModifierName Modifiers[] = {{u"Ctrl", HotkeyCtrl}, {u"Alt", HotkeyAlt}, {u"Shift", HotkeyShift},
                                      {u"Win", HotkeyWin}};

// Folds A to Z only, which is enough for the names in the tables and does not depend on the
// locale.
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }
bool SameLetters(const std::u16string& a, const char16_t* b) {
    size_t i = 0;
    for (; b[i]; ++i)
        if (i >= a.size() || Lower(a[i]) != Lower(b[i])) return false;
    // The loop ends with b, so a longer text such as "Ctrlx" has matched "Ctrl" so far and is
    // turned down here.
    return i == a.size();
}

// The canonical name of a key (as the grammar spells it) and its codes; false where unknown.
bool LookUpKey(const std::u16string& name, std::u16string& canonical, std::vector<uint32_t>& codes) {
    codes.clear();
    if (name.size() == 1) {
        const char16_t c = name[0];
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
            canonical = std::u16string(1, static_cast<char16_t>(Lower(c) - u'a' + u'A'));
            // The codes of letters and digits equal their characters, so "m" gives the name "M"
            // and the code 0x4D.
            codes.push_back(canonical[0]);
            return true;
        }
        if (c >= u'0' && c <= u'9') {
            canonical = name;
            codes.push_back(c);
            return true;
        }
    }
    // A lone "F" has already been taken as a letter. No named key starts with F, so a text that
    // fails in this branch can be refused without trying the table.
    if (name.size() >= 2 && name.size() <= 3 && Lower(name[0]) == u'f') {
        int n = 0;
        for (size_t i = 1; i < name.size(); ++i) {
            if (name[i] < u'0' || name[i] > u'9') return false;
            n = n * 10 + (name[i] - u'0');
        }
        // A leading zero is refused, so each function key has one spelling: "F5" is read, "F05" is
        // not.
        if (name[1] == u'0' || n < 1 || n > 24) return false;
        canonical = u"F" + name.substr(1);
        // F1 is 0x70 and the rest follow in a row: "F12" gives 0x70 + 12 - 1 = 0x7B.
        codes.push_back(0x70 + static_cast<uint32_t>(n) - 1);
        return true;
    }
    for (const KeyName& k : NamedKeys) {
        if (!SameLetters(name, k.Name)) continue;
        canonical = k.Name;
        codes.push_back(k.Code);
        // Plus and Minus yield two codes, the main keyboard's first.
        if (k.SecondCode) codes.push_back(k.SecondCode);
        return true;
    }
    return false;
}
}  // namespace

// The rows must stand in the order of HotkeyAction, because RowOf uses the action's number as the
// index. A new action needs its row at the same place.
const std::array<HotkeyRow, HotkeyActionCount>& HotkeyRows() {
    // Alt+Shift: Ctrl+Alt is AltGr on many layouts and would take characters from the user.
    static const std::array<HotkeyRow, HotkeyActionCount> rows{{
        {HotkeyAction::ZoomIn, u"ZoomIn", u"Alt+Shift+Plus"},
        {HotkeyAction::ZoomOut, u"ZoomOut", u"Alt+Shift+Minus"},
        {HotkeyAction::ShowHide, u"ShowHide", u"Alt+Shift+M"},
        {HotkeyAction::Negative, u"Negative", u"Alt+Shift+N"},
        {HotkeyAction::NextViewMode, u"NextViewMode", u"Alt+Shift+V"},
        {HotkeyAction::FollowKeyboard, u"FollowKeyboard", u"Alt+Shift+K"},
        {HotkeyAction::Smooth, u"Smooth", u"Alt+Shift+S"},
        {HotkeyAction::FindPointer, u"FindPointer", u"Alt+Shift+F"},
        {HotkeyAction::Crosshair, u"Crosshair", u"Alt+Shift+C"},
        {HotkeyAction::OpenMenu, u"OpenMenu", u"Alt+Shift+O"},
        {HotkeyAction::Fullscreen, u"Fullscreen", u"Alt+Shift+Enter"},
    }};
    return rows;
}

// Count is no action and must not be passed: its number is one past the last row.
const HotkeyRow& RowOf(HotkeyAction action) { return HotkeyRows()[static_cast<size_t>(action)]; }

bool ParseHotkey(const std::u16string& text, Hotkey& out) {
    std::u16string compact;
    for (char16_t c : text)
        if (c != u' ' && c != u'\t') compact += c;
    // Cleared before anything can fail, so a text that does not parse leaves an empty hotkey and
    // not the caller's old one.
    out = {};
    if (compact.empty()) return true;
    // Split at "+": every part but the last is a modifier.
    std::vector<std::u16string> parts;
    size_t start = 0;
    // Runs one step past the last character to close the final part. "Alt+Shift+Plus" gives "Alt",
    // "Shift" and "Plus"; "Ctrl++" gives "Ctrl" and two empty parts, and fails below on the empty
    // modifier. This is why the plus key has to be written as a word.
    for (size_t i = 0; i <= compact.size(); ++i) {
        if (i == compact.size() || compact[i] == u'+') {
            parts.push_back(compact.substr(start, i - start));
            start = i + 1;
        }
    }
    // A key alone, such as "F5", is one part and is refused: a hotkey needs a modifier.
    if (parts.size() < 2) return false;
    Hotkey h;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        uint32_t bit = 0;
        for (const ModifierName& m : Modifiers)
            if (SameLetters(parts[i], m.Name)) bit = m.Bit;
        // Refuses an unknown modifier as well as one given twice, as in "Alt+Alt+M".
        if (bit == 0 || (h.Modifiers & bit)) return false;
        h.Modifiers |= bit;
    }
    std::vector<uint32_t> codes;
    // Only the canonical name is kept here; the codes are looked up again through KeyCodes when
    // they are needed.
    if (!LookUpKey(parts.back(), h.Key, codes)) return false;
    out = h;
    return true;
}

// Walks the table and not the order in which the modifiers were typed, so "shift + alt + m", once
// parsed, comes back as "Alt+Shift+M". ParseHotkey reads the result back to an equal Hotkey.
std::u16string HotkeyText(const Hotkey& h) {
    if (h.Empty()) return {};
    std::u16string s;
    for (const ModifierName& m : Modifiers)
        if (h.Modifiers & m.Bit) s += std::u16string(m.Name) + u"+";
    return s + h.Key;
}

std::vector<uint32_t> KeyCodes(const std::u16string& key) {
    std::u16string canonical;
    std::vector<uint32_t> codes;
    if (!LookUpKey(key, canonical, codes)) codes.clear();
    return codes;
}

HotkeyBindings DefaultBindings() {
    HotkeyBindings out;
    for (const HotkeyRow& row : HotkeyRows()) {
        Hotkey h;
        (void)ParseHotkey(row.Default, h);
        // The default goes through the parser and back, so the keys have the same canonical form
        // as a parsed hotkey's. Before relies on that spelling when it compares the endings.
        out[static_cast<size_t>(row.Action)] = {HotkeyText(h), true};
    }
    return out;
}

namespace {
// What Help calls each action on its line (the keyboard's following has a line of its own).
std::optional<TextId> HelpName(HotkeyAction a) {
    switch (a) {
    case HotkeyAction::ZoomIn: return TextId::HelpZoomIn;
    case HotkeyAction::ZoomOut: return TextId::HelpZoomOut;
    case HotkeyAction::ShowHide: return TextId::HelpShowHide;
    case HotkeyAction::Negative: return TextId::HelpNegative;
    case HotkeyAction::NextViewMode: return TextId::HelpNextViewMode;
    case HotkeyAction::Smooth: return TextId::HelpSmooth;
    case HotkeyAction::FindPointer: return TextId::HelpFindPointer;
    case HotkeyAction::Crosshair: return TextId::HelpCrosshair;
    case HotkeyAction::OpenMenu: return TextId::HelpOpenMenu;
    case HotkeyAction::Fullscreen: return TextId::HelpFullscreen;
    case HotkeyAction::FollowKeyboard:
    case HotkeyAction::Count: break;
    }
    // An action without a name gets no line from HotkeysHelpLine.
    return std::nullopt;
}

std::u16string Piece(const HotkeyBinding& b, TextId name) {
    // Empty keys are tested first, since a binding without keys is switched off whatever Working
    // says.
    if (b.Keys.empty()) return Fill(Say(TextId::HelpHotkeyOff), u"", Say(name));
    return Fill(Say(b.Working ? TextId::HelpHotkeyBound : TextId::HelpHotkeyUnavailable), b.Keys, Say(name));
}

// The keys without their last part ("Alt+Shift+" of "Alt+Shift+Plus"), where they end in it.
std::optional<std::u16string> Before(const std::u16string& keys, const std::u16string& last) {
    // The keys must be longer than the ending, which also keeps the unsigned subtraction from
    // wrapping. The comparison is exact in case, so it expects canonical keys.
    if (keys.size() <= last.size() || keys.compare(keys.size() - last.size(), last.size(), last) != 0) return std::nullopt;
    return keys.substr(0, keys.size() - last.size());
}
}  // namespace

std::u16string HotkeysHelpLine(const HotkeyBindings& b) {
    std::vector<std::u16string> pieces;
    const HotkeyBinding& in = b[static_cast<size_t>(HotkeyAction::ZoomIn)];
    const HotkeyBinding& out = b[static_cast<size_t>(HotkeyAction::ZoomOut)];
    // Plus and Minus with the same modifiers, both working: one piece, as a pair.
    const std::optional<std::u16string> plus = Before(in.Keys, u"Plus"), minus = Before(out.Keys, u"Minus");
    // Both prefixes must be equal: "Alt+Shift+Plus" with "Alt+Shift+Minus" makes a pair on
    // "Alt+Shift+", while "Ctrl+Minus" in place of the second leaves two separate lines.
    const bool pair = in.Working && out.Working && plus && minus && *plus == *minus;
    if (pair) pieces.push_back(Fill(Say(TextId::HelpZoomPair), *plus));
    for (const HotkeyRow& row : HotkeyRows()) {
        const bool zoom = row.Action == HotkeyAction::ZoomIn || row.Action == HotkeyAction::ZoomOut;
        const std::optional<TextId> name = HelpName(row.Action);
        // The pair already stands at the front, so the two zoom rows are left out here.
        if (name && !(pair && zoom)) pieces.push_back(Piece(b[static_cast<size_t>(row.Action)], *name));
    }
    // One hotkey a line, below the heading: a long line would have to be panned with the lens.
    std::u16string lines = Say(TextId::HelpHotkeysStart);
    // The break comes before each piece, so the text ends without one.
    for (const std::u16string& piece : pieces) lines += u"\r\n" + std::u16string(Say(TextId::HelpIndent)) + piece;
    return lines;
}

namespace {
// The keys as Help names them: as bound, not available, or no hotkey.
std::u16string KeysSaid(const HotkeyBinding& b) {
    return b.Keys.empty() ? std::u16string(Say(TextId::HelpNoHotkey))
           : b.Working    ? b.Keys
                          : Fill(Say(TextId::HelpKeysUnavailable), b.Keys);
}
}  // namespace

std::u16string FollowHelpLine(const HotkeyBinding& b) { return Fill(Say(TextId::HelpFollowKeys), KeysSaid(b)); }

// Joins the fixed lines with CR LF and leaves the last one open. Only the line on leaving the full
// screen depends on the bindings: it names the hotkey if that works and the menu otherwise.
std::u16string GuideHelpLines(const HotkeyBindings& b) {
    const HotkeyBinding& full = b[static_cast<size_t>(HotkeyAction::Fullscreen)];
    const TextId lines[] = {TextId::HelpWheel,       TextId::HelpModes,        TextId::HelpModeCursor,
                            TextId::HelpModeInside,  TextId::HelpModeOutside,  TextId::HelpModeAbsolute,
                            TextId::HelpModeFull,    TextId::HelpModeSystemFull, TextId::HelpModeDocked};
    std::u16string text;
    for (TextId id : lines) text += std::u16string(Say(id)) + u"\r\n";
    text += full.Working && !full.Keys.empty() ? Fill(Say(TextId::HelpLeaveFullscreen), full.Keys)
                                               : std::u16string(Say(TextId::HelpLeaveFullscreenByMenu));
    return text + u"\r\n" + Say(TextId::HelpMenuKeys) + u"\r\n" + Say(TextId::HelpExit);
}

// Each of the two lines is chosen on its own, so a menu hotkey that does not work leaves the zoom
// line unaffected. The lines are parted by a bare LF, unlike the CR LF of the help texts.
std::u16string FirstStartHint(const HotkeyBindings& b) {
    const HotkeyBinding& menu = b[static_cast<size_t>(HotkeyAction::OpenMenu)];
    const HotkeyBinding& in = b[static_cast<size_t>(HotkeyAction::ZoomIn)];
    const HotkeyBinding& out = b[static_cast<size_t>(HotkeyAction::ZoomOut)];
    const auto works = [](const HotkeyBinding& k) { return k.Working && !k.Keys.empty(); };
    std::u16string text = works(menu) ? Fill(Say(TextId::FirstStartMenuKeys), menu.Keys)
                                      : std::u16string(Say(TextId::FirstStartMenu));
    text += u"\n";
    // One zoom hotkey that does not work is enough to use the wording without keys.
    if (!works(in) || !works(out)) return text + Say(TextId::FirstStartZoom);
    // Plus and Minus with the same modifiers: said as a pair.
    const std::optional<std::u16string> plus = Before(in.Keys, u"Plus"), minus = Before(out.Keys, u"Minus");
    // Only the keys' wording is made here; the result is then set into the sentence on zooming.
    const std::u16string keys = plus && minus && *plus == *minus ? Fill(Say(TextId::FirstStartZoomPair), *plus)
                                                                 : Fill(Say(TextId::FirstStartZoomBoth), in.Keys, out.Keys);
    return text + Fill(Say(TextId::FirstStartZoomKeys), keys);
}
