// Every command of the lens in one table: what it does, whether the menu shows it checked (read
// from the state), and its hotkey. The menu, the hotkeys, the wheel, the keyboard's menu key and
// the tests run commands here; the menu's marks are drawn from the state after every one.
#include <iterator>

#include "lens/LensWindow.h"

struct TLensWindow::CommandRow {
    Command Name;
    void (*Run)(TLensWindow& w, int32_t value);
    bool (*Checked)(const TLensWindow& w, int32_t value);  // null: the command has no mark
    HotkeyAction Hotkey;                                    // HotkeyAction::Count: none
};

const TLensWindow::CommandRow& TLensWindow::CommandRowOf(Command command) {
    using C = Command;
    using W = TLensWindow;
    using H = HotkeyAction;
    constexpr H NoKey = H::Count;
    static const CommandRow Rows[] = {
        {C::None, [](W&, int32_t) {}, nullptr, NoKey},
        {C::Zoom, [](W& w, int32_t v) { w.SetZoomPercent(v); w.ShowZoomTip(); },
         [](const W& w, int32_t v) { return w.Lens.MagPercent == v; }, NoKey},
        {C::ZoomIn, [](W& w, int32_t) { w.ZoomBy(+1); w.ShowZoomTip(); }, nullptr, H::ZoomIn},
        {C::ZoomOut, [](W& w, int32_t) { w.ZoomBy(-1); w.ShowZoomTip(); }, nullptr, H::ZoomOut},
        {C::FineSteps, [](W& w, int32_t) { w.Lens.FineSteps = !w.Lens.FineSteps; },
         [](const W& w, int32_t) { return w.Lens.FineSteps; }, NoKey},
        {C::VerticalMirror, [](W& w, int32_t) { w.Lens.MirrorVertical = !w.Lens.MirrorVertical; w.ApplyZoomAndMirrors(); },
         [](const W& w, int32_t) { return w.Lens.MirrorVertical; }, NoKey},
        {C::HorizontalMirror,
         [](W& w, int32_t) { w.Lens.MirrorHorizontal = !w.Lens.MirrorHorizontal; w.ApplyZoomAndMirrors(); },
         [](const W& w, int32_t) { return w.Lens.MirrorHorizontal; }, NoKey},
        {C::Filter, [](W& w, int32_t v) { w.SetFilter(v); }, [](const W& w, int32_t v) { return w.Lens.ColorFilter == v; },
         NoKey},
        {C::Effect, [](W& w, int32_t v) { w.SetEffect(v); }, [](const W& w, int32_t v) { return w.Lens.ColorEffect == v; },
         NoKey},
        {C::Negative, [](W& w, int32_t) { w.ToggleNegative(); }, [](const W& w, int32_t) { return w.Lens.ColorNegative; },
         H::Negative},
        {C::Pointer, [](W& w, int32_t) { w.TogglePointer(); }, [](const W& w, int32_t) { return w.Lens.CaptureCursor; },
         NoKey},
        {C::CaptureSpeed, [](W& w, int32_t v) { w.SetCaptureSpeed(v); },
         [](const W& w, int32_t v) { return w.Lens.RefreshRatio == v; }, NoKey},
        {C::ViewMode, [](W& w, int32_t v) { w.EnterViewMode(static_cast<TViewModes>(v)); },
         [](const W& w, int32_t v) { return w.FViewModeMarked && w.Lens.ViewMode == v; }, NoKey},
        {C::NextViewMode, [](W& w, int32_t) { w.EnterNextViewMode(); }, nullptr, H::NextViewMode},
        {C::BorderWide, [](W& w, int32_t v) { w.SetBorderWide(v); },
         [](const W& w, int32_t v) { return w.Lens.BorderWide == v; }, NoKey},
        {C::DashedBorder, [](W& w, int32_t) { w.UseDashedBorder(); },
         [](const W& w, int32_t) { return w.Lens.BorderPattern == 0; }, NoKey},
        {C::SolidBorder, [](W& w, int32_t) { w.UseSolidBorder(); },
         [](const W& w, int32_t) { return w.Lens.BorderPattern == 1; }, NoKey},
        {C::BorderColor, [](W& w, int32_t) { w.ChooseBorderColor(); }, nullptr, NoKey},
        {C::FixedSize, [](W& w, int32_t) { w.FixSizeToZoom(); }, nullptr, NoKey},
        {C::StayOnTop, [](W& w, int32_t) { w.ToggleStayOnTop(); }, [](const W& w, int32_t) { return w.FStayOnTop; },
         NoKey},
        // Hidden only where the tray icon can bring the lens back (the item is offered then).
        {C::HideShow, [](W& w, int32_t) { if (w.Item(MenuEntry::HideShow)->Enabled()) w.HideOrShow(); }, nullptr,
         H::ShowHide},
        {C::FollowFocus, [](W& w, int32_t) { w.SetFollowing(!w.FKeyboard.FollowFocus, w.FKeyboard.FollowCaret); },
         [](const W& w, int32_t) { return w.FKeyboard.FollowFocus; }, NoKey},
        {C::FollowCaret, [](W& w, int32_t) { w.SetFollowing(w.FKeyboard.FollowFocus, !w.FKeyboard.FollowCaret); },
         [](const W& w, int32_t) { return w.FKeyboard.FollowCaret; }, NoKey},
        {C::FollowKeyboard,
         [](W& w, int32_t) {
             const bool on = !(w.FKeyboard.FollowFocus || w.FKeyboard.FollowCaret);
             w.SetFollowing(on, on);
         },
         nullptr, H::FollowKeyboard},
        {C::StartWithWindows, [](W& w, int32_t) { w.ToggleStartWithWindows(); },
         [](const W& w, int32_t) { return w.FStartsWithWindows; }, NoKey},
        {C::Language, [](W& w, int32_t v) { w.ChooseLanguage(static_cast<LanguageChoice>(v)); },
         [](const W& w, int32_t v) { return static_cast<int32_t>(w.FLanguageChoice) == v; }, NoKey},
        {C::Smooth, [](W& w, int32_t) { w.ToggleSmooth(); }, [](const W& w, int32_t) { return w.Lens.Smooth; }, H::Smooth},
        {C::Brightness, [](W& w, int32_t v) { w.SetBrightness(v); },
         [](const W& w, int32_t v) { return w.Lens.Brightness == v; }, NoKey},
        {C::Contrast, [](W& w, int32_t v) { w.SetContrast(v); }, [](const W& w, int32_t v) { return w.Lens.Contrast == v; },
         NoKey},
        {C::InvertLightness, [](W& w, int32_t) { w.ToggleInvertLightness(); },
         [](const W& w, int32_t) { return w.Lens.InvertLightness; }, NoKey},
        {C::Crosshair, [](W& w, int32_t) { w.Lens.Crosshair = !w.Lens.Crosshair; },  // the next picture shows it or not
         [](const W& w, int32_t) { return w.Lens.Crosshair; }, H::Crosshair},
        {C::PointerSize, [](W& w, int32_t v) { w.SetPointerSize(v); },
         [](const W& w, int32_t v) { return w.Lens.PointerSize == v; }, NoKey},
        {C::FindPointer, [](W& w, int32_t) { w.Finder.Start(); }, nullptr, H::FindPointer},
        {C::Tracking, [](W& w, int32_t v) { w.SetTracking(v != 0); },
         [](const W& w, int32_t v) { return w.Lens.TrackEdges == (v != 0); }, NoKey},
        {C::OpenMenu, [](W& w, int32_t) { w.OpenMenuFromKeyboard(); }, nullptr, H::OpenMenu},
        {C::Help, [](W& w, int32_t) { w.ShowHelp(); }, nullptr, NoKey},
        {C::About, [](W& w, int32_t) { w.ShowAbout(); }, nullptr, NoKey},
        {C::Exit, [](W& w, int32_t) { w.Exit(); }, nullptr, NoKey},
    };
    static_assert(std::size(Rows) == static_cast<size_t>(Command::Count), "a row for every command");
    for (const CommandRow& row : Rows)
        if (row.Name == command) return row;
    return Rows[0];
}

