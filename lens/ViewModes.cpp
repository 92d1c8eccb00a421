// The view modes' window rows, as a table like the menu's: per mode, the mouse, the menu items
// it takes away, the geometry and the window's own steps on entry. SetViewMode walks a row: it
// is the one place that moves the lens from any mode to any other; the renderer adds its own
// steps.
#include <algorithm>
#include <vector>

#include "forms/Screen.h"
#include "lens/LensWindow.h"
#include "lens/WindowPlacement.h"

namespace {
void SetExStyle(HWND h, LONG_PTR bits, bool on) {
    const LONG_PTR ex = GetWindowLongPtrW(h, GWL_EXSTYLE);
    SetWindowLongPtrW(h, GWL_EXSTYLE, on ? (ex | bits) : (ex & ~bits));
}

using E = MenuEntry;
constexpr uint64_t Entries(std::initializer_list<MenuEntry> entries) {
    uint64_t bits = 0;
    for (MenuEntry e : entries) bits |= uint64_t{1} << static_cast<unsigned>(e);
    return bits;
}
// What a view mode may take away: every mode starts from all of them offered.
constexpr uint64_t ModeDependent = Entries({E::Mirror, E::Filter, E::Effect, E::Pointer, E::CaptureSpeed,
                                            E::BorderWide, E::BorderStyle, E::FixedSize, E::StayOnTop});
// The full screens take away all of the lens's own.
constexpr uint64_t LensOwn =
    Entries({E::Mirror, E::Pointer, E::BorderWide, E::BorderStyle, E::FixedSize, E::StayOnTop});
}  // namespace

// What a drag with the mouse does in a mode.
enum class Drags : uint8_t {
    Nothing,
    Lens,     // a left drag moves the lens, a right drag resizes it
    BarEdge,  // a right drag of the bar's inner edge changes its thickness
};

struct LensModes::Row {
    TViewModes Mode;
    Drags Dragged;       // what the mouse drags
    bool ClickThrough;   // clicks go to the windows beneath
    bool AlwaysOnTop;    // above other windows whatever the stay-on-top switch says
    bool ClearsMirrors;
    uint64_t Off;        // the menu entries taken away
    bool KeepOnScreen;   // the lens is kept on its monitor on entry
    bool Windowed;       // the source geometry below is applied on entry
    SourceSteps Geometry;
    void (LensModes::*Enter)();    // the window's own step on entry, before the renderer's
    void (LensModes::*Entered)();  // and after them
    void (LensModes::*Leave)();    // the window's own step when another mode is entered
};

const LensModes::Row* LensModes::RowFor(TViewModes mode) {
    using T = LensModes;
    using D = Drags;
    static const Row Rows[] = {
        {vmCursor, D::Nothing, true, true, true, Entries({E::Mirror, E::StayOnTop}), false, true,
         SourceSteps::ToCursorOffset, &T::EnterCursorMode, nullptr, nullptr},
        {vmInside, D::Lens, false, false, false, 0, true, true, SourceSteps::ToSpan, nullptr, nullptr, nullptr},
        {vmOutside, D::Lens, false, false, false, 0, true, true, SourceSteps::ToCursorOffset, nullptr, nullptr, nullptr},
        {vmOutsidepre, D::Lens, false, false, false, 0, true, true, SourceSteps::ToHalfSize, nullptr, nullptr, nullptr},
        {vmFullscreen, D::Nothing, true, true, true, LensOwn, false, false, SourceSteps::ToSpan, &T::EnterFullscreen,
         nullptr, nullptr},
        {vmFullscreen2, D::Nothing, false, false, true, LensOwn | Entries({E::CaptureSpeed}), false, false,
         SourceSteps::ToSpan, nullptr, &T::EnteredSystemFullscreen, nullptr},
        // The bar's size is the shell's and its thickness's: no fixed size, always on top.
        {vmDocked, D::BarEdge, false, true, false, Entries({E::FixedSize, E::StayOnTop}), false, false,
         SourceSteps::ToSpan, &T::EnterDocked, nullptr, &T::LeaveDocked},
    };
    for (const Row& row : Rows)
        if (row.Mode == mode) return &row;
    return nullptr;
}

LensModes::LensModes(LensParts& parts) : P(parts), Window(parts.Window), Lens(parts.Lens) {}

const ViewModeTraits& LensModes::Mode() const { return TraitsOf(Lens.ViewMode); }

