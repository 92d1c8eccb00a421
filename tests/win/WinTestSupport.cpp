// Message pumping and raw registry access for the Wine tests.
#include "tests/win/WinTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "forms/Handles.h"

DWORD(WINAPI* GuiResourcesEntry)(HANDLE, DWORD) = GetGuiResources;

DWORD ProcessGdiObjects() {
    // The system's own count where it gives one (Windows): the handle table below is shared by
    // the whole session there, and its owner field holds only 16 bits of a process id.
    if (const DWORD counted = GuiResourcesEntry(GetCurrentProcess(), GR_GDIOBJECTS)) return counted;
    // Wine answers 0. Its table is the process's own: the PEB (TEB + 0x60 on x64) points at it
    // (PEB + 0xF8), 0x10000 entries of 24 bytes; byte 14 is the object type (0: a free entry),
    // bytes 8-9 the owner, which Wine leaves 0.
    const BYTE* teb = nullptr;
    asm("movq %%gs:0x30, %0" : "=r"(teb));  // the TEB's own address (NtCurrentTeb, read directly)
    const BYTE* peb = *reinterpret_cast<const BYTE* const*>(teb + 0x60);
    const BYTE* table = *reinterpret_cast<const BYTE* const*>(peb + 0xF8);
    if (!table) return 0;
    DWORD live = 0;
    for (size_t i = 0; i < 0x10000; ++i) {
        const BYTE* entry = table + 24 * i;
        WORD owner;
        memcpy(&owner, entry + 8, sizeof owner);
        if (entry[14] != 0 && owner == 0) ++live;
    }
    return live;
}

void PumpFor(DWORD ms) {
    const DWORD start = GetTickCount();
    do {
        MSG msg;
        // Bounded by the time too: a timer that fires faster than its painting is done would
        // keep the queue from ever running empty.
        while (GetTickCount() - start < ms && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(1);
    } while (GetTickCount() - start < ms);
}

void DeleteUserKey(const std::wstring& path) { (void)RegDeleteTreeW(HKEY_CURRENT_USER, path.c_str()); (void)RegDeleteKeyW(HKEY_CURRENT_USER, path.c_str()); }

void SetUserValue(const std::wstring& path, const std::wstring& name, DWORD type, const void* data, DWORD size) {
    KeyHandle k;
    RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, k.Put(), nullptr);
    RegSetValueExW(k.Get(), name.c_str(), 0, type, static_cast<const BYTE*>(data), size);
}

void SetUserDword(const std::wstring& path, const std::wstring& name, DWORD v) {
    SetUserValue(path, name, REG_DWORD, &v, sizeof v);
}

void SetUserString(const std::wstring& path, const std::wstring& name, const std::wstring& v) {
    SetUserValue(path, name, REG_SZ, v.c_str(), static_cast<DWORD>((v.size() + 1) * sizeof(wchar_t)));
}

bool UserKeyExists(const std::wstring& path) {
    KeyHandle k;
    return RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, k.Put()) == ERROR_SUCCESS;
}

int UserValueCount(const std::wstring& path) {
    KeyHandle k;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, k.Put()) != ERROR_SUCCESS) return -1;
    DWORD n = 0;
    RegQueryInfoKeyW(k.Get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &n, nullptr, nullptr, nullptr, nullptr);
    return static_cast<int>(n);
}

bool ReadUserDword(const std::wstring& path, const std::wstring& name, DWORD& v) {
    DWORD size = sizeof v, type = 0;
    return RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name.c_str(), RRF_RT_ANY, &type, &v, &size) == ERROR_SUCCESS &&
           type == REG_DWORD;
}

