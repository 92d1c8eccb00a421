// Following the keyboard focus and the text caret.
#include "lens/KeyboardFollower.h"

#include <oleacc.h>

#include <algorithm>

#include "forms/Screen.h"
#include "forms/SystemEntries.h"

namespace {
// The follower whose focus or caret event came: the one lens of the process has one.
KeyboardFollower* EventFollower = nullptr;
}  // namespace

void KeyboardFollower::Follow(bool focus, bool caret) {
    FFocus = focus;
    FCaret = caret;
    FDriving.Forget();
    FSystemCaret.reset();
    FNewestCaret.reset();
    EventFollower = this;
    if (caret && !FCaretHooks[0]) {
        // Programs that draw their own caret (browsers, editors, terminals) make no system caret
        // but announce theirs: shown, or moved (the two events alone, not those between).
        for (size_t i = 0; i < 2; ++i) {
            const DWORD event = i == 0 ? EVENT_OBJECT_SHOW : EVENT_OBJECT_LOCATIONCHANGE;
            FCaretHooks[i].Reset(SetWinEventHook(event, event, nullptr, &KeyboardFollower::CaretChanged, 0, 0,
                                                 WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS));
        }
    } else if (!caret) {
        UnhookCaret();
    }
    if (focus && !FFocusHook) {
        // Out of context: the events come to this thread's queue, from every process.
        FFocusHook.Reset(SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr,
                                         &KeyboardFollower::FocusChanged, 0, 0,
                                         WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS));
    } else if (!focus) {
        FFocusHook.Reset();
    }
}

void CALLBACK KeyboardFollower::FocusChanged(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (EventFollower && window) EventFollower->FocusEvent(window, object, child);
}

void KeyboardFollower::UnhookCaret() {
    for (EventHook& hook : FCaretHooks) hook.Reset();
}

void CALLBACK KeyboardFollower::CaretChanged(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG, DWORD, DWORD) {
    if (EventFollower && window && object == OBJID_CARET &&
        (event == EVENT_OBJECT_SHOW || event == EVENT_OBJECT_LOCATIONCHANGE))
        EventFollower->CaretEvent(window);
}

void KeyboardFollower::CaretEvent(HWND window) {
    // A caret the system keeps is read from the system every frame, scaled where its program
    // is: its accessible twin (which need not be scaled alike) must not pull the other way.
    if (!FCaret || (window && window == FSystemCaretWindow) || !AccessibilityReady()) return;
    const uint64_t number = ++FCaretEvents;
    const std::optional<ScreenRect> r = ReadObject(window, OBJID_CARET, CHILDID_SELF);
    // Read late (accessibility handles messages meanwhile) behind a newer event: out of date.
    if (!r || r->Bottom <= r->Top || number != FCaretEvents) return;
    // Already on the screen, in its pixels: no scaling to undo.
    FNewestCaret = ScreenRect{r->Left, r->Top, std::max(r->Right, r->Left + 1), r->Bottom};
}

std::optional<ScreenRect> KeyboardFollower::ReadObject(HWND window, LONG object, LONG child) {
    IAccessible* accessible = nullptr;
    VARIANT item{};
    item.vt = VT_EMPTY;
    long l = 0, t = 0, w = 0, h = 0;
    HRESULT located = E_FAIL;
    ++FReading;
    if (SUCCEEDED(FAccessibility.FromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child), &accessible,
                                           &item)) &&
        accessible) {
        // Stopped while the other program answered: its object is only let go.
        if (!FStopAfterRead) located = accessible->accLocation(&l, &t, &w, &h, item);
        accessible->Release();
    }
    --FReading;
    if (FStopAfterRead) {
        if (FReading == 0) EndAccessibility();
        return std::nullopt;
    }
    if (FAILED(located)) return std::nullopt;
    return ScreenRect{l, t, l + w, t + h};
}

std::optional<ScreenRect> KeyboardFollower::NewestCaret() {
    // The system's caret counts where it changed since the last tick (moved, appeared, gone).
    const std::optional<ScreenRect> system = ReadCaret();
    if (system != FSystemCaret) {
        FSystemCaret = system;
        FNewestCaret = system;
    }
    return FNewestCaret;
}

void KeyboardFollower::FocusEvent(HWND window, LONG object, LONG child) {
    const uint64_t number = ++FFocusEvents;
    const std::optional<ScreenRect> r = FocusedObjectRect(window, object, child);
    // A newer event came while this one was read: this one is out of date.
    if (!r || number != FFocusEvents) return;
    const std::optional<ScreenPoint> p = FocusPoint(*r, FLens.SrcWidth, FLens.SrcHeight);
    if (p) FDriving.Focus(*p);
}

bool KeyboardFollower::AccessibilityReady() {
    if (!FAccessibility.Tried) {
        FAccessibility.Tried = true;
        if (HMODULE ole = SystemLibrary(L"ole32.dll")) {
            HRESULT(WINAPI * init)(LPVOID, DWORD) = nullptr;
            Resolve(ole, "CoInitializeEx", init);
            FAccessibility.ComReady = init && SUCCEEDED(init(nullptr, COINIT_APARTMENTTHREADED));
            Resolve(ole, "CoUninitialize", FAccessibility.Uninitialize);
        }
        Resolve(SystemLibrary(L"oleacc.dll"), "AccessibleObjectFromEvent", FAccessibility.FromEvent);
    }
    return FAccessibility.ComReady && FAccessibility.FromEvent;
}

