// The notification-area icon: a hint, visibility and the mouse buttons pressed on it.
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
    void SetIcon(HICON icon);

    // Button and the pointer's screen position when the button went down.
    TMouseEvent OnMouseDown;

protected:
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    bool Notify(DWORD message);

    std::wstring FHint;
    bool FVisible = false;
    bool FAdded = false;
    HICON FIcon = nullptr;
    UINT FTaskbarCreated = 0;
};
