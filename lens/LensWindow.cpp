// The lens window's life: creation with the stored settings, show, hide, close, the session's
// end, destruction; and the window messages, each handed to the part it is for.
#include "lens/LensWindow.h"
#include "lens/WindowPlacement.h"

#include "core/Text.h"
#include "core/TextTables.h"
#include "core/Texts.h"
#include "forms/AppMessages.h"
#include "forms/Application.h"
#include "forms/DisplayState.h"
#include "forms/Screen.h"
#include "render/PointerShapes.h"
#include "settings/RegistryKey.h"

TLensWindow* LensWindow = nullptr;

// A free form, so that the stay-on-top switch can really take the lens out of the top band.
TLensWindow::TLensWindow() : TForm(Free) { SetUpWindow(); }

TLensWindow::~TLensWindow() = default;

void TLensWindow::HandleCreate(TObject*) {
    LensState& Lens = FParts.Lens;
    LensPicture& picture = FParts.Picture;
    LensCommands& commands = FParts.Commands;
    VersionInfo = {};
    VersionInfo.dwOSVersionInfoSize = sizeof VersionInfo;
    (void)GetVersionExW(&VersionInfo);
    picture.DecideRenderer();
    picture.UseDecidedRenderer();

    Item(MenuEntry::SystemFullscreenMode)->SetEnabled(false);
    Item(MenuEntry::SystemFullscreenMode)->SetVisible(false);
    if (VersionInfo.dwMajorVersion >= 6) picture.SelectRenderer(VersionInfo);

    // The lens at creation: a quarter of the screen in the top-right corner.
    SetCreationValues(Lens, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), Screen->Width());
    const LensRect atCreation = Lens.Rect();
    (void)SetWindowPos(Handle(), nullptr, Lens.FormLeft, Lens.FormTop, Lens.FormWidth, Lens.FormHeight,
                       Placement::Rectangle | SWP_FRAMECHANGED);
    SetFormStyle(fsStayOnTop);
    commands.KeepOnTop(true);

    LoadedExtras stored;
    stored.StayOnTop = commands.StayOnTop();
    stored.StoredViewMode = 2;
    RegistrySettingsKey key;
    const bool firstStart = !key.KeyExists();  // no settings yet: a word on where to begin
    LoadSettings(key, Lens, stored);
    commands.KeepOnTop(stored.StayOnTop);

    // A stored lens on a monitor that is there keeps to it; elsewhere it comes to the primary.
    MonitorRect home;
    if (!Screen->MonitorHolding(int64_t{Lens.FormLeft} + Lens.FormWidth / 2, int64_t{Lens.FormTop} + Lens.FormHeight / 2,
                                home))
        home = Screen->Primary();
    FitStoredRect(Lens, atCreation, home);
    SetTop(Lens.FormTop);
    SetLeft(Lens.FormLeft);
    SetWidth(Lens.FormWidth);
    SetHeight(Lens.FormHeight);

    Lens.BorderWide = RepairedBorderWide(Lens.BorderWide);
    Lens.BorderPattern = RepairedBorderPattern(Lens.BorderPattern);

    Lens.ViewWidth = Width() - 2 * Lens.BorderWide;
    Lens.ViewHeight = Height() - 2 * Lens.BorderWide;

    // The zoom's hundredths count where the whole level stored beside them is theirs.
    RegistrySettingsKey zoom(HKEY_CURRENT_USER, ZoomKeyPath), pictureKey(HKEY_CURRENT_USER, PictureKeyPath);
    LoadZoomAndPicture(zoom, pictureKey, Lens);
    RegistrySettingsKey pointerAids(HKEY_CURRENT_USER, PointerKeyPath);
    LoadPointerOptions(pointerAids, Lens);
    RegistrySettingsKey docked(HKEY_CURRENT_USER, DockedKeyPath);
    LoadDockOptions(docked, Lens);

    // The system full screen needs the system's full-screen magnifier: without it (or with the
    // GDI renderer) a stored one opens as the outside mode, visible and usable.
    Lens.ViewMode = ModeForRenderer(RepairedViewMode(stored.StoredViewMode), MagnifierRuns(), SystemFullscreenFound());
    FParts.Changes.OfferRendererModes();

    Lens.RefreshRatio = RepairedRefreshRatio(Lens.RefreshRatio);
    picture.PaceRefreshClock(Lens.RefreshRatio);

    Lens.ColorEffect = RepairedColorEffect(Lens.ColorEffect);
    Lens.ColorFilter = RepairedColorFilter(Lens.ColorFilter);

    Lens.Moving = Lens.Resizing = Lens.DragChanged = false;
    ApplySourceRect(Lens);

    // The language chosen (read after the settings, whose load removes a key of another version).
    commands.ReadLanguageChoice();
    SayMenuCaptions();

    FParts.TrayIcon.SetHint(Wide(TrayHintText()));
    SetCaption(Wide(CaptionText()));
    FParts.TrayIcon.SetVisible(true);
    // Who can see the lens: asked for where the system has it.
    const bool win8 =
        VersionInfo.dwMajorVersion > 6 || (VersionInfo.dwMajorVersion == 6 && VersionInfo.dwMinorVersion >= 2);
    FParts.Pacer.Listen(Handle(), win8);
    FParts.Keyboard.Load(firstStart);

    // The first mode change marks the menu from the state as loaded.
    FParts.Modes.SetViewMode(Lens.ViewMode);
}

