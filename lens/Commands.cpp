// The popup menu's commands and the tray icon. Switch commands flip their own check mark and
// take the new value from it; radio groups are re-marked by the routine that applies them.
#include "core/Text.h"
#include "core/TextTables.h"
#include "forms/Application.h"
#include "info/About.h"
#include "info/Help.h"
#include "lens/LensWindow.h"
#include "lens/WindowPlacement.h"
#include "settings/Language.h"

#include <vector>


void TLensWindow::ToggleVerticalMirror() {
    Item(MenuEntry::VerticalMirror)->SetChecked(!Item(MenuEntry::VerticalMirror)->Checked());
    Lens.MirrorVertical = Item(MenuEntry::VerticalMirror)->Checked();
    ApplyZoomAndMirrors();
}

void TLensWindow::ToggleHorizontalMirror() {
    Item(MenuEntry::HorizontalMirror)->SetChecked(!Item(MenuEntry::HorizontalMirror)->Checked());
    Lens.MirrorHorizontal = Item(MenuEntry::HorizontalMirror)->Checked();
    ApplyZoomAndMirrors();
}

void TLensWindow::SetFilter(int32_t filter) {
    Lens.ColorFilter = filter;
    ApplyColourChoice();
}
void TLensWindow::SetEffect(int32_t effect) {
    Lens.ColorEffect = effect;
    ApplyColourChoice();
}

void TLensWindow::ToggleNegative() {
    Item(MenuEntry::Negative)->SetChecked(!Item(MenuEntry::Negative)->Checked());
    Lens.ColorNegative = Item(MenuEntry::Negative)->Checked();
    ApplyColourChoice();
}

void TLensWindow::TogglePointer() {
    Item(MenuEntry::Pointer)->SetChecked(!Item(MenuEntry::Pointer)->Checked());
    Lens.CaptureCursor = Item(MenuEntry::Pointer)->Checked();
    if (renderer().RestartForPointer(*this)) SetViewMode(Lens.ViewMode);
}

void TLensWindow::SetCaptureSpeed(int32_t ratio) {
    Mark(MenuGroup::CaptureSpeed, ratio);
    Lens.RefreshRatio = ratio;
    PaceRefreshClock(ratio);
}

void TLensWindow::ToggleStayOnTop() {
    const bool on = FormStyle() == fsNormal;
    SetFormStyle(on ? fsStayOnTop : fsNormal);
    Item(MenuEntry::StayOnTop)->SetChecked(on);
}

void TLensWindow::HideOrShow() {
    if (!Visible()) {
        SetViewMode(Lens.ViewMode);
        Show();
        return;
    }
    Hide();
    renderer().Hidden(*this);
}

// Chosen again while open, the window comes to the front and takes the keyboard: behind the
// topmost lens the user would not find it.
void TLensWindow::ShowHelp() {
    if (HelpForm) {
        HelpForm->BringToFront();
        return;
    }
    Application->CreateForm(HelpForm);
    HelpForm->Show();
}

void TLensWindow::ShowAbout() {
    if (AboutForm) {
        AboutForm->BringToFront();
        return;
    }
    AboutCompositionEnabled = FCompositionEnabled;
    Application->CreateForm(AboutForm);
    AboutForm->Show();
}

void TLensWindow::OfferHiding(bool lensShown) { Item(MenuEntry::HideShow)->SetEnabled(!lensShown || TrayIcon.Shown()); }

void TLensWindow::OnTrayShownChange(TObject*) { OfferHiding(Visible()); }

bool TLensWindow::Covered() const {
    // What other programs' windows above the lens hide of it. Windows of the top band above a
    // lens that is not in it do not count (no click could bring the lens over them), nor do
    // the program's own windows (Help, About, the colour dialog), click-through and cloaked
    // ones. A strip such as a taskbar over an edge does not make a covered lens either: more
    // than a quarter must be hidden.
    RECT lens{};
    if (!GetWindowRect(Handle(), &lens)) return false;
    const auto area = [](const RECT& r) { return static_cast<int64_t>(r.right - r.left) * (r.bottom - r.top); };
    const int64_t whole = area(lens);
    if (whole <= 0) return false;
    const bool topmost = (GetWindowLongPtrW(Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    GdiObject<HRGN> seen(CreateRectRgnIndirect(&lens));
    for (HWND w = GetWindow(Handle(), GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV)) {
        if (!IsWindowVisible(w) || IsIconic(w)) continue;
        const LONG_PTR ex = GetWindowLongPtrW(w, GWL_EXSTYLE);
        if ((ex & WS_EX_TOPMOST) && !topmost) continue;
        if (ex & WS_EX_TRANSPARENT) continue;
        const HWND owner = GetAncestor(w, GA_ROOTOWNER);
        if (owner == Handle() || owner == Application->Handle() || MagApi.Cloaked(w)) continue;
        RECT r{};
        if (!GetWindowRect(w, &r)) continue;
        GdiObject<HRGN> over(CreateRectRgnIndirect(&r));
        CombineRgn(seen.Get(), seen.Get(), over.Get(), RGN_DIFF);
    }
    // The visible part's area, from the region's rectangles.
    const DWORD size = GetRegionData(seen.Get(), 0, nullptr);
    if (size == 0) return false;
    std::vector<unsigned char> data(size);
    auto* region = reinterpret_cast<RGNDATA*>(data.data());
    if (GetRegionData(seen.Get(), size, region) == 0) return false;
    const auto* rects = reinterpret_cast<const RECT*>(region->Buffer);
    int64_t visible = 0;
    for (DWORD i = 0; i < region->rdh.nCount; ++i) visible += area(rects[i]);
    return 4 * (whole - visible) > whole;
}

void TLensWindow::OnTrayMouseDown(TObject*, TMouseButton Button, TShiftState, int32_t X, int32_t Y) {
    if (const HWND dialog = BorderColourDialog.Window()) {
        // The colour dialog is open: the menu's commands wait for it (Exit ends it), and the
        // left button brings it forward.
        if (Button == mbRight)
            Menu.Popup(X, Y);
        else if (Button == mbLeft)
            SetForegroundWindow(dialog);
        return;
    }
    // Asked before anything comes forward.
    const bool covered = Button == mbLeft && Visible() && Covered();
    Application->BringToFront();
    if (Button == mbRight) {
        // The menu's popup brings the lens to the front first and posts the null message after.
        Menu.Popup(X, Y);
    } else if (Button == mbLeft) {
        // A lens the user cannot see comes to the front; only a lens in view is hidden.
        if (covered)
            (void)SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, Placement::ToFront);
        else
            HideOrShow();
    }
}

void TLensWindow::ChooseLanguage(LanguageChoice choice) {
    FLanguageChoice = choice;
    // Kept at once: a choice of language is not worth losing to a crash.
    (void)StoreLanguageChoice(choice);
    (void)SpeakAsChosen(choice);
    SayMenuCaptions();
    Mark(MenuGroup::Language, static_cast<int32_t>(choice));
    TrayIcon.SetHint(Wide(TrayHintText()));
}
