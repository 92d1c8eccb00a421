// The finder's window: a layered picture with its own alpha, a frame at every timer tick.
#include "lens/PointerFinder.h"

#include <algorithm>
#include <cmath>

#include "core/FindPointer.h"
#include "forms/Window.h"

namespace {
constexpr const wchar_t* FinderClass = L"TarnwickPointerFinder";
constexpr UINT_PTR FrameTimer = 1;
constexpr UINT FrameMilliseconds = 15;
}  // namespace

PointerFinder::~PointerFinder() = default;

LRESULT CALLBACK PointerFinder::Proc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
    // Null until Start has stored the pointer, so messages sent while the window is being created
    // take the default handling.
    auto* self = reinterpret_cast<PointerFinder*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (msg == WM_TIMER && wParam == FrameTimer && self) {
        if (!self->Frame()) self->Stop();
        return 0;
    }
    if (msg == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
    return DefWindowProcW(window, msg, wParam, lParam);
}

void PointerFinder::Start(int32_t span) {
    if (!FWindow) {
        FWindow.Reset(CreateOverlayWindow(FinderClass, Proc, nullptr, false));
        if (!FWindow) return;
        SetWindowLongPtrW(FWindow.Get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    // FPicture, FSpan and FDistance must change together: Frame indexes both buffers with FSpan
    // alone.
    if (span != FSpan || !FPicture) {
        // Made again only for another width (another density or zoom).
        auto picture = std::make_unique<TBitmap32>(span, span);
        // A failed bitmap leaves the earlier picture and span in place, still matching each other.
        if (!picture->Valid()) return;
        FPicture = std::move(picture);
        FSpan = span;
        // The centre lies between pixels for an even span: with 4 it is 1.5, so columns 1 and 2
        // are both 0.5 away.
        const double centre = span / 2.0 - 0.5;
        FDistance.resize(static_cast<size_t>(span) * static_cast<size_t>(span));
        for (int32_t y = 0; y < span; ++y)
            for (int32_t x = 0; x < span; ++x) {
                const double dx = x - centre, dy = y - centre;
                FDistance[static_cast<size_t>(y * span + x)] = static_cast<float>(std::sqrt(dx * dx + dy * dy));
            }
    }
    // Starting again during a run rewinds the rings, and SetTimer with the same id replaces the
    // running timer. The first frame is drawn before the window shows, so the last picture of an
    // earlier run does not flash up.
    FStarted = GetTickCount();
    (void)Frame();
    ShowWindow(FWindow.Get(), SW_SHOWNOACTIVATE);
    SetTimer(FWindow.Get(), FrameTimer, FrameMilliseconds, nullptr);
}

// The window and its buffers stay for the next Start; only the timer ends.
void PointerFinder::Stop() {
    if (!FWindow) return;
    KillTimer(FWindow.Get(), FrameTimer);
    ShowWindow(FWindow.Get(), SW_HIDE);
}

bool PointerFinder::Frame() {
    const std::vector<FinderRing> rings = FinderRingsAt(GetTickCount() - FStarted, FSpan);
    if (rings.empty()) return false;
    // Read anew for each frame, so the rings travel with the pointer.
    POINT tip{};
    GetCursorPos(&tip);
    // Yellow rings with a dark edge, so that they show on light and dark alike; the alpha is
    // premultiplied, as a layered window takes it.
    uint32_t* px = FPicture->Bits();
    for (int32_t y = 0; y < FSpan; ++y)
        for (int32_t x = 0; x < FSpan; ++x) {
            const double d = FDistance[static_cast<size_t>(y * FSpan + x)];
            double line = 0, edge = 0;
            for (const FinderRing& r : rings) {
                line = std::max(line, RingCover(r, d));
                FinderRing wider = r;
                // The edge scales with the picture: 4 at a span of FindPointerSpan, 8 at twice
                // that.
                wider.Thickness += 4.0 * FSpan / FindPointerSpan;
                edge = std::max(edge, RingCover(wider, d));
            }
            const auto level = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
            // Full line cover gives red 255, green 220 and blue 0; where only the wider ring
            // covers, colour stays 0 and alpha alone darkens the screen.
            px[y * FSpan + x] = level(edge) << 24 | level(line) << 16 | level(line * 220 / 255.0) << 8;
        }
    GdiFlush();
    POINT at{tip.x - FSpan / 2, tip.y - FSpan / 2}, origin{0, 0};
    SIZE size{FSpan, FSpan};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    (void)UpdateLayeredWindow(FWindow.Get(), nullptr, &at, &size, FPicture->DC(), &origin, 0, &blend, ULW_ALPHA);
    // Repeated each frame to come back above other topmost windows, without taking the focus.
    SetWindowPos(FWindow.Get(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return true;
}
