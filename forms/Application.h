// The application object: a hidden top-level window that owns every form (so the program
// has no taskbar button of its own), the title, the message loop and its end.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "forms/Window.h"

class TForm;

class TApplication : public TWindowObject {
public:
    TApplication() = default;
    ~TApplication() override;

    void Initialize();  // creates the hidden owner window
    bool MainFormOnTaskBar = false;

    const std::wstring& Title() const { return FTitle; }
    void SetTitle(const std::wstring& title);

    // Constructs a form and runs its creation handler; the first form is the main form.
    template <class F>
    void CreateForm(F*& ref) {
        ref = new F();
        AddForm(ref);
    }
    TForm* MainForm() const { return FMainForm; }

    // Shows the main form and runs the message loop until Terminate (or the main form's
    // close) ends it, then runs the forms' destruction handlers and frees them.
    void Run();
    // Ends the message loop at its next turn; the handler that calls it runs to its end.
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Runs the destruction handlers and frees every form, main form last.
    void DestroyForms();
    // Frees a form (after its destruction handler) once the current message is handled.
    void Release(TForm* form);
    // The Windows session ends: runs the main form's OnEndSession, which may hear of it from
    // every window of the program and keeps its work to once. Where Windows says the
    // application must shut down (Restart Manager's ENDSESSION_CLOSEAPP), the loop then ends.
    void EndSession(LPARAM reason);
    // Brings the program's last active window forward (an open Help or About), else the main
    // form, if it is shown.
    void BringToFront();
    // Gives a key message to the form it is for where that form takes dialog keys; true when
    // the form took it (the loop then neither translates nor dispatches it).
    bool TakeDialogKey(MSG& msg);
    // Forms report here when they become active.
    void FormActivated(TForm* form) { FLastActive = form; }

protected:
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void AddForm(TForm* form);
    // Waits for the next message and handles it; WM_QUIT (or an error) ends the loop.
    void HandleMessage();

    std::wstring FTitle;
    TForm* FMainForm = nullptr;
    TForm* FLastActive = nullptr;
    std::vector<TForm*> FForms;
    bool FTerminated = false;
};

// The one application object of the process.
extern TApplication* Application;