void LensModes::SetViewMode(TViewModes aMode) {
    const TViewModes old = Lens.ViewMode;
    // Another mode chosen otherwise than by the hotkey's round: the round starts afresh.
    if (!FRoundStep && aMode != old) FRoundHome.reset();
    if (FEntered && TraitsOf(old).Shows == ViewArea::Lens && TraitsOf(aMode).Shows != ViewArea::Lens)
        FWindowedBefore = old;
    const Row* const row = RowFor(aMode);
    if (const Row* const leaving = RowFor(old); FEntered && row && aMode != old && leaving && leaving->Leave)
        (this->*leaving->Leave)();
    LensPicture& picture = P.Picture;
    Renderer& drawing = picture.renderer();
    const HWND lens = Window.Handle();
    LensMenu& menu = P.Menu;

    picture.RunClock(false);
    Lens.EdgeViewKnown = false;  // a full screen's view starts afresh
    // The layered style is set afresh below, which drops the picture shown.
    drawing.Invalidate();
    for (size_t e = 0; e < menu.Items().size(); ++e)
        if (ModeDependent & (uint64_t{1} << e)) menu.Items()[e]->SetEnabled(true);
    menu.Item(MenuEntry::DockAt)->SetVisible(false);  // the docked bar's own
    FMarked = false;

    if (picture.Answered(drawing.BeginModeChange(picture.Scene(), old, aMode))) {
        // No magnifier control could be made: the GDI renderer has taken over, and the lens
        // enters its mode afresh, as a layered window of the GDI renderer.
        SetViewMode(Lens.ViewMode);
        return;
    }
    const bool noEffect = !drawing.ColorEffectIn(aMode);
    if (row && noEffect && Lens.ColorEffect != 0) {
        Lens.ColorEffect = 0;
        picture.ApplyColorChoice();
    }

    SetExStyle(lens, WS_EX_TRANSPARENT, false);
    SetExStyle(lens, WS_EX_LAYERED, false);
    SetExStyle(lens, WS_EX_LAYERED, true);
    // A renderer that draws into the window keeps it transparent while the mode changes.
    if (!drawing.PresentsTheWindow()) (void)SetLayeredWindowAttributes(lens, 0, 0, LWA_ALPHA);
    (void)SetWindowPos(lens, HWND_TOP, Lens.FormLeft, Lens.FormTop, Lens.FormWidth, Lens.FormHeight, 0);
    picture.PaceRefreshClock(Lens.RefreshRatio);

    // A mode out of range changes nothing more; the clock runs again below.
    if (row) {
        Lens.ViewMode = aMode;
        FMarked = true;
        if (row->ClearsMirrors) {
            Lens.MirrorHorizontal = false;
            Lens.MirrorVertical = false;
        }
        const uint64_t off = row->Off | (noEffect ? Entries({E::Effect}) : 0);
        for (size_t e = 0; e < menu.Items().size(); ++e)
            if (off & (uint64_t{1} << e)) menu.Items()[e]->SetEnabled(false);
        FEntered = true;
        switch (row->Dragged) {
        case Drags::Nothing:
            Window.OnMouseDown = TMouseEvent{};
            Window.OnMouseMove = TMouseMoveEvent{};
            break;
        case Drags::Lens:
            Window.OnMouseDown = Bind(&P.Mouse, &LensMouse::OnDragStart);
            Window.OnMouseMove = Bind(&P.Mouse, &LensMouse::OnDragMove);
            break;
        case Drags::BarEdge:
            Window.OnMouseDown = Bind(&P.Mouse, &LensMouse::OnBarEdgeStart);
            Window.OnMouseMove = Bind(&P.Mouse, &LensMouse::OnBarEdgeMove);
            break;
        }
        if (row->ClickThrough) SetExStyle(lens, WS_EX_TRANSPARENT, true);
        if (row->KeepOnScreen) {
            KeepOnScreen(Lens, picture.LensMonitor());
            (void)SetWindowPos(lens, HWND_TOP, Lens.FormLeft, Lens.FormTop, Lens.FormWidth, Lens.FormHeight, 0);
        }
        if (row->Windowed) ApplyViewModeGeometry(Lens, row->Geometry);
        if (row->Enter) (this->*row->Enter)();
        if (picture.Answered(drawing.EnterMode(picture.Scene(), old))) {
            SetViewMode(Lens.ViewMode);  // as above
            return;
        }
        if (row->Entered) (this->*row->Entered)();
    }

    picture.RunClock(true);
    if (Mode().Shows == ViewArea::Desktop) {
        // The lens itself stays fully transparent; at factor 1 nothing needs to follow.
        if (Lens.MagPercent <= 100) picture.RunClock(false);
    } else {
        picture.Tick();
        if (!drawing.PresentsTheWindow())
            (void)SetLayeredWindowAttributes(lens, 0, 255, LWA_ALPHA);
        else if (!drawing.Running())
            picture.ShowEmptyLens();
    }

    P.Commands.OfferSmoothing();
    const Row* const now = RowFor(Lens.ViewMode);
    if (P.Commands.StayOnTop() || (now && now->AlwaysOnTop)) {
        Window.SetFormStyle(fsStayOnTop);
    } else {
        (void)SetWindowPos(lens, HWND_NOTOPMOST, 0, 0, 0, 0, Placement::QuietZOrder);
        Window.SetFormStyle(fsNormal);
    }
    P.Commands.MarkMenu();
}

