// The view modes, as a table like the menu's: per mode, the tick of each renderer, the mouse,
// the menu items it takes away, the geometry and the steps on entry and exit. SetViewMode
// walks a row: it is the one place that moves the lens from any mode to any other.
#include "forms/Screen.h"
#include "lens/LensWindow.h"

namespace {
constexpr UINT QuietZOrder = SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOCOPYBITS;

void SetExStyle(HWND h, LONG_PTR bits, bool on) {
    const LONG_PTR ex = GetWindowLongPtrW(h, GWL_EXSTYLE);
    SetWindowLongPtrW(h, GWL_EXSTYLE, on ? (ex | bits) : (ex & ~bits));
}

using E = MenuEntry;
constexpr uint32_t Entries(std::initializer_list<MenuEntry> entries) {
    uint32_t bits = 0;
    for (MenuEntry e : entries) bits |= 1u << static_cast<unsigned>(e);
    return bits;
}
// What a view mode may take away: every mode starts from all of them offered.
constexpr uint32_t ModeDependent = Entries({E::Mirror, E::Filter, E::Effect, E::Pointer, E::CaptureSpeed,
                                            E::BorderWidth, E::BorderStyle, E::FixedSize, E::StayOnTop});
// The full screens take away all of the lens's own.
constexpr uint32_t LensOwn =
    Entries({E::Mirror, E::Pointer, E::BorderWidth, E::BorderStyle, E::FixedSize, E::StayOnTop});
}  // namespace

struct TLensWindow::ViewModeRow {
    TViewModes Mode;
    TickStep MagnifierTick, GdiTick;  // the tick with each renderer
    bool Dragged;        // moved and resized with the mouse
    bool ClickThrough;   // clicks go to the windows beneath
    bool AlwaysOnTop;    // above other windows whatever the stay-on-top switch says
    bool ClearsMirrors;
    bool GdiNoEffect;    // the GDI renderer offers no colour effect here
    uint32_t Off;        // the menu entries taken away
    bool KeepOnScreen;   // the lens is kept on its monitor on entry
    bool Windowed;       // the source geometry below is applied on entry
    SourceSteps Geometry;
    void (TLensWindow::*Enter)(TViewModes from);  // the mode's own steps on entry
    void (TLensWindow::*Leave)(TViewModes to);    // and on the way out
};

const TLensWindow::ViewModeRow* TLensWindow::RowFor(TViewModes mode) {
    using T = TLensWindow;
    static const ViewModeRow Rows[] = {
        {vmCursor, &T::MagnifierWindowedTick, &T::GdiWindowedTick, false, true, true, true, true,
         Entries({E::Mirror, E::StayOnTop}), false, true, SourceSteps::ToCursorOffset, &T::EnterCursorMode, nullptr},
        {vmInside, &T::MagnifierWindowedTick, &T::GdiWindowedTick, true, false, false, false, false, 0, true, true,
         SourceSteps::ToSpan, &T::StartWindowedMagnifier, nullptr},
        {vmOutside, &T::MagnifierWindowedTick, &T::GdiWindowedTick, true, false, false, false, false, 0, true, true,
         SourceSteps::ToCursorOffset, &T::StartWindowedMagnifier, nullptr},
        // A mode that only one renderer offers runs its tick whichever runs.
        {vmOutsidepre, &T::GdiWindowedTick, &T::GdiWindowedTick, true, false, false, false, false, 0, true, true,
         SourceSteps::ToHalfSize, nullptr, nullptr},
        {vmFullscreen, &T::MagnifierFullscreenTick, &T::GdiFullscreenTick, false, true, true, true, true, LensOwn,
         false, false, SourceSteps::ToSpan, &T::EnterFullscreen, &T::LeaveFullscreen},
        {vmFullscreen2, &T::SystemFullscreenTick, &T::SystemFullscreenTick, false, false, false, true, false,
         LensOwn | Entries({E::CaptureSpeed}), false, false, SourceSteps::ToSpan, &T::EnterSystemFullscreen,
         &T::LeaveSystemFullscreen},
    };
    for (const ViewModeRow& row : Rows)
        if (row.Mode == mode) return &row;
    return nullptr;
}

