// Every command of the lens in one table: what it does, whether the menu shows it checked (read
// from the state), and its hotkey. The menu, the hotkeys, the wheel, the keyboard's menu key and
// the tests run commands here; the menu's marks are drawn from the state after every one.
#include <iterator>
#include <optional>

#include "core/Text.h"

#include "lens/LensWindow.h"

// One command's entry in the table. The functions are plain pointers, so a row holds no state of
// its own: they reach the lens through the LensCommands passed in. The value tells apart menu
// items that share a command, and switches ignore it.
struct LensCommands::Row {
    Command Name;
    void (*Run)(LensCommands& c, int32_t value);
    // Compares the state with the item's own value, so among items sharing a command the matching
    // one is checked: with Lens.MagPercent at 200, Zoom with value 200 answers true and Zoom with
    // 300 answers false.
    bool (*Checked)(const LensCommands& c, int32_t value);  // null: the command has no mark
    // RunHotkey compares this field with the action pressed, so it must be called with a real
    // action: Count would match a row that has no hotkey.
    HotkeyAction Hotkey;                                     // HotkeyAction::Count: none
};

// Finds a command's row by name, so the order of the rows is free except for the first, which is
// the fallback. The reference stays valid for the rest of the run, because the table is static.
const LensCommands::Row& LensCommands::RowOf(Command command) {
    using C = Command;
    using L = LensCommands;
    using H = HotkeyAction;
    constexpr H NoKey = H::Count;
    // Built once, on the first call. The lambdas capture nothing, which lets them convert to the
    // row's function pointers, and being written inside a member function they may use the private
    // members of LensCommands.
    static const Row Rows[] = {
        {C::None, [](L&, int32_t) {}, nullptr, NoKey},
        {C::Zoom, [](L& c, int32_t v) { c.P.Picture.SetZoomPercent(v); c.P.Keyboard.ShowZoomTip(); },
         [](const L& c, int32_t v) { return c.Lens.MagPercent == v; }, NoKey},
        {C::ZoomIn, [](L& c, int32_t) { c.P.Picture.ZoomBy(+1); c.P.Keyboard.ShowZoomTip(); }, nullptr, H::ZoomIn},
        {C::ZoomOut, [](L& c, int32_t) { c.P.Picture.ZoomBy(-1); c.P.Keyboard.ShowZoomTip(); }, nullptr, H::ZoomOut},
        {C::FineSteps, [](L& c, int32_t) { c.Lens.FineSteps = !c.Lens.FineSteps; },
         [](const L& c, int32_t) { return c.Lens.FineSteps; }, NoKey},
        {C::VerticalMirror,
         [](L& c, int32_t) { c.Lens.MirrorVertical = !c.Lens.MirrorVertical; c.P.Picture.ApplyZoomAndMirrors(); },
         [](const L& c, int32_t) { return c.Lens.MirrorVertical; }, NoKey},
        {C::HorizontalMirror,
         [](L& c, int32_t) { c.Lens.MirrorHorizontal = !c.Lens.MirrorHorizontal; c.P.Picture.ApplyZoomAndMirrors(); },
         [](const L& c, int32_t) { return c.Lens.MirrorHorizontal; }, NoKey},
        {C::Filter, [](L& c, int32_t v) { c.SetFilter(v); }, [](const L& c, int32_t v) { return c.Lens.ColorFilter == v; },
         NoKey},
        {C::Effect, [](L& c, int32_t v) { c.SetEffect(v); }, [](const L& c, int32_t v) { return c.Lens.ColorEffect == v; },
         NoKey},
        {C::Negative, [](L& c, int32_t) { c.ToggleNegative(); }, [](const L& c, int32_t) { return c.Lens.ColorNegative; },
         H::Negative},
        {C::Pointer, [](L& c, int32_t) { c.TogglePointer(); }, [](const L& c, int32_t) { return c.Lens.CaptureCursor; },
         NoKey},
        {C::CaptureSpeed, [](L& c, int32_t v) { c.SetCaptureSpeed(v); },
         [](const L& c, int32_t v) { return c.Lens.RefreshRatio == v; }, NoKey},
        {C::ViewMode, [](L& c, int32_t v) { c.P.Modes.EnterViewMode(static_cast<TViewModes>(v)); },
         [](const L& c, int32_t v) { return c.P.Modes.Marked() && c.Lens.ViewMode == v; }, NoKey},
        {C::NextViewMode, [](L& c, int32_t) { c.P.Modes.EnterNextViewMode(); }, nullptr, H::NextViewMode},
        {C::Fullscreen, [](L& c, int32_t) { c.P.Modes.ToggleFullscreen(); }, nullptr, H::Fullscreen},
        {C::BorderWide, [](L& c, int32_t v) { c.SetBorderWide(v); },
         [](const L& c, int32_t v) { return c.Lens.BorderWide == v; }, NoKey},
        {C::DashedBorder, [](L& c, int32_t) { c.UseBorderPattern(0); },
         [](const L& c, int32_t) { return c.Lens.BorderPattern == 0; }, NoKey},
        {C::SolidBorder, [](L& c, int32_t) { c.UseBorderPattern(1); },
         [](const L& c, int32_t) { return c.Lens.BorderPattern == 1; }, NoKey},
        {C::BorderColor, [](L& c, int32_t) { c.ChooseBorderColor(); }, nullptr, NoKey},
        {C::FixedSize, [](L& c, int32_t) { c.P.Mouse.FixSizeToZoom(); }, nullptr, NoKey},
        {C::StayOnTop, [](L& c, int32_t) { c.ToggleStayOnTop(); }, [](const L& c, int32_t) { return c.FStayOnTop; },
         NoKey},
        // Hidden only where the tray icon can bring the lens back (the item is offered then).
        {C::HideShow, [](L& c, int32_t) { if (c.Window.Item(MenuEntry::HideShow)->Enabled()) c.HideOrShow(); }, nullptr,
         H::ShowHide},
        {C::FollowFocus,
         [](L& c, int32_t) {
             const KeyboardOptions& k = c.P.Keyboard.Options();
             // SetFollowing takes both switches together, so the caret's is handed back unchanged
             // while the focus's is flipped.
             c.P.Keyboard.SetFollowing(!k.FollowFocus, k.FollowCaret);
         },
         [](const L& c, int32_t) { return c.P.Keyboard.Options().FollowFocus; }, NoKey},
        {C::FollowCaret,
         [](L& c, int32_t) {
             const KeyboardOptions& k = c.P.Keyboard.Options();
             c.P.Keyboard.SetFollowing(k.FollowFocus, !k.FollowCaret);
         },
         [](const L& c, int32_t) { return c.P.Keyboard.Options().FollowCaret; }, NoKey},
        {C::FollowKeyboard,
         [](L& c, int32_t) {
             const KeyboardOptions& k = c.P.Keyboard.Options();
             // One key governs two switches: if either is on, both go off, and only when both are
             // off do both go on. With the focus off and the caret on, the first press turns both
             // off and the second turns both on, so a mixed choice is not restored.
             const bool on = !(k.FollowFocus || k.FollowCaret);
             c.P.Keyboard.SetFollowing(on, on);
         },
         nullptr, H::FollowKeyboard},
        {C::StartWithWindows, [](L& c, int32_t) { c.ToggleStartWithWindows(); },
         [](const L& c, int32_t) { return c.FStartsWithWindows; }, NoKey},
        {C::Language, [](L& c, int32_t v) { c.ChooseLanguage(static_cast<LanguageChoice>(v)); },
         [](const L& c, int32_t v) { return static_cast<int32_t>(c.FLanguageChoice) == v; }, NoKey},
        {C::Smooth, [](L& c, int32_t) { c.ToggleSmooth(); }, [](const L& c, int32_t) { return c.Lens.Smooth; }, H::Smooth},
        {C::Brightness, [](L& c, int32_t v) { c.SetBrightness(v); },
         [](const L& c, int32_t v) { return c.Lens.Brightness == v; }, NoKey},
        {C::Contrast, [](L& c, int32_t v) { c.SetContrast(v); }, [](const L& c, int32_t v) { return c.Lens.Contrast == v; },
         NoKey},
        {C::InvertLightness, [](L& c, int32_t) { c.ToggleInvertLightness(); },
         [](const L& c, int32_t) { return c.Lens.InvertLightness; }, NoKey},
        {C::Crosshair, [](L& c, int32_t) { c.Lens.Crosshair = !c.Lens.Crosshair; },  // the next picture shows it or not
         [](const L& c, int32_t) { return c.Lens.Crosshair; }, H::Crosshair},
        {C::PointerSize, [](L& c, int32_t v) { c.SetPointerSize(v); },
         [](const L& c, int32_t v) { return c.Lens.PointerSize == v; }, NoKey},
        {C::FindPointer, [](L& c, int32_t) { c.FindPointer(); }, nullptr, H::FindPointer},
        {C::Tracking, [](L& c, int32_t v) { c.SetTracking(v != 0); },
         [](const L& c, int32_t v) { return c.Lens.TrackEdges == (v != 0); }, NoKey},
        {C::OpenMenu, [](L& c, int32_t) { c.P.Keyboard.OpenMenu(); }, nullptr, H::OpenMenu},
        {C::Help, [](L& c, int32_t) { c.ShowHelp(); }, nullptr, NoKey},
        {C::About, [](L& c, int32_t) { c.ShowAbout(); }, nullptr, NoKey},
        {C::Exit, [](L& c, int32_t) { c.Window.Close(); }, nullptr, NoKey},
        {C::DockEdge, [](L& c, int32_t v) { c.DockAt(v); }, [](const L& c, int32_t v) { return c.Lens.DockEdge == v; },
         NoKey},
        {C::ZoomPerMonitor, [](L& c, int32_t) { c.ToggleZoomPerMonitor(); },
         [](const L& c, int32_t) { return c.Lens.ZoomPerMonitor; }, NoKey},
    };
    // Only the number of rows is checked. A name entered twice in place of another would still
    // compile, and the command left out would fall through to the first row. A new command needs
    // exactly one row.
    static_assert(std::size(Rows) == static_cast<size_t>(Command::Count), "a row for every command");
    for (const Row& row : Rows)
        if (row.Name == command) return row;
    // The first row must stay None: it does nothing and has no mark, so a command without a row is
    // harmless.
    return Rows[0];
}