std::optional<ScreenRect> KeyboardFollower::FocusedObjectRect(HWND window, LONG object, LONG child) {
    // The object's own place through accessibility (a list's item, a field), where the system
    // has it; else the focused window's rectangle.
    if (AccessibilityReady()) {
        const std::optional<ScreenRect> r = ReadObject(window, object, child);
        if (FStopAfterRead || EventFollower != this) return std::nullopt;  // stopped meanwhile
        if (r && r->Right > r->Left && r->Bottom > r->Top) return r;
    }
    RECT r{};
    if (!GetWindowRect(window, &r)) return std::nullopt;
    return ScreenRect{r.left, r.top, r.right, r.bottom};
}

std::optional<ScreenRect> KeyboardFollower::ReadCaret() {
    FSystemCaretWindow = nullptr;
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const HWND front = GetForegroundWindow();
    if (!front) return std::nullopt;
    const DWORD thread = GetWindowThreadProcessId(front, nullptr);
    if (!GetGUIThreadInfo(thread, &info) || !info.hwndCaret) return std::nullopt;
    // The caret is in its window's own coordinates; a window the system scales (a program not
    // aware of the monitor's density) has them smaller by the scale. Its client area's corner
    // comes in this program's, the screen's pixels.
    POINT origin{0, 0};
    MapWindowPoints(info.hwndCaret, nullptr, &origin, 1);
    const ScreenRect r{info.rcCaret.left, info.rcCaret.top, info.rcCaret.right, info.rcCaret.bottom};
    FSystemCaretWindow = info.hwndCaret;
    // Windows 10 on: the window's density against the monitor's.
    if (System().GetDpiForWindow) {
        const uint32_t windowDpi = System().GetDpiForWindow(info.hwndCaret);
        const uint32_t monitorDpi = windowDpi ? Screen->PixelsPerInchAt(origin.x, origin.y) : 0;
        return CaretOnScreen(r, {origin.x, origin.y}, monitorDpi, windowDpi);
    }
    // Before: the system maps the window's own points to the screen's (8.1 per monitor; Vista
    // to 8 at the system's density); where it has neither (XP), nothing is scaled.
    const SystemEntries& s = System();
    const auto toLogical = s.PhysicalToLogicalPointForPerMonitorDPI ? s.PhysicalToLogicalPointForPerMonitorDPI
                                                                    : s.PhysicalToLogicalPoint;
    const auto toPhysical = s.LogicalToPhysicalPointForPerMonitorDPI ? s.LogicalToPhysicalPointForPerMonitorDPI
                                                                     : s.LogicalToPhysicalPoint;
    POINT logical = origin;
    if (!toLogical || !toPhysical || !toLogical(info.hwndCaret, &logical))
        return CaretOnScreen(r, {origin.x, origin.y}, 0, 0);
    POINT corner{logical.x + r.Left, logical.y + r.Top}, end{logical.x + r.Right, logical.y + r.Bottom};
    if (!toPhysical(info.hwndCaret, &corner) || !toPhysical(info.hwndCaret, &end))
        return CaretOnScreen(r, {origin.x, origin.y}, 0, 0);
    return ScreenRect{corner.x, corner.y, end.x, end.y};
}

ScreenPoint KeyboardFollower::DrivingPointFor(const PointerReading& pointer, uint64_t now) {
    const ScreenPoint at{pointer.X, pointer.Y};
    if (!FFocus && !FCaret) {
        FShownPoint = at;
        return at;
    }
    FDriving.Pointer(at);
    if (FCaret) FDriving.Caret(NewestCaret());
    const ScreenPoint target = FDriving.Point();
    if (FDriving.Source() == DrivingSource::Pointer) {
        FGlide.Start(target, target, now, 0);  // the pointer is followed as ever: at once
    } else if (target != FGlide.Target()) {
        // A jump by the keyboard glides, unless the user turned the system's animations off.
        BOOL animate = TRUE;
        if (!SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animate, 0)) animate = TRUE;
        FGlide.Start(FShownPoint, target, now, animate ? GlideMilliseconds : 0);
    }
    FShownPoint = FGlide.At(now);
    return FShownPoint;
}

void KeyboardFollower::Stop() {
    FFocusHook.Reset();
    UnhookCaret();
    if (EventFollower == this) EventFollower = nullptr;
    // A read in flight (another program answering, this thread handling messages meanwhile, a
    // close among them): COM ends once it is done, never under it.
    if (FReading > 0) {
        FStopAfterRead = true;
        return;
    }
    EndAccessibility();
}

void KeyboardFollower::EndAccessibility() {
    if (FAccessibility.ComReady && FAccessibility.Uninitialize) FAccessibility.Uninitialize();
    FAccessibility = {};
    FStopAfterRead = false;
}
