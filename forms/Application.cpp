// The application object and the message loop.
#include "forms/Application.h"

#include <algorithm>

#include "forms/AppMessages.h"
#include "forms/Form.h"

static TApplication TheApplication;
TApplication* Application = &TheApplication;

TApplication::~TApplication() { DestroyForms(); }

void TApplication::Initialize() {
    if (FHandle) return;
    // A top-level window that is never shown: it owns the forms, which therefore get no
    // taskbar buttons of their own.
    CreateHandle(ApplicationClassName, 0, WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU, 0, nullptr);
    SetWindowTextW(FHandle, FTitle.c_str());
}

void TApplication::SetTitle(const std::wstring& title) {
    FTitle = title;
    if (FHandle) SetWindowTextW(FHandle, FTitle.c_str());
}

void TApplication::AddForm(TForm* form) {
    form->FApplication = this;
    FForms.push_back(form);
    if (!FMainForm) FMainForm = form;
    form->DoCreate();
}

void TApplication::Run() {
    if (FMainForm && !FMainForm->Visible()) FMainForm->Show();
    while (!FTerminated) HandleMessage();
}

void TApplication::HandleMessage() {
    MSG msg;
    if (GetMessageW(&msg, nullptr, 0, 0) <= 0) {
        FTerminated = true;
        return;
    }
    if (TakeDialogKey(msg)) return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

bool TApplication::TakeDialogKey(MSG& msg) {
    if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST || !msg.hwnd) return false;
    const HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    for (TForm* f : FForms) {
        if (f->Handle() != root || !f->DialogKeys) continue;
        // Tab shows where the focus is, also where the form was opened with the mouse.
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB)
            SendMessageW(root, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        return IsDialogMessageW(root, &msg) != FALSE;
    }
    return false;
}

void TApplication::Terminate() {
    FTerminated = true;
    // The loop checks the flag after each message; this one wakes it if nothing else does.
    if (FHandle) PostMessageW(FHandle, WM_NULL, 0, 0);
}

void TApplication::DestroyForms() {
    // Secondary forms go first; the main form's handler runs last, as the program ends.
    std::vector<TForm*> forms = std::move(FForms);
    FForms.clear();
    FLastActive = nullptr;
    std::stable_partition(forms.begin(), forms.end(), [this](TForm* f) { return f != FMainForm; });
    for (TForm* f : forms) {
        f->DoDestroy();
        delete f;
    }
    FMainForm = nullptr;
}

void TApplication::Release(TForm* form) { PostMessageW(FHandle, WM_RELEASEFORM, 0, reinterpret_cast<LPARAM>(form)); }

void TApplication::EndSession(LPARAM reason) {
    if (FMainForm) FMainForm->OnEndSession(FMainForm);
    if (reason & ENDSESSION_CLOSEAPP) Terminate();
}

void TApplication::BringToFront() {
    const bool alive = std::find(FForms.begin(), FForms.end(), FLastActive) != FForms.end();
    if (alive && FLastActive != FMainForm && FLastActive->Visible()) {
        FLastActive->BringToFront();
        return;
    }
    if (FMainForm && FMainForm->Visible()) SetForegroundWindow(FMainForm->Handle());
}

LRESULT TApplication::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_RELEASEFORM) {
        auto* form = reinterpret_cast<TForm*>(lParam);
        auto it = std::find(FForms.begin(), FForms.end(), form);
        if (it != FForms.end()) {  // a form freed already is not freed twice
            FForms.erase(it);
            if (FLastActive == form) FLastActive = nullptr;
            form->DoDestroy();
            delete form;
        }
        return 0;
    }
    // Closing the hidden window is closing the program, the normal way: the lens closes and
    // saves; the owner of Help and About is not destroyed under them.
    if (msg == WM_CLOSE) {
        if (FMainForm) FMainForm->Close();
        return 0;
    }
    // The hidden window hears of the session's end like every top-level window.
    if (msg == WM_QUERYENDSESSION) return TRUE;
    if (msg == WM_ENDSESSION) {
        if (wParam) EndSession(lParam);
        return 0;
    }
    return DefaultHandler(msg, wParam, lParam);
}
