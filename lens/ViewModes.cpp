// The view modes, as a table like the menu's: per mode, the mouse, the menu items it takes
// away, the geometry and the window's own steps on entry. SetViewMode walks a row: it is the
// one place that moves the lens from any mode to any other; the renderer adds its own steps.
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

struct TLensWindow::ViewModeRow {
    TViewModes Mode;
    bool Dragged;        // moved and resized with the mouse
    bool ClickThrough;   // clicks go to the windows beneath
    bool AlwaysOnTop;    // above other windows whatever the stay-on-top switch says
    bool ClearsMirrors;
    uint64_t Off;        // the menu entries taken away
    bool KeepOnScreen;   // the lens is kept on its monitor on entry
    bool Windowed;       // the source geometry below is applied on entry
    SourceSteps Geometry;
    void (TLensWindow::*Enter)();    // the window's own step on entry, before the renderer's
    void (TLensWindow::*Entered)();  // and after them
};

const TLensWindow::ViewModeRow* TLensWindow::RowFor(TViewModes mode) {
    using T = TLensWindow;
    static const ViewModeRow Rows[] = {
        {vmCursor, false, true, true, true, Entries({E::Mirror, E::StayOnTop}), false, true, SourceSteps::ToCursorOffset,
         &T::EnterCursorMode, nullptr},
        {vmInside, true, false, false, false, 0, true, true, SourceSteps::ToSpan, nullptr, nullptr},
        {vmOutside, true, false, false, false, 0, true, true, SourceSteps::ToCursorOffset, nullptr, nullptr},
        {vmOutsidepre, true, false, false, false, 0, true, true, SourceSteps::ToHalfSize, nullptr, nullptr},
        {vmFullscreen, false, true, true, true, LensOwn, false, false, SourceSteps::ToSpan, &T::EnterFullscreen,
         nullptr},
        {vmFullscreen2, false, false, false, true, LensOwn | Entries({E::CaptureSpeed}), false, false,
         SourceSteps::ToSpan, nullptr, &T::EnteredSystemFullscreen},
    };
    for (const ViewModeRow& row : Rows)
        if (row.Mode == mode) return &row;
    return nullptr;
}

void TLensWindow::SetViewMode(TViewModes aMode) {
    const TViewModes old = Lens.ViewMode;
    const ViewModeRow* const row = RowFor(aMode);
    Renderer& drawing = renderer();

    RunClock(false);
    Lens.EdgeViewKnown = false;  // a full screen's view starts afresh
    // The layered style is set afresh below, which drops the picture shown.
    drawing.Invalidate();
    for (size_t e = 0; e < Menu.Items().size(); ++e)
        if (ModeDependent & (uint64_t{1} << e)) Menu.Items()[e]->SetEnabled(true);
    FViewModeMarked = false;

    if (Answered(drawing.BeginModeChange(Scene(), old, aMode))) {
        // No magnifier control could be made: the GDI renderer has taken over, and the lens
        // enters its mode afresh, as a layered window of the GDI renderer.
        SetViewMode(Lens.ViewMode);
        return;
    }
    const bool noEffect = !drawing.ColorEffectIn(aMode);
    if (row && noEffect && Lens.ColorEffect != 0) {
        Lens.ColorEffect = 0;
        ApplyColorChoice();
    }

    SetExStyle(Handle(), WS_EX_TRANSPARENT, false);
    SetExStyle(Handle(), WS_EX_LAYERED, false);
    SetExStyle(Handle(), WS_EX_LAYERED, true);
    // A renderer that draws into the window keeps it transparent while the mode changes.
    if (!drawing.PresentsTheWindow()) (void)SetLayeredWindowAttributes(Handle(), 0, 0, LWA_ALPHA);
    (void)SetWindowPos(Handle(), HWND_TOP, Lens.FormLeft, Lens.FormTop, Lens.FormWidth, Lens.FormHeight, 0);
    PaceRefreshClock(Lens.RefreshRatio);

    // A mode out of range changes nothing more; the clock runs again below.
    if (row) {
        Lens.ViewMode = aMode;
        FViewModeMarked = true;
        if (row->ClearsMirrors) {
            Lens.MirrorHorizontal = false;
            Lens.MirrorVertical = false;
        }
        const uint64_t off = row->Off | (noEffect ? Entries({E::Effect}) : 0);
        for (size_t e = 0; e < Menu.Items().size(); ++e)
            if (off & (uint64_t{1} << e)) Menu.Items()[e]->SetEnabled(false);
        FModeEntered = true;
        OnMouseDown = row->Dragged ? Bind(this, &TLensWindow::OnDragStart) : TMouseEvent{};
        OnMouseMove = row->Dragged ? Bind(this, &TLensWindow::OnDragMove) : TMouseMoveEvent{};
        if (row->ClickThrough) SetExStyle(Handle(), WS_EX_TRANSPARENT, true);
        if (row->KeepOnScreen) {
            KeepOnScreen(Lens, LensMonitor());
            (void)SetWindowPos(Handle(), HWND_TOP, Lens.FormLeft, Lens.FormTop, Lens.FormWidth, Lens.FormHeight, 0);
        }
        if (row->Windowed) ApplyViewModeGeometry(Lens, row->Geometry);
        if (row->Enter) (this->*row->Enter)();
        if (Answered(drawing.EnterMode(Scene(), old))) {
            SetViewMode(Lens.ViewMode);  // as above
            return;
        }
        if (row->Entered) (this->*row->Entered)();
    }

    RunClock(true);
    if (Lens.ViewMode == vmFullscreen2) {
        // The lens itself stays fully transparent; at factor 1 nothing needs to follow.
        if (Lens.MagPercent <= 100) RunClock(false);
    } else {
        Tick();
        if (!drawing.PresentsTheWindow())
            (void)SetLayeredWindowAttributes(Handle(), 0, 255, LWA_ALPHA);
        else if (!drawing.Running())
            ShowEmptyLens();
    }

    OfferSmoothing();
    const ViewModeRow* const now = RowFor(Lens.ViewMode);
    if (FStayOnTop || (now && now->AlwaysOnTop)) {
        SetFormStyle(fsStayOnTop);
    } else {
        (void)SetWindowPos(Handle(), HWND_NOTOPMOST, 0, 0, 0, 0, Placement::QuietZOrder);
        SetFormStyle(fsNormal);
    }
    MarkMenu();
}

void TLensWindow::EnterViewMode(TViewModes aMode) {
    SetViewMode(aMode);
    Show();
}

// The window's own steps on entry.

void TLensWindow::EnterCursorMode() { (void)SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, Placement::ZOrder); }

void TLensWindow::EnteredSystemFullscreen() {
    // The system's full-screen magnifier set for the driving point at once, and the clock paced
    // to every refresh.
    FollowInSystemFullscreen();
    KeepPaceWithMonitor();
}

void TLensWindow::EnterFullscreen() {
    // The stored lens rectangle is kept for the way back; the lens covers the monitor under
    // the pointer.
    const PointerReading p = ReadPointer();
    CoverMonitor(Screen->MonitorAt(p.X, p.Y));
}
