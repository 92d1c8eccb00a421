// What the commands do beyond a field of the state: the colour choice, the pointer, the capture
// speed, stay on top, hiding, Help and About, the language, the border ring, the picture's
// options and the pointer aids; and the tray icon's clicks. The marks are drawn from the state
// after each command (MarkMenu).
#include "core/FindPointer.h"
#include "core/Text.h"
#include "core/TextTables.h"
#include "forms/Application.h"
#include "forms/Screen.h"
#include "info/About.h"
#include "info/Help.h"
#include "lens/CoveredLens.h"
#include "lens/LensWindow.h"
#include "lens/WindowPlacement.h"
#include "settings/Language.h"
#include "settings/StartWithWindows.h"

LensCommands::LensCommands(LensParts& parts) : P(parts), Window(parts.Window), Lens(parts.Lens) {}

// The colour choice and the picture's options.

void LensCommands::SetFilter(int32_t filter) {
    Lens.ColorFilter = filter;
    P.Picture.ApplyColorChoice();
}

void LensCommands::SetEffect(int32_t effect) {
    Lens.ColorEffect = effect;
    P.Picture.ApplyColorChoice();
}

void LensCommands::ToggleNegative() {
    Lens.ColorNegative = !Lens.ColorNegative;
    P.Picture.ApplyColorChoice();
}

void LensCommands::ToggleSmooth() {
    if (!Window.Item(MenuEntry::Smooth)->Enabled()) return;  // the hotkey, where the renderer cannot
    Lens.Smooth = !Lens.Smooth;
    P.Picture.renderer().ApplySmoothing(Lens);
}

void LensCommands::ToggleInvertLightness() {
    Lens.InvertLightness = !Lens.InvertLightness;
    P.Picture.ApplyColor();
}

void LensCommands::SetBrightness(int32_t percent) {
    Lens.Brightness = percent;
    P.Picture.ApplyColor();
}

void LensCommands::SetContrast(int32_t percent) {
    Lens.Contrast = percent;
    P.Picture.ApplyColor();
}

void LensCommands::OfferSmoothing() {
    Window.Item(MenuEntry::Smooth)->SetEnabled(P.Picture.renderer().SmoothsIn(Lens.ViewMode));
}

// The pointer.

void LensCommands::TogglePointer() {
    Lens.CaptureCursor = !Lens.CaptureCursor;
    if (P.Picture.renderer().RestartForPointer(P.Picture.Scene())) P.Modes.SetViewMode(Lens.ViewMode);
}

void LensCommands::SetPointerSize(int32_t percent) {
    const bool controlSizeBefore = Lens.PointerSize == 100;
    Lens.PointerSize = percent;
    // Whether the magnifier control draws the pointer itself is fixed when it is made.
    if (Lens.CaptureCursor && controlSizeBefore != (percent == 100) &&
        P.Picture.renderer().RestartForPointer(P.Picture.Scene()))
        P.Modes.SetViewMode(Lens.ViewMode);
}

void LensCommands::SetTracking(bool atEdges) {
    Lens.TrackEdges = atEdges;
    Lens.EdgeViewKnown = false;  // starts from where the view is now, on the next frame
}

void LensCommands::DockAt(int32_t edge) {
    Lens.DockEdge = static_cast<int32_t>(DockEdgeWithin(edge));
    // Docked afresh along the new edge: the shell asked, the picture fitted to the bar.
    if (P.Dock.Docked()) P.Modes.SetViewMode(vmDocked);
}

void LensCommands::ToggleZoomPerMonitor() {
    Lens.ZoomPerMonitor = !Lens.ZoomPerMonitor;
    P.Picture.ZoomPerMonitorSwitched();
}

void LensCommands::SetCaptureSpeed(int32_t ratio) {
    Lens.RefreshRatio = ratio;
    P.Picture.PaceRefreshClock(ratio);
}

// The border ring: solid in the chosen colour, or white dashes over black.

void LensCommands::SetBorderWide(int32_t bw) {
    ChangeBorderWide(Lens, bw, P.Picture.LensMonitor());
    (void)SetWindowPos(Window.Handle(), HWND_TOP, Lens.FormLeft, Lens.FormTop, Lens.FormWidth, Lens.FormHeight, 0);
    // The picture starts inside the new ring.
    P.Picture.renderer().FitPicture(Lens.ViewWidth, Lens.ViewHeight);
    P.Picture.renderer().PlacePicture(bw, bw);
    P.Picture.DrawRing();
    MarkMenu();
}

void LensCommands::UseBorderPattern(int32_t pattern) {
    Lens.BorderPattern = pattern;
    P.Picture.DrawRing();
}