// The marks are read from the state, so they are drawn after the action has changed it.
void LensCommands::Run(Command command, int32_t value) {
    RowOf(command).Run(*this, value);
    MarkMenu();
}

// Gives the text of the tip shown after a hotkey. It reads the state as it is now, so it must be
// called after the command has run; called before, it would name the old setting.
std::optional<std::u16string> LensCommands::SaidAfterHotkey(Command command) const {
    switch (command) {
    case Command::Negative: return SwitchedText(TextId::Negative, Lens.ColorNegative);
    case Command::Smooth: return SwitchedText(TextId::Smooth, Lens.Smooth);
    case Command::Crosshair: return SwitchedText(TextId::Crosshair, Lens.Crosshair);
    case Command::FollowKeyboard: {
        const KeyboardOptions& k = P.Keyboard.Options();
        // Counts as on if either switch is on, the same test the FollowKeyboard row uses to decide
        // which way to switch.
        return SwitchedText(TextId::FollowingKeyboard, k.FollowFocus || k.FollowCaret);
    }
    // Both commands can change the view mode, so the tip names the mode held in the state
    // afterwards.
    case Command::NextViewMode:
    case Command::Fullscreen: return LensMenu::ViewModeName(Lens.ViewMode);
    default: return std::nullopt;  // the zoom has its own tip; hiding, the finder and the menu show themselves
    }
}