void TLensWindow::RunCommand(Command command, int32_t value) {
    CommandRowOf(command).Run(*this, value);
    MarkMenu();
}

void TLensWindow::RunHotkey(int id) {
    const std::optional<HotkeyAction> action = GlobalHotkeys::ActionOf(id);
    if (!action) return;
    for (size_t c = 0; c < static_cast<size_t>(Command::Count); ++c)
        if (CommandRowOf(static_cast<Command>(c)).Hotkey == *action) {
            RunCommand(static_cast<Command>(c));
            return;
        }
}

void TLensWindow::MarkMenu() {
    Menu.MarkFrom([this](Command command, int32_t value) {
        const CommandRow& row = CommandRowOf(command);
        return row.Checked && row.Checked(*this, value);
    });
}

void TLensWindow::RunMenuRow(TObject* Sender) {
    const LensMenu::Choice row = Menu.ChoiceOf(*static_cast<TMenuItem*>(Sender));
    if (BorderColorDialog.Window()) {
        // The colour dialog is open (the tray's menu still works): a command waits for it, and
        // the dialog comes forward; Exit ends the dialog, then the program.
        if (row.Does == Command::Exit) {
            FExitAfterDialog = true;
            BorderColorDialog.Cancel();
        } else {
            SetForegroundWindow(BorderColorDialog.Window());
        }
        return;
    }
    RunCommand(row.Does, row.Value);
}
