// The keyboard follower: where the keyboard focus and the text caret are (a focus hook for
// every process; the caret of the foreground window's thread, and the caret that programs which
// draw their own announce to accessibility), which of pointer, focus and caret moved last, and
// the glide that carries the view to a point the keyboard moved it to.
#pragma once
#include <windows.h>

#include <optional>

#include "core/Follow.h"
#include "core/LensState.h"
#include "core/PictureInput.h"
#include "forms/Handles.h"

class KeyboardFollower {
public:
    // The lens whose source a focused object is centred in (read when the focus moves).
    explicit KeyboardFollower(const LensState& lens) : FLens(lens) {}
    ~KeyboardFollower() { Stop(); }
    KeyboardFollower(const KeyboardFollower&) = delete;
    KeyboardFollower& operator=(const KeyboardFollower&) = delete;

    // How long a jump by the keyboard glides, unless the user turned the system's animations off.
    static constexpr uint32_t GlideMilliseconds = 150;

    // Follows the focus, the caret, both or neither; forgets what it knew.
    void Follow(bool focus, bool caret);
    // The point that drives the lens this tick, for the pointer as read, at the tick count now.
    ScreenPoint DrivingPointFor(const PointerReading& pointer, uint64_t now);
    // What a focus event gives: the focused object's rectangle on the desktop.
    std::optional<ScreenRect> FocusedObjectRect(HWND window, LONG object, LONG child);
    // A focus event, as the hook hands it on: its object is read (accessibility may handle
    // messages meanwhile, and a newer event may come and be read first); only the newest
    // event's object drives.
    void FocusEvent(HWND window, LONG object, LONG child);
    // A caret event (a program that draws its own caret announced it shown or moved): its
    // place is read through accessibility, on the screen; the newest such read counts.
    void CaretEvent(HWND window);
    // Tests stand in the accessibility call that reads an event's object.
    using ObjectFromEvent = HRESULT(WINAPI*)(HWND, DWORD, DWORD, struct IAccessible**, struct tagVARIANT*);
    void UseObjectFromEvent(ObjectFromEvent entry, void(WINAPI* uninitialize)() = nullptr) {
        FAccessibility = {true, true, entry, uninitialize};
    }
    // The hook gone, accessibility released (after a read in flight, where one is).
    void Stop();

private:
    static void CALLBACK FocusChanged(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG child,
                                      DWORD thread, DWORD time);
    static void CALLBACK CaretChanged(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG child,
                                      DWORD thread, DWORD time);
    void UnhookCaret();
    void EndAccessibility();
    // An event's object read through accessibility, and its place on the desktop; none where it
    // has none or the follower was stopped while the other program answered.
    std::optional<ScreenRect> ReadObject(HWND window, LONG object, LONG child);
    // Binds accessibility on first use; whether it can be asked.
    bool AccessibilityReady();
    // The newest of the system's caret (read now) and the caret announced to accessibility.
    std::optional<ScreenRect> NewestCaret();
    // The caret of the foreground window's thread on the desktop, or none; its window is kept.
    std::optional<ScreenRect> ReadCaret();

    const LensState& FLens;
    bool FFocus = false, FCaret = false;
    EventHook FFocusHook;
    EventHook FCaretHooks[2];  // a caret shown, a caret moved
    // The system's caret as last read, and the newest caret of either kind.
    std::optional<ScreenRect> FSystemCaret, FNewestCaret;
    HWND FSystemCaretWindow = nullptr;  // the window of the system's caret, as last read
    uint64_t FCaretEvents = 0;  // caret events seen: the number of the newest
    DrivingPoint FDriving;  // the newest of pointer, focus and caret
    Glide FGlide;           // the view on its way to a point the keyboard moved it to
    ScreenPoint FShownPoint;
    uint64_t FFocusEvents = 0;  // focus events seen: the number of the newest
    // Accessibility, bound on the first focus event: the focused object's own place.
    struct Accessibility {
        bool Tried = false, ComReady = false;
        ObjectFromEvent FromEvent = nullptr;
        void(WINAPI* Uninitialize)() = nullptr;
    } FAccessibility;
    int FReading = 0;              // reads in flight (nested where a newer event came meanwhile)
    bool FStopAfterRead = false;  // stopped during a read: accessibility ends after it
};