void TLensWindow::SetViewMode(TViewModes aMode) {
    const TViewModes old = Lens.ViewMode;
    const ViewModeRow* const row = RowFor(aMode);
    const ViewModeRow* const from = RowFor(old);

    RunClock(false);
    // The layered style is set afresh below, which drops the picture shown.
    Gdi.Invalidate();
    for (size_t e = 0; e < FItems.size(); ++e)
        if (ModeDependent & (1u << e)) FItems[e]->SetEnabled(true);
    Mark(MenuGroup::ViewMode, -1);

    const bool magnifier = MagnifierRuns();
    if (magnifier) {
        if (!Visible()) MagApi.Initialize();
        (void)SetLayeredWindowAttributes(Handle(), 0, 0, LWA_ALPHA);  // transparent while it changes
        if (from && from->Leave && aMode != old) (this->*from->Leave)(aMode);
    } else {
        if (!Gdi.Running()) StartGdiRenderer();
        if (row && row->GdiNoEffect && Lens.ColorEffect != 0) {
            Lens.ColorEffect = 0;
            ApplyColourChoice();
        }
    }

    SetExStyle(Handle(), WS_EX_TRANSPARENT, false);
    SetExStyle(Handle(), WS_EX_LAYERED, false);
    SetExStyle(Handle(), WS_EX_LAYERED, true);
    if (magnifier) (void)SetLayeredWindowAttributes(Handle(), 0, 0, LWA_ALPHA);
    (void)SetWindowPos(Handle(), HWND_TOP, Lens.FormLeft, Lens.FormTop, Lens.FormWidth, Lens.FormHeight, 0);
    PaceRefreshClock(Lens.RefreshRatio);

    // A mode out of range changes nothing more; the clock runs again below.
    if (row) {
        Lens.ViewMode = aMode;
        Mark(MenuGroup::ViewMode, aMode);
        if (row->ClearsMirrors) {
            Item(E::VerticalMirror)->SetChecked(false);
            Item(E::HorizontalMirror)->SetChecked(false);
            Lens.MirrorHorizontal = false;
            Lens.MirrorVertical = false;
        }
        const uint32_t off = row->Off | (!magnifier && row->GdiNoEffect ? Entries({E::Effect}) : 0);
        for (size_t e = 0; e < FItems.size(); ++e)
            if (off & (1u << e)) FItems[e]->SetEnabled(false);
        FTick = magnifier ? row->MagnifierTick : row->GdiTick;
        // A drag moves the picture as the renderer whose tick runs wants it.
        const bool gdiTick = FTick == &TLensWindow::GdiWindowedTick || FTick == &TLensWindow::GdiFullscreenTick;
        OnMouseDown = row->Dragged ? Bind(this, &TLensWindow::OnDragStart) : TMouseEvent{};
        OnMouseMove = !row->Dragged ? TMouseMoveEvent{}
                      : gdiTick     ? Bind(this, &TLensWindow::OnDragMoveGdi)
                                    : Bind(this, &TLensWindow::OnDragMove);
        if (row->ClickThrough) SetExStyle(Handle(), WS_EX_TRANSPARENT, true);
        if (row->KeepOnScreen) {
            KeepOnScreen(Lens, LensMonitor());
            (void)SetWindowPos(Handle(), HWND_TOP, Lens.FormLeft, Lens.FormTop, Lens.FormWidth, Lens.FormHeight, 0);
        }
        if (row->Windowed) ApplyViewModeGeometry(Lens, row->Geometry);
        if (row->Enter) (this->*row->Enter)(old);
    }

    if (magnifier && !MagnifierRuns()) {
        // No magnifier control could be made: the GDI renderer has taken over, and the lens
        // enters its mode afresh, as a layered window of the GDI renderer.
        SetViewMode(Lens.ViewMode);
        return;
    }

    RunClock(true);
    if (Lens.ViewMode == vmFullscreen2) {
        // The lens itself stays fully transparent; at factor 1 nothing needs to follow.
        if (Lens.MagFactor == 1) RunClock(false);
    } else {
        Tick();
        if (MagnifierRuns())
            (void)SetLayeredWindowAttributes(Handle(), 0, 255, LWA_ALPHA);
        else if (!Gdi.Running())
            ShowEmptyLens();
    }

    const ViewModeRow* const now = RowFor(Lens.ViewMode);
    if (Item(E::StayOnTop)->Checked() || (now && now->AlwaysOnTop)) {
        SetFormStyle(fsStayOnTop);
    } else {
        (void)SetWindowPos(Handle(), HWND_NOTOPMOST, 0, 0, 0, 0, QuietZOrder | SWP_NOSENDCHANGING | SWP_DEFERERASE);
        SetFormStyle(fsNormal);
    }
}

void TLensWindow::EnterViewMode(TViewModes aMode) {
    SetViewMode(aMode);
    Show();
}

// The modes' own steps.

void TLensWindow::StartWindowedMagnifier(TViewModes) {
    if (!MagnifierRuns() || !StartControlOrGdi()) return;
    ApplyColour();
    ApplyZoomAndMirrors(Lens.ZoomLevel);
    DrawRing();
}

void TLensWindow::EnterCursorMode(TViewModes from) {
    (void)SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, QuietZOrder);
    StartWindowedMagnifier(from);
}

void TLensWindow::EnterFullscreen(TViewModes) {
    // The stored lens rectangle is kept for the way back; the lens covers the monitor under
    // the pointer.
    const PointerReading p = ReadPointer();
    CoverMonitor(Screen->MonitorAt(p.X, p.Y));
    if (!MagnifierRuns()) return;
    if (Lens.CaptureCursor) {
        // The real cursor stays visible above the lens; the control draws none.
        FinishMagnifierControl();
        Lens.CaptureCursor = false;
        const bool made = StartControlOrGdi();
        Lens.CaptureCursor = true;
        if (!made) return;
    } else if (!StartControlOrGdi()) {
        return;
    }
    SetPictureRegion(FullscreenMonitor.Width(), FullscreenMonitor.Height(), false);
    Magnifier.PlaceControl(0, 0);
    ApplyColour();
    ApplyZoomAndMirrors(Lens.ZoomLevel);
}

void TLensWindow::LeaveFullscreen(TViewModes to) {
    if (to == vmFullscreen2) return;
    if (Lens.CaptureCursor) {
        // Made again so that the control draws the magnified cursor again.
        FinishMagnifierControl();
        if (!StartControlOrGdi()) return;
    }
    SetPictureRegion(Lens.ViewWidth, Lens.ViewHeight, false);
    Magnifier.PlaceControl(Lens.BorderWide, Lens.BorderWide);
}

void TLensWindow::EnterSystemFullscreen(TViewModes from) {
    if (from == vmFullscreen2)
        Magnifier.ResetSystemFullscreen();
    else
        FinishMagnifierControl();
    MagApi.Uninitialize();
    MagApi.Initialize();
    FollowInSystemFullscreen();
    ApplyColour();
    PaceRefreshClock(1);
}

void TLensWindow::LeaveSystemFullscreen(TViewModes) {
    Magnifier.ResetSystemFullscreen();
    MagApi.Uninitialize();
    MagApi.Initialize();
}
