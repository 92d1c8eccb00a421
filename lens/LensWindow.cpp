// The lens window's life: creation with the stored settings, show, hide, close, destruction.
#include "lens/LensWindow.h"
#include "lens/WindowPlacement.h"

#include "core/Text.h"
#include "core/TextTables.h"
#include "core/Texts.h"
#include "forms/AppMessages.h"
#include "forms/Application.h"
#include "forms/DisplayState.h"
#include "forms/Screen.h"
#include "settings/Language.h"
#include "settings/RegistryKey.h"

TLensWindow* LensWindow = nullptr;


// A free form, so that the stay-on-top switch can really take the lens out of the top band.
TLensWindow::TLensWindow() : TForm(Free) { SetUpWindow(); }

TLensWindow::~TLensWindow() = default;

void TLensWindow::SelectRenderer() {
    // Where composition can't be asked about, the GDI renderer stays, without a word.
    if (!Dwm.Bind() || !Dwm.DwmIsCompositionEnabled) return;
    BOOL on = FALSE;
    if (Dwm.DwmIsCompositionEnabled(&on) != S_OK) return;
    FCompositionEnabled = on != FALSE;

    // Bound even with composition off: it can be switched on later.
    const MagnifierLibrary binding = BindMagnifier(VersionInfo);
    if (binding == MagnifierLibrary::Missing) {
        (void)MessageBoxW(Handle(), Wide(Say(TextId::NoMagnificationApi)).c_str(), L"Tarnwick", MB_ICONERROR);
        Application->Terminate();
        return;
    }
    DecideRenderer();
    UseDecidedRenderer();
    if (binding == MagnifierLibrary::Incomplete) {
        (void)MessageBoxW(Handle(), Wide(Say(TextId::MagnificationApiIncomplete)).c_str(), L"Tarnwick", MB_ICONERROR);
        Application->Terminate();
    }
}

void TLensWindow::HandleCreate(TObject*) {
    VersionInfo = {};
    VersionInfo.dwOSVersionInfoSize = sizeof VersionInfo;
    (void)GetVersionExW(&VersionInfo);
    FCompositionEnabled = false;
    FControlRefused = false;
    DecideRenderer();
    UseDecidedRenderer();

    Item(MenuEntry::SystemFullscreenMode)->SetEnabled(false);
    Item(MenuEntry::SystemFullscreenMode)->SetVisible(false);
    if (VersionInfo.dwMajorVersion >= 6) SelectRenderer();

    // The lens at creation: a quarter of the screen in the top-right corner.
    SetCreationValues(Lens, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), Screen->Width());
    const LensRect atCreation = Lens.Rect();
    (void)SetWindowPos(Handle(), nullptr, Lens.FormLeft, Lens.FormTop, Lens.FormWidth, Lens.FormHeight,
                       Placement::Rectangle | SWP_FRAMECHANGED);
    SetFormStyle(fsStayOnTop);
    FStayOnTop = true;

    LoadedExtras stored;
    stored.StayOnTop = FStayOnTop;
    stored.StoredViewMode = 2;
    RegistrySettingsKey key;
    LoadSettings(key, Lens, stored);
    FStayOnTop = stored.StayOnTop;

    // A stored lens on a monitor that is there keeps to it; elsewhere it comes to the primary.
    MonitorRect home;
    if (!Screen->MonitorHolding(int64_t{Lens.FormLeft} + Lens.FormWidth / 2, int64_t{Lens.FormTop} + Lens.FormHeight / 2, home))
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
    RegistrySettingsKey zoom(HKEY_CURRENT_USER, ZoomKeyPath), picture(HKEY_CURRENT_USER, PictureKeyPath);
    LoadZoomAndPicture(zoom, picture, Lens);
    RegistrySettingsKey pointerAids(HKEY_CURRENT_USER, PointerKeyPath);
    LoadPointerOptions(pointerAids, Lens);

    // The system full screen needs the system's full-screen magnifier: without it (or with the
    // GDI renderer) a stored one opens as the outside mode, visible and usable.
    Lens.ViewMode = ModeForRenderer(RepairedViewMode(stored.StoredViewMode), MagnifierRuns(),
                                    SystemFullscreenFound());
    OfferRendererModes();


    Lens.RefreshRatio = RepairedRefreshRatio(Lens.RefreshRatio);
    PaceRefreshClock(Lens.RefreshRatio);

    Lens.ColorEffect = RepairedColorEffect(Lens.ColorEffect);
    Lens.ColorFilter = RepairedColorFilter(Lens.ColorFilter);

    Lens.Moving = Lens.Resizing = Lens.DragChanged = false;
    ApplySourceRect(Lens);

    // The language chosen (read after the settings, whose load removes a key of another version).
    FLanguageChoice = StoredLanguageChoice();
    (void)SpeakAsChosen(FLanguageChoice);
    SayMenuCaptions();

    TrayIcon.SetHint(Wide(TrayHintText()));
    SetCaption(Wide(CaptionText()));
    TrayIcon.SetVisible(true);
    // Who can see the lens: asked for where the system has it.
    const bool win8 = VersionInfo.dwMajorVersion > 6 || (VersionInfo.dwMajorVersion == 6 && VersionInfo.dwMinorVersion >= 2);
    Pacer.Listen(Handle(), win8);
    LoadKeyboardOptions();

    // The first mode change marks the menu from the state as loaded.
    SetViewMode(Lens.ViewMode);
}

