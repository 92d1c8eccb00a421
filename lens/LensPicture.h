// The lens's picture: the renderer that draws (decided, made by the factory, replaced where
// another kind must draw), what its answers make the lens do, the frame loop (the one place a
// picture is asked for), the refresh clock's pace for the lens's monitor, the monitors the lens
// is on. Its members are in lens/Rendering.cpp and lens/FrameLoop.cpp.
#pragma once
#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "core/Follow.h"
#include "core/LensState.h"
#include "core/PictureInput.h"
#include "core/RefreshRate.h"
#include "forms/Events.h"
#include "lens/Renderers.h"
#include "render/Renderer.h"

class TLensWindow;
struct LensParts;

class LensPicture : public TObject {
public:
    explicit LensPicture(LensParts& parts);

    // Which renderer draws: the magnifier control where composition is on and the
    // magnification API bound, unless the system made no control since composition last
    // changed. Decided here alone; the object is made where another kind drew.
    bool CompositionEnabled() const { return FCompositionEnabled; }
    bool MagnifierRuns() const { return FMagnifierRuns; }
    // At creation: whether composition is on (where it can be asked), the magnification API
    // bound; where the library is missing or incomplete, the user is told and the program ends.
    void SelectRenderer(const OSVERSIONINFOW& version);
    // A composition change: the renderer decided afresh, the old one released where the kind
    // changes, the new one made ready.
    void CompositionChanged(bool on);
    void DecideRenderer();
    void UseDecidedRenderer();
    Renderer& renderer() { return *FRenderer; }
    // What the renderer is told of the lens.
    LensScene Scene();
    // What a renderer's step answered, handled: refused mirrors cleared; true where no control
    // could be made and the GDI renderer has taken over (absolute outside mode).
    bool Answered(const StepAnswer& answer);
    // The system refused its full-screen magnifier: the in-window full screen instead, said
    // once in a balloon.
    void SystemFullscreenRefused();

    // The window's own steps around the renderer's: the ring round an empty picture (where the
    // GDI renderer could not get its buffers), the window's size set to the state's, its own
    // picture cleared, the ring drawn again (on the window or into the GDI picture).
    void ShowEmptyLens();
    void SizeWindow();
    void ClearWindow();
    void DrawRing();
    // The state's zoom, mirrors and colour handed to the renderer that draws; a colour choice
    // the mode cannot show dropped first.
    void ApplyZoomAndMirrors();
    void ApplyColor();
    void ApplyColorChoice();
    // A new zoom (the view keeps its centre where it tracks the edges), one step in or out.
    void SetZoomPercent(int32_t percent);
    void ZoomBy(int32_t step);
    // The zoom of each monitor, where it goes with the monitor (Rendering.cpp): the monitor the
    // lens shows now (the one it covers, the one under the point in the system full screen,
    // else the one that holds it); that monitor's zoom taken where the lens came onto it (a
    // monitor never seen keeps the zoom now); the switch turned on keeps the zoom where it is;
    // every monitor's zoom written at exit.
    MonitorRect ShownMonitor(const ScreenPoint& drive) const;
    void FollowMonitorZoom(const MonitorRect& shown);
    void ZoomPerMonitorSwitched();
    void SaveMonitorZooms() const;

    // The frame loop (FrameLoop.cpp): one picture of the lens in its mode for the pointer as
    // read; `always` hands the system full screen its transform even where the point rests.
    void Frame(const PointerReading& pointer, bool always);
    void Tick();
    void TickWith(const PointerReading& pointer);
    void OnClockTick(TObject* Sender);
    // The system's full-screen magnifier set for the pointer now, moved or not.
    void FollowInSystemFullscreen();
    // Where the pointer is and its shape (0: none shown), in one call to the system.
    static PointerReading ReadPointer();
    // The refresh rate of the monitor that shows the lens: the one the full-screen lens covers,
    // else the one that holds the lens's centre.
    RefreshRate LensRefreshRate() const;
    // The refresh clock runs where asked and someone can see the lens; seen again after nobody
    // could, a whole picture at once, paced afresh; paced to every ratio-th refresh of the
    // monitor that shows the lens, and again where the lens has come onto another (the
    // system full screen follows every refresh).
    void RunClock(bool on);
    void SeenAgain();
    void PaceRefreshClock(int32_t ratio);
    void KeepPaceWithMonitor();

    // The monitor under a point of the lens window (client coordinates); the one that holds
    // the lens's centre (the nearest one where none does); the rectangle the window covers;
    // the area the view moves over when it tracks the point.
    MonitorRect MonitorUnder(int32_t clientX, int32_t clientY) const;
    MonitorRect LensMonitor() const;
    MonitorRect CoveredArea() const;
    MonitorRect ViewedArea() const;
    // The full-screen lens covers a monitor; it moves onto the monitor under the pointer when
    // that is another one (with the picture's region).
    void CoverMonitor(const MonitorRect& m);
    void CoverMonitorUnder(POINT p);
    const MonitorRect& CoveredMonitor() const { return FCoveredMonitor; }

private:
    void ClearMirrors();
    // The system made no magnifier control: the GDI renderer takes over for real.
    void ControlRefused();

    LensParts& P;
    TLensWindow& Window;
    LensState& Lens;
    // The renderer that draws (FMagnifierRuns says which kind), made by the factory; it owns
    // its resources: the control, its region and transform, or the buffers and the colour pass
    // of the GDI picture.
    std::unique_ptr<Renderer> FRenderer;
    RendererKind FRendererKind = RendererKind::Gdi;
    bool FCompositionEnabled = false;
    bool FMagnifierRuns = false;
    bool FControlRefused = false;  // the system made no control since composition last changed
    bool FFullscreenRefusalSaid = false;  // the balloon on a refused system full screen shown
    bool FFrameRunning = false;  // a frame is under way (a message it pumps may ask for another)
    MonitorRect FCoveredMonitor;  // the monitor the full-screen lens covers
    // Each monitor's zoom by its device name, and the monitor whose zoom the lens has now.
    std::map<std::wstring, int32_t> FMonitorZooms;
    std::wstring FZoomMonitor;
    MonitorRect FZoomMonitorRect;
};
