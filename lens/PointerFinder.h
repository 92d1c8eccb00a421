// Finding the pointer on demand: rings that close in on the pointer's tip for about a second,
// in a window of their own over everything (click-through, topmost, never taking the focus),
// following the pointer while they run. Also while the lens is hidden.
#pragma once
#include <windows.h>

#include <memory>
#include <vector>

#include "forms/Bitmap.h"
#include "forms/Handles.h"

class PointerFinder {
public:
    PointerFinder() = default;
    ~PointerFinder();
    PointerFinder(const PointerFinder&) = delete;
    PointerFinder& operator=(const PointerFinder&) = delete;

    // The rings from the start round the pointer (a second press during them starts again), in
    // a window `span` pixels wide.
    void Start(int32_t span);
    void Stop();
    bool Running() const { return FWindow && IsWindowVisible(FWindow.Get()); }
    HWND Window() const { return FWindow.Get(); }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
    // One frame: the rings as they are now, round the pointer where it is now; false once the
    // time is up.
    bool Frame();

    WindowHandle FWindow;
    DWORD FStarted = 0;
    int32_t FSpan = 0;  // the window's width; its picture and distances are made for it
    std::unique_ptr<TBitmap32> FPicture;
    std::vector<float> FDistance;  // each pixel's distance from the window's centre, made once
};
