#include "TApplication.h"

#include "Win32AccessibilityLibraries.h"
#include "Win32Peer.h"
#include "Win32Utf16.h"

#include <commctrl.h>

namespace {

// The program file's name without its extension, as the task bar shows it.
std::wstring ProgramName()
{
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    path.erase(0, path.find_last_of(L"\\/") + 1);
    return path.substr(0, path.rfind(L'.'));
}

} // namespace

// Assistive technology in other processes reaches the windows' accessible
// objects through COM, which their thread serves once they are first asked for.
struct TApplication::Toolkit {
    Toolkit() = default;
    Toolkit(const Toolkit &) = delete;
    Toolkit &operator=(const Toolkit &) = delete;
    ~Toolkit() { UnloadAccessibilityLibraries(); }
};

TApplication::TApplication(int &, char **) : Platform(std::make_unique<Toolkit>()) {}

TApplication::~TApplication() = default;

// The front-end's own window classes are registered as their first windows
// are created; the status bar is the common controls'.
void TApplication::Initialize()
{
    const INITCOMMONCONTROLSEX classes{.dwSize = sizeof(INITCOMMONCONTROLSEX), .dwICC = ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
}

// The dialog keys (Tab, Shift+Tab, access keys) move through the main form's controls.
int TApplication::Run()
{
    if (Forms.empty())
        return 0;
    Forms.front()->Show();
    HWND mainForm = WindowOf(*Forms.front());
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        if (!IsDialogMessageW(mainForm, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    Forms.clear();
    return static_cast<int>(message.wParam);
}

void TApplication::HandleException(const std::exception_ptr &error)
{
    MessageBoxW(GetActiveWindow(), Widen(ExceptionText(error)).c_str(), ProgramName().c_str(), MB_OK | MB_ICONERROR);
}
