// TLensWindow: the lens window. It owns the lens state, the popup menu, the tray icon, the
// timer and the border pen. Its members are spread over lens/*.cpp by concern.
#pragma once
#include <windows.h>

#include <array>
#include <memory>

#include "core/LensState.h"
#include "core/PictureInput.h"
#include "core/RefreshRate.h"
#include "forms/Bitmap.h"
#include "forms/ColorDialog.h"
#include "forms/Form.h"
#include "forms/Menus.h"
#include "forms/Timer.h"
#include "forms/TrayIcon.h"
#include "gdi/GdiRenderer.h"
#include "gdi/LensFrame.h"
#include "magapi/MagApi.h"
#include "magapi/MagnifierRenderer.h"

// The radio groups of the menu: the rows of one group set one value.
enum class MenuGroup { None, Zoom, Filter, Effect, CaptureSpeed, ViewMode, BorderWidth, BorderStyle };
// The menu items the program reaches by name: the submenus, the switches and the commands.
enum class MenuEntry : uint8_t {
    Zoom, Mirror, VerticalMirror, HorizontalMirror, Filter, Effect, Negative, Pointer, CaptureSpeed, ViewMode,
    CursorMode, InsideMode, OutsideMode, AbsoluteOutsideMode, FullscreenMode, SystemFullscreenMode,
    BorderWidth, BorderStyle, DashedBorder, SolidBorder, BorderColour, FixedSize, StayOnTop, HideShow, Help,
    About, Exit,
    Count
};

class TLensWindow : public TForm {
public:
    TLensWindow();
    ~TLensWindow() override;

    // What the lens window owns beside its state: the popup menu, the tray icon, the refresh
    // timer and the dialog that picks the frame's colour.
    TPopupMenu Menu;
    TTrayIcon TrayIcon;
    TTimer RefreshTimer;
    TColorDialog BorderColourDialog;

    // The menu, built from one table (MenuTable.cpp): an item the program needs by name.
    TMenuItem* Item(MenuEntry entry) const { return FItems[static_cast<size_t>(entry)]; }

    // The lens state, shared by every part of the window.
    LensState Lens;
    OSVERSIONINFOW VersionInfo{};
    // Whether desktop composition is reported on, and which renderer draws the picture: the
    // magnifier control or the GDI renderer. They differ where no control could be made, or
    // where composition is on but the magnification API was never bound.
    bool CompositionEnabled = false;
    bool MagnifierRuns() const { return FMagnifierRuns; }
    // The system's full-screen magnifier was found (Windows 8 and later); the advanced
    // full-screen mode is offered where it was and the magnifier renderer runs.
    bool FullscreenApiFound = false;
    HMODULE DwmLibrary = nullptr, MagLibrary = nullptr;
    // Draws the frame on the window itself while the magnifier control shows the picture.
    LensFramePainter FramePainter;

    // The two renderers; MagnifierRuns says which one draws. Each owns its resources: the
    // control, its region and transform; the buffers and GDI+ objects of the GDI picture.
    MagnifierRenderer Magnifier;
    GdiRenderer Gdi;

    // Life cycle.
    void HandleCreate(TObject* Sender);
    void HandleDestroy(TObject* Sender);
    void HandleShow(TObject* Sender);
    void HandleHide(TObject* Sender);
    void HandleClose(TObject* Sender, TCloseAction& Action);
    void Exit(TObject* Sender);
    // The end of the Windows session: the lens hidden, its renderer released and the settings
    // saved before the system ends the process.
    void HandleEndSession(TObject* Sender);

    // View modes (ViewModes.cpp).
    void SetViewMode(TViewModes aMode);
    // The menu's view-mode command: the mode, then the lens shown.
    void EnterViewMode(TViewModes aMode);

    // The steps that differ by renderer (Rendering.cpp).
    // The magnifier control made where there is none; where the system makes none, the GDI
    // renderer takes over (absolute outside mode) and the answer is false.
    bool StartControlOrGdi();
    void FinishMagnifierControl();
    // The control gone, the system's full screen normal again, the API released.
    void ReleaseMagnifier();
    void StartGdiRenderer();
    // The frame round an empty picture, drawn on the window, where the GDI renderer could not
    // get its buffers.
    void ShowEmptyLens();
    void FinishGdiRenderer();
    void ApplyZoomAndMirrors(int32_t aLevel);
    void SetZoomLevel(int32_t z);
    // The colour of the picture from the state (tint values for the GDI renderer).
    void ApplyColour(COLORREF aColor);
    // A filter, effect or negative chosen: marks and colour.
    void ApplyColourChoice(COLORREF c);
    // The system's full-screen magnifier set for the pointer now, moved or not.
    void FollowInSystemFullscreen();
    // Where the pointer is and its shape (0: none shown), in one call to the system.
    static PointerReading ReadPointer();

    // The ticks (Rendering.cpp). The clock's handler reads the pointer and runs the tick the
    // view mode installed, one per mode and renderer.
    using TickStep = void (TLensWindow::*)(const PointerReading&);
    TickStep InstalledTick() const { return FTick; }
    // A tick now, with the pointer as it is, or as given.
    void Tick();
    void TickWith(const PointerReading& pointer);
    void MagnifierWindowedTick(const PointerReading& pointer);
    void MagnifierFullscreenTick(const PointerReading& pointer);
    void SystemFullscreenTick(const PointerReading& pointer);
    // The windowed and the absolute outside modes.
    void GdiWindowedTick(const PointerReading& pointer);
    void GdiFullscreenTick(const PointerReading& pointer);

