// picture_cost.exe: what one picture of each GDI renderer path costs against the floor of a bare
// capture, stretch and present of the same sizes; what the process spends at rest and in
// motion; and the tick rates the refresh clock reaches. Prints figures; asserts nothing.
// Run by bench/picture_cost:  picture_cost.exe [pictures per row, at least 200] [rows] | --clock | --rest
// rows: only the rows whose "mode path size" contains that text.
#include <windows.h>

#include <timeapi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/DisplayState.h"
#include "forms/Handles.h"
#include "forms/Timer.h"
#include "gdi/GdiRenderer.h"
#include "lens/LensWindow.h"
#include "lens/LensWindowProbe.h"

namespace {
// Wraps whatever LensWindow points to at the moment of the call, so CreateForm must have run
// first.
LensWindowProbe Probe() { return LensWindowProbe(*LensWindow); }
// The GDI renderer's pictures captured and presented so far (none where the magnifier draws).
uint64_t GdiCaptured() {
    // The cast gives null for another kind of renderer. The count is a running total; RestSection
    // subtracts an earlier reading from a later one.
    const auto* gdi = dynamic_cast<const GdiRenderer*>(&Probe().DrawingRenderer());
    return gdi ? gdi->Captured() : 0;
}
// Commands as the menu runs them, to a given state.
void DrawPointer(bool on) {
    // The command carries no wanted state, so it is sent just when the present state differs; sent
    // without the test, it could turn off what the caller wants on.
    if (Probe().Lens().CaptureCursor != on) LensWindow->RunCommand(Command::Pointer);
}
void ChooseSmooth(bool on) {
    if (Probe().Lens().Smooth != on) LensWindow->RunCommand(Command::Smooth);
}
// Effect and filter are passed as values, the negative as a bare command. It is compared last,
// against the state the first two commands leave behind.
void ChooseColors(int32_t effect, int32_t filter, bool negative) {
    LensWindow->RunCommand(Command::Effect, effect);
    LensWindow->RunCommand(Command::Filter, filter);
    if (Probe().Lens().ColorNegative != negative) LensWindow->RunCommand(Command::Negative);
}
uint64_t GdiPresented() {
    const auto* gdi = dynamic_cast<const GdiRenderer*>(&Probe().DrawingRenderer());
    return gdi ? gdi->Presented() : 0;
}
double Now() {
    static LARGE_INTEGER f = [] { LARGE_INTEGER q; QueryPerformanceFrequency(&q); return q; }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * 1e6 / static_cast<double>(f.QuadPart);
}

// The flush belongs to the measured span: without it, batched GDI calls of one picture could be
// paid by the next, which here is its floor partner.
double Timed(const std::function<void()>& picture) {
    const double a = Now();
    picture();
    GdiFlush();
    return Now() - a;
}

// Interpolates between the two nearest sorted values. For 10, 20, 30, 40 and q = 0.9 the position
// is 2.7, so the result is 30 * 0.3 + 40 * 0.7 = 37. The vector is taken by value because sorting
// the caller's would break the pairing of a row's three lists.
double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const double at = q * static_cast<double>(v.size() - 1);
    const size_t i = static_cast<size_t>(at);
    const double frac = at - static_cast<double>(i);
    return i + 1 < v.size() ? v[i] * (1 - frac) + v[i + 1] * frac : v[i];
}

