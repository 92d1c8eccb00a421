// The notification-area icon: a hint, visibility and the mouse buttons pressed on it. An icon
// the shell does not take (Explorer still starting at sign-in, or restarting) is tried again
// until it is there.
#pragma once
#include <string>

#include "forms/Window.h"

class TTrayIcon : public TWindowObject {
public:
    TTrayIcon();
    ~TTrayIcon() override;

    const std::wstring& Hint() const { return FHint; }
    void SetHint(const std::wstring& hint);  // up to 127 characters are shown
    bool Visible() const { return FVisible; }
    void SetVisible(bool v);
    // Whether the shell shows the icon now (it may be asked for and not there yet).
    bool Shown() const { return FAdded; }
    // A warning in a balloon by the icon: at once where the icon is there, else as soon as it
    // comes.
    void ShowBalloon(const std::wstring& title, const std::wstring& text);
    const std::wstring& BalloonText() const { return FBalloonText; }

    // Button and the pointer's screen position when the button went down.
    TMouseEvent OnMouseDown;
    // The icon came or went (Shown changed).
    TNotifyEvent OnShownChange;

protected:
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    bool Notify(DWORD message);
    // Adds the icon where it is asked for and missing; tries again later where the shell refuses.
    void Add();
    void SetShown(bool shown);

    // Shows the balloon asked for, once.
    void ShowPendingBalloon();

    std::wstring FHint, FBalloonTitle, FBalloonText;
    bool FBalloonPending = false;
    bool FVisible = false;
    bool FAdded = false;
    bool FAddTried = false;  // an add was asked for since the icon was last deleted
    HICON FIcon = nullptr;
    UINT FTaskbarCreated = 0;
};
