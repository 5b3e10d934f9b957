// The floor for the Windows program's start-up: a bare Win32 window of the
// same size with one button and one label, on the system's default font.

#include <windows.h>

namespace {

constexpr int ButtonId = 1;
HWND Label = nullptr;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == ButtonId && HIWORD(wParam) == BN_CLICKED)
            SetWindowTextW(Label, L"1");
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"Bare";
    RegisterClassW(&windowClass);

    HWND window = CreateWindowExW(0, L"Bare", L"Bare", WS_OVERLAPPEDWINDOW, 174, 203, 1328, 511, nullptr, nullptr,
                                  instance, nullptr);
    CreateWindowExW(0, L"BUTTON", L"0", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 1224, 130, 30, 30, window,
                    reinterpret_cast<HMENU>(ButtonId), instance, nullptr);
    Label = CreateWindowExW(0, L"STATIC", L"0", WS_CHILD | WS_VISIBLE, 1234, 60, 10, 16, window, nullptr, instance,
                            nullptr);
    ShowWindow(window, show);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
