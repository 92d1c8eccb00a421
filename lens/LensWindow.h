// TLensWindow: the lens window. It owns the lens state, the popup menu, the tray icon, the
// refresh clock and the two renderers, of which it asks the one that runs. Its members are
// spread over lens/*.cpp by concern.
#pragma once
#include <windows.h>

#include <array>
#include <memory>

#include "core/Audience.h"
#include "core/Follow.h"
#include "core/LensState.h"
#include "core/PictureInput.h"
#include "core/RefreshRate.h"
#include "core/Settings.h"
#include "core/Texts.h"
#include "forms/Bitmap.h"
#include "forms/ColorDialog.h"
#include "forms/Form.h"
#include "forms/Menus.h"
#include "forms/Timer.h"
#include "forms/Tip.h"
#include "forms/TrayIcon.h"
#include "gdi/GdiRenderer.h"
#include "magapi/MagApi.h"
#include "magapi/MagnifierRenderer.h"
#include "render/Renderer.h"

// The radio groups of the menu: the rows of one group set one value.
enum class MenuGroup { None, Zoom, Filter, Effect, CaptureSpeed, ViewMode, BorderWide, BorderStyle, Language };
// The menu items the program reaches by name: the submenus, the switches and the commands.
enum class MenuEntry : uint8_t {
    Zoom, Mirror, VerticalMirror, HorizontalMirror, Filter, Effect, Negative, Pointer, CaptureSpeed, ViewMode,
    CursorMode, InsideMode, OutsideMode, AbsoluteOutsideMode, FullscreenMode, SystemFullscreenMode,
    BorderWide, BorderStyle, DashedBorder, SolidBorder, BorderColour, FixedSize, StayOnTop, HideShow,
    FollowFocus, FollowCaret, StartWithWindows, Language, Help, About, Exit,
    Count
};

class TLensWindow : public TForm, private RendererHost {
public:
    TLensWindow();
    ~TLensWindow() override;

    // The lens state: the lens's rectangle, the user's options and what derives from them.
    LensState Lens;

    // What the lens window owns beside its state: the popup menu, the tray icon and the
    // refresh clock.
    TPopupMenu Menu;
    TTrayIcon TrayIcon;
    TTimer RefreshClock;
    // The menu, built from one table (MenuTable.cpp): an item the program needs by name.
    TMenuItem* Item(MenuEntry entry) const { return FItems[static_cast<size_t>(entry)]; }

    // Whether desktop composition is reported on, and which renderer draws the picture: the
    // magnifier control or the GDI renderer. They differ where no control could be made, or
    // where composition is on but the magnification API was never bound.
    bool CompositionEnabled() const { return FCompositionEnabled; }
    bool MagnifierRuns() const { return FMagnifierRuns; }
    // The two renderers; MagnifierRuns says which one draws. Each owns its resources: the
    // control, its region and transform; the buffers and the colour pass of the GDI picture.
    MagnifierRenderer Magnifier;
    GdiRenderer Gdi;

    // Commands on the lens that the menu, the mouse and the display changes share.
    // The view mode (ViewModes.cpp); the menu's view-mode command also shows the lens.
    void SetViewMode(TViewModes aMode);
    void EnterViewMode(TViewModes aMode);
    void SetZoomLevel(int32_t z);
    void SetBorderWide(int32_t bw);
    // The state's filter, effect or negative changed: marks and colour of the picture.
    void ApplyColourChoice();
    // The border ring drawn again: on the window, or into the GDI picture.
    void DrawRing() override;
    // The refresh rate of the monitor that shows the lens: the one the full-screen lens covers,
    // else the one that holds the lens's centre.
    RefreshRate LensRefreshRate() const;

    // The tick (Rendering.cpp): the clock's handler reads the pointer, the window runs the
    // view mode's source rule for the point that drives the lens (the pointer's place, or where
    // the keyboard focus or the caret took it) and hands the renderer the picture's input.
    // A tick now, with the pointer as it is, or as given.
    void Tick() override;
    void TickWith(const PointerReading& pointer);
    // Where the pointer is and its shape (0: none shown), in one call to the system.
    static PointerReading ReadPointer();

    // The keyboard's options (Keyboard.cpp): the hotkeys as registered (empty where none is),
    // following the focus and the caret, the tip that shows a new zoom level.
    const KeyboardOptions& Keyboard() const { return FKeyboard; }
    // The language chosen in the menu (stored in the settings), and a new choice: the menu,
    // the tray hint and every window opened afterwards speak it at once.
    LanguageChoice ChosenLanguage() const { return FLanguageChoice; }
    void ChooseLanguage(LanguageChoice choice);
    const Hotkey& RegisteredHotkey(HotkeyAction a) const { return FHotkeys[static_cast<size_t>(a)]; }
    void SetFollowing(bool focus, bool caret);
    // The point that drives the lens this tick, for the pointer as read.
    ScreenPoint DrivingPointFor(const PointerReading& pointer);
    // What a focus event gives: the focused object's rectangle on the desktop.
    std::optional<ScreenRect> FocusedObjectRect(HWND window, LONG object, LONG child);
    TTip ZoomTip;

