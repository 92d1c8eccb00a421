// A test-only stand-in for the system's magnification.dll, installed into the Wine prefix's
// system32 by scripts/setup. Its "Magnifier" control really shows the desktop area given as
// its source, scaled by its transform (a negative scale mirrors that axis), through its 5x5
// colour matrix, with the cursor drawn in when the control has MS_SHOWMAGNIFIEDCURSOR. The
// full-screen calls show the magnified, transformed screen in a click-through topmost window
// of the stand-in's own.
//
// It promises no more than the system's documentation does: the control paints on WM_PAINT
// only (no setter repaints it), it keeps the mouse over itself like any child window, and
// MagUninitialize leaves a full-screen transform and colour effect as they are. It refuses what
// the documentation calls an error: every call but MagInitialize before the first MagInitialize
// and after the MagUninitialize that matches the last one, a MagUninitialize with none to match
// (the count never goes below zero), a full-screen factor outside 1.0 to 4096.0 and an offset
// outside -262144 to 262144. Two switches in the environment play what a system may do:
//   TW_STANDIN_NO_CONTROL=1  the control's class is never registered: no control can be made
//   TW_STANDIN_NO_MIRROR=1   MagSetWindowTransform refuses negative (mirroring) factors
// The two undocumented smoothing calls of current systems (MagSetLensUseBitmapSmoothing,
// MagSetFullscreenUseBitmapSmoothing) smooth the picture (bilinear) while on; the build
// without them (TW_STANDIN_WITHOUT_SMOOTHING, its own folder) plays an older system.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <vector>

namespace {
struct Transform { float v[3][3]; };
struct Effect { float m[5][5]; };

constexpr DWORD ShowMagnifiedCursor = 0x0001;
constexpr const wchar_t* ControlClass = L"Magnifier";
constexpr const wchar_t* FullscreenClass = L"TwStandinFullscreen";

HINSTANCE Module = nullptr;
bool Initialized = false;
// MagInitialize calls not yet matched by MagUninitialize; tests read it (TwInitializeCount).
LONG InitializeCount = 0;

// Read at every call, so that a test can switch it while the program runs.
bool Switched(const wchar_t* name) {
    wchar_t v[8];
    const DWORD n = GetEnvironmentVariableW(name, v, 8);
    return n > 0 && n < 8 && v[0] == L'1';
}

Effect Identity() {
    Effect e{};
    for (int i = 0; i < 5; ++i) e.m[i][i] = 1.0f;
    return e;
}
bool IsIdentity(const Effect& e) {
    const Effect id = Identity();
    return std::memcmp(&e, &id, sizeof e) == 0;
}

struct Control {
    RECT source{0, 0, 0, 0};  // left, top, signed width, signed height
    Transform transform{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    Effect effect = Identity();
    bool smooth = false;
};

struct Fullscreen {
    float factor = 1.0f;
    int x = 0, y = 0;
    Effect effect = Identity();
    bool smooth = false;
    HWND window = nullptr;
} Full;

// A 32-bpp top-down DIB section with its own DC.
struct Dib {
    HDC dc = nullptr;
    HBITMAP bmp = nullptr;
    HGDIOBJ old = nullptr;
    uint32_t* bits = nullptr;
    int w = 0, h = 0;
    Dib(int width, int height) : w(width), h(height) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = width;
        bi.bmiHeader.biHeight = -height;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        dc = CreateCompatibleDC(nullptr);
        void* p = nullptr;
        bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &p, nullptr, 0);
        bits = static_cast<uint32_t*>(p);
        old = SelectObject(dc, bmp);
    }
    ~Dib() {
        SelectObject(dc, old);
        DeleteObject(bmp);
        DeleteDC(dc);
    }
    Dib(const Dib&) = delete;
    Dib& operator=(const Dib&) = delete;
};