void TLensWindow::HandleShow(TObject*) {
    SessionEndHandled = false;
    // The application's own window stays hidden: no taskbar button; the lens and the tray
    // icon are the way in.
    ShowWindow(Application->Handle(), SW_HIDE);
    FHiddenCaption = false;
    Item(MenuEntry::HideShow)->SetCaption(Wide(Say(TextId::HideShow)));
    FParts.Commands.OfferHiding(true);
    // A docked bar asks the shell for its room again.
    if (FParts.Dock.Docked()) FParts.Dock.Enter(false);
    FParts.Picture.renderer().Invalidate();
    FParts.Picture.Tick();
    if (!FParts.Picture.renderer().PresentsTheWindow()) FParts.Picture.DrawRing();
}

void TLensWindow::HandleHide(TObject*) {
    FParts.Picture.RunClock(false);
    FParts.Dock.Unregister();  // a hidden bar keeps no room from the other windows
    FHiddenCaption = true;
    Item(MenuEntry::HideShow)->SetCaption(Wide(Say(TextId::ShowHide)));
    FParts.Commands.OfferHiding(false);
}

void TLensWindow::HandleClose(TObject*, TCloseAction& Action) {
    if (FParts.Commands.EndDialogBeforeClose()) {
        Action = caNone;
        return;
    }
    // A menu open (the lens's or the tray's) ends, so that its loop lets the program end.
    (void)EndMenu();
    // The lens vanishes at once, before the renderer is released and the settings written.
    (void)SetLayeredWindowAttributes(Handle(), 0, 0, LWA_ALPHA);
}

void TLensWindow::HandleDestroy(TObject*) {
    FParts.Pacer.StopListening(Handle());
    FParts.Keyboard.Stop();
    ReleaseAndSave();
}

void TLensWindow::HandleEndSession(TObject*) {
    // Windows may end the process once every window has answered, and no destruction handler
    // would run: the lens vanishes, its renderer is released (the screen left normal) and the
    // settings are written here, once whichever window heard first. The lens is then hidden
    // as the menu hides it, so a session that goes on after all (the process not ended) has a
    // whole program: shown again from the tray it works, and its exit releases and saves.
    if (SessionEndHandled || Released) return;
    SessionEndHandled = true;
    (void)SetLayeredWindowAttributes(Handle(), 0, 0, LWA_ALPHA);
    Hide();
    ReleaseRendererAndSave();
}

void TLensWindow::ReleaseAndSave() {
    if (Released) return;
    Released = true;
    ReleaseRendererAndSave();
}

