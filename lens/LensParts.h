// Everything the lens is made of, owned by the lens window: the lens state, the window's
// components (menu, clock, tray icon, pointer finder) and the parts that carry out the lens's
// behaviour, each a class of its own with its own state. A part reaches the others here.
#pragma once
#include "core/LensState.h"
#include "forms/TrayIcon.h"
#include "lens/LensCommands.h"
#include "lens/LensDock.h"
#include "lens/LensKeyboard.h"
#include "lens/LensMenu.h"
#include "lens/LensModes.h"
#include "lens/LensMouse.h"
#include "lens/LensPicture.h"
#include "lens/PointerFinder.h"
#include "lens/RefreshPacer.h"
#include "lens/SystemChanges.h"

class TLensWindow;

struct LensParts {
    explicit LensParts(TLensWindow& window)
        : Window(window), Picture(*this), Modes(*this), Commands(*this), Keyboard(*this), Mouse(*this), Changes(*this), Dock(*this) {}
    LensParts(const LensParts&) = delete;
    LensParts& operator=(const LensParts&) = delete;

    TLensWindow& Window;
    // The lens state: the lens's rectangle, the user's options and what derives from them.
    LensState Lens;
    LensMenu Menu;
    RefreshPacer Pacer;  // the refresh clock and who can see the lens
    TTrayIcon TrayIcon;
    PointerFinder Finder;  // the rings round the pointer, on demand

    LensPicture Picture;    // the renderer, the frame loop, the clock's pace, the monitors
    LensModes Modes;        // the view modes
    LensCommands Commands;  // the command table and the switches
    LensKeyboard Keyboard;  // hotkeys, following, the zoom tip
    LensMouse Mouse;        // drags and the wheel
    SystemChanges Changes;  // display, density and composition changes
    LensDock Dock;          // the docked bar and the shell
};
