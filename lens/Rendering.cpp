// The lens and its renderer: which renderer draws, what a renderer's answers make the window
// do, the zoom, mirrors and colour handed over, and the monitors the lens is on. The renderer
// object does its part; the order of the steps and the lens window's own placement stay here.
#include "core/ColorMatrix.h"
#include "core/MagGeometry.h"
#include "core/Text.h"
#include "core/TextTables.h"
#include "core/Texts.h"
#include "core/Zoom.h"
#include "forms/Screen.h"
#include "lens/LensWindow.h"
#include "lens/WindowPlacement.h"

Renderer& TLensWindow::renderer() { return *FRenderer; }

void TLensWindow::ClearWindow() {
    RECT client;
    GetClientRect(Handle(), &client);
    Canvas().FillRect(client);
}

void TLensWindow::SizeWindow() {
    (void)SetWindowPos(Handle(), HWND_TOP, 0, 0, Lens.FormWidth, Lens.FormHeight, Placement::DragSize);
}

void TLensWindow::DecideRenderer() {
    // The magnifier control where composition is on and the magnification API bound, unless
    // the system made no control since composition last changed.
    FMagnifierRuns = FCompositionEnabled && MagnifierBound() && !FControlRefused;
}

void TLensWindow::UseDecidedRenderer() {
    // The object of the renderer that draws; another kind replaces it (its destructor frees
    // what it still holds).
    const RendererKind kind = FMagnifierRuns ? RendererKind::Magnifier : RendererKind::Gdi;
    if (FRenderer && kind == FRendererKind) return;
    FRenderer = MakeRendererEntry(kind);
    FRendererKind = kind;
}

void TLensWindow::ControlRefused() {
    // The GDI renderer takes over for real, as when composition goes off, in the absolute
    // outside mode.
    FControlRefused = true;
    DecideRenderer();
    UseDecidedRenderer();
    renderer().Prepare();
    Lens.ViewMode = vmOutsidepre;
    OfferRendererModes();
}

LensScene TLensWindow::Scene() { return {Handle(), Canvas().Handle(), Lens, FullscreenMonitor, Visible()}; }

bool TLensWindow::Answered(const StepAnswer& answer) {
    if (answer.MirrorsRefused) ClearMirrors();
    if (!answer.ControlRefused) return false;
    ControlRefused();
    return true;
}

void TLensWindow::ClearMirrors() {
    // The system refused the mirrors: they are off (and so are their marks).
    Lens.MirrorVertical = Lens.MirrorHorizontal = false;
}

void TLensWindow::SystemFullscreenRefused() {
    if (Mode().Shows != ViewArea::Desktop) return;  // left since
    // The lens fills the screen itself instead of showing nothing; said once a run.
    SetViewMode(vmFullscreen);
    if (FFullscreenRefusalSaid) return;
    FFullscreenRefusalSaid = true;
    TrayIcon.ShowBalloon(Wide(CaptionText()), Wide(Say(TextId::SystemFullscreenRefused)));
}

void TLensWindow::ShowEmptyLens() {
    // A full-screen lens stays see-through: a black monitor would hide the user's work.
    if (Mode().Shows == ViewArea::Monitor) return;
    (void)SetLayeredWindowAttributes(Handle(), 0, 255, LWA_ALPHA);
    ClearWindow();
    renderer().DrawRing(Canvas().Handle(), RingOf(Lens));
}

void TLensWindow::ApplyZoomAndMirrors() {
    if (!renderer().ApplyTransform(Lens)) ClearMirrors();
    if (Mode().Shows == ViewArea::Desktop) {
        FollowInSystemFullscreen();
        RunClock(false);
        if (Lens.MagPercent > 100 && Visible()) RunClock(true);
    }
}

void TLensWindow::SetZoomPercent(int32_t percent) {
    const int32_t old = Lens.MagPercent;
    // Tracking at the edges, the view keeps its centre through a new zoom.
    const int32_t centreX = Lens.SrcLeft + Lens.SrcWidth / 2, centreY = Lens.SrcTop + Lens.SrcHeight / 2;
    SetZoom(Lens, percent);
    if (Mode().Shows != ViewArea::Lens) KeepEdgeViewCentre(Lens, old, ViewedArea());
    ApplyZoomAndMirrors();
    ApplyZoomGeometry(Lens);
    if (Lens.TrackEdges && Mode().SourceKeepsCentre) {
        Lens.SrcLeft = centreX - Lens.SrcWidth / 2;
        Lens.SrcTop = centreY - Lens.SrcHeight / 2;
    }
    MarkMenu();
}

void TLensWindow::ZoomBy(int32_t step) {
    const int32_t percent = ZoomStep(Lens.MagPercent, step, Lens.FineSteps);
    if (percent != Lens.MagPercent) SetZoomPercent(percent);
}

void TLensWindow::ApplyColor() { renderer().ApplyColor(Lens); }

void TLensWindow::ApplyColorChoice() {
    // A renderer may offer no effect where the lens follows the cursor or covers the screen.
    if (!renderer().ColorEffectIn(Lens.ViewMode) && Lens.ColorEffect != 0) Lens.ColorEffect = 0;
    ApplyColor();
}

void TLensWindow::EndResizeOutside(POINT p) {
    // Over the picture the point may name the control or the lens: both are the lens's.
    if (!Lens.Resizing || DragButtonHeld()) return;
    const HWND under = WindowFromPoint(p);
    if (under && GetAncestor(under, GA_ROOT) == Handle()) return;
    if (!renderer().PresentsTheWindow()) DrawRing();
    Lens.DragChanged = false;
    Lens.Resizing = false;
    SetCursor(crHandPoint);
}

// Monitors.

MonitorRect TLensWindow::MonitorUnder(int32_t clientX, int32_t clientY) const {
    return Screen->MonitorAt(int64_t{Lens.FormLeft} + clientX, int64_t{Lens.FormTop} + clientY);
}

MonitorRect TLensWindow::LensMonitor() const {
    return Screen->MonitorAt(int64_t{Lens.FormLeft} + Lens.FormWidth / 2, int64_t{Lens.FormTop} + Lens.FormHeight / 2);
}

MonitorRect TLensWindow::ViewedArea() const {
    return Mode().Shows == ViewArea::Desktop ? Screen->Desktop() : Mode().Shows == ViewArea::Monitor ? CoveredArea() : LensMonitor();
}

MonitorRect TLensWindow::CoveredArea() const {
    RECT r{};
    GetWindowRect(Handle(), &r);
    return {r.left, r.top, r.right, r.bottom};
}

void TLensWindow::CoverMonitor(const MonitorRect& m) {
    FullscreenMonitor = m;
    Lens.EdgeViewKnown = false;  // another monitor: the view starts afresh
    (void)SetWindowPos(Handle(), HWND_TOPMOST, m.Left, m.Top, m.Width(), m.Height(), Placement::Cover);
    renderer().Invalidate();
    KeepPaceWithMonitor();
}

void TLensWindow::CoverMonitorUnder(POINT p) {
    const MonitorRect m = Screen->MonitorAt(p.x, p.y);
    if (m == FullscreenMonitor) return;
    CoverMonitor(m);
    renderer().FitPicture(m.Width(), m.Height());
}
