#include "Win32Accessibility.h"

#include "Win32AccessibilityLibraries.h"
#include "Win32Peer.h"

#include <atomic>

namespace {

// oleacc's import library has IID_IAccessible as a function's import: the
// identifier comes from the interface's declaration instead.
const IID &AccessibleInterface = __uuidof(IAccessible);

bool IsSelf(const VARIANT &child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The standard object of a window, with the window's spoken name and
// description read from its peer at each request, as they change with
// the window's state.
class SpokenNamesAccessible final : public IAccessible {
public:
    SpokenNamesAccessible(HWND window, IAccessible *standard) : Window(window), Standard(standard) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID requested, void **object) override
    {
        if (!object)
            return E_POINTER;
        if (IsEqualIID(requested, __uuidof(IUnknown)) || IsEqualIID(requested, __uuidof(IDispatch)) ||
            IsEqualIID(requested, AccessibleInterface)) {
            *object = static_cast<IAccessible *>(this);
            AddRef();
            return S_OK;
        }
        return Standard->QueryInterface(requested, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++References; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --References;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override
    {
        return Spoken(child, name, &WindowPeer::SpokenName) ? S_OK : Standard->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *description) override
    {
        return Spoken(child, description, &WindowPeer::SpokenDescription)
                   ? S_OK
                   : Standard->get_accDescription(child, description);
    }

    // The rest is the standard object's.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override { return Standard->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo **info) override
    {
        return Standard->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID requested, LPOLESTR *names, UINT count, LCID locale,
                                            DISPID *ids) override
    {
        return Standard->GetIDsOfNames(requested, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID requested, LCID locale, WORD flags, DISPPARAMS *parameters,
                                     VARIANT *result, EXCEPINFO *exception, UINT *argumentError) override
    {
        return Standard->Invoke(id, requested, locale, flags, parameters, result, exception, argumentError);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override { return Standard->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long *count) override { return Standard->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override
    {
        return Standard->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override
    {
        return Standard->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override
    {
        return Standard->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override
    {
        return Standard->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override
    {
        return Standard->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, long *topic) override
    {
        return Standard->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) override
    {
        return Standard->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *child) override { return Standard->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *children) override
    {
        return Standard->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override
    {
        return Standard->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override
    {
        return Standard->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long *left, long *top, long *width, long *height, VARIANT child) override
    {
        return Standard->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT *end) override
    {
        return Standard->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT *child) override
    {
        return Standard->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return Standard->accDoDefaultAction(child); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return Standard->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return Standard->put_accValue(child, value);
    }

private:
    ~SpokenNamesAccessible() { Standard->Release(); }

    // The peer's text for the window itself, if it has one.
    template <class Text>
    bool Spoken(const VARIANT &child, BSTR *text, Text (WindowPeer::*spoken)() const) const
    {
        const WindowPeer *peer = WindowPeer::Of(Window);
        if (!text || !peer || !IsSelf(child))
            return false;
        const std::wstring said = (peer->*spoken)();
        if (said.empty())
            return false;
        *text = AllocatedString(said.data(), static_cast<UINT>(said.size()));
        return true;
    }

    HWND Window;
    IAccessible *Standard;
    std::atomic<ULONG> References = 1;
};

} // namespace

LRESULT AccessibleObjectWithSpokenNames(HWND window, WPARAM objectRequest)
{
    IAccessible *standard = nullptr;
    if (!LoadAccessibilityLibraries() ||
        FAILED(StandardAccessibleObject(window, AccessibleInterface, reinterpret_cast<void **>(&standard))))
        return 0;
    auto *spoken = new SpokenNamesAccessible(window, standard);
    const LRESULT answer = ResultFromObject(AccessibleInterface, objectRequest, spoken);
    spoken->Release();
    return answer;
}