void TLensWindow::HandleShow(TObject*) {
    SessionEndHandled = false;
    // The application's own window stays hidden: no taskbar button; the lens and the tray
    // icon are the way in.
    ShowWindow(Application->Handle(), SW_HIDE);
    FHiddenCaption = false;
    Item(MenuEntry::HideShow)->SetCaption(Wide(Say(TextId::HideShow)));
    OfferHiding(true);
    renderer().Invalidate();
    Tick();
    if (!renderer().PresentsTheWindow()) DrawRing();
}

void TLensWindow::HandleHide(TObject*) {
    RunClock(false);
    FHiddenCaption = true;
    Item(MenuEntry::HideShow)->SetCaption(Wide(Say(TextId::ShowHide)));
    OfferHiding(false);
}

RefreshRate TLensWindow::LensRefreshRate() const {
    const bool covering = Mode().Shows == ViewArea::Monitor && FullscreenMonitor.Width() > 0;
    return Screen->RefreshRateOf(covering ? FullscreenMonitor : LensMonitor());
}

void TLensWindow::PaceRefreshClock(int32_t ratio) { Pacer.Pace(LensRefreshRate(), ratio); }

void TLensWindow::RunClock(bool on) { Pacer.Run(on); }

void TLensWindow::SeenAgain() {
    // A whole picture at once, the clock paced for the monitor as it is now.
    renderer().Invalidate();
    KeepPaceWithMonitor();
    Pacer.Run(true);
    Tick();
}

void TLensWindow::KeepPaceWithMonitor() {
    // The system full screen follows every refresh; the other modes the chosen ratio.
    PaceRefreshClock(Mode().Shows == ViewArea::Desktop ? 1 : Lens.RefreshRatio);
}

void TLensWindow::HandleClose(TObject*, TCloseAction& Action) {
    if (BorderColorDialog.Window()) {
        // Asked to close (an upgrade, an uninstall) while the colour dialog is open: the
        // dialog ends, then the program, the normal way.
        FExitAfterDialog = true;
        BorderColorDialog.Cancel();
        Action = caNone;
        return;
    }
    // A menu open (the lens's or the tray's) ends, so that its loop lets the program end.
    (void)EndMenu();
    // The lens vanishes at once, before the renderer is released and the settings written.
    (void)SetLayeredWindowAttributes(Handle(), 0, 0, LWA_ALPHA);
}

void TLensWindow::Exit() { Close(); }

void TLensWindow::HandleDestroy(TObject*) {
    Pacer.StopListening(Handle());
    StopKeyboard();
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
    RunClock(false);
    renderer().Release(Scene());
    RegistrySettingsKey key;
    SaveSettings(key, Lens, FormStyle() == fsStayOnTop);
    RegistrySettingsKey zoom(HKEY_CURRENT_USER, ZoomKeyPath), picture(HKEY_CURRENT_USER, PictureKeyPath);
    SaveZoomAndPicture(zoom, picture, Lens);
    RegistrySettingsKey pointerAids(HKEY_CURRENT_USER, PointerKeyPath);
    SavePointerOptions(pointerAids, Lens);
    SaveKeyboardOptions();
}

LRESULT TLensWindow::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (KeyboardMessage(msg, wParam, lParam)) return 0;
    switch (msg) {
    case WM_PAINT: {
        // The magnifier control covers the picture only; the ring around it is the lens
        // window's own, drawn after every paint. A resize drag draws it itself.
        const LRESULT r = TForm::WndProc(msg, wParam, lParam);
        if (!renderer().PresentsTheWindow() && !Lens.Resizing) DrawRing();
        return r;
    }
    case WM_ERASEBKGND:
        return 0;  // never erased: nothing blank between two pictures
    case WM_DISPLAYCHANGE: {
        const LRESULT r = TForm::WndProc(msg, wParam, lParam);
        DisplayChanged();
        return r;
    }
    case WM_DPICHANGED:
        // The lens works in physical pixels and is not scaled: whatever rectangle the system
        // suggests, it keeps its own (the monitor it covers in full screen), and its ring is
        // drawn again.
        KeepPlaceAtNewDensity();
        return 0;
    case WM_POWERBROADCAST:
        if (wParam == PBT_POWERSETTINGCHANGE && lParam) {
            DWORD state = 0;
            if (DisplayStateIn(*reinterpret_cast<const POWERBROADCAST_SETTING*>(lParam), state) &&
                Pacer.DisplayStateChanged(state))
                SeenAgain();
            return TRUE;
        }
        break;
    case WM_WTSSESSION_CHANGE:
        if (Pacer.SessionChanged(static_cast<uint32_t>(wParam))) SeenAgain();
        return 0;
    case WM_TIMER:
        if (Pacer.ListenAgain(wParam)) return 0;
        break;
    case WM_FULLSCREENREFUSED:
        SystemFullscreenRefused();
        return 0;
    case WM_SHOWLENS:
        // A second start: a user who hid the lens and forgot how gets it back. Hidden only
        // where the tray icon could bring it back, it is shown the same way.
        if (!Visible()) HideOrShow();
        return 0;
    case WM_DWMCOMPOSITIONCHANGED: {
        const LRESULT r = TForm::WndProc(msg, wParam, lParam);
        CompositionChanged();
        return r;
    }
    }
    return TForm::WndProc(msg, wParam, lParam);
}