void TLensWindow::ReleaseRendererAndSave() {
    const LensState& Lens = FParts.Lens;
    FParts.Picture.RunClock(false);
    FParts.Picture.renderer().Release(FParts.Picture.Scene());
    // The shell's room given back; the bar's lens stored at its own rectangle.
    FParts.Dock.Unregister();
    LensState stored = Lens;
    stored.SetRect(FParts.Dock.StoredRect());
    RegistrySettingsKey key;
    SaveSettings(key, stored, FormStyle() == fsStayOnTop);
    RegistrySettingsKey zoom(HKEY_CURRENT_USER, ZoomKeyPath), picture(HKEY_CURRENT_USER, PictureKeyPath);
    SaveZoomAndPicture(zoom, picture, Lens);
    RegistrySettingsKey pointerAids(HKEY_CURRENT_USER, PointerKeyPath);
    SavePointerOptions(pointerAids, Lens);
    RegistrySettingsKey docked(HKEY_CURRENT_USER, DockedKeyPath);
    SaveDockOptions(docked, Lens);
    FParts.Picture.SaveMonitorZooms();
    FParts.Keyboard.Save();
}

LRESULT TLensWindow::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (FParts.Keyboard.Message(msg, wParam, lParam)) return 0;
    switch (msg) {
    case WM_PAINT: {
        // The magnifier control covers the picture only; the ring around it is the lens
        // window's own, drawn after every paint. A resize drag draws it itself.
        const LRESULT r = TForm::WndProc(msg, wParam, lParam);
        if (!FParts.Picture.renderer().PresentsTheWindow() && !FParts.Lens.Resizing) FParts.Picture.DrawRing();
        return r;
    }
    case WM_ERASEBKGND:
        return 0;  // never erased: nothing blank between two pictures
    case WM_DISPLAYCHANGE: {
        const LRESULT r = TForm::WndProc(msg, wParam, lParam);
        FParts.Changes.DisplayChanged();
        return r;
    }
    case WM_DPICHANGED:
        // The lens works in physical pixels and is not scaled: whatever rectangle the system
        // suggests, it keeps its own (the monitor it covers in full screen), and its ring is
        // drawn again.
        FParts.Changes.KeepPlaceAtNewDensity();
        return 0;
    case WM_POWERBROADCAST:
        if (wParam == PBT_POWERSETTINGCHANGE && lParam) {
            DWORD state = 0;
            if (DisplayStateIn(*reinterpret_cast<const POWERBROADCAST_SETTING*>(lParam), state) &&
                FParts.Pacer.DisplayStateChanged(state))
                FParts.Picture.SeenAgain();
            return TRUE;
        }
        break;
    case WM_WTSSESSION_CHANGE:
        if (FParts.Pacer.SessionChanged(static_cast<uint32_t>(wParam))) FParts.Picture.SeenAgain();
        return 0;
    case WM_TIMER:
        if (FParts.Pacer.ListenAgain(wParam)) return 0;
        break;
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETCURSORS) {
            // New pictures for the pointers (their size or colour): read again, shown at once.
            PointerShapes::ForgetAll();
            FParts.Picture.renderer().Invalidate();
        }
        break;
    case WM_APPBARNOTICE:
        FParts.Dock.Notice(wParam, lParam);
        return 0;
    case WM_ACTIVATE:
        FParts.Dock.Activated();
        break;
    case WM_WINDOWPOSCHANGED:
        FParts.Dock.WindowMoved();
        break;
    case WM_FULLSCREENREFUSED:
        FParts.Picture.SystemFullscreenRefused();
        return 0;
    case WM_SHOWLENS:
        // A second start: a user who hid the lens and forgot how gets it back. Hidden only
        // where the tray icon could bring it back, it is shown the same way.
        if (!Visible()) FParts.Commands.Run(Command::HideShow);
        return 0;
    case WM_DWMCOMPOSITIONCHANGED: {
        const LRESULT r = TForm::WndProc(msg, wParam, lParam);
        FParts.Changes.CompositionChanged();
        return r;
    }
    }
    return TForm::WndProc(msg, wParam, lParam);
}
