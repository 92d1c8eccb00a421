// The lens window's fixed properties and its handlers.
#include "lens/LensWindow.h"

#include "core/Text.h"


void TLensWindow::SetUpWindow() {
    // The place, size and stay-on-top style come from the settings when the window is created.
    SetCursor(crHandPoint);
    ActivateOnShow = false;
    UseDecidedRenderer();  // the GDI renderer until creation decides

    Menu.Build(Handle(), Bind(this, &TLensWindow::RunMenuRow));

    OnCreate = Bind(this, &TLensWindow::HandleCreate);
    OnDestroy = Bind(this, &TLensWindow::HandleDestroy);
    OnShow = Bind(this, &TLensWindow::HandleShow);
    OnHide = Bind(this, &TLensWindow::HandleHide);
    OnClose = Bind(this, &TLensWindow::HandleClose);
    OnEndSession = Bind(this, &TLensWindow::HandleEndSession);
    OnMouseUp = Bind(this, &TLensWindow::OnDragEnd);
    OnMouseLeave = Bind(this, &TLensWindow::OnPointerLeave);
    OnMouseWheelDown = Bind(this, &TLensWindow::OnWheelTowardsUser);
    OnMouseWheelUp = Bind(this, &TLensWindow::OnWheelAwayFromUser);
    Pacer.Clock().SetOnTimer(Bind(this, &TLensWindow::OnClockTick));
    TrayIcon.OnMouseDown = Bind(this, &TLensWindow::OnTrayMouseDown);
    TrayIcon.OnShownChange = Bind(this, &TLensWindow::OnTrayShownChange);
}

void TLensWindow::SayMenuCaptions() { Menu.SayCaptions(FHiddenCaption); }