void LensCommands::ChooseBorderColor() {
    // The dialog opens with the border's colour.
    FBorderColorDialog.Color = Lens.BorderColor;
    const bool confirmed = FBorderColorDialog.Execute(Window.Handle());
    if (FExitAfterDialog) {
        // Exit was chosen from the tray while the dialog was open: it ended the dialog.
        FExitAfterDialog = false;
        Window.Close();
        return;
    }
    if (!confirmed) return;
    Lens.BorderColor = FBorderColorDialog.Color;
    Lens.BorderPattern = 1;
    P.Picture.DrawRing();
}

bool LensCommands::EndDialogBeforeClose() {
    if (!FBorderColorDialog.Window()) return false;
    // Asked to close (an upgrade, an uninstall) while the colour dialog is open: the dialog
    // ends, then the program, the normal way.
    FExitAfterDialog = true;
    FBorderColorDialog.Cancel();
    return true;
}

// The window's switches.

void LensCommands::ToggleStayOnTop() {
    // The switch follows the window: on where the lens was a normal window.
    FStayOnTop = Window.FormStyle() == fsNormal;
    Window.SetFormStyle(FStayOnTop ? fsStayOnTop : fsNormal);
}

void LensCommands::ReadStartWithWindows() { FStartsWithWindows = ::StartsWithWindows(); }

void LensCommands::ToggleStartWithWindows() { FStartsWithWindows = ::ToggleStartWithWindows(); }

void LensCommands::HideOrShow() {
    if (!Window.Visible()) {
        P.Modes.SetViewMode(Lens.ViewMode);
        Window.Show();
        return;
    }
    Window.Hide();
    P.Picture.renderer().Hidden(P.Picture.Scene());
}

void LensCommands::ReadLanguageChoice() {
    // Read after the settings, whose load removes a key of another version.
    FLanguageChoice = StoredLanguageChoice();
    (void)SpeakAsChosen(FLanguageChoice);
}

void LensCommands::ChooseLanguage(LanguageChoice choice) {
    FLanguageChoice = choice;
    // Kept at once: a choice of language is not worth losing to a crash.
    (void)StoreLanguageChoice(choice);
    (void)SpeakAsChosen(choice);
    Window.SayMenuCaptions();
    P.Keyboard.ShowHotkeysInMenu();
    MarkMenu();
    P.TrayIcon.SetHint(Wide(TrayHintText()));
}

// Help and About: chosen again while open, the window comes to the front and takes the
// keyboard: behind the topmost lens the user would not find it.

void LensCommands::ShowHelp() {
    if (HelpForm) {
        HelpForm->BringToFront();
        return;
    }
    Application->CreateForm(HelpForm);
    HelpForm->SayHotkeys(P.Keyboard.Hotkeys().Bindings());
    HelpForm->Show();
}

void LensCommands::ShowAbout() {
    if (AboutForm) {
        AboutForm->BringToFront();
        return;
    }
    AboutCompositionEnabled = P.Picture.CompositionEnabled();
    Application->CreateForm(AboutForm);
    AboutForm->Show();
}

void LensCommands::FindPointer() {
    POINT at{};
    GetCursorPos(&at);
    const bool enlarged = Window.Visible() && P.Modes.Mode().Shows == ViewArea::Desktop;
    P.Finder.Start(FinderSpanFor(Screen->PixelsPerInchAt(at.x, at.y), enlarged ? Lens.MagPercent : 100));
}

// The tray icon.

void LensCommands::OfferHiding(bool lensShown) {
    Window.Item(MenuEntry::HideShow)->SetEnabled(!lensShown || P.TrayIcon.Shown());
}

void LensCommands::OnTrayShownChange(TObject*) { OfferHiding(Window.Visible()); }

void LensCommands::OnTrayMouseDown(TObject*, TMouseButton Button, TShiftState, int32_t X, int32_t Y) {
    if (const HWND dialog = FBorderColorDialog.Window()) {
        // The colour dialog is open: the menu's commands wait for it (Exit ends it), and the
        // left button brings it forward.
        if (Button == mbRight)
            P.Menu.Popup().Popup(X, Y);
        else if (Button == mbLeft)
            SetForegroundWindow(dialog);
        return;
    }
    // Asked before anything comes forward.
    const bool covered = Button == mbLeft && Window.Visible() && LensCovered(Window.Handle(), Application->Handle());
    Application->BringToFront();
    if (Button == mbRight) {
        // The menu's popup brings the lens to the front first and posts the null message after.
        P.Menu.Popup().Popup(X, Y);
    } else if (Button == mbLeft) {
        // A lens the user cannot see comes to the front; only a lens in view is hidden.
        if (covered)
            (void)SetWindowPos(Window.Handle(), HWND_TOP, 0, 0, 0, 0, Placement::ToFront);
        else
            Run(Command::HideShow);
    }
}
