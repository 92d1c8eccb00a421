// The lens window's life: creation with the stored settings, show, hide, close, destruction.
#include "lens/LensWindow.h"
#include "lens/WindowPlacement.h"

#include <wtsapi32.h>

#include "core/Text.h"
#include "core/TextTables.h"
#include "core/Texts.h"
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
    const HMODULE dwm = SystemLibrary(L"dwmapi.dll");
    if (!dwm) return;
    // A query already in place is kept: a test plays a system whose composition is off.
    if (!MagApi.DwmIsCompositionEnabled) Resolve(dwm, "DwmIsCompositionEnabled", MagApi.DwmIsCompositionEnabled);
    Resolve(dwm, "DwmGetWindowAttribute", MagApi.DwmGetWindowAttribute);
    if (!MagApi.DwmIsCompositionEnabled) return;
    BOOL on = FALSE;
    if (MagApi.DwmIsCompositionEnabled(&on) != S_OK) return;
    FCompositionEnabled = on != FALSE;

    // Bound even with composition off: it can be switched on later.
    switch (Magnifier.Bind(VersionInfo)) {
    case MagnifierRenderer::Binding::Missing:
        (void)MessageBoxW(Handle(), Wide(Say(TextId::NoMagnificationApi)).c_str(), L"Tarnwick", MB_ICONERROR);
        Application->Terminate();
        return;
    case MagnifierRenderer::Binding::Incomplete:
        DecideRenderer();
        (void)MessageBoxW(Handle(), Wide(Say(TextId::MagnificationApiIncomplete)).c_str(), L"Tarnwick", MB_ICONERROR);
        Application->Terminate();
        return;
    case MagnifierRenderer::Binding::Bound:
        DecideRenderer();
        return;
    }
}

void TLensWindow::HandleCreate(TObject*) {
    VersionInfo = {};
    VersionInfo.dwOSVersionInfoSize = sizeof VersionInfo;
    (void)GetVersionExW(&VersionInfo);
    FCompositionEnabled = false;
    FControlRefused = false;
    DecideRenderer();

    Item(MenuEntry::SystemFullscreenMode)->SetEnabled(false);
    Item(MenuEntry::SystemFullscreenMode)->SetVisible(false);
    if (VersionInfo.dwMajorVersion >= 6) SelectRenderer();

    // The lens at creation: a quarter of the screen in the top-right corner.
    SetCreationValues(Lens, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), Screen->Width());
    const LensRect atCreation = Lens.Rect();
    (void)SetWindowPos(Handle(), nullptr, Lens.FormLeft, Lens.FormTop, Lens.FormWidth, Lens.FormHeight,
                       Placement::Rectangle | SWP_FRAMECHANGED);
    SetFormStyle(fsStayOnTop);
    Item(MenuEntry::StayOnTop)->SetChecked(true);

    LoadedExtras stored;
    stored.StayOnTop = Item(MenuEntry::StayOnTop)->Checked();
    stored.StoredViewMode = 2;
    RegistrySettingsKey key;
    LoadSettings(key, Lens, stored);
    Item(MenuEntry::StayOnTop)->SetChecked(stored.StayOnTop);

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
    Mark(MenuGroup::BorderWide, Lens.BorderWide);
    Lens.BorderPattern = RepairedBorderPattern(Lens.BorderPattern);
    Mark(MenuGroup::BorderStyle, Lens.BorderPattern);

    Lens.ViewWidth = Width() - 2 * Lens.BorderWide;
    Lens.ViewHeight = Height() - 2 * Lens.BorderWide;

    Lens.ZoomLevel = RepairedZoomLevel(Lens.ZoomLevel);
    Lens.MagFactor = Lens.ZoomLevel;
    Mark(MenuGroup::Zoom, Lens.ZoomLevel);

    // The system full screen needs the system's full-screen magnifier: without it (or with the
    // GDI renderer) a stored one opens as the outside mode, visible and usable.
    Lens.ViewMode = ModeForRenderer(RepairedViewMode(stored.StoredViewMode, MagnifierRuns()), MagnifierRuns(),
                                    Magnifier.SystemFullscreenFound());
    OfferRendererModes();

    Item(MenuEntry::VerticalMirror)->SetChecked(Lens.MirrorVertical);
    Item(MenuEntry::HorizontalMirror)->SetChecked(Lens.MirrorHorizontal);
    Item(MenuEntry::Pointer)->SetChecked(Lens.CaptureCursor);

    Lens.RefreshRatio = RepairedRefreshRatio(Lens.RefreshRatio);
    Mark(MenuGroup::CaptureSpeed, Lens.RefreshRatio);
    PaceRefreshClock(Lens.RefreshRatio);

    Item(MenuEntry::Negative)->SetChecked(Lens.ColorNegative);
    Lens.ColorEffect = RepairedColorEffect(Lens.ColorEffect);
    Mark(MenuGroup::Effect, Lens.ColorEffect);
    Lens.ColorFilter = RepairedColorFilter(Lens.ColorFilter);
    Mark(MenuGroup::Filter, Lens.ColorFilter);

    Lens.Moving = Lens.Resizing = Lens.DragChanged = false;
    ApplySourceRect(Lens);

    // The language chosen (read after the settings, whose load removes a key of another version).
    FLanguageChoice = StoredLanguageChoice();
    (void)SpeakAsChosen(FLanguageChoice);
    SayMenuCaptions();
    Mark(MenuGroup::Language, static_cast<int32_t>(FLanguageChoice));

    TrayIcon.SetHint(Wide(TrayHintText()));
    SetCaption(Wide(CaptionText()));
    TrayIcon.SetVisible(true);
    ListenForAudience();
    LoadKeyboardOptions();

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
    const bool covering = Lens.ViewMode == vmFullscreen && FullscreenMonitor.Width() > 0;
    return Screen->RefreshRateOf(covering ? FullscreenMonitor : LensMonitor());
}

