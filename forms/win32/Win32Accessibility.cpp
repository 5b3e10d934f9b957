#include "Win32Accessibility.h"

#include "Win32AccessibilityLibraries.h"
#include "Win32GraphicControls.h"

#include <atomic>

namespace {

// oleacc's import library has IID_IAccessible as a function's import: the
// identifier comes from the interface's declaration instead.
const IID &AccessibleInterface = __uuidof(IAccessible);

bool IsSelf(const VARIANT &child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

bool IsChildId(const VARIANT &child) { return child.vt == VT_I4 && child.lVal != CHILDID_SELF; }

VARIANT ChildVariant(LONG id)
{
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

// The standard object of a window, with the window's spoken name and
// description read from its peer at each request, as they change with
// the window's state. A host of graphic controls answers for its children
// itself: its child windows as their standard window objects, its graphic
// controls as simple elements, each by its child id.
class SpokenNamesAccessible final : public IAccessible {
public:
    SpokenNamesAccessible(HWND window, IAccessible *standard) : Window(window), Standard(standard) {}

    // The standard object's enumeration would list the child windows alone:
    // with graphic controls, the children are found by their ids.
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
        if (IsEqualIID(requested, __uuidof(IEnumVARIANT)) && Host()) {
            *object = nullptr;
            return E_NOINTERFACE;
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
        if (IsChildId(child) && Host())
            return GraphicText(child, name, [](const GraphicControl &graphic) { return graphic.Name(); });
        return Spoken(child, name, &WindowPeer::SpokenName) ? S_OK : Standard->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *description) override
    {
        if (IsChildId(child) && Host())
            return GraphicText(child, description, [](const GraphicControl &graphic) { return graphic.Description(); });
        return Spoken(child, description, &WindowPeer::SpokenDescription)
                   ? S_OK
                   : Standard->get_accDescription(child, description);
    }

    HRESULT STDMETHODCALLTYPE get_accChildCount(long *count) override
    {
        const GraphicHost *host = Host();
        if (!host)
            return Standard->get_accChildCount(count);
        if (!count)
            return E_POINTER;
        *count = static_cast<long>(host->Children().size());
        return S_OK;
    }
    // A graphic control is a simple element: no object of its own.
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override
    {
        const GraphicHost *host = Host();
        if (!host || !IsChildId(child))
            return Standard->get_accChild(child, object);
        if (!object)
            return E_POINTER;
        *object = nullptr;
        const GraphicHost::Child *found = host->ChildWithId(child.lVal);
        if (!found)
            return E_INVALIDARG;
        if (const HWND *window = std::get_if<HWND>(found))
            return StandardAccessibleObject(*window, OBJID_WINDOW, __uuidof(IDispatch),
                                            reinterpret_cast<void **>(object));
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override
    {
        if (!IsChildId(child) || !Host())
            return Standard->get_accRole(child, role);
        return GraphicNumber(child, role, [](const GraphicControl &graphic) { return graphic.Role(); });
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override
    {
        if (!IsChildId(child) || !Host())
            return Standard->get_accState(child, state);
        return GraphicNumber(child, state, [](const GraphicControl &graphic) { return graphic.State(); });
    }
    // A graphic control has no value, help, shortcut or action.
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override
    {
        if (IsChildId(child) && Host())
            return GraphicText(child, value, [](const GraphicControl &) { return std::wstring(); });
        return Standard->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override
    {
        if (IsChildId(child) && Host())
            return GraphicText(child, help, [](const GraphicControl &) { return std::wstring(); });
        return Standard->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) override
    {
        if (IsChildId(child) && Host())
            return GraphicText(child, shortcut, [](const GraphicControl &) { return std::wstring(); });
        return Standard->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override
    {
        if (IsChildId(child) && Host())
            return GraphicText(child, action, [](const GraphicControl &) { return std::wstring(); });
        return Standard->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        if (IsChildId(child) && Host())
            return Graphic(child) ? DISP_E_MEMBERNOTFOUND : E_INVALIDARG;
        return Standard->accDoDefaultAction(child);
    }

    HRESULT STDMETHODCALLTYPE accLocation(long *left, long *top, long *width, long *height, VARIANT child) override
    {
        if (!IsChildId(child) || !Host())
            return Standard->accLocation(left, top, width, height, child);
        const GraphicControl *graphic = Graphic(child);
        if (!graphic)
            return E_INVALIDARG;
        if (!left || !top || !width || !height)
            return E_POINTER;
        const RECT area = graphic->ScreenArea();
        *left = area.left;
        *top = area.top;
        *width = area.right - area.left;
        *height = area.bottom - area.top;
        return S_OK;
    }
    // Among the host's children in their order; a graphic control has none.
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT *end) override
    {
        const GraphicHost *host = Host();
        if (!host || (IsSelf(start) && direction != NAVDIR_FIRSTCHILD && direction != NAVDIR_LASTCHILD))
            return Standard->accNavigate(direction, start, end);
        if (!end)
            return E_POINTER;
        *end = VARIANT{};
        const LONG count = static_cast<LONG>(host->Children().size());
        if (start.vt != VT_I4 || start.lVal < 0 || start.lVal > count)
            return E_INVALIDARG;
        LONG to = 0;
        switch (direction) {
        case NAVDIR_FIRSTCHILD:
        case NAVDIR_LASTCHILD:
            if (!IsSelf(start))
                return S_FALSE;
            to = direction == NAVDIR_FIRSTCHILD ? 1 : count;
            break;
        case NAVDIR_NEXT:
            to = start.lVal + 1;
            break;
        case NAVDIR_PREVIOUS:
            to = start.lVal - 1;
            break;
        default:
            return DISP_E_MEMBERNOTFOUND;
        }
        return to >= 1 && to <= count ? Answer(*host, to, end) : S_FALSE;
    }
    // Child windows stand over the graphic controls, as they are painted.
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT *child) override
    {
        const HRESULT standard = Standard->accHitTest(left, top, child);
        const GraphicHost *host = Host();
        if (!host || FAILED(standard) || !child || !IsSelf(*child))
            return standard;
        POINT at{left, top};
        ScreenToClient(Window, &at);
        if (const GraphicControl *graphic = host->GraphicAt(at))
            *child = ChildVariant(graphic->ChildId());
        return S_OK;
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
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, long *topic) override
    {
        return Standard->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *child) override { return Standard->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *children) override
    {
        return Standard->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override
    {
        return Standard->accSelect(flags, child);
    }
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

    // The window's peer as a host with graphic controls, or null.
    const GraphicHost *Host() const
    {
        const auto *host = dynamic_cast<const GraphicHost *>(WindowPeer::Of(Window));
        return host && host->HoldsGraphics() ? host : nullptr;
    }
    const GraphicControl *Graphic(const VARIANT &child) const { return Host()->GraphicWithId(child.lVal); }

    // A window child as its object, a graphic control by its id.
    static HRESULT Answer(const GraphicHost &host, LONG id, VARIANT *end)
    {
        if (const HWND *window = std::get_if<HWND>(host.ChildWithId(id))) {
            const HRESULT result = StandardAccessibleObject(*window, OBJID_WINDOW, __uuidof(IDispatch),
                                                            reinterpret_cast<void **>(&end->pdispVal));
            if (SUCCEEDED(result))
                end->vt = VT_DISPATCH;
            return result;
        }
        *end = ChildVariant(id);
        return S_OK;
    }

    // A graphic control's text; none is S_FALSE, a window child's is its own object's.
    template <class Text>
    HRESULT GraphicText(const VARIANT &child, BSTR *text, Text read) const
    {
        const GraphicControl *graphic = Graphic(child);
        if (!graphic)
            return E_INVALIDARG;
        if (!text)
            return E_POINTER;
        const std::wstring said = read(*graphic);
        *text = said.empty() ? nullptr : AllocatedString(said.data(), static_cast<UINT>(said.size()));
        return said.empty() ? S_FALSE : S_OK;
    }
    template <class Number>
    HRESULT GraphicNumber(const VARIANT &child, VARIANT *answer, Number read) const
    {
        const GraphicControl *graphic = Graphic(child);
        if (!graphic)
            return E_INVALIDARG;
        if (!answer)
            return E_POINTER;
        *answer = ChildVariant(read(*graphic));
        return S_OK;
    }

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
    if (!LoadAccessibilityLibraries() || FAILED(StandardAccessibleObject(window, OBJID_CLIENT, AccessibleInterface,
                                                                         reinterpret_cast<void **>(&standard))))
        return 0;
    auto *spoken = new SpokenNamesAccessible(window, standard);
    const LRESULT answer = ResultFromObject(AccessibleInterface, objectRequest, spoken);
    spoken->Release();
    return answer;
}
