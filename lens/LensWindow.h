// TLensWindow: the lens window. It owns the lens state, the popup menu, the tray icon, the
// refresh clock and the renderer that draws. Its members are spread over lens/*.cpp by concern,
// each group below labelled with its file.
#pragma once
#include <windows.h>

#include "core/LensState.h"
#include "core/PictureInput.h"
#include "core/RefreshRate.h"
#include "core/Settings.h"
#include "core/Texts.h"
#include "core/ViewModes.h"
#include "forms/ColorDialog.h"
#include "forms/Form.h"
#include "forms/Menus.h"
#include "forms/SystemEntries.h"
#include "forms/Tip.h"
#include "forms/TrayIcon.h"
#include "lens/GlobalHotkeys.h"
#include "lens/KeyboardFollower.h"
#include "lens/LensMenu.h"
#include "lens/PointerFinder.h"
#include "lens/RefreshPacer.h"
#include "lens/Renderers.h"
#include "render/Renderer.h"

class TLensWindow : public TForm {
public:
    TLensWindow();
    ~TLensWindow() override;

    // The menu, built from one table (LensMenu): an item the program needs by name.
    TMenuItem* Item(MenuEntry entry) const { return Menu.Item(entry); }

    // Whether desktop composition is reported on, and which renderer draws the picture: the
    // magnifier control or the GDI renderer. They differ where no control could be made, or
    // where composition is on but the magnification API was never bound.
    bool CompositionEnabled() const { return FCompositionEnabled; }
    bool MagnifierRuns() const { return FMagnifierRuns; }

    // Runs a command of the command table (with its value, where it takes one), then draws
    // the menu's marks from the state.
    void RunCommand(Command command, int32_t value = 0);
    // Steps on the lens that the commands, the mouse, the keyboard and the display changes
    // share; each leaves the menu's marks as the state has them. The view mode (ViewModes.cpp;
    // entering it also shows the lens), the zoom (Rendering.cpp), the ring's width (Border.cpp).
    void SetViewMode(TViewModes aMode);
    void EnterViewMode(TViewModes aMode);
    void SetZoomPercent(int32_t percent);
    void SetBorderWide(int32_t bw);
    // A frame now, with the pointer as it is (FrameLoop.cpp).
    void Tick();

    // The keyboard's options (Keyboard.cpp): the hotkeys' texts, following the focus and the
    // caret; a new choice of following.
    const KeyboardOptions& Keyboard() const { return FKeyboard; }
    void SetFollowing(bool focus, bool caret);
    // The language chosen in the menu (stored in the settings), and a new choice: the menu,
    // the tray hint and every window opened afterwards speak it at once.
    LanguageChoice ChosenLanguage() const { return FLanguageChoice; }
    void ChooseLanguage(LanguageChoice choice);

protected:
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    friend class LensWindowProbe;  // the tests' and the benchmark's look inside

    // The lens state: the lens's rectangle, the user's options and what derives from them. The
    // window alone writes it.
    LensState Lens;
    TTrayIcon TrayIcon;
    TTip ZoomTip;  // shows a new zoom level, whichever way it was chosen
    PointerFinder Finder;  // the rings round the pointer, on demand
    // The renderer that draws (MagnifierRuns says which kind), made by the factory
    // (lens/Renderers); it owns its resources: the control, its region and transform, or the
    // buffers and the colour pass of the GDI picture.
    std::unique_ptr<Renderer> FRenderer;
    RendererKind FRendererKind = RendererKind::Gdi;

    // Life cycle (LensWindow.cpp): creation with the stored settings, show, hide, close, the
    // end of the session, destruction; the clock's pace for the lens's monitor.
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
    // Releases the renderer that draws and writes the settings: once, at exit or session end.
    void ReleaseAndSave();
    void ReleaseRendererAndSave();
    // The refresh rate of the monitor that shows the lens: the one the full-screen lens covers,
    // else the one that holds the lens's centre.
    RefreshRate LensRefreshRate() const;
    // The refresh clock runs where asked and someone can see the lens.
    void RunClock(bool on);
    // Seen again after nobody could see the lens: a whole picture at once, paced afresh.
    void SeenAgain();
    // Paces the refresh clock to every ratio-th refresh of the monitor that shows the lens.
    void PaceRefreshClock(int32_t ratio);
    // Paces it again where the lens has come onto a monitor of another rate (the system full
    // screen follows every refresh).
    void KeepPaceWithMonitor();