uint8_t ToByte(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

// [R G B A 1] x M for every pixel.
void ApplyEffect(Dib& d, const Effect& e) {
    if (IsIdentity(e)) return;
    GdiFlush();
    for (int i = 0; i < d.w * d.h; ++i) {
        const uint32_t p = d.bits[i];
        const float in[4] = {((p >> 16) & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, (p & 0xFF) / 255.0f, 1.0f};
        float out[3];
        for (int j = 0; j < 3; ++j) {
            float v = e.m[4][j];
            for (int k = 0; k < 4; ++k) v += in[k] * e.m[k][j];
            out[j] = v;
        }
        d.bits[i] = (uint32_t{ToByte(out[0])} << 16) | (uint32_t{ToByte(out[1])} << 8) | ToByte(out[2]);
    }
}

void DrawCursor(HDC dc, int originX, int originY) {
    CURSORINFO ci{};
    ci.cbSize = sizeof ci;
    if (!GetCursorInfo(&ci) || !(ci.flags & CURSOR_SHOWING)) return;
    ICONINFO ii{};
    if (!GetIconInfo(ci.hCursor, &ii)) return;
    DrawIcon(dc, ci.ptScreenPos.x - originX - static_cast<int>(ii.xHotspot),
             ci.ptScreenPos.y - originY - static_cast<int>(ii.yHotspot), ci.hCursor);
    if (ii.hbmMask) DeleteObject(ii.hbmMask);
    if (ii.hbmColor) DeleteObject(ii.hbmColor);
}

// Captures the area [left, left + w) x [top, top + h) of the screen.
void Capture(Dib& d, int left, int top) {
    HDC screen = GetDC(nullptr);
    BitBlt(d.dc, 0, 0, d.w, d.h, screen, left, top, SRCCOPY);
    ReleaseDC(nullptr, screen);
}

// The source's pixel at (x, y) held to its edges, and the bilinear mix at a point between
// pixel centres.
uint32_t At(const Dib& src, int x, int y) { return src.bits[std::clamp(y, 0, src.h - 1) * src.w + std::clamp(x, 0, src.w - 1)]; }
uint32_t Between(const Dib& src, float u, float v) {
    const int x = static_cast<int>(std::floor(u)), y = static_cast<int>(std::floor(v));
    const float fx = u - x, fy = v - y;
    const uint32_t p[4] = {At(src, x, y), At(src, x + 1, y), At(src, x, y + 1), At(src, x + 1, y + 1)};
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        auto c = [&](int i) { return static_cast<float>((p[i] >> shift) & 0xFF); };
        const float top = c(0) + (c(1) - c(0)) * fx, bottom = c(2) + (c(3) - c(2)) * fx;
        out |= static_cast<uint32_t>(std::lround(top + (bottom - top) * fy)) << shift;
    }
    return out;
}

// Bilinear enlargement, as Scale below places it.
void ScaleSmoothly(const Dib& src, float sx, float sy, Dib& dst, const RECT& area) {
    GdiFlush();
    const float ax = std::fabs(sx), ay = std::fabs(sy);
    for (int y = area.top; y < area.bottom; ++y) {
        float v = (y + 0.5f) / ay - 0.5f;
        if (sy < 0) v = src.h - 1 - v;
        for (int x = area.left; x < area.right; ++x) {
            float u = (x + 0.5f) / ax - 0.5f;
            if (sx < 0) u = src.w - 1 - u;
            dst.bits[(y - area.top) * dst.w + (x - area.left)] = Between(src, u, v);
        }
    }
}

// Nearest-neighbour enlargement of the source into the rectangle `area` of the destination,
// whose pixel (0, 0) is the picture's origin. A negative scale mirrors that axis.
void Scale(const Dib& src, float sx, float sy, Dib& dst, const RECT& area) {
    GdiFlush();
    const float ax = std::fabs(sx), ay = std::fabs(sy);
    for (int y = area.top; y < area.bottom; ++y) {
        int syi = static_cast<int>(std::floor((y + 0.0f) / ay));
        if (sy < 0) syi = src.h - 1 - syi;
        for (int x = area.left; x < area.right; ++x) {
            int sxi = static_cast<int>(std::floor((x + 0.0f) / ax));
            if (sx < 0) sxi = src.w - 1 - sxi;
            uint32_t v = 0;
            if (sxi >= 0 && sxi < src.w && syi >= 0 && syi < src.h) v = src.bits[syi * src.w + sxi];
            dst.bits[(y - area.top) * dst.w + (x - area.left)] = v;
        }
    }
}

void PaintControl(HWND hwnd, Control& c, HDC dc, const RECT& paint) {
    const int w = std::abs(static_cast<int>(c.source.right)), h = std::abs(static_cast<int>(c.source.bottom));
    const float sx = c.transform.v[0][0], sy = c.transform.v[1][1];
    if (w == 0 || h == 0 || sx == 0.0f || sy == 0.0f || paint.right <= paint.left || paint.bottom <= paint.top) return;
    // The area is the same whichever edge the origin names; the scale's sign says mirrored.
    const int left = std::min<int>(c.source.left, c.source.left + c.source.right);
    const int top = std::min<int>(c.source.top, c.source.top + c.source.bottom);
    Dib src(w, h);
    Capture(src, left, top);
    if (GetWindowLongPtrW(hwnd, GWL_STYLE) & ShowMagnifiedCursor) DrawCursor(src.dc, left, top);
    ApplyEffect(src, c.effect);
    Dib out(paint.right - paint.left, paint.bottom - paint.top);
    if (c.smooth)
        ScaleSmoothly(src, sx, sy, out, paint);
    else
        Scale(src, sx, sy, out, paint);
    BitBlt(dc, paint.left, paint.top, out.w, out.h, out.dc, 0, 0, SRCCOPY);
}

LRESULT CALLBACK ControlProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* c = reinterpret_cast<Control*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (msg) {
    case WM_NCCREATE:
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new Control));
        break;
    case WM_NCDESTROY:
        delete c;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        break;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        if (c) PaintControl(hwnd, *c, dc, ps.rcPaint);
        EndPaint(hwnd, &ps);
        return 0;
    }
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

