// The lens's commands: every one in one table (what it does, whether the menu shows it checked,
// its hotkey), the switches whose state is the lens's own, what the commands do beyond a field
// of the state, and the tray icon's clicks. The menu, the hotkeys, the wheel, the keyboard's
// menu key and the tests run commands here; the menu's marks are drawn from the state after
// every one. Members in lens/CommandTable.cpp and lens/Commands.cpp.
#pragma once
#include <windows.h>

#include <optional>
#include <string>

#include "core/LensState.h"
#include "core/Texts.h"
#include "forms/ColorDialog.h"
#include "forms/Events.h"
#include "lens/GlobalHotkeys.h"
#include "lens/LensMenu.h"

class TLensWindow;
struct LensParts;

class LensCommands : public TObject {
public:
    explicit LensCommands(LensParts& parts);

    // Runs a command (with its value, where it takes one), then marks the menu; the command of
    // a hotkey; the command of the item chosen in the menu (which waits while the colour
    // dialog is open, Exit apart).
    void Run(Command command, int32_t value = 0);
    void RunHotkey(HotkeyAction action);
    void RunMenuRow(TObject* Sender);
    // Every mark of the menu from the state.
    void MarkMenu();

    // The switches whose state is the lens's own: stay on top (the user's choice, which the
    // cursor and full-screen modes override), start with Windows (as Windows sees it), the
    // language chosen in the menu.
    bool StayOnTop() const { return FStayOnTop; }
    void KeepOnTop(bool on) { FStayOnTop = on; }
    void ReadStartWithWindows();
    LanguageChoice ChosenLanguage() const { return FLanguageChoice; }
    void ReadLanguageChoice();
    // A new choice of language: the menu, the tray hint and every window opened afterwards
    // speak it at once.
    void ChooseLanguage(LanguageChoice choice);
    // A new ring width: the picture keeps its size and place.
    void SetBorderWide(int32_t bw);
    // Hiding is offered only where the tray icon is there to bring the lens back; smoothing
    // where the renderer that draws can smooth in the mode.
    void OfferHiding(bool lensShown);
    void OfferSmoothing();
    // The colour dialog is open: the close waits for it (true), which ends it first.
    bool EndDialogBeforeClose();
    // The tray icon's clicks, and its coming and going.
    void OnTrayMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void OnTrayShownChange(TObject* Sender);

private:
    struct Row;
    static const Row& RowOf(Command command);
    // What the large tip says after a hotkey ran a command: what is on now; nothing where the
    // command shows itself.
    std::optional<std::u16string> SaidAfterHotkey(Command command) const;

    // Shows a hidden lens, hides a shown one (and its renderer).
    void HideOrShow();
    void ToggleNegative();
    void TogglePointer();
    void ToggleStayOnTop();
    void ToggleSmooth();
    // The docked bar to another edge of its monitor; the zoom going with the monitor or not.
    void DockAt(int32_t edge);
    void ToggleZoomPerMonitor();
    void ToggleInvertLightness();
    void ToggleStartWithWindows();
    void SetFilter(int32_t filter);
    void SetEffect(int32_t effect);
    void SetCaptureSpeed(int32_t ratio);
    void SetBrightness(int32_t percent);
    void SetContrast(int32_t percent);
    void SetPointerSize(int32_t percent);
    void SetTracking(bool atEdges);
    void UseBorderPattern(int32_t pattern);
    void ChooseBorderColor();
    void ShowHelp();
    void ShowAbout();
    // The finder's rings at the density of the monitor under the pointer, drawn smaller by the
    // zoom where the system's full screen enlarges the desktop they are drawn on.
    void FindPointer();

    LensParts& P;
    TLensWindow& Window;
    LensState& Lens;
    TColorDialog FBorderColorDialog;  // keeps the custom colours for the run
    bool FExitAfterDialog = false;    // Exit was chosen while the colour dialog was open
    bool FStayOnTop = true;
    bool FStartsWithWindows = false;
    LanguageChoice FLanguageChoice = LanguageChoice::AsWindows;
};
