// The run-time entry points of magnification.dll, gathered in one place.
// Creation binds them; tests point them at recorders to see what the program asked for.
#pragma once
#include <windows.h>

#include "forms/SystemEntries.h"

struct MagTransformMatrix {
    float v[3][3];
};
struct MagColorEffect {
    float transform[5][5];
};

inline constexpr const wchar_t* MagnifierClassName = L"Magnifier";
inline constexpr DWORD MS_SHOWMAGNIFIEDCURSOR = 0x0001;

struct MagApiEntries {
    BOOL(WINAPI* MagInitialize)() = nullptr;
    BOOL(WINAPI* MagUninitialize)() = nullptr;
    BOOL(WINAPI* MagSetColorEffect)(HWND, MagColorEffect*) = nullptr;
    BOOL(WINAPI* MagSetWindowSource)(HWND, RECT) = nullptr;
    BOOL(WINAPI* MagSetWindowTransform)(HWND, MagTransformMatrix*) = nullptr;
    BOOL(WINAPI* MagSetFullscreenTransform)(float, int, int) = nullptr;
    BOOL(WINAPI* MagSetFullscreenColorEffect)(MagColorEffect*) = nullptr;
    // Not documented; present on current systems.
    BOOL(WINAPI* MagSetLensUseBitmapSmoothing)(HWND, BOOL) = nullptr;
    BOOL(WINAPI* MagSetFullscreenUseBitmapSmoothing)(BOOL) = nullptr;

    // Binds magnification.dll from the system folder (Windows 8 and later: with the system's
    // full-screen magnifier); where it is missing, or lacks an entry point every windowed use
    // needs, the answer says so.
    enum class Binding { Bound, Missing, Incomplete };
    Binding Bind(const OSVERSIONINFOW& version);
    // Whether the system's full-screen magnifier was found.
    bool SystemFullscreenBound() const { return MagSetFullscreenTransform || MagSetFullscreenColorEffect; }

    // The five entry points every use of the windowed magnifier needs.
    bool WindowedBound() const {
        return MagInitialize && MagUninitialize && MagSetColorEffect && MagSetWindowSource && MagSetWindowTransform;
    }

    // The calls the program makes. An entry point that was never bound is not called: the
    // program goes on as if the call had failed, which it never examines anyway.
    // The documentation says nothing of nesting: the API is initialised once at a time, and
    // released only where it was initialised (the one flag is the process's, not a copy's).
    void Initialize() const;
    void Uninitialize() const;
    static bool Initialized();
    void SetColorEffect(HWND w, MagColorEffect* m) const { if (MagSetColorEffect) MagSetColorEffect(w, m); }
    void SetWindowSource(HWND w, RECT r) const { if (MagSetWindowSource) MagSetWindowSource(w, r); }
    // The answer counts here: a mirrored transform may be refused.
    BOOL SetWindowTransform(HWND w, MagTransformMatrix* m) const {
        return MagSetWindowTransform ? MagSetWindowTransform(w, m) : FALSE;
    }
    // False where the system refused it (another magnifier may hold the full screen).
    bool SetFullscreenTransform(float f, int x, int y) const {
        return !MagSetFullscreenTransform || MagSetFullscreenTransform(f, x, y);
    }
    void SetFullscreenColorEffect(MagColorEffect* m) const { if (MagSetFullscreenColorEffect) MagSetFullscreenColorEffect(m); }
    void SetLensSmoothing(HWND w, bool on) const { if (MagSetLensUseBitmapSmoothing) MagSetLensUseBitmapSmoothing(w, on); }
    void SetFullscreenSmoothing(bool on) const {
        if (MagSetFullscreenUseBitmapSmoothing) MagSetFullscreenUseBitmapSmoothing(on);
    }
};

extern MagApiEntries MagApi;