void TLensWindow::PaceRefreshClock(int32_t ratio) {
    // Every ratio-th refresh of the monitor, exactly: 1000 x ratio / rate ms, the rate as the
    // exact fraction the system gives (59.94 Hz is not 59).
    const RefreshRate rate = LensRefreshRate();
    const ClockPeriod period = RefreshClockPeriod(rate, ratio);
    RefreshClock.SetPeriod(period.Milliseconds, period.Parts);
}

void TLensWindow::RunClock(bool on) {
    FClockWanted = on;
    RefreshClock.SetEnabled(on && FAudience.Sees());
}

void TLensWindow::ListenForAudience() {
    // The display's state: Windows 8 and later report the console's display, Vista and 7 the
    // monitor's power; XP x64 has neither.
    using RegisterPower = HANDLE(WINAPI*)(HANDLE, const GUID*, DWORD);
    RegisterPower registerPower = nullptr;
    Resolve(GetModuleHandleW(L"user32.dll"), "RegisterPowerSettingNotification", registerPower);
    const bool win8 = VersionInfo.dwMajorVersion > 6 || (VersionInfo.dwMajorVersion == 6 && VersionInfo.dwMinorVersion >= 2);
    if (registerPower)
        FDisplayNotice = registerPower(Handle(), win8 ? &ConsoleDisplayState : &MonitorPowerOn, DEVICE_NOTIFY_WINDOW_HANDLE);
    // The session: locked, unlocked, given up or taken back at the console or remotely.
    using RegisterSession = BOOL(WINAPI*)(HWND, DWORD);
    RegisterSession registerSession = nullptr;
    Resolve(SystemLibrary(L"wtsapi32.dll"), "WTSRegisterSessionNotification", registerSession);
    FSessionNotice = registerSession && registerSession(Handle(), NOTIFY_FOR_THIS_SESSION);
}

void TLensWindow::StopListeningForAudience() {
    if (FDisplayNotice) {
        using UnregisterPower = BOOL(WINAPI*)(HANDLE);
        UnregisterPower unregisterPower = nullptr;
        Resolve(GetModuleHandleW(L"user32.dll"), "UnregisterPowerSettingNotification", unregisterPower);
        if (unregisterPower) (void)unregisterPower(FDisplayNotice);
        FDisplayNotice = nullptr;
    }
    if (FSessionNotice) {
        using UnregisterSession = BOOL(WINAPI*)(HWND);
        UnregisterSession unregisterSession = nullptr;
        Resolve(SystemLibrary(L"wtsapi32.dll"), "WTSUnRegisterSessionNotification", unregisterSession);
        if (unregisterSession) (void)unregisterSession(Handle());
        FSessionNotice = false;
    }
}

void TLensWindow::AudienceChanged(bool sawBefore) {
    const bool sees = FAudience.Sees();
    if (sees == sawBefore) return;
    if (!sees) {
        RefreshClock.SetEnabled(false);
        return;
    }
    if (!FClockWanted) return;
    // Seen again: a whole picture at once, the clock paced for the monitor as it is now.
    renderer().Invalidate();
    KeepPaceWithMonitor();
    RefreshClock.SetEnabled(true);
    Tick();
}

void TLensWindow::KeepPaceWithMonitor() {
    // The system full screen follows every refresh; the other modes the chosen ratio.
    PaceRefreshClock(Lens.ViewMode == vmFullscreen2 ? 1 : Lens.RefreshRatio);
}

