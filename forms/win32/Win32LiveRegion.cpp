#include "Win32LiveRegion.h"

#include "Win32AccessibilityLibraries.h"
#include "Win32Utf16.h"

namespace {

// Not in every Windows SDK's headers; its value is UI Automation's LiveSetting.
constexpr MSAAPROPID LiveSettingProperty{0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG Polite = 1;

bool ScreenReaderRuns()
{
    BOOL runs = FALSE;
    return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &runs, 0) && runs;
}

} // namespace

LiveRegion::~LiveRegion()
{
    if (!Annotations)
        return;
    Annotations->ClearHwndProps(Region, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &LiveSettingProperty, 1);
    Annotations->Release();
}

void LiveRegion::Say(std::string_view message)
{
    if (!Region && !(ScreenReaderRuns() && Create()))
        return;
    SetWindowTextW(Region, Widen(message).c_str());
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, Region, OBJID_CLIENT, CHILDID_SELF);
}

// Shown, since UI Automation leaves hidden windows out; last of the window's
// children, under its other controls. Annotated where the platform keeps
// annotations (Wine does not).
bool LiveRegion::Create()
{
    Region = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_LEFT | SS_NOPREFIX, 0, 0,
                             1, 1, Window, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!Region)
        return false;
    if (LoadAccessibilityLibraries() && SUCCEEDED(CreateInProcess(CLSID_AccPropServices, IID_IAccPropServices,
                                                                  reinterpret_cast<void **>(&Annotations)))) {
        VARIANT polite{};
        polite.vt = VT_I4;
        polite.lVal = Polite;
        Annotations->SetHwndProp(Region, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, LiveSettingProperty, polite);
    }
    return true;
}