    // The drag handlers a view mode installs (Mouse.cpp): the button-down and the move.
    void OnDragStart(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void OnDragMove(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y);

protected:
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    // Life cycle (LensWindow.cpp).
    void SetUpWindow();
    void HandleCreate(TObject* Sender);
    void HandleDestroy(TObject* Sender);
    void HandleShow(TObject* Sender);
    void HandleHide(TObject* Sender);
    void HandleClose(TObject* Sender, TCloseAction& Action);
    void Exit();
    // The end of the Windows session: the lens hidden, its renderer released and the settings
    // saved before the system ends the process.
    void HandleEndSession(TObject* Sender);
    // Binds what the system offers: composition's query, the magnification API.
    void SelectRenderer();
    // Which renderer draws: decided here alone.
    void DecideRenderer();
    // Releases the renderer that runs and writes the settings: once, at exit or session end.
    void ReleaseAndSave();
    void ReleaseRendererAndSave();

    // The renderer that runs, as DecideRenderer chose it.
    Renderer& renderer();
    // The system made no magnifier control: the GDI renderer takes over (absolute outside mode).
    void ControlRefused() override;

    // The view modes' table (ViewModes.cpp) and the window's own steps on entry.
    struct ViewModeRow;
    static const ViewModeRow* RowFor(TViewModes mode);
    void EnterCursorMode();
    void EnterFullscreen();

    // What the renderer asks of the window (Rendering.cpp).
    HWND LensHandle() const override { return Handle(); }
    const LensState& State() const override { return Lens; }
    bool LensVisible() const override { return Visible(); }
    MonitorRect CoveredMonitor() const override { return FullscreenMonitor; }
    void SizeWindow() override;
    // The ring round an empty picture, drawn on the window, where the GDI renderer could not
    // get its buffers.
    void ShowEmptyLens();
    // Clears the lens window's own picture.
    void ClearWindow() override;
    void ApplyZoomAndMirrors() override;
    // The colour of the picture from the state (tint values for the GDI renderer).
    void ApplyColour() override;
    // The system's full-screen magnifier set for the pointer now, moved or not.
    void FollowInSystemFullscreen() override;
    // One zoom step in or out (the wheel, the hotkeys).
    void ZoomBy(int32_t step);
    void OnClockTick(TObject* Sender);
    // Ends a resize drag when the pointer has left the lens and the button is no longer held
    // (clock upkeep): its release went elsewhere.
    void EndResizeOutside(POINT p);

    // The border ring's commands (Border.cpp).
    void UseDashedBorder();
    void UseSolidBorder();
    void ChooseBorderColour();

    // The keyboard (Keyboard.cpp).
    void LoadKeyboardOptions();
    void SaveKeyboardOptions();
    void StopKeyboard();
    // Registers every hotkey that parses; what the system refuses or does not parse is said
    // in one balloon by the tray icon.
    void RegisterHotkeys();
    void UnregisterHotkeys();
    void ShowHotkeysInMenu();
    void RunHotkey(int id);
    void EnterNextViewMode();
    void ShowZoomTip();
    // The hotkeys and the tip's timer; true where the message was one of them.
    bool KeyboardMessage(UINT msg, WPARAM wParam);
    void ToggleFollowFocus();
    void ToggleFollowCaret();
    static void CALLBACK FocusChanged(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG child,
                                      DWORD thread, DWORD time);
    // The caret of the foreground window's thread on the desktop, or none.
    static std::optional<ScreenRect> ReadCaret();
    // Whether the Run value starts this exe with Windows.
    bool StartsWithWindows() const;
    void ToggleStartWithWindows();
    // Every caption of the menu in the language spoken now (MenuTable.cpp).
    void SayMenuCaptions();

    // The mouse (Mouse.cpp) beside the drag handlers.
    void OnDragEnd(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void OnPointerLeave(TObject* Sender);
    // Whether the button of the drag under way is still down, as far as the lens has heard.
    bool DragButtonHeld() const;
    void OnWheelTowardsUser(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled);
    void OnWheelAwayFromUser(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled);
    void FixSizeToZoom();

    // Menu commands and the tray icon (Commands.cpp).
    void ToggleVerticalMirror();
    void ToggleHorizontalMirror();
    void ToggleNegative();
    void TogglePointer();
    void ToggleStayOnTop();
    void HideOrShow();
    void ShowHelp();
    void ShowAbout();
    void OnTrayMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    // Whether other programs' windows hide more than a quarter of the shown lens.
    bool Covered() const;
    // Hiding is offered only where the tray icon is there to bring the lens back.
    void OfferHiding(bool lensShown);
    void OnTrayShownChange(TObject* Sender);
    // The radio-group commands, one per kind, with the value of the chosen row.
    void SetFilter(int32_t filter);
    void SetEffect(int32_t effect);
    void SetCaptureSpeed(int32_t ratio);

    // The menu's table (MenuTable.cpp); runs the command of the row an item was made from.
    struct MenuCaption;
    struct MenuRow;
    static const MenuRow* MenuRows(size_t& count);
    // The view mode a view-mode item sets.
    static TViewModes ViewModeOfItem(const TMenuItem& item);
    void RunMenuRow(TObject* Sender);
    // Marks the row of a radio group that holds the value and clears the others (none where
    // no row holds it).
    void Mark(MenuGroup group, int32_t value);

    // Display and composition changes (LensWindow.cpp).
    void DisplayChanged();
    // A new display density (another monitor's, or the user's new scale): the lens keeps its
    // rectangle in physical pixels.
    void KeepPlaceAtNewDensity();
    // Offers in the menu the view modes of the renderer that runs.
    void OfferRendererModes();
    void CompositionChanged();

    // Monitors and the refresh clock (Rendering.cpp, LensWindow.cpp).
    // The monitor under a point of the lens window (client coordinates); the one that holds
    // the lens's centre (the nearest one where none does); the rectangle the window covers.
    MonitorRect MonitorUnder(int32_t clientX, int32_t clientY) const;
    MonitorRect LensMonitor() const;
    MonitorRect CoveredArea() const;
    // The full-screen lens covers a monitor; it moves onto the monitor under the pointer when
    // that is another one (with the picture's region).
    void CoverMonitor(const MonitorRect& m);
    void CoverMonitorUnder(POINT p);
    // The refresh clock runs where asked and someone can see the lens.
    void RunClock(bool on) override;
    // Who can see the lens (core/Audience): the display's power state and the session's
    // changes, asked for at creation where the system has them. While nobody can see, the clock
    // rests; it starts again with a whole picture at once, paced afresh.
    void ListenForAudience();
    void StopListeningForAudience();
    void AudienceChanged(bool sawBefore);
    // Paces the refresh clock to every ratio-th refresh of the monitor that shows the lens.
    void PaceRefreshClock(int32_t ratio);
    // Paces it again where the lens has come onto a monitor of another rate.
    void KeepPaceWithMonitor() override;

    TColorDialog BorderColourDialog;  // keeps the custom colours for the run
    bool FExitAfterDialog = false;    // Exit was chosen while the colour dialog was open
    OSVERSIONINFOW VersionInfo{};
    bool FCompositionEnabled = false;
    bool FMagnifierRuns = false;
    bool FControlRefused = false;  // the system made no control since composition last changed
    std::array<TMenuItem*, static_cast<size_t>(MenuEntry::Count)> FItems{};
    bool FModeEntered = false;   // a view mode was entered: the ticks run
    bool FClockWanted = false;   // the clock would run if someone could see the lens
    Audience FAudience;
    HANDLE FDisplayNotice = nullptr;  // the display-state registration (an HPOWERNOTIFY)
    bool FSessionNotice = false;
    bool FTickRunning = false;  // a tick is under way (a message it pumps may ask for another)
    bool Released = false;
    bool SessionEndHandled = false;  // this end of the session was handled (by any window)
    MonitorRect FullscreenMonitor;  // the monitor the full-screen lens covers
    KeyboardOptions FKeyboard;
    LanguageChoice FLanguageChoice = LanguageChoice::AsWindows;
    bool FHiddenCaption = false;  // the hide/show item says "show" first: the lens was hidden
    std::array<Hotkey, HotkeyActionCount> FHotkeys{};
    HWINEVENTHOOK FFocusHook = nullptr;
    DrivingPoint FDriving;  // the newest of pointer, focus and caret
    Glide FGlide;           // the view on its way to a point the keyboard moved it to
    ScreenPoint FShownPoint;
    // Accessibility, bound on the first focus event: the focused object's own place.
    struct Accessibility {
        bool Tried = false, ComReady = false;
        HRESULT(WINAPI* FromEvent)(HWND, DWORD, DWORD, struct IAccessible**, struct tagVARIANT*) = nullptr;
        void(WINAPI* Uninitialize)() = nullptr;
    } FAccessibility;
};

extern TLensWindow* LensWindow;