void TLensWindow::HandleClose(TObject*, TCloseAction&) {
    // The lens vanishes at once, before the renderer is released and the settings written.
    (void)SetLayeredWindowAttributes(Handle(), 0, 0, LWA_ALPHA);
}

void TLensWindow::Exit() { Close(); }

void TLensWindow::HandleDestroy(TObject*) {
    StopListeningForAudience();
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
    renderer().Release(*this);
    RegistrySettingsKey key;
    SaveSettings(key, Lens, FormStyle() == fsStayOnTop);
    SaveKeyboardOptions();
}

LRESULT TLensWindow::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (KeyboardMessage(msg, wParam)) return 0;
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
            if (DisplayStateIn(*reinterpret_cast<const POWERBROADCAST_SETTING*>(lParam), state)) {
                const bool saw = FAudience.Sees();
                FAudience.DisplayChanged(state);
                AudienceChanged(saw);
            }
            return TRUE;
        }
        break;
    case WM_WTSSESSION_CHANGE: {
        const bool saw = FAudience.Sees();
        FAudience.SessionChanged(static_cast<uint32_t>(wParam));
        AudienceChanged(saw);
        return 0;
    }
    case WM_DWMCOMPOSITIONCHANGED: {
        const LRESULT r = TForm::WndProc(msg, wParam, lParam);
        CompositionChanged();
        return r;
    }
    }
    return TForm::WndProc(msg, wParam, lParam);
}

void TLensWindow::KeepPlaceAtNewDensity() {
    if (Lens.ViewMode == vmFullscreen) {
        CoverMonitor(FullscreenMonitor);
    } else {
        (void)SetWindowPos(Handle(), nullptr, Lens.FormLeft, Lens.FormTop, Lens.FormWidth, Lens.FormHeight,
                           Placement::Rectangle);
    }
    renderer().Invalidate();
    if (Visible() && RefreshClock.Enabled()) Tick();
    if (!renderer().PresentsTheWindow() && Visible()) DrawRing();
}

void TLensWindow::DisplayChanged() {
    Screen->Refresh();
    const bool wasVisible = Visible();
    Hide();
    RunClock(false);
    // The buffers have the old screen size; the API stays initialised.
    renderer().Finish(*this);
    // Windows moves top-level windows itself when monitors come, go or change places: the
    // lens is where its window really is. The full-screen lens's window covers a monitor and
    // keeps the lens's own rectangle for the way back.
    if (Lens.ViewMode != vmFullscreen) {
        RECT r{};
        if (GetWindowRect(Handle(), &r)) Lens.SetRect({r.left, r.top, r.right - r.left, r.bottom - r.top});
    }
    const std::vector<MonitorRect> monitors = Screen->All();
    FitAfterDisplayChange(Lens, monitors.data(), monitors.size());
    ApplyFullGeometry(Lens);
    (void)SetWindowPos(Handle(), HWND_TOP, Lens.FormLeft, Lens.FormTop, Lens.FormWidth, Lens.FormHeight, 0);
    if (wasVisible) {
        SetViewMode(Lens.ViewMode);
        Show();
    }
}

void TLensWindow::OfferRendererModes() {
    // The absolute outside mode exists only for the GDI renderer; the system full screen only
    // for the magnifier renderer where the system's full-screen magnifier was found (with
    // composition off, as Windows 8 says to a program run as Windows 7, the GDI renderer draws).
    for (MenuEntry e : {MenuEntry::AbsoluteOutsideMode, MenuEntry::SystemFullscreenMode}) {
        const bool offered = renderer().OffersMode(ViewModeOfItem(*Item(e)));
        Item(e)->SetEnabled(offered);
        Item(e)->SetVisible(offered);
    }
}

void TLensWindow::CompositionChanged() {
    const bool wasVisible = Visible();
    Hide();
    RunClock(false);
    BOOL on = FALSE;
    if (MagApi.DwmIsCompositionEnabled) (void)MagApi.DwmIsCompositionEnabled(&on);
    // Without a bound magnification API (the first query failed) the GDI renderer stays.
    FCompositionEnabled = on != FALSE;
    FControlRefused = false;
    DecideRenderer();
    if (MagnifierRuns()) {
        Gdi.Finish(*this);
        Magnifier.Initialize();
    } else {
        Magnifier.Release(*this);
        Gdi.StartDrawing(*this);
    }
    // A mode the renderer does not offer becomes the outside mode, as a stored one does at the
    // start.
    Lens.ViewMode = ModeForRenderer(Lens.ViewMode, MagnifierRuns(), Magnifier.SystemFullscreenFound());
    OfferRendererModes();
    if (wasVisible) {
        SetViewMode(Lens.ViewMode);
        Show();
    }
}
