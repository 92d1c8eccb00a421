// Start-up: refuses old systems and second instances, then runs the lens window.
#include "app/Startup.h"

#include <windows.h>

#include "core/Text.h"
#include "core/TextTables.h"
#include "core/Texts.h"
#include "forms/AppMessages.h"
#include "forms/Application.h"
#include "lens/LensWindow.h"
#include "settings/Language.h"

std::wstring MutexName1, MutexName2, AppTitle;

namespace {
void StartupMessage(TextId text) {
    // No window of ours exists yet: the desktop owns the box, and it stays on top.
    (void)MessageBoxW(GetDesktopWindow(), Wide(Say(text)).c_str(), MessageCaption, MB_TOPMOST | MB_ICONERROR);
}

// A zero time-out wait acquires a free or abandoned mutex; only one owned by a live thread
// of another process times out. The handle is never closed: the mutex stays ours until the
// process ends.
bool OwnedElsewhere(const std::wstring& name) {
    HANDLE h = CreateMutexW(nullptr, FALSE, name.c_str());
    return WaitForSingleObject(h, 0) == WAIT_TIMEOUT;
}
}  // namespace

int StartTarnwick() {
    // Even the first message speaks the user's language.
    (void)SpeakAsChosen(StoredLanguageChoice());
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;  // 276
    (void)GetVersionExW(&version);
    if (version.dwMajorVersion < 5) {
        StartupMessage(TextId::OldWindows);
        return 0;
    }

    MutexName1 = Wide(MutexName1Text());
    MutexName2 = Wide(MutexName2Text());
    AppTitle = Wide(AppTitleText());
    // The second name is not touched when the first is taken.
    if (OwnedElsewhere(MutexName1) || OwnedElsewhere(MutexName2)) {
        // The running copy shows its lens if it was hidden; the message says it runs.
        if (const HWND running = FindWindowW(FormClassName, Wide(CaptionText()).c_str()))
            (void)PostMessageW(running, WM_SHOWLENS, 0, 0);
        StartupMessage(TextId::AlreadyRunning);
        return 0;
    }

    Application->Initialize();
    Application->MainFormOnTaskBar = false;
    Application->SetTitle(AppTitle);
    Application->CreateForm(LensWindow);
    Application->Run();
    Application->DestroyForms();
    return 0;
}
