// The lens window's fixed properties, and which part handles each of its events.
#include "lens/LensWindow.h"

#include "core/Text.h"

void TLensWindow::SetUpWindow() {
    // The place, size and stay-on-top style come from the settings when the window is created.
    SetCursor(crHandPoint);
    ActivateOnShow = false;
    FParts.Picture.UseDecidedRenderer();  // the GDI renderer until creation decides

    FParts.Menu.Build(Handle(), Bind(&FParts.Commands, &LensCommands::RunMenuRow));

    OnCreate = Bind(this, &TLensWindow::HandleCreate);
    OnDestroy = Bind(this, &TLensWindow::HandleDestroy);
    OnShow = Bind(this, &TLensWindow::HandleShow);
    OnHide = Bind(this, &TLensWindow::HandleHide);
    OnClose = Bind(this, &TLensWindow::HandleClose);
    OnEndSession = Bind(this, &TLensWindow::HandleEndSession);
    OnMouseUp = Bind(&FParts.Mouse, &LensMouse::OnDragEnd);
    OnMouseLeave = Bind(&FParts.Mouse, &LensMouse::OnPointerLeave);
    OnMouseWheelDown = Bind(&FParts.Mouse, &LensMouse::OnWheelTowardsUser);
    OnMouseWheelUp = Bind(&FParts.Mouse, &LensMouse::OnWheelAwayFromUser);
    FParts.Pacer.Clock().SetOnTimer(Bind(&FParts.Picture, &LensPicture::OnClockTick));
    FParts.TrayIcon.OnMouseDown = Bind(&FParts.Commands, &LensCommands::OnTrayMouseDown);
    FParts.TrayIcon.OnShownChange = Bind(&FParts.Commands, &LensCommands::OnTrayShownChange);
}

void TLensWindow::SayMenuCaptions() { FParts.Menu.SayCaptions(FHiddenCaption); }
