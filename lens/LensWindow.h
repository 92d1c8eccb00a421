// TLensWindow: the lens window. It turns window messages into the parts' steps and commands
// and owns the parts (lens/LensParts): the lens state, the menu, the clock, the tray icon and
// the parts that carry out the lens's behaviour. Its own members are its life (creation with
// the stored settings, show, hide, close, the session's end) in lens/LensWindow.cpp and its
// fixed properties and handlers in lens/Setup.cpp.
#pragma once
#include <windows.h>

#include "core/LensState.h"
#include "core/Texts.h"
#include "forms/Form.h"
#include "forms/Menus.h"
#include "lens/LensParts.h"

class TLensWindow : public TForm {
public:
    TLensWindow();
    ~TLensWindow() override;

    // The menu, built from one table (LensMenu): an item the program needs by name.
    TMenuItem* Item(MenuEntry entry) const { return FParts.Menu.Item(entry); }

    // Whether desktop composition is reported on, and which renderer draws the picture: the
    // magnifier control or the GDI renderer. They differ where no control could be made, or
    // where composition is on but the magnification API was never bound.
    bool CompositionEnabled() const { return FParts.Picture.CompositionEnabled(); }
    bool MagnifierRuns() const { return FParts.Picture.MagnifierRuns(); }

    // Runs a command of the command table (with its value, where it takes one), then draws
    // the menu's marks from the state.
    void RunCommand(Command command, int32_t value = 0) { FParts.Commands.Run(command, value); }
    // Steps on the lens that the commands, the mouse, the keyboard and the display changes
    // share; each leaves the menu's marks as the state has them: the view mode (entering it
    // also shows the lens), the zoom, the ring's width; a frame now, with the pointer as it is.
    void SetViewMode(TViewModes mode) { FParts.Modes.SetViewMode(mode); }
    void EnterViewMode(TViewModes mode) { FParts.Modes.EnterViewMode(mode); }
    void SetZoomPercent(int32_t percent) { FParts.Picture.SetZoomPercent(percent); }
    void SetBorderWide(int32_t bw) { FParts.Commands.SetBorderWide(bw); }
    void Tick() { FParts.Picture.Tick(); }

    // The keyboard's options: the hotkeys' texts, following the focus and the caret; a new
    // choice of following.
    const KeyboardOptions& Keyboard() const { return FParts.Keyboard.Options(); }
    void SetFollowing(bool focus, bool caret) { FParts.Keyboard.SetFollowing(focus, caret); }
    // The language chosen in the menu (stored in the settings), and a new choice.
    LanguageChoice ChosenLanguage() const { return FParts.Commands.ChosenLanguage(); }
    void ChooseLanguage(LanguageChoice choice) { FParts.Commands.ChooseLanguage(choice); }
    // Every caption of the menu in the language spoken now; the hide/show item as the lens is.
    void SayMenuCaptions();

protected:
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    friend class LensWindowProbe;  // the tests' and the benchmark's look inside

    void SetUpWindow();
    void HandleCreate(TObject* Sender);
    void HandleDestroy(TObject* Sender);
    void HandleShow(TObject* Sender);
    void HandleHide(TObject* Sender);
    void HandleClose(TObject* Sender, TCloseAction& Action);
    // The end of the Windows session: the lens hidden, its renderer released and the settings
    // saved before the system ends the process.
    void HandleEndSession(TObject* Sender);
    // Releases the renderer that draws and writes the settings: once, at exit or session end.
    void ReleaseAndSave();
    void ReleaseRendererAndSave();

    LensParts FParts{*this};
    OSVERSIONINFOW VersionInfo{};
    bool Released = false;
    bool SessionEndHandled = false;  // this end of the session was handled (by any window)
    bool FHiddenCaption = false;  // the hide/show item says "show" first: the lens was hidden
};

extern TLensWindow* LensWindow;