namespace {
bool MenuSeen = false;
RECT MenuRect{};

BOOL CALLBACK LeftmostMenu(HWND h, LPARAM) {
    wchar_t cls[16];
    GetClassNameW(h, cls, 16);
    RECT r;
    if (IsWindowVisible(h) && std::wstring(cls) == L"#32768" && GetWindowRect(h, &r) &&
        (!MenuSeen || r.left < MenuRect.left)) {
        MenuSeen = true;  // the top-level menu, not a submenu beside it
        MenuRect = r;
    }
    return TRUE;
}

void CALLBACK WatchMenu(HWND, UINT, UINT_PTR, DWORD) {
    EnumWindows(LeftmostMenu, 0);
    if (MenuSeen) EndMenu();
}
}  // namespace

bool MenuOpensDuring(void (*action)(void*), void* context, RECT* where) {
    MenuSeen = false;
    const UINT_PTR t = SetTimer(nullptr, 0, 50, WatchMenu);
    action(context);
    KillTimer(nullptr, t);
    if (where) *where = MenuRect;
    return MenuSeen;
}

namespace {
struct ModalWatch {
    std::function<HWND()> Find;
    std::function<void(HWND)> Action;
    DWORD Since = 0;       // when the watch began, or when the action ran
    HWND Acted = nullptr;  // the dialog the action ran with
    UINT_PTR Timer = 0;
} Watch;

void EndWatch() {
    KillTimer(nullptr, Watch.Timer);
    Watch = {};
}

void CALLBACK WatchModal(HWND, UINT, UINT_PTR, DWORD) {
    constexpr DWORD Patience = 5000;
    if (!Watch.Acted) {
        const HWND dialog = Watch.Find();
        if (dialog) {
            Watch.Acted = dialog;
            Watch.Since = GetTickCount();
            auto action = Watch.Action;  // it may open another watch
            action(dialog);
            return;
        }
        if (GetTickCount() - Watch.Since > Patience) {
            ADD_FAILURE() << "the dialog did not come within " << Patience << " ms";
            EndWatch();
        }
        return;
    }
    if (!IsWindow(Watch.Acted)) {
        EndWatch();
        return;
    }
    if (GetTickCount() - Watch.Since > Patience) {
        ADD_FAILURE() << "the dialog was still open " << Patience << " ms after the action; cancelled";
        PostMessageW(Watch.Acted, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        Watch.Since = GetTickCount();
    }
}
}  // namespace

void ActInsideModal(std::function<HWND()> find, std::function<void(HWND)> action) {
    if (Watch.Timer) KillTimer(nullptr, Watch.Timer);
    Watch = {std::move(find), std::move(action), GetTickCount(), nullptr, 0};
    Watch.Timer = SetTimer(nullptr, 0, 50, WatchModal);
}

namespace {
LRESULT CALLBACK PatternProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg != WM_PAINT) return DefWindowProcW(h, msg, wp, lp);
    const auto pixel = reinterpret_cast<uint32_t (*)(int, int)>(GetWindowLongPtrW(h, GWLP_USERDATA));
    RECT r;
    GetClientRect(h, &r);
    const int w = r.right, height = r.bottom;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<uint32_t> px(static_cast<size_t>(w) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = pixel ? pixel(x, y) : 0;
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(w), static_cast<DWORD>(height), 0, 0, 0, static_cast<UINT>(height), px.data(), &bi,
                      DIB_RGB_COLORS);
    EndPaint(h, &ps);
    return 0;
}
}  // namespace

HWND ShowPattern(int x, int y, int w, int h, uint32_t (*pixel)(int x, int y)) {
    static const wchar_t* const ClassName = L"TwTestPattern";
    WNDCLASSW wc{};
    wc.lpfnWndProc = PatternProc;
    wc.lpszClassName = ClassName;
    RegisterClassW(&wc);  // once: a second registration fails and the first stays
    HWND pattern = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, ClassName, L"", WS_POPUP | WS_VISIBLE, x, y, w, h,
                                   nullptr, nullptr, nullptr, nullptr);
    // Painted once it knows its pixels (no paint is handled before this returns).
    SetWindowLongPtrW(pattern, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pixel));
    InvalidateRect(pattern, nullptr, FALSE);
    UpdateWindow(pattern);
    PumpFor(100);
    return pattern;
}