    // The window's fixed properties and its handlers (Setup.cpp); every caption of the menu in
    // the language spoken now.
    void SetUpWindow();
    void SayMenuCaptions();

    // The frame loop (FrameLoop.cpp): one picture of the lens in its mode for the pointer as
    // read; `always` hands the system full screen its transform even where the point rests.
    void Frame(const PointerReading& pointer, bool always);
    // A frame with the pointer as given (the tests' way in).
    void TickWith(const PointerReading& pointer);
    void OnClockTick(TObject* Sender);
    // The system's full-screen magnifier set for the pointer now, moved or not.
    void FollowInSystemFullscreen();
    // Where the pointer is and its shape (0: none shown), in one call to the system.
    static PointerReading ReadPointer();

    // The renderer and the window's own steps around it (Rendering.cpp).
    // Which renderer draws: decided here alone; its object made where another kind drew.
    void DecideRenderer();
    void UseDecidedRenderer();
    // The renderer that draws, and what it is told of the lens.
    Renderer& renderer();
    LensScene Scene();
    // What a renderer's step answered, handled: refused mirrors cleared; true where no control
    // could be made and the GDI renderer has taken over.
    bool Answered(const StepAnswer& answer);
    void ClearMirrors();
    // The system made no magnifier control: the GDI renderer takes over (absolute outside mode).
    void ControlRefused();
    // The system refused its full-screen magnifier: the in-window full screen instead, said
    // once in a balloon.
    void SystemFullscreenRefused();
    // The ring round an empty picture, drawn on the window, where the GDI renderer could not
    // get its buffers; the window's size set to the state's; its own picture cleared.
    void ShowEmptyLens();
    void SizeWindow();
    void ClearWindow();
    // The state's zoom, mirrors and colour handed to the renderer that draws; a colour choice
    // the mode cannot show dropped first.
    void ApplyZoomAndMirrors();
    void ApplyColor();
    void ApplyColorChoice();
    // One zoom step in or out (the wheel, the hotkeys).
    void ZoomBy(int32_t step);
    // Ends a resize drag when the pointer has left the lens and the button is no longer held
    // (clock upkeep): its release went elsewhere.
    void EndResizeOutside(POINT p);
    // The monitor under a point of the lens window (client coordinates); the one that holds
    // the lens's centre (the nearest one where none does); the rectangle the window covers.
    MonitorRect MonitorUnder(int32_t clientX, int32_t clientY) const;
    MonitorRect LensMonitor() const;
    MonitorRect CoveredArea() const;
    // The area the view moves over when it tracks the point: the monitor the lens covers, the
    // whole desktop, or the lens's monitor.
    MonitorRect ViewedArea() const;
    // The full-screen lens covers a monitor; it moves onto the monitor under the pointer when
    // that is another one (with the picture's region).
    void CoverMonitor(const MonitorRect& m);
    void CoverMonitorUnder(POINT p);

    // The view modes (ViewModes.cpp): what the mode the lens is in is (core/ViewModes), the
    // window's row of each mode and its own steps on entry.
    const ViewModeTraits& Mode() const { return TraitsOf(Lens.ViewMode); }
    struct ViewModeRow;
    static const ViewModeRow* RowFor(TViewModes mode);
    void EnterCursorMode();
    void EnterFullscreen();
    void EnteredSystemFullscreen();

    // The command table (CommandTable.cpp): a command's row; the menu's marks drawn from the
    // state; the command of the item chosen in the menu; a hotkey's command.
    struct CommandRow;
    static const CommandRow& CommandRowOf(Command command);
    void MarkMenu();
    void RunMenuRow(TObject* Sender);
    void RunHotkey(int id);

    // What the commands do beyond a field of the state, and the tray icon (Commands.cpp).
    void ToggleNegative();
    void TogglePointer();
    void ToggleStayOnTop();
    void HideOrShow();
    void ShowHelp();
    void ShowAbout();
    void SetFilter(int32_t filter);
    void SetEffect(int32_t effect);
    void SetCaptureSpeed(int32_t ratio);
    void OnTrayMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    // Hiding is offered only where the tray icon is there to bring the lens back.
    void OfferHiding(bool lensShown);
    void OnTrayShownChange(TObject* Sender);