    // The frame around the picture (Border.cpp).
    void DrawFrame();
    void SetBorderWide(int32_t bw);
    void UseDashedBorder(TObject* Sender);
    void UseSolidBorder(TObject* Sender);
    void ChooseBorderColour(TObject* Sender);

    // The mouse (Mouse.cpp): the down and move handlers are installed per view mode, the
    // others stay bound.
    void OnDragStart(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void OnDragMove(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y);
    void OnDragMoveGdi(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y);
    void OnDragEnd(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void OnPointerLeave(TObject* Sender);
    void OnWheelTowardsUser(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled);
    void OnWheelAwayFromUser(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled);
    void FixSizeToZoom(TObject* Sender);
    // A new region (0, 0, w, h) for the magnifier control, with a tick before it is handed
    // over; nothing is made where no control exists.
    void SetPictureRegion(int32_t w, int32_t h, bool tick);

    // Menu commands and the tray icon (Commands.cpp).
    void ToggleVerticalMirror(TObject* Sender);
    void ToggleHorizontalMirror(TObject* Sender);
    void ToggleNegative(TObject* Sender);
    void TogglePointer(TObject* Sender);
    void ToggleStayOnTop(TObject* Sender);
    void HideOrShow(TObject* Sender);
    void ShowHelp(TObject* Sender);
    void ShowAbout(TObject* Sender);
    void OnTrayMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    // Hiding is offered only where the tray icon is there to bring the lens back.
    void OfferHiding(bool lensShown);
    void OnTrayShownChange(TObject* Sender);
    // The radio-group commands, one per kind, with the value of the chosen row.
    void SetFilter(int32_t filter);
    void SetEffect(int32_t effect);
    void SetCaptureSpeed(int32_t ratio);

    // Display and composition changes (LensWindow.cpp).
    void DisplayChanged();
    // A new display density (another monitor's, or the user's new scale): the lens keeps its
    // rectangle in physical pixels.
    void KeepPlaceAtNewDensity();
    // Offers in the menu the view modes of the renderer that runs.
    void OfferRendererModes();
    void CompositionChanged();

    // Runs the command of the menu row an item was made from.
    void RunMenuRow(TObject* Sender);
    // Marks the row of a radio group that holds the value and clears the others (none where
    // no row holds it).
    void Mark(MenuGroup group, int32_t value);
    // The refresh rate of the monitor that shows the lens: the one the full-screen lens covers,
    // else the one that holds the lens's centre.
    RefreshRate LensRefreshRate() const;
    // The monitor under a point of the lens window (client coordinates); the one that holds
    // the lens's centre (the nearest one where none does); the rectangle the window covers.
    MonitorRect MonitorUnder(int32_t clientX, int32_t clientY) const;
    MonitorRect LensMonitor() const;
    MonitorRect CoveredArea() const;
    // The full-screen lens covers a monitor; it moves onto the monitor under the pointer when
    // that is another one (with the picture's region).
    void CoverMonitor(const MonitorRect& m);
    void CoverMonitorUnder(POINT p);
    // Paces the refresh clock to every ratio-th refresh of the monitor that shows the lens
    // (the lens state's interval in whole ms with it).
    void PaceRefreshClock(int32_t ratio);
    // Paces it again where the lens has come onto a monitor of another rate.
    void KeepPaceWithMonitor();
    // Ends a resize drag when the pointer has left the lens (timer upkeep).
    void EndResizeOutside(POINT p);

protected:
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void CreateDesign();
    // Which renderer draws: decided here alone.
    void DecideRenderer();
    bool FMagnifierRuns = false;
    bool FControlRefused = false;  // the system made no control since composition last changed
    // The view modes' table (ViewModes.cpp) and the modes' own steps on entry and exit.
    struct ViewModeRow;
    static const ViewModeRow* RowFor(TViewModes mode);
    void StartWindowedMagnifier(TViewModes from);
    void EnterCursorMode(TViewModes from);
    void EnterFullscreen(TViewModes from);
    void LeaveFullscreen(TViewModes to);
    void EnterSystemFullscreen(TViewModes from);
    void LeaveSystemFullscreen(TViewModes to);
    void OnClockTick(TObject* Sender);
    std::array<TMenuItem*, static_cast<size_t>(MenuEntry::Count)> FItems{};
    TickStep FTick = nullptr;    // the view mode's tick
    bool FTickRunning = false;  // a tick is under way (a message it pumps may ask for another)
    void SelectRenderer();
    // Releases the renderer that runs and writes the settings: once, at exit or session end.
    void ReleaseAndSave();
    void ReleaseRendererAndSave();
    // Clears the lens window's own picture.
    void ClearWindow();
    bool Released = false;
    bool SessionEndHandled = false;  // this end of the session was handled (by any window)
    MonitorRect FullscreenMonitor;  // the monitor the full-screen lens covers
};

extern TLensWindow* LensWindow;
