// The docked bar and the shell: an application desktop toolbar as the shell's documentation
// asks of one (registered, its place queried and set, activation and moves reported, removed).
#include "forms/AppMessages.h"
#include "forms/Screen.h"
#include "forms/SystemEntries.h"
#include "lens/LensWindow.h"
#include "lens/WindowPlacement.h"

namespace {
UINT ShellEdge(DockEdge e) {
    switch (e) {
    case DockEdge::Top: return ABE_TOP;
    case DockEdge::Bottom: return ABE_BOTTOM;
    case DockEdge::Left: return ABE_LEFT;
    case DockEdge::Right: return ABE_RIGHT;
    }
    return ABE_TOP;
}
RECT RectOf(const MonitorRect& m) { return {m.Left, m.Top, m.Right, m.Bottom}; }
MonitorRect MonitorRectOf(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
// The inner edge's band, in pixels from the edge: wide enough to find with the mouse.
constexpr int32_t EdgeBand = 8;
}  // namespace

LensDock::LensDock(LensParts& parts) : P(parts), Window(parts.Window), Lens(parts.Lens) {}

UINT_PTR LensDock::Tell(DWORD message, RECT& rc) const {
    if (!System().AppBarMessage) return 0;
    APPBARDATA abd{};
    abd.cbSize = sizeof abd;
    abd.hWnd = Window.Handle();
    abd.uCallbackMessage = WM_APPBARNOTICE;
    abd.uEdge = ShellEdge(Edge());
    abd.rc = rc;
    const UINT_PTR answer = System().AppBarMessage(message, &abd);
    rc = abd.rc;
    return answer;
}

void LensDock::Enter(bool atStart) {
    if (!FUndocked) {
        FUndocked = Lens.Rect();
        FMonitor = atStart ? Screen->Primary() : P.Picture.LensMonitor();
    }
    if (!FRegistered) {
        RECT none{};
        FRegistered = Tell(ABM_NEW, none) != 0;
    }
    Place();
}

void LensDock::Leave() {
    Unregister();
    if (!FUndocked) return;
    Lens.SetRect(*FUndocked);
    FUndocked.reset();
    ApplyFullGeometry(Lens);
    P.Picture.renderer().FitPicture(Lens.ViewWidth, Lens.ViewHeight);
}

void LensDock::Unregister() {
    if (!FRegistered) return;
    RECT none{};
    (void)Tell(ABM_REMOVE, none);
    FRegistered = false;
}

void LensDock::Place() {
    // The monitor it lay on, or where that went the nearest one.
    FMonitor = Screen->MonitorAt(int64_t{FMonitor.Left} + FMonitor.Width() / 2, int64_t{FMonitor.Top} + FMonitor.Height() / 2);
    const DockEdge edge = Edge();
    const int32_t thickness = DockThicknessOn(Lens.DockSize, edge, FMonitor);
    Lens.DockSize = thickness;
    MonitorRect bar = DockedBar(FMonitor, edge, thickness);
    if (FRegistered) {
        // The shell moves the rectangle off other bars; the bar keeps its thickness from the
        // outer edge the shell answered, and takes the place the shell sets.
        RECT rc = RectOf(bar);
        (void)Tell(ABM_QUERYPOS, rc);
        rc = RectOf(DockedBar(MonitorRectOf(rc), edge, thickness));
        (void)Tell(ABM_SETPOS, rc);
        const MonitorRect answered = MonitorRectOf(rc);
        if (answered.Width() > 2 * Lens.BorderWide && answered.Height() > 2 * Lens.BorderWide) bar = answered;
    }
    Lens.SetRect({bar.Left, bar.Top, bar.Width(), bar.Height()});
    ApplyFullGeometry(Lens);
    // The picture as large as the bar's view (a control made for the lens before keeps its own).
    P.Picture.renderer().FitPicture(Lens.ViewWidth, Lens.ViewHeight);
    (void)SetWindowPos(Window.Handle(), nullptr, bar.Left, bar.Top, bar.Width(), bar.Height(), Placement::Rectangle);
}

void LensDock::SetThickness(int32_t thickness) {
    Lens.DockSize = DockThicknessWithin(thickness, Edge(), FMonitor);
    Place();
}

bool LensDock::OnInnerEdge(int32_t x, int32_t y) const {
    switch (Edge()) {
    case DockEdge::Top: return y >= Lens.FormHeight - EdgeBand;
    case DockEdge::Bottom: return y < EdgeBand;
    case DockEdge::Left: return x >= Lens.FormWidth - EdgeBand;
    case DockEdge::Right: return x < EdgeBand;
    }
    return false;
}

void LensDock::Notice(WPARAM notice, LPARAM lParam) {
    if (!FRegistered) return;
    switch (notice) {
    case ABN_POSCHANGED:
        // Another bar, the taskbar or the screen changed: the bar asks for its place again.
        P.Modes.SetViewMode(vmDocked);
        break;
    case ABN_FULLSCREENAPP:
        // A full-screen program covers the bar until it ends; then the bar is on top again.
        if (lParam) {
            (void)SetWindowPos(Window.Handle(), HWND_NOTOPMOST, 0, 0, 0, 0, Placement::ZOrder);
            (void)SetWindowPos(Window.Handle(), HWND_BOTTOM, 0, 0, 0, 0, Placement::ZOrder);
        } else {
            (void)SetWindowPos(Window.Handle(), HWND_TOPMOST, 0, 0, 0, 0, Placement::ZOrder);
        }
        break;
    default: break;
    }
}

void LensDock::Activated() {
    if (!FRegistered) return;
    RECT none{};
    (void)Tell(ABM_ACTIVATE, none);
}

void LensDock::WindowMoved() {
    if (!FRegistered) return;
    RECT none{};
    (void)Tell(ABM_WINDOWPOSCHANGED, none);
}