    // What the picture does for the eye and the pointer aids (PictureOptions.cpp): smooth or
    // crisp (offered where the renderer that draws can smooth in the mode), brightness,
    // contrast, the inverted lightness, the pointer's size, tracking at the edges.
    void ToggleSmooth();
    void ToggleInvertLightness();
    void SetBrightness(int32_t percent);
    void SetContrast(int32_t percent);
    void OfferSmoothing();
    void SetPointerSize(int32_t percent);
    void SetTracking(bool atEdges);

    // The border ring's commands (Border.cpp); the ring drawn again, on the window or into the
    // GDI picture.
    void UseDashedBorder();
    void UseSolidBorder();
    void ChooseBorderColor();
    void DrawRing();

    // The keyboard (Keyboard.cpp): the keyboard's options with the other settings, the
    // hotkeys registered (what the system refuses or does not parse said in one balloon) and
    // shown in the menu, the next view mode, the zoom tip, the menu opened from the keyboard
    // (a hotkey, Shift+F10, the menu key), following the focus and the caret, starting with
    // Windows.
    void LoadKeyboardOptions();
    void SaveKeyboardOptions();
    void StopKeyboard();
    void RegisterHotkeys();
    void ShowHotkeysInMenu();
    void EnterNextViewMode();
    void ShowZoomTip();
    // The hotkeys, the menu asked for from the keyboard and the tip's timer; true where the
    // message was one of them.
    bool KeyboardMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    void OpenMenuFromKeyboard();
    // The point that drives the lens this frame, for the pointer as read.
    ScreenPoint DrivingPointFor(const PointerReading& pointer);
    void ToggleStartWithWindows();

    // The mouse (Mouse.cpp): the drag handlers a view mode installs (the button-down and the
    // move), a resize drag's steps, the drag's end, the wheel and the fixed size.
    void OnDragStart(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void OnDragMove(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y);
    void FollowResize(int32_t x, int32_t y);
    void OnDragEnd(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void OnPointerLeave(TObject* Sender);
    // Whether the button of the drag under way is still down, as far as the lens has heard.
    bool DragButtonHeld() const;
    void OnWheelTowardsUser(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled);
    void OnWheelAwayFromUser(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled);
    void FixSizeToZoom();

    // Display and composition changes (DisplayChanges.cpp).
    void DisplayChanged();
    // A new display density (another monitor's, or the user's new scale): the lens keeps its
    // rectangle in physical pixels.
    void KeepPlaceAtNewDensity();
    // Offers in the menu the view modes of the renderer that draws.
    void OfferRendererModes();
    void CompositionChanged();

    TColorDialog BorderColorDialog;  // keeps the custom colours for the run
    bool FExitAfterDialog = false;    // Exit was chosen while the colour dialog was open
    OSVERSIONINFOW VersionInfo{};
    bool FCompositionEnabled = false;
    bool FMagnifierRuns = false;
    bool FControlRefused = false;  // the system made no control since composition last changed
    bool FFullscreenRefusalSaid = false;  // the balloon on a refused system full screen shown
    LensMenu Menu;
    bool FModeEntered = false;   // a view mode was entered: the ticks run
    RefreshPacer Pacer;  // the refresh clock and who can see the lens
    bool FTickRunning = false;  // a tick is under way (a message it pumps may ask for another)
    bool Released = false;
    bool SessionEndHandled = false;  // this end of the session was handled (by any window)
    MonitorRect FullscreenMonitor;  // the monitor the full-screen lens covers
    KeyboardOptions FKeyboard;
    LanguageChoice FLanguageChoice = LanguageChoice::AsWindows;
    bool FHiddenCaption = false;  // the hide/show item says "show" first: the lens was hidden
    // The switches whose state is the window's own: stay on top (the user's choice, which the
    // cursor and full-screen modes override), start with Windows (as Windows sees it), and
    // whether the view mode's row is marked (not while a mode out of range was asked for).
    bool FStayOnTop = true;
    bool FStartsWithWindows = false;
    bool FViewModeMarked = false;
    GlobalHotkeys Hotkeys;
    KeyboardFollower Follower{Lens};
};

extern TLensWindow* LensWindow;
