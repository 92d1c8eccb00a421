// Full-screen magnification: the lens covering the screen, and the system's own full-screen
// magnifier. In both the point under the cursor stays under the cursor.
#include "forms/Screen.h"
#include "lens/MainUnit.h"
#include "magapi/MagGeometry.h"

void TMainForm::Magnify_Fullscreen() {
    Lens.MagnifyBusy = true;
    POINT p{};
    GetCursorPos(&p);
    const SourceRect src = FullscreenSource(p.x, p.y, Lens.MagFactor, Width(), Height());
    MagApi.SetWindowSource(MagWindow, RECT{src.Left, src.Top, src.Width, src.Height});
    if (MagWindow) (void)InvalidateRect(MagWindow, nullptr, TRUE);
    // Back on top of the topmost windows on every tick.
    (void)SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOCOPYBITS |
                           SWP_NOSENDCHANGING | SWP_DEFERERASE);
    LastCursorPos = p;
    Lens.MagnifyBusy = false;
}

namespace {
void SetFullscreenAt(POINT p, int32_t factor) {
    const FullscreenOffset o = Fullscreen2Offset(p.x, p.y, factor, Screen->Width(), Screen->Height());
    MagApi.SetFullscreenTransform(static_cast<float>(factor), o.X, o.Y);
}
}  // namespace

void TMainForm::ResetFullscreenMagnifier() {
    MagColorEffect identity{};
    for (int i = 0; i < 5; ++i) identity.transform[i][i] = 1.0f;
    MagApi.SetFullscreenColorEffect(&identity);
    MagApi.SetFullscreenTransform(1.0f, 0, 0);
    FullscreenMagnified = false;
}

void TMainForm::Magnify_Fullscreen2() {
    Lens.MagnifyBusy = true;
    POINT p{};
    GetCursorPos(&p);
    // A resting cursor costs no call.
    if (Lens.MagFactor > 1 && (p.x != LastCursorPos.x || p.y != LastCursorPos.y)) {
        SetFullscreenAt(p, Lens.MagFactor);
        FullscreenMagnified = true;
    }
    LastCursorPos = p;
    Lens.MagnifyBusy = false;
}

void TMainForm::Magnify_Fullscreen2_Forced() {
    Lens.MagnifyBusy = true;
    POINT p{};
    GetCursorPos(&p);
    SetFullscreenAt(p, Lens.MagFactor);
    FullscreenMagnified = true;
    LastCursorPos = p;
    Lens.MagnifyBusy = false;
}

void TMainForm::OnFullscreenTick(TObject*) {
    if (!Lens.MagnifyBusy) Magnify_Fullscreen();
}

void TMainForm::OnSystemFullscreenTick(TObject*) {
    if (!Lens.MagnifyBusy) Magnify_Fullscreen2();
}
