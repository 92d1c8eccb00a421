// The view-mode tests' fixture: the lens window with the renderer this process gets (the
// magnifier control as win10 in lens_test.exe, the GDI renderer as win7 in lens_gdi_test.exe),
// its entry points pointed at recorders that pass every call on to the stand-in.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/Screen.h"
#include "lens/LensWindow.h"
#include "tests/win/WinTestSupport.h"
#include "tests/win/LensProbe.h"

namespace viewmodes {
inline const std::wstring Key = L"Software\\Brackenmoorsys\\Tarnwick";

// What the program asked of the magnification API, in order.
struct Call {
    std::string Name;
    HWND Window = nullptr;
    RECT Source{};
    float Values[3] = {};
    BYTE LensAlpha = 0;     // the lens's opacity at the moment of the call
    bool KeySaved = false;  // whether the settings were written already
};
inline std::vector<Call> Calls;
inline MagApiEntries Real;
inline DwmEntries RealDwm;

inline BYTE LensAlpha() {
    BYTE alpha = 0;
    DWORD flags = 0;
    COLORREF key = 0;
    if (!LensWindow || !GetLayeredWindowAttributes(LensWindow->Handle(), &key, &alpha, &flags)) return 255;
    return alpha;
}
inline Call& Record(const char* name) {
    Calls.push_back({name});
    Calls.back().LensAlpha = LensAlpha();
    Calls.back().KeySaved = UserKeyExists(Key);
    return Calls.back();
}
inline BOOL WINAPI RecInitialize() { Record("MagInitialize"); return Real.MagInitialize(); }
inline BOOL WINAPI RecUninitialize() { Record("MagUninitialize"); return Real.MagUninitialize(); }
inline BOOL WINAPI RecSetSource(HWND w, RECT r) {
    Record("MagSetWindowSource").Source = r;
    Calls.back().Window = w;
    return Real.MagSetWindowSource(w, r);
}
inline BOOL WINAPI RecSetTransform(HWND w, MagTransformMatrix* m) {
    Call& c = Record("MagSetWindowTransform");
    c.Window = w;
    c.Values[0] = m->v[0][0];
    c.Values[1] = m->v[1][1];
    c.Values[2] = m->v[2][2];
    return Real.MagSetWindowTransform(w, m);
}
inline BOOL WINAPI RecSetEffect(HWND w, MagColorEffect* e) {
    Record("MagSetColorEffect").Window = w;
    return Real.MagSetColorEffect(w, e);
}
inline BOOL WINAPI RecFullTransform(float f, int x, int y) {
    Call& c = Record("MagSetFullscreenTransform");
    c.Values[0] = f;
    c.Values[1] = static_cast<float>(x);
    c.Values[2] = static_cast<float>(y);
    return Real.MagSetFullscreenTransform(f, x, y);
}
inline BOOL WINAPI RecFullEffect(MagColorEffect* e) {
    Record("MagSetFullscreenColorEffect");
    return Real.MagSetFullscreenColorEffect(e);
}

inline std::vector<std::string> Names() {
    std::vector<std::string> n;
    for (auto& c : Calls) n.push_back(c.Name);
    return n;
}
inline const Call* Last(const std::string& name) {
    for (auto it = Calls.rbegin(); it != Calls.rend(); ++it)
        if (it->Name == name) return &*it;
    return nullptr;
}

inline bool Api() { return LensWindow->MagnifierRuns(); }
inline LONG_PTR ExStyle() { return GetWindowLongPtrW(LensWindow->Handle(), GWL_EXSTYLE); }
inline RECT Rect(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    return r;
}
// The items of the menu's top level that are taken away, in menu order.
inline std::vector<MenuEntry> DisabledTopItems() {
    std::vector<MenuEntry> off;
    for (int i = 0; i < Probe().Menu().Items().Count(); ++i) {
        const TMenuItem* item = Probe().Menu().Items().Items(i);
        if (item->Enabled()) continue;
        MenuEntry name = MenuEntry::Count;  // an item that has no name is never taken away
        for (int e = 0; e < static_cast<int>(MenuEntry::Count); ++e)
            if (LensWindow->Item(static_cast<MenuEntry>(e)) == item) name = static_cast<MenuEntry>(e);
        off.push_back(name);
    }
    return off;
}

class ViewModes : public testing::Test {
protected:
    void SetUp() override {
        DeleteUserKey(Key);
        SetCursorPos(1000, 500);
        Application->CreateForm(LensWindow);
        LensWindow->Show();
        // From here on every call is recorded, then carried out by the stand-in.
        Real = MagApi;
        RealDwm = Dwm;
        if (Api()) {
            MagApi.MagInitialize = RecInitialize;
            MagApi.MagUninitialize = RecUninitialize;
            MagApi.MagSetWindowSource = RecSetSource;
            MagApi.MagSetWindowTransform = RecSetTransform;
            MagApi.MagSetColorEffect = RecSetEffect;
            if (Real.MagSetFullscreenTransform) MagApi.MagSetFullscreenTransform = RecFullTransform;
            if (Real.MagSetFullscreenColorEffect) MagApi.MagSetFullscreenColorEffect = RecFullEffect;
        }
        Calls.clear();
    }
    void TearDown() override {
        if (LensWindow) {
            Application->DestroyForms();
            LensWindow = nullptr;
        }
        MagApi = Real;
        Dwm = RealDwm;
        DeleteUserKey(Key);
    }
};
// The cases that need one renderer: the magnifier control, or the GDI renderer (each runs in
// the test process given that renderer).
class MagnifierViewModes : public ViewModes {};
class GdiViewModes : public ViewModes {};
}  // namespace viewmodes
using namespace viewmodes;