void LensModes::EnterViewMode(TViewModes aMode) {
    SetViewMode(aMode);
    Window.Show();
}

std::vector<TViewModes> LensModes::OfferedModes() const {
    const TMenuItem* modes = Window.Item(MenuEntry::ViewMode);
    std::vector<TViewModes> offered;
    for (int i = 0; i < modes->Count(); ++i) {
        const TMenuItem* m = modes->Items(i);
        if (m->Visible() && m->Enabled()) offered.push_back(LensMenu::ViewModeOf(*m));
    }
    return offered;
}

bool LensModes::Offered(TViewModes mode) const {
    const std::vector<TViewModes> offered = OfferedModes();
    return std::find(offered.begin(), offered.end(), mode) != offered.end();
}

void LensModes::ToggleFullscreen() {
    if (Mode().Shows == ViewArea::Lens) {
        if (Offered(vmFullscreen)) EnterViewMode(vmFullscreen);
        return;
    }
    EnterViewMode(Offered(FWindowedBefore) ? FWindowedBefore : vmOutside);
}

void LensModes::EnterNextViewMode() {
    // The modes the menu offers now, in menu order, wrapping.
    const std::vector<TViewModes> offered = OfferedModes();
    if (offered.empty()) return;
    size_t next = 0;
    for (size_t i = 0; i < offered.size(); ++i)
        if (offered[i] == Lens.ViewMode) next = (i + 1) % offered.size();
    const TViewModes to = offered[next];
    // The cursor mode carries the lens over the user's document: where the round goes on from it
    // to a windowed mode, the lens goes back to the place and size it had before.
    if (TraitsOf(to).LensFollowsPoint && !Mode().LensFollowsPoint) {
        FRoundHome = P.Dock.StoredRect();  // the lens's own, not the docked bar's
    } else if (Mode().LensFollowsPoint && TraitsOf(to).Shows == ViewArea::Lens && FRoundHome) {
        Lens.SetRect(*FRoundHome);
        ApplyFullGeometry(Lens);
        FRoundHome.reset();
    }
    FRoundStep = true;
    EnterViewMode(to);
    FRoundStep = false;
}

// The window's own steps on entry.

void LensModes::EnterCursorMode() {
    (void)SetWindowPos(Window.Handle(), HWND_TOPMOST, 0, 0, 0, 0, Placement::ZOrder);
}

void LensModes::EnterDocked() {
    // Its menu shows where it docks; the bar on the monitor that held the lens.
    Window.Item(MenuEntry::DockAt)->SetVisible(true);
    P.Dock.Enter(!FEntered);
}

void LensModes::LeaveDocked() {
    // The shell's room given back, the lens at its own rectangle again.
    P.Dock.Leave();
}

void LensModes::EnteredSystemFullscreen() {
    // The system's full-screen magnifier set for the driving point at once, and the clock paced
    // to every refresh.
    P.Picture.FollowInSystemFullscreen();
    P.Picture.KeepPaceWithMonitor();
}

void LensModes::EnterFullscreen() {
    // The stored lens rectangle is kept for the way back; the lens covers the monitor under
    // the pointer.
    const PointerReading p = LensPicture::ReadPointer();
    P.Picture.CoverMonitor(Screen->MonitorAt(p.X, p.Y));
}
