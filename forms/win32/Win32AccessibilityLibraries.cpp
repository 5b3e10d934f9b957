#include "Win32AccessibilityLibraries.h"

namespace {

using CreateStdAccessibleObjectFunction = HRESULT(WINAPI *)(HWND, LONG, REFIID, void **);
using LresultFromObjectFunction = LRESULT(WINAPI *)(REFIID, WPARAM, IUnknown *);
using SysAllocStringLenFunction = BSTR(WINAPI *)(const OLECHAR *, UINT);
using CoInitializeExFunction = HRESULT(WINAPI *)(void *, DWORD);
using CoCreateInstanceFunction = HRESULT(WINAPI *)(REFCLSID, IUnknown *, DWORD, REFIID, void **);
using CoUninitializeFunction = void(WINAPI *)();

struct Libraries {
    bool Loaded = false;
    bool ComInitialised = false;
    CreateStdAccessibleObjectFunction CreateStdAccessibleObject = nullptr;
    LresultFromObjectFunction LresultFromObject = nullptr;
    SysAllocStringLenFunction SysAllocStringLen = nullptr;
    CoCreateInstanceFunction CoCreateInstance = nullptr;
    CoUninitializeFunction CoUninitialize = nullptr;
};

Libraries Loaded;

template <class Function>
Function Find(HMODULE library, const char *name)
{
    return library ? reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(library, name))) : nullptr;
}

} // namespace

bool LoadAccessibilityLibraries()
{
    if (Loaded.Loaded)
        return true;
    HMODULE ole = LoadLibraryW(L"ole32.dll");
    HMODULE automation = LoadLibraryW(L"oleaut32.dll");
    HMODULE accessibility = LoadLibraryW(L"oleacc.dll");
    const auto initialize = Find<CoInitializeExFunction>(ole, "CoInitializeEx");
    Loaded.CoUninitialize = Find<CoUninitializeFunction>(ole, "CoUninitialize");
    Loaded.CoCreateInstance = Find<CoCreateInstanceFunction>(ole, "CoCreateInstance");
    Loaded.SysAllocStringLen = Find<SysAllocStringLenFunction>(automation, "SysAllocStringLen");
    Loaded.CreateStdAccessibleObject =
        Find<CreateStdAccessibleObjectFunction>(accessibility, "CreateStdAccessibleObject");
    Loaded.LresultFromObject = Find<LresultFromObjectFunction>(accessibility, "LresultFromObject");
    if (!initialize || !Loaded.CoUninitialize || !Loaded.CoCreateInstance || !Loaded.SysAllocStringLen ||
        !Loaded.CreateStdAccessibleObject || !Loaded.LresultFromObject)
        return false;
    Loaded.ComInitialised = SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
    Loaded.Loaded = true;
    return true;
}

void UnloadAccessibilityLibraries()
{
    if (Loaded.ComInitialised)
        Loaded.CoUninitialize();
    Loaded.ComInitialised = false;
}

HRESULT StandardAccessibleObject(HWND window, LONG object, REFIID requested, void **answer)
{
    return Loaded.CreateStdAccessibleObject(window, object, requested, answer);
}

LRESULT ResultFromObject(REFIID requested, WPARAM objectRequest, IUnknown *object)
{
    return Loaded.LresultFromObject(requested, objectRequest, object);
}

HRESULT CreateInProcess(REFCLSID objectClass, REFIID requested, void **object)
{
    return Loaded.CoCreateInstance(objectClass, nullptr, CLSCTX_INPROC_SERVER, requested, object);
}

BSTR AllocatedString(const wchar_t *text, UINT length) { return Loaded.SysAllocStringLen(text, length); }