int ZIndex(HWND h) {
    int i = 0;
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT), ++i)
        if (w == h) return i;
    return -1;
}

// An animated pointer as Windows loads one from its .ani file: two steps of 32 x 32, all of
// `first`, then all of `second`, each shown for `jiffies`; hot spot (16, 16).
HCURSOR TwoStepPointer(uint32_t first, uint32_t second, uint32_t jiffies) {
    std::string file;
    const auto put = [&](std::string& to, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) to.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto chunk = [&](const char* id, const std::string& body) {
        std::string c(id, 4);
        put(c, static_cast<uint32_t>(body.size()), 4);
        c += body;
        if (body.size() % 2) c.push_back('\0');
        return c;
    };
    std::string frames = "fram";
    for (uint32_t colour : {first, second}) {
        std::string cur;
        put(cur, 0, 2), put(cur, 2, 2), put(cur, 1, 2);                     // a cursor file, one image
        put(cur, 32, 1), put(cur, 32, 1), put(cur, 0, 1), put(cur, 0, 1);    // 32 x 32
        put(cur, 16, 2), put(cur, 16, 2);                                    // the hot spot
        put(cur, 40 + 32 * 32 * 4 + 32 * 4, 4), put(cur, 22, 4);              // its size and place
        put(cur, 40, 4), put(cur, 32, 4), put(cur, 64, 4), put(cur, 1, 2), put(cur, 32, 2);
        for (int i = 0; i < 6; ++i) put(cur, 0, 4);
        for (int i = 0; i < 32 * 32; ++i) put(cur, 0xFF000000u | colour, 4);  // every pixel
        cur.append(32 * 4, '\0');                                              // none clear
        frames += chunk("icon", cur);
    }
    std::string header;
    for (uint32_t v : {36u, 2u, 2u, 0u, 0u, 0u, 0u, jiffies, 1u}) put(header, v, 4);
    const std::string body = "ACON" + chunk("anih", header) + chunk("LIST", frames);
    const std::string riff = chunk("RIFF", body);
    wchar_t folder[MAX_PATH], path[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    GetTempFileNameW(folder, L"ani", 0, path);
    if (FILE* f = _wfopen(path, L"wb")) {
        fwrite(riff.data(), 1, riff.size(), f);
        fclose(f);
    }
    const HCURSOR pointer = LoadCursorFromFileW(path);
    DeleteFileW(path);
    return pointer;
}

namespace {
PlayedDensities* Played = nullptr;
std::vector<std::pair<HWND, UINT>> WindowDensities;
std::vector<std::pair<HMONITOR, UINT>> MonitorDensities;
}  // namespace

PlayedDensities::PlayedDensities() {
    Played = this;
    WindowDensities.clear();
    MonitorDensities.clear();
}
PlayedDensities::~PlayedDensities() { Played = nullptr; }
void PlayedDensities::Window(HWND window, UINT dpi) { WindowDensities.emplace_back(window, dpi); }
void PlayedDensities::Monitor(HMONITOR monitor, UINT dpi) { MonitorDensities.emplace_back(monitor, dpi); }

UINT WINAPI PlayedDensities::ForWindow(HWND window) {
    if (!IsWindow(window)) return 0;
    for (const auto& [w, dpi] : WindowDensities)
        if (w == window) return dpi;
    return 96;
}

HRESULT WINAPI PlayedDensities::ForMonitor(HMONITOR monitor, int kind, UINT* x, UINT* y) {
    constexpr int Effective = 0, Raw = 2;  // the angular kind (1) between them
    if (!monitor || !x || !y || kind < Effective || kind > Raw) return E_INVALIDARG;
    UINT dpi = 96;
    for (const auto& [m, given] : MonitorDensities)
        if (m == monitor) dpi = given;
    *x = *y = kind == Effective ? dpi : kind == Raw ? 120 : 108;
    return S_OK;
}