// A bare capture, stretch and present of the sizes of a picture: no pointer, no colour, no ring.
struct Floor {
    int SrcW, SrcH, DstW, DstH, WinW, WinH;
    DWORD CaptureRop = SRCCOPY;
    TBitmap32 Capture, Picture;
    // The picture bitmap must hold both the stretched image and the window's area, whichever is
    // larger in each direction. The bitmaps are made here, once, so Make does not pay for their
    // creation.
    Floor(int srcW, int srcH, int dstW, int dstH, int winW, int winH, DWORD rop)
        : SrcW(srcW), SrcH(srcH), DstW(dstW), DstH(dstH), WinW(winW), WinH(winH), CaptureRop(rop),
          Capture(srcW, srcH), Picture(std::max(dstW, winW), std::max(dstH, winH)) {}
    // Reads a fixed place on the screen, from (100, 100), and presents through the lens window
    // itself, which moves that window to the screen's origin.
    void Make() {
        {
            WindowDC screen(GetDesktopWindow());
            BitBlt(Capture.DC(), 0, 0, SrcW, SrcH, screen.Get(), 100, 100, CaptureRop);
        }
        StretchBlt(Picture.DC(), 0, 0, DstW, DstH, Capture.DC(), 0, 0, SrcW, SrcH, SRCCOPY);
        POINT pos{0, 0}, src{0, 0};
        SIZE size{WinW, WinH};
        UpdateLayeredWindow(LensWindow->Handle(), nullptr, &pos, &size, Picture.DC(), &src, 0, nullptr, ULW_OPAQUE);
    }
};

struct Path {
    const char* name;
    int effect, filter;
    bool negative;
};
const Path Paths[] = {{"raster", 0, 0, false}, {"raster tint+negative", 0, 12, true}, {"low blue", 0, 4, false},
                      {"colour matrix", 6, 0, false}};

// One row of the table: how to set the lens up, how to make one picture, its floor.
struct Row {
    // A recipe and its results in one: nothing touches the lens until PictureSection calls setUp,
    // and the lists at the end grow over the rounds.
    std::string mode, path, size;
    std::function<void()> setUp;
    std::function<void()> picture;
    // winW == 0 means that the sizes are not known yet; PictureSection then reads all six from the
    // lens after the first setUp. The reference and full-screen rows fill them in beforehand.
    int srcW = 0, srcH = 0, dstW = 0, dstH = 0, winW = 0, winH = 0;
    DWORD floorRop = SRCCOPY;
    bool floorOnly = false;  // the reference row: the floor measured against itself
    bool smooth = false;     // the picture enlarged by the program's smooth scaler
    // Parallel lists: the same index in each belongs to one picture and the floor measured beside
    // it.
    std::vector<double> us, floor, ratio;
};

// The printed ratio need not equal the two printed medians divided. Pairs of 100/50, 300/100 and
// 200/50 have ratios 2, 3 and 4, so the ratio shown is 3.00, while the medians 200 and 50 would
// give 4.
void Print(const Row& r) {
    const double us = Quantile(r.us, 0.5), floor = Quantile(r.floor, 0.5);
    std::printf("%-11s %-22s %-12s %8.0f %8.0f   %5.2fx  %5.2f-%5.2fx %6.1f%% %6.1f%%\n", r.mode.c_str(), r.path.c_str(),
                r.size.c_str(), us, floor, Quantile(r.ratio, 0.5), Quantile(r.ratio, 0.1), Quantile(r.ratio, 0.9),
                100.0 * us / (1e6 / 60), 100.0 * us / (1e6 / 144));
}

// Lets messages through for `seconds`.
void Pump(double seconds) {
    // The wait is at least 1 ms, since the last fraction of a millisecond would otherwise become a
    // zero time-out and spin. The end is tested after the queue has been emptied, so the call can
    // run a little longer than asked; callers that need a rate measure the real time.
    const double end = Now() + seconds * 1e6;
    for (double now = Now(); now < end; now = Now()) {
        // MWMO_INPUTAVAILABLE: a message already in the queue ends the wait too.
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(std::max(1.0, (end - now) / 1000)), QS_ALLINPUT,
                                    MWMO_INPUTAVAILABLE);
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageW(&m);
        }
    }
}

double ProcessSeconds() {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto s = [](const FILETIME& f) { return (static_cast<double>(f.dwHighDateTime) * 4294967296.0 + f.dwLowDateTime) / 1e7; };
    return s(kernel) + s(user);
}

class Ticks : public TObject {
public:
    // Time stamps instead of a count, because Measure needs the gaps as well as the rate.
    std::vector<double> At;
    void Tick(TObject*) { At.push_back(Now()); }
};