Control* ControlOf(HWND hwnd) {
    wchar_t cls[32];
    if (!Initialized) return nullptr;  // before MagInitialize or after the last MagUninitialize
    if (!IsWindow(hwnd) || !GetClassNameW(hwnd, cls, 32) || lstrcmpiW(cls, ControlClass) != 0) return nullptr;
    return reinterpret_cast<Control*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

void ShowFullscreen() {
    const bool normal = Full.factor == 1.0f && Full.x == 0 && Full.y == 0 && IsIdentity(Full.effect);
    if (normal || Full.factor <= 0.0f) {
        if (Full.window) ShowWindow(Full.window, SW_HIDE);
        return;
    }
    // The whole virtual desktop is magnified. The offset counts from the primary monitor's
    // top-left corner, in unmagnified pixels: the desktop point q shows the point
    // offset + q / factor (the documented reading, on every monitor).
    const int L = GetSystemMetrics(SM_XVIRTUALSCREEN), T = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int W = GetSystemMetrics(SM_CXVIRTUALSCREEN), H = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    if (!Full.window) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = Module;
        wc.lpszClassName = FullscreenClass;
        RegisterClassW(&wc);
        Full.window = CreateWindowExW(WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOPMOST | WS_EX_TOOLWINDOW |
                                          WS_EX_NOACTIVATE,
                                      FullscreenClass, L"", WS_POPUP, L, T, W, H, nullptr, nullptr, Module, nullptr);
    }
    // The screen is read without the overlay on it. An X server keeps no picture of what lies
    // under a window: the windows below paint themselves again (other processes, in their own
    // time) once it is hidden. Read sooner, the overlay would magnify itself again.
    if (IsWindowVisible(Full.window)) {
        ShowWindow(Full.window, SW_HIDE);
        Sleep(100);
    }
    const float f = Full.factor;
    const int srcLeft = Full.x + static_cast<int>(std::floor(L / f)), srcTop = Full.y + static_cast<int>(std::floor(T / f));
    const int w = std::max(1, static_cast<int>(std::ceil(W / f)) + 1), h = std::max(1, static_cast<int>(std::ceil(H / f)) + 1);
    Dib src(w, h);
    Capture(src, srcLeft, srcTop);
    ApplyEffect(src, Full.effect);
    Dib out(W, H);
    GdiFlush();
    for (int y = 0; y < H; ++y) {
        const int sy = Full.y + static_cast<int>(std::floor((T + y) / f)) - srcTop;
        const float sv = Full.y + (T + y + 0.5f) / f - 0.5f - srcTop;
        for (int x = 0; x < W; ++x) {
            const int sx = Full.x + static_cast<int>(std::floor((L + x) / f)) - srcLeft;
            uint32_t v = 0;
            if (Full.smooth)
                v = Between(src, Full.x + (L + x + 0.5f) / f - 0.5f - srcLeft, sv);
            else if (sx >= 0 && sx < w && sy >= 0 && sy < h)
                v = src.bits[sy * w + sx];
            // Wine reads the alpha byte even for an opaque layered window.
            out.bits[y * W + x] = v | 0xFF000000u;
        }
    }
    POINT pos{L, T}, origin{0, 0};
    SIZE size{W, H};
    UpdateLayeredWindow(Full.window, nullptr, &pos, &size, out.dc, &origin, 0, nullptr, ULW_OPAQUE);
    // The system enlarges what every window shows, topmost ones too: the picture goes above
    // any window made topmost since.
    SetWindowPos(Full.window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}
}  // namespace

extern "C" {
BOOL WINAPI MagInitialize() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    if (!Switched(L"TW_STANDIN_NO_CONTROL") && !GetClassInfoExW(Module, ControlClass, &wc)) {
        wc.style = CS_GLOBALCLASS;
        wc.lpfnWndProc = ControlProc;
        wc.hInstance = Module;
        wc.lpszClassName = ControlClass;
        if (!RegisterClassExW(&wc)) return FALSE;
    }
    Initialized = true;
    ++InitializeCount;
    return TRUE;
}