void LensCommands::RunHotkey(HotkeyAction action) {
    // Goes through the commands in the order of the enum, not of the table. If two rows had the
    // same hotkey, only the earlier command would run; an action that no row has does nothing.
    for (size_t c = 0; c < static_cast<size_t>(Command::Count); ++c)
        if (RowOf(static_cast<Command>(c)).Hotkey == action) {
            // Runs before the tip is made. Where smoothing is not offered, ToggleSmooth returns
            // without a change, and the tip then tells the unchanged setting.
            Run(static_cast<Command>(c));
            if (const std::optional<std::u16string> said = SaidAfterHotkey(static_cast<Command>(c)))
                P.Keyboard.ShowTip(Wide(*said));
            return;
        }
}

void LensCommands::MarkMenu() {
    P.Menu.MarkFrom([this](Command command, int32_t value) {
        const Row& row = RowOf(command);
        // The pointer is tested first because commands such as ZoomIn have no Checked function;
        // they answer false and stay unmarked.
        return row.Checked && row.Checked(*this, value);
    });
    // The Zoom row marks only an item whose value equals the zoom exactly, so the current
    // percentage is also passed by itself.
    P.Menu.ShowZoomNow(Lens.MagPercent);
}

void LensCommands::RunMenuRow(TObject* Sender) {
    // The sender must be a menu item: the cast is not checked. The item gives both the command and
    // its value, so one handler can serve many items.
    const LensMenu::Choice row = P.Menu.ChoiceOf(*static_cast<TMenuItem*>(Sender));
    if (FBorderColorDialog.Window()) {
        // The colour dialog is open (the tray's menu still works): a command waits for it, and
        // the dialog comes forward; Exit ends the dialog, then the program.
        if (row.Does == Command::Exit) {
            // Set before the dialog is cancelled: ChooseBorderColor, still waiting in Execute,
            // looks at this flag as soon as the dialog ends, and closes the window if it is set.
            FExitAfterDialog = true;
            FBorderColorDialog.Cancel();
        } else {
            SetForegroundWindow(FBorderColorDialog.Window());
        }
        // The chosen command is not stored, so it does not run later by itself; it has to be
        // chosen again once the dialog has ended.
        return;
    }
    Run(row.Does, row.Value);
}
