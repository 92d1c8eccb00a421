// frame_cost.exe: what one frame of each GDI renderer path costs, against the floor of a bare
// capture, stretch and present of the same sizes measured in the same run; and the tick rate
// the timer really reaches. Prints figures; asserts nothing. Run by bench/frame_cost.
#include <windows.h>

#include <mmsystem.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "forms/Application.h"
#include "forms/Gdiplus.h"
#include "forms/Handles.h"
#include "forms/Timer.h"
#include "lens/LensWindow.h"

namespace {
// Microseconds from an arbitrary start, so just the difference of two calls has a meaning. The
// frequency is read at the first call and kept, as it is fixed while the system runs. The product
// is formed in double, where a large counter value cannot overflow: 25,000 counts at 10 MHz give
// 2,500.
double Now() {
    static LARGE_INTEGER f = [] { LARGE_INTEGER q; QueryPerformanceFrequency(&q); return q; }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * 1e6 / static_cast<double>(f.QuadPart);
}

// Takes the middle of the sorted times, so a few frames held up by the scheduler do not move the
// result. Of 200 times it returns the one at index 100, the upper of the two middle ones. `frames`
// must be above zero.
double MedianMicros(int frames, const std::function<void()>& frame) {
    for (int i = 0; i < 5; ++i) frame();  // warm up
    std::vector<double> t;
    t.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const double a = Now();
        frame();
        // GDI may batch calls; flushing inside the timed span charges a frame with its own drawing
        // and not with that of the one before.
        GdiFlush();
        t.push_back(Now() - a);
    }
    std::nth_element(t.begin(), t.begin() + frames / 2, t.end());
    return t[static_cast<size_t>(frames / 2)];
}

// A bare capture, stretch and present: no cursor, no colour, no frame.
double Floor(int frames, int srcW, int srcH, int dstW, int dstH, int winW, int winH) {
    // The stretch writes dstW x dstH and the present reads winW x winH from the same bitmap, so it
    // has to hold the larger of each.
    TBitmap32 capture(srcW, srcH), picture(std::max(dstW, winW), std::max(dstH, winH));
    LensWindow->Hide();
    return MedianMicros(frames, [&] {
        {
            // The inner block gives the screen DC back before the stretch starts.
            WindowDC screen(GetDesktopWindow());
            BitBlt(capture.DC(), 0, 0, srcW, srcH, screen.Get(), 100, 100, SRCCOPY);
        }
        StretchBlt(picture.DC(), 0, 0, dstW, dstH, capture.DC(), 0, 0, srcW, srcH, SRCCOPY);
        POINT pos{0, 0}, src{0, 0};
        SIZE size{winW, winH};
        UpdateLayeredWindow(LensWindow->Handle(), nullptr, &pos, &size, picture.DC(), &src, 0, nullptr, ULW_OPAQUE);
    });
}

struct Path {
    const char* name;
    int effect, filter;
    bool negative;
};

void Row(const char* mode, const char* path, const char* size, double us, double floor) {
    // The last two columns are shares of one refresh period, 16,667 microseconds at 60 Hz and
    // 6,944 at 144 Hz: a frame of 500 takes 3.0% and 7.2%.
    std::printf("%-13s %-22s %-16s %9.0f %9.0f %6.2fx %7.1f%% %7.1f%%\n", mode, path, size, us, floor, us / floor,
                100.0 * us / (1e6 / 60), 100.0 * us / (1e6 / 144));
}

class TickCounter : public TObject {
public:
    int Ticks = 0;
    void Tick(TObject*) { ++Ticks; }
};

double TickRate(UINT interval) {
    // Declared before the timer, which is bound to its address, so the timer is destroyed first.
    TickCounter c;
    TTimer t;
    t.SetInterval(interval);
    t.SetOnTimer(Bind(&c, &TickCounter::Tick));
    const DWORD start = GetTickCount();
    MSG m;
    // GetMessageW blocks, so the time is checked between messages and it is the timer's own ticks
    // that bring the loop to its end. The unsigned difference stays right when GetTickCount wraps.
    while (GetTickCount() - start < 2000)
        if (GetMessageW(&m, nullptr, 0, 0) > 0) DispatchMessageW(&m);
    return c.Ticks / 2.0;
}
}  // namespace

