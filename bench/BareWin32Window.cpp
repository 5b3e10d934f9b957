// The floors for the Windows program's start-up: a bare Win32 window of the
// same size with one button and one label, on the system's default font;
// built WITH_FACES_AND_STATUS_BAR, the same window also loads the window's
// fonts, paints a text in each, and has the common controls' status bar with
// the window's panels.

#include <windows.h>

#ifdef WITH_FACES_AND_STATUS_BAR
#include "DesignFaces.h"

#include <commctrl.h>

#include <array>
#endif

namespace {

constexpr int ButtonId = 1;
HWND Label = nullptr;

#ifdef WITH_FACES_AND_STATUS_BAR
// The faces as the window creates them, each realised before the window is
// shown, as the window measures its texts: its own face in the default
// character set, the others in the ANSI one.
std::array<HFONT, std::size(DesignFaces)> Fonts{};

void LoadFonts()
{
    HDC context = CreateCompatibleDC(nullptr);
    for (std::size_t index = 0; index < Fonts.size(); ++index) {
        const DesignFace &face = DesignFaces[index];
        Fonts[index] = CreateFontA(-face.PixelHeight, 0, 0, 0, face.Bold ? FW_BOLD : FW_NORMAL, face.Italic, FALSE,
                                   FALSE, index == 0 ? DEFAULT_CHARSET : ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.Name);
        HGDIOBJ previous = SelectObject(context, Fonts[index]);
        SIZE extent;
        GetTextExtentPoint32W(context, L"0", 1, &extent);
        SelectObject(context, previous);
    }
    DeleteDC(context);
}

void PaintFaces(HWND window)
{
    PAINTSTRUCT paint;
    HDC context = BeginPaint(window, &paint);
    SetBkMode(context, TRANSPARENT);
    int left = 24;
    for (HFONT font : Fonts) {
        HGDIOBJ previous = SelectObject(context, font);
        TextOutW(context, left, 8, L"0", 1);
        SelectObject(context, previous);
        left += 40;
    }
    EndPaint(window, &paint);
}

void CreateStatusBar(HWND window, HINSTANCE instance)
{
    const INITCOMMONCONTROLSEX classes{.dwSize = sizeof(INITCOMMONCONTROLSEX), .dwICC = ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    HWND bar = CreateWindowExW(0, STATUSCLASSNAMEW, L"",
                               WS_CHILD | WS_VISIBLE | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER, 1, 444, 1303,
                               20, window, nullptr, instance, nullptr);
    constexpr std::array<const wchar_t *, 8> Texts{L"Aktuelle Trinärwert Position ",
                                                   L"0",
                                                   L"Aktueller Trinärwert als Dezimal-Angabe",
                                                   L"",
                                                   L"Gesamtwert der Trinärzahl im Dezimalformat",
                                                   L"",
                                                   L"",
                                                   L""};
    std::array<int, 8> edges{160, 210, 430, 550, 800, 930, 980, -1};
    SendMessageW(bar, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    for (std::size_t part = 0; part < Texts.size(); ++part)
        SendMessageW(bar, SB_SETTEXTW, part, reinterpret_cast<LPARAM>(Texts[part]));
}
#endif

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == ButtonId && HIWORD(wParam) == BN_CLICKED)
            SetWindowTextW(Label, L"1");
        return 0;
#ifdef WITH_FACES_AND_STATUS_BAR
    case WM_PAINT:
        PaintFaces(window);
        return 0;
#endif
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
#ifdef WITH_FACES_AND_STATUS_BAR
    LoadFonts();
    CreateStatusBar(window, instance);
#endif
    ShowWindow(window, show);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