// Moves the pointer on a small circle at every tick: a scene in motion.
class Circler : public TObject {
public:
    int Step = 0;
    HWND Other = nullptr;  // another program's window, moved along where there is one
    void Tick(TObject*) {
        ++Step;
        // A step is 0.2 radians, so a round takes about 31 ticks, half a second at 60 Hz. The
        // pointer stays within 40 pixels of (400, 600), away from the lens at the top right.
        SetCursorPos(400 + static_cast<int>(40 * std::cos(Step * 0.2)), 600 + static_cast<int>(40 * std::sin(Step * 0.2)));
        if (Other)
            (void)SetWindowPos(Other, nullptr, 900 + Step % 200, 500, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
};

// Another program with a window of its own (the tests' helper, beside this benchmark's
// folder), for as long as the object lives; ended by its own handle.
class OtherProgram {
public:
    // Blocks until the window is found, for at most 100 waits of 50 ms, or 5 s. If the start fails
    // or no window turns up, Window stays null and Circler moves just the pointer.
    OtherProgram() {
        wchar_t exe[MAX_PATH] = L"";
        GetModuleFileNameW(nullptr, exe, MAX_PATH);
        std::wstring path = exe;
        path = path.substr(0, path.find_last_of(L'\\')) + L"\\..\\tests\\e2e\\twctl.exe";
        // Kept in a string of its own because CreateProcessW may write into the command line it is
        // given.
        std::wstring command = L"\"" + path + L"\" pattern 900 500 160 120 60000";
        STARTUPINFOW si{};
        si.cb = sizeof si;
        si.dwFlags = STARTF_USESTDHANDLES;  // its word that the window is there is not the table's
        if (!CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &FProcess))
            return;
        for (int i = 0; i < 100 && !Window; ++i) {
            Sleep(50);
            Window = FindWindowW(L"TwPattern", nullptr);
        }
    }
    ~OtherProgram() {
        // The structure starts zeroed, so a null handle means that no process was started and
        // there is nothing to end or close.
        if (!FProcess.hProcess) return;
        TerminateProcess(FProcess.hProcess, 0);
        // TerminateProcess returns before the process is gone. The wait keeps its window from
        // reaching into the next scene.
        WaitForSingleObject(FProcess.hProcess, 5000);
        CloseHandle(FProcess.hThread);
        CloseHandle(FProcess.hProcess);
    }
    HWND Window = nullptr;

private:
    PROCESS_INFORMATION FProcess{};
};

struct Reached {
    double perSecond, largestGapMs;
};
// n time stamps enclose n - 1 intervals. Ticks at 0, 16,000, 34,000 and 50,000 microseconds give 3
// intervals in 50 ms, so 60 a second, with a largest gap of 18 ms. Fewer than two ticks have no
// interval and give zeros.
Reached Measure(const std::vector<double>& at) {
    if (at.size() < 2) return {0, 0};
    double gap = 0;
    for (size_t i = 1; i < at.size(); ++i) gap = std::max(gap, at[i] - at[i - 1]);
    return {static_cast<double>(at.size() - 1) * 1e6 / (at.back() - at.front()), gap / 1000};
}

void ClockSection() {
    std::printf("\nrefresh clock: ticks a second asked / reached, largest gap between two ticks (ms and periods)\n");
    std::printf("%-6s %-6s %8s   %-26s   %-26s\n", "rate", "speed", "asked", "exact clock", "window timer (before)");
    for (uint32_t hz : {60u, 120u, 144u, 240u}) {
        for (uint32_t ratio : {1u, 2u, 3u, 4u}) {
            // With 144 Hz and a ratio of 3, 48 ticks a second are asked, one each 20.83 ms.
            const double asked = static_cast<double>(hz) / ratio, period = 1000.0 * ratio / hz;
            Ticks exact;
            {
                // The block destroys the exact clock before the window timer is measured, so the
                // two never tick together. The tick list lives outside it, as it outlives the
                // clock bound to it.
                TTimer clock;
                // The period is passed as a fraction of milliseconds, here 3000/144 for x3 at 144
                // Hz, so nothing is rounded on this side.
                clock.SetPeriod(1000 * ratio, hz);
                clock.SetOnTimer(Bind(&exact, &Ticks::Tick));
                Pump(1.5);
            }
            // The window timer of before: whole milliseconds, 10 at the least, 1 ms resolution.
            Ticks window;
            {
                timeBeginPeriod(1);
                HWND w = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
                // Integer division comes first: 1000 / 144 is 6, times 3 is 18 ms, where the exact
                // period is 20.83 ms. The rate asked of this timer can thus lie above the one in
                // the asked column.
                SetTimer(w, 1, 1000 / hz * ratio, nullptr);
                const double end = Now() + 1e6;
                MSG m;
                while (Now() < end && GetMessageW(&m, nullptr, 0, 0) > 0) {
                    // The tick is taken straight from the queue and not dispatched, so no window
                    // procedure adds to its time. Messages for other windows still have to be
                    // passed on.
                    if (m.message == WM_TIMER && m.hwnd == w) window.At.push_back(Now());
                    else DispatchMessageW(&m);
                }
                KillTimer(w, 1);
                DestroyWindow(w);
                timeEndPeriod(1);
            }
            // Each rate is taken over the span of its own ticks, so the 1.5 s and 1 s runs can be
            // compared. In the last column of each half, 1.00 means that no gap was longer than
            // the period.
            const Reached e = Measure(exact.At), t = Measure(window.At);
            std::printf("%3u Hz  x%-4u %8.1f   %7.1f %6.1f ms %4.2f       %7.1f %6.1f ms %4.2f\n", hz, ratio, asked,
                        e.perSecond, e.largestGapMs, e.largestGapMs / period, t.perSecond, t.largestGapMs,
                        t.largestGapMs / period);
        }
    }
}

// Rectangle and colours are given a second time, after the zoom and after the mode, so that the
// row starts from the asked values whatever those steps do to them. Hiding comes last, so the
// set-up ends with the lens hidden.
void SetUpWindowed(TViewModes mode, const Path& p, int w, int h) {
    Probe().SetLensRect({0, 0, w, h});
    ChooseColors(p.effect, p.filter, p.negative);
    LensWindow->SetZoomPercent(200);
    Probe().SetLensRect({0, 0, w, h});
    LensWindow->SetViewMode(mode);
    ChooseColors(p.effect, p.filter, p.negative);
    LensWindow->Hide();
}

// Gives 45 rows: for each of the two sizes one reference, 3 + 3 * 4 = 15 for the modes and 3
// variants, then 3 full-screen rows at each of two zooms and one smooth one.
std::vector<Row> Rows() {
    std::vector<Row> rows;
    static const char* names[] = {"cursor", "inside", "outside", "outsidepre"};
    struct Size { const char* name; int w, h; };
    for (const Size& size : {Size{"482x272 x2", 482, 272}, Size{"1280x720 x2", 1282, 722}}) {
        Row ref;
        ref.mode = "reference";
        ref.path = "floor against itself";
        ref.size = size.name;
        // The size is captured by value because the row outlives the loop's list. The other
        // set-ups do the same.
        ref.setUp = [size] { SetUpWindowed(vmOutside, Paths[0], size.w, size.h); };
        // Two pixels of width and height stay outside the stretched image: 482 gives a source of
        // 240 and a span of 480, and 1282 gives 640 and 1280.
        ref.srcW = (size.w - 2) / 2;
        ref.srcH = (size.h - 2) / 2;
        ref.dstW = ref.srcW * 2;
        ref.dstH = ref.srcH * 2;
        ref.winW = size.w;
        ref.winH = size.h;
        ref.floorOnly = true;
        rows.push_back(ref);
        for (TViewModes mode : {vmCursor, vmInside, vmOutside, vmOutsidepre}) {
            for (const Path& p : Paths) {
                if (mode == vmCursor && p.effect != 0) continue;  // no effects in the cursor mode
                Row r;
                r.mode = names[mode];
                r.path = p.name;
                r.size = size.name;
                r.setUp = [mode, p, size] { SetUpWindowed(mode, p, size.w, size.h); };
                // Every picture is made in full, as in motion.
                r.picture = [] {
                    Probe().DrawingRenderer().Invalidate();
                    // The handler is looked up at each picture and called directly, so the clock's
                    // waiting is not part of the time.
                    Probe().Clock().OnTimer()(LensWindow);
                };
                // With CAPTUREBLT the copy includes layered windows, which can cost more; the
                // floor of this mode has to carry the same cost or the ratio would blame the
                // renderer for it.
                r.floorRop = mode == vmOutsidepre ? SRCCOPY | CAPTUREBLT : SRCCOPY;
                rows.push_back(r);
            }
        }
        // The same picture without the pointer drawn into it.
        Row bare;
        bare.mode = "outside";
        bare.path = "raster, no pointer";
        bare.size = size.name;
        bare.setUp = [size] {
            SetUpWindowed(vmOutside, Paths[0], size.w, size.h);
            // Comes after the common set-up and does not leak into later rows, as PictureSection
            // turns the pointer on again before each setUp.
            DrawPointer(false);
        };
        bare.picture = [] {
            Probe().DrawingRenderer().Invalidate();
            Probe().Clock().OnTimer()(LensWindow);
        };
        rows.push_back(bare);
        // Enlarged smoothly instead of stretched.
        Row smooth;
        smooth.mode = "outside";
        smooth.path = "raster, smooth";
        smooth.size = size.name;
        smooth.setUp = [size] { SetUpWindowed(vmOutside, Paths[0], size.w, size.h); };
        // The same work as the row before; the flag below is what makes it differ, through
        // ChooseSmooth after the set-up.
        smooth.picture = bare.picture;
        smooth.smooth = true;
        rows.push_back(smooth);
        // At rest: the outside raster picture when nothing changed.
        Row still;
        still.mode = "outside";
        still.path = "raster, still scene";
        still.size = size.name;
        still.setUp = [size] { SetUpWindowed(vmOutside, Paths[0], size.w, size.h); };
        // No Invalidate here, unlike the other rows: the renderer may use what it knows of the
        // last picture, which is the case this row measures.
        still.picture = [] { Probe().Clock().OnTimer()(LensWindow); };
        rows.push_back(still);
    }
    for (int zoom : {2, 4}) {
        for (const Path& p : Paths) {
            if (p.effect != 0) continue;  // no effects in full screen
            Row r;
            r.mode = "fullscreen";
            r.path = p.name;
            const int W = GetSystemMetrics(SM_CXSCREEN), H = GetSystemMetrics(SM_CYSCREEN);
            r.size = std::to_string(W) + "x" + std::to_string(H) + " x" + std::to_string(zoom);
            r.setUp = [zoom, p] {
                Probe().SetLensRect({1438, 0, 482, 272});
                ChooseColors(0, p.filter, p.negative);
                LensWindow->SetZoomPercent(zoom * 100);
                LensWindow->SetViewMode(vmFullscreen);
                ChooseColors(0, p.filter, p.negative);
                LensWindow->Hide();
            };
            r.picture = [] {
                Probe().DrawingRenderer().Invalidate();
                LensWindow->Tick();
            };
            // Integer division, so a width of 1366 at x4 gives a source of 341.
            r.srcW = W / zoom;
            r.srcH = H / zoom;
            r.dstW = r.winW = W;
            r.dstH = r.winH = H;
            rows.push_back(r);
            // The row was stored as a copy, so it can be altered and stored again. This happens
            // once, for the plain picture at x2.
            if (zoom == 2 && p.filter == 0 && !p.negative) {
                r.path = "raster, smooth";
                r.smooth = true;
                rows.push_back(r);
            }
        }
    }
    return rows;
}

void PictureSection(int pictures, const std::string& only) {
    const int rounds = 4;
    std::vector<Row> rows;
    for (Row& r : Rows())
        if ((r.mode + " " + r.path + " " + r.size).find(only) != std::string::npos) rows.push_back(std::move(r));
    std::printf("microseconds per picture, %d pictures a row in %d rounds, each picture paired with a floor picture\n"
                "(bare capture, stretch and present of the same sizes, CAPTUREBLT for outsidepre) measured\n"
                "next to it in alternating order; ratio = median of the pairs' ratios, spread = p10-p90\n",
                pictures, rounds);
    std::printf("%-11s %-22s %-12s %8s %8s   %6s  %-12s %7s %7s\n", "mode", "path", "size", "picture", "floor", "ratio",
                "spread", "60 Hz", "144 Hz");
    // Rounds are the outer loop, so a row's samples are spread over the run and a slow change of
    // the machine's speed does not fall on one row alone.
    for (int round = 0; round < rounds; ++round) {
        for (Row& r : rows) {
            // The order matters: pointer on first, so that setUp can turn it off again; the smooth
            // setting after setUp; the sizes below last, when the lens has its final geometry.
            DrawPointer(true);
            r.setUp();
            ChooseSmooth(r.smooth);
            const LensState& s = Probe().Lens();
            // True in the first round at most; later rounds reuse the stored sizes.
            if (r.winW == 0) {
                r.srcW = s.SrcWidth;
                r.srcH = s.SrcHeight;
                r.dstW = s.SrcSpanX;
                r.dstH = s.SrcSpanY;
                r.winW = s.FormWidth;
                r.winH = s.FormHeight;
            }
            Floor floor(r.srcW, r.srcH, r.dstW, r.dstH, r.winW, r.winH, r.floorRop);
            // For the reference row both halves of a pair are the same floor, so its ratio should
            // lie near 1 and its spread shows the noise of the method. The lambda refers to
            // `floor`, which is declared first and outlives it.
            std::function<void()> picture = r.floorOnly ? std::function<void()>([&floor] { floor.Make(); }) : r.picture;
            for (int i = 0; i < 3; ++i) {  // warm up
                picture();
                floor.Make();
            }
            // The remainder is dropped: 210 pictures give 52 a round, 208 pairs in the end.
            for (int i = 0; i < pictures / rounds; ++i) {
                double a, b;
                // Whatever the second of two neighbouring measurements gains or loses by its place
                // falls on picture and floor in turn.
                if (i % 2 == 0) {
                    a = Timed(picture);
                    b = Timed([&floor] { floor.Make(); });
                } else {
                    b = Timed([&floor] { floor.Make(); });
                    a = Timed(picture);
                }
                r.us.push_back(a);
                r.floor.push_back(b);
                r.ratio.push_back(a / b);
            }
        }
    }
    for (const Row& r : rows) Print(r);
}

void RestSection() {
    // The lens as a user leaves it: shown, outside mode, 482 x 272 at the top right, the
    // clock at the display's rate, the pointer resting (or circling) away from it.
    ChooseColors(0, 0, false);
    DrawPointer(true);
    LensWindow->SetZoomPercent(200);
    Probe().SetLensRect({1438, 0, 482, 272});
    LensWindow->SetViewMode(vmOutside);
    ChooseColors(0, 0, false);
    LensWindow->Show();
    LensWindow->SetViewMode(vmOutside);
    std::printf("\nthe process's CPU time (user + system) over 10 s, GDI renderer, outside mode, 482x272, %d Hz clock\n",
                WholeHertz(Probe().LensRefreshRate()));
    std::printf("%-38s %11s %9s %9s\n", "", "% of a core", "ticks/s", "pictures/s");
    // Nobody can see the lens: the session locked, the display off (as the system says it).
    const auto lock = [](bool gone) {
        // SendMessageW returns after the window has handled the message, so the state holds before
        // the measurement begins.
        SendMessageW(LensWindow->Handle(), WM_WTSSESSION_CHANGE, gone ? WTS_SESSION_LOCK : WTS_SESSION_UNLOCK, 0);
    };
    const auto displayOff = [](bool gone) {
        // The notice can be a local because the message sent below is handled before this function
        // returns.
        DisplayStateNotice notice(gone ? 0 : 1);
        SendMessageW(LensWindow->Handle(), WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, notice.Param());
    };
    struct Scene {
        const char* what;
        bool moving;
        // Empty for scenes without a special state, hence the tests before both calls.
        std::function<void(bool)> away;  // what holds for the row: set, and undone after
        bool otherMoving = false;        // another program's window moving with the pointer
    };
    const auto following = [](bool on) { LensWindow->SetFollowing(on, on); };
    const Scene scenes[] = {{"at rest (still screen and pointer)", false, {}},
                        {"at rest, following focus and caret", false, following},
                        {"in motion (the pointer circling)", true, {}},
                        {"in motion, following, a window moving", true, following, true},
                        {"session locked (still pointer)", false, lock},
                        {"display off (still pointer)", false, displayOff}};
    for (const Scene& row : scenes) {
        SetCursorPos(400, 600);
        // Declared before the circler that uses its window, so it ends after the circler and its
        // timer are gone. Being local to the loop, the other program is closed before the next
        // scene.
        std::unique_ptr<OtherProgram> other;
        if (row.otherMoving) other = std::make_unique<OtherProgram>();
        // A second for the effects of the pointer's jump and the other program's start to settle,
        // outside the measured span.
        Pump(1.0);
        if (row.away) row.away(true);
        Circler circler;
        if (other) circler.Other = other->Window;
        TTimer mover;
        // Off until period and handler are set, and started just before the first readings; scenes
        // at rest leave it off.
        mover.SetEnabled(false);
        mover.SetPeriod(1000, 60);
        mover.SetOnTimer(Bind(&circler, &Circler::Tick));
        mover.SetEnabled(row.moving);
        const double cpu = ProcessSeconds();
        const uint64_t presented = GdiPresented(), captured = GdiCaptured();
        const double start = Now();
        Pump(10.0);
        // The real length is used for the rates, since Pump can overrun its 10 s.
        const double seconds = (Now() - start) / 1e6;
        mover.SetEnabled(false);
        // 0.25 s of CPU time in 10 s prints as 2.5% of a core. In the moving scenes this includes
        // the circler's own calls, as it runs in this process; the other program's time is not
        // counted.
        std::printf("%-38s %10.1f%% %9.1f %9.1f\n", row.what, 100.0 * (ProcessSeconds() - cpu) / seconds,
                    static_cast<double>(GdiCaptured() - captured) / seconds,
                    static_cast<double>(GdiPresented() - presented) / seconds);
        // Undoes the state before the next scene, which would otherwise be measured locked or with
        // the display reported off.
        if (row.away) row.away(false);
    }
    LensWindow->Hide();
}
}  // namespace

int main(int argc, char** argv) {
    const bool clockOnly = argc > 1 && std::strcmp(argv[1], "--clock") == 0;
    const bool restOnly = argc > 1 && std::strcmp(argv[1], "--rest") == 0;
    // The clock section uses no lens, so it runs before the window is created and also where the
    // magnifier draws.
    if (clockOnly) {
        ClockSection();
        return 0;
    }
    // Text that is no number counts as 0 and is raised to 200, so a row has at least 50 pairs in
    // each of the four rounds.
    const int pictures = argc > 1 && !restOnly ? std::max(200, std::atoi(argv[1])) : 200;
    const std::string only = argc > 2 ? argv[2] : "";
    Application->CreateForm(LensWindow);
    if (LensWindow->MagnifierRuns()) {
        std::printf("composition is on: run as win7 for the GDI renderer\n");
        return 1;
    }
    DrawPointer(true);
    if (restOnly) {
        RestSection();
    } else {
        PictureSection(pictures, only);
        RestSection();
        // A row filter asks for part of the picture table, so the long clock table is left out
        // then; the rest section runs either way.
        if (only.empty()) ClockSection();
    }
    Application->DestroyForms();
    return 0;
}