int main(int argc, char** argv) {
    // atoi gives 0 for text that is no number, which becomes 200 like any smaller count.
    const int frames = argc > 1 ? std::max(200, std::atoi(argv[1])) : 200;
    GdiplusSession gdiplus;
    Application->CreateForm(LensWindow);
    if (LensWindow->MagnifierRuns) {
        std::printf("composition is on: run as win7 for the GDI renderer\n");
        return 1;
    }
    LensState& s = LensWindow->Lens;
    s.CaptureCursor = true;
    const Path paths[] = {{"raster", 0, 0, false},           {"raster tint+negative", 0, 12, true},
                          {"low blue", 0, 4, false},         {"colour matrix", 6, 0, false}};
    std::printf("median microseconds per frame over %d frames; floor = bare capture, stretch and present\n", frames);
    std::printf("%-13s %-22s %-16s %9s %9s %7s %8s %8s\n", "mode", "path", "size", "frame", "floor", "ratio", "60 Hz",
                "144 Hz");
    struct Size { const char* name; int w, h; };
    for (const Size& size : {Size{"482x272 x2", 482, 272}, Size{"1280x720 x2", 1282, 722}}) {
        for (TViewModes mode : {vmCursor, vmInside, vmOutside, vmOutsidepre}) {
            static const char* names[] = {"cursor", "inside", "outside", "outsidepre"};
            for (const Path& p : paths) {
                if (mode == vmCursor && p.effect != 0) continue;  // no effects in the cursor mode
                s.FormLeft = 0;
                s.FormTop = 0;
                s.FormWidth = size.w;
                s.FormHeight = size.h;
                s.ColorEffect = p.effect;
                s.ColorFilter = p.filter;
                s.ColorNegative = p.negative;
                LensWindow->SetZoomLevel(2);
                ApplyFullGeometry(s);
                LensWindow->SetViewMode(mode);
                LensWindow->ApplyColourChoice(0xFFFFFF);
                LensWindow->Hide();
                // Taken after the mode is set, so the row measures the handler installed at that
                // point. Calling it directly leaves the timer's waiting and message delivery out
                // of the figure.
                const TNotifyEvent tick = LensWindow->RefreshTimer.OnTimer();
                const double us = MedianMicros(frames, [&] { tick(LensWindow); });
                // The source and span sizes are read from the lens state after the set-up above,
                // so the floor copies and stretches the same number of pixels as the row.
                const double floor = Floor(frames, s.SrcWidth, s.SrcHeight, s.SrcSpanX, s.SrcSpanY, size.w, size.h);
                Row(names[mode], p.name, size.name, us, floor);
            }
        }
    }
    for (int zoom : {2, 4}) {
        for (const Path& p : paths) {
            if (p.effect != 0) continue;  // no effects in full screen
            s.FormLeft = 1438; s.FormTop = 0; s.FormWidth = 482; s.FormHeight = 272;
            s.ColorEffect = 0;
            s.ColorFilter = p.filter;
            s.ColorNegative = p.negative;
            LensWindow->SetZoomLevel(zoom);
            LensWindow->SetViewMode(vmFullscreen);
            LensWindow->ApplyColourChoice(0xFFFFFF);
            LensWindow->Hide();
            const double us = MedianMicros(frames, [&] { LensWindow->OnFullscreenTickGdi(LensWindow); });
            const int W = GetSystemMetrics(SM_CXSCREEN), H = GetSystemMetrics(SM_CYSCREEN);
            // The division drops the remainder: a screen 1366 wide at x4 is captured 341 wide and
            // still stretched to 1366.
            const double floor = Floor(frames, W / zoom, H / zoom, W, H, W, H);
            char size[32];
            std::snprintf(size, sizeof size, "%dx%d x%d", W, H, zoom);
            Row("fullscreen", p.name, size, us, floor);
        }
    }
    LensWindow->SetViewMode(vmOutside);
    LensWindow->Hide();
    std::printf("\ntimer ticks per second (asked / reached at the default resolution / reached at 1 ms)\n");
    for (UINT interval : {16u, 6u}) {
        // Has to run before timeBeginPeriod, as the raised resolution would change this figure
        // too. The period is given back with the same value at once, so the next interval starts
        // from the default again.
        const double plain = TickRate(interval);
        timeBeginPeriod(1);
        const double raised = TickRate(interval);
        timeEndPeriod(1);
        std::printf("%2u ms: %6.1f / %6.1f / %6.1f\n", interval, 1000.0 / interval, plain, raised);
    }
    Application->DestroyForms();
    return 0;
}
