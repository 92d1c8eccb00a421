// GDI+ headers expect min and max, which NOMINMAX keeps out of <windows.h>.
#pragma once
#include <windows.h>

#include <objidl.h>  // left out by WIN32_LEAN_AND_MEAN, needed by GDI+

#include <algorithm>
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

// GDI+ for the life of the object: started before the lens window exists, shut down after it
// is gone.
class GdiplusSession {
public:
    GdiplusSession() {
        Gdiplus::GdiplusStartupInput input;  // version 1, no debug callback, background thread on
        if (Gdiplus::GdiplusStartup(&FToken, &input, nullptr) != Gdiplus::Ok) FToken = 0;
    }
    ~GdiplusSession() {
        if (FToken) Gdiplus::GdiplusShutdown(FToken);
    }
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;

private:
    ULONG_PTR FToken = 0;
};