BOOL WINAPI MagUninitialize() {
    if (InitializeCount == 0) return FALSE;  // nothing to match
    // The last one ends the API; the full-screen transform and colour effect stay as they were
    // set.
    if (--InitializeCount == 0) {
        UnregisterClassW(ControlClass, Module);
        Initialized = false;
    }
    return TRUE;
}

// Not entry points of the system's DLL: how many initialisations are open now, and the
// full-screen transform as the screen shows it (asked also after the API has ended, which the
// system's own getter refuses).
LONG WINAPI TwInitializeCount() { return InitializeCount; }
BOOL WINAPI TwFullscreenTransform(float* factor, int* x, int* y) {
    if (!factor || !x || !y) return FALSE;
    *factor = Full.factor;
    *x = Full.x;
    *y = Full.y;
    return TRUE;
}

BOOL WINAPI MagSetWindowSource(HWND hwnd, RECT rect) {
    Control* c = ControlOf(hwnd);
    if (!c) return FALSE;
    c->source = rect;
    // How many sources the control was given, for the tests that count the program's ticks
    // from outside (a window property can be read from another process).
    const auto given = reinterpret_cast<UINT_PTR>(GetPropW(hwnd, L"TwSourceCount"));
    SetPropW(hwnd, L"TwSourceCount", reinterpret_cast<HANDLE>(given + 1));
    return TRUE;
}

BOOL WINAPI MagGetWindowSource(HWND hwnd, RECT* rect) {
    Control* c = ControlOf(hwnd);
    if (!c || !rect) return FALSE;
    *rect = c->source;
    return TRUE;
}

BOOL WINAPI MagSetWindowTransform(HWND hwnd, Transform* t) {
    Control* c = ControlOf(hwnd);
    if (!c || !t) return FALSE;
    if (Switched(L"TW_STANDIN_NO_MIRROR") && (t->v[0][0] < 0.0f || t->v[1][1] < 0.0f)) return FALSE;
    c->transform = *t;
    return TRUE;
}

BOOL WINAPI MagGetWindowTransform(HWND hwnd, Transform* t) {
    Control* c = ControlOf(hwnd);
    if (!c || !t) return FALSE;
    *t = c->transform;
    return TRUE;
}

BOOL WINAPI MagSetColorEffect(HWND hwnd, Effect* e) {
    Control* c = ControlOf(hwnd);
    if (!c) return FALSE;
    c->effect = e ? *e : Identity();
    return TRUE;
}

BOOL WINAPI MagGetColorEffect(HWND hwnd, Effect* e) {
    Control* c = ControlOf(hwnd);
    if (!c || !e) return FALSE;
    *e = c->effect;
    return TRUE;
}

BOOL WINAPI MagSetFullscreenTransform(float factor, int x, int y) {
    constexpr int Reach = 262144;
    if (!Initialized || !(factor >= 1.0f && factor <= 4096.0f) || x < -Reach || x > Reach || y < -Reach || y > Reach)
        return FALSE;
    Full.factor = factor;
    Full.x = x;
    Full.y = y;
    ShowFullscreen();
    return TRUE;
}

BOOL WINAPI MagGetFullscreenTransform(float* factor, int* x, int* y) {
    if (!Initialized || !factor || !x || !y) return FALSE;
    *factor = Full.factor;
    *x = Full.x;
    *y = Full.y;
    return TRUE;
}

BOOL WINAPI MagSetFullscreenColorEffect(Effect* e) {
    if (!Initialized || !e) return FALSE;
    Full.effect = *e;
    ShowFullscreen();
    return TRUE;
}

BOOL WINAPI MagGetFullscreenColorEffect(Effect* e) {
    if (!Initialized || !e) return FALSE;
    *e = Full.effect;
    return TRUE;
}

#ifndef TW_STANDIN_WITHOUT_SMOOTHING
BOOL WINAPI MagSetLensUseBitmapSmoothing(HWND hwnd, BOOL on) {
    Control* c = ControlOf(hwnd);
    if (!c) return FALSE;
    c->smooth = on != FALSE;
    return TRUE;
}

BOOL WINAPI MagSetFullscreenUseBitmapSmoothing(BOOL on) {
    if (!Initialized) return FALSE;
    Full.smooth = on != FALSE;
    ShowFullscreen();
    return TRUE;
}

// Not entry points of the system's DLL: whether the control and the full screen smooth now.
BOOL WINAPI TwLensSmoothing(HWND hwnd) {
    Control* c = ControlOf(hwnd);
    return c && c->smooth;
}
BOOL WINAPI TwFullscreenSmoothing() { return Full.smooth; }
#endif
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        Module = instance;
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}
