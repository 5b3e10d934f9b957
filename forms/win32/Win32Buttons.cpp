#include "Glyphs.h"
#include "Win32Colours.h"
#include "Win32Glyphs.h"
#include "Win32Peer.h"
#include "Win32Utf16.h"

#include <memory>

namespace {

constexpr int GlyphSize = 16;
constexpr int GlyphSpacing = 4; // between glyph and caption

// A push button clicks on Enter as on Space, and counts a double click as
// two clicks. Clicks of every kind come back from the button as BN_CLICKED.
template <class Base>
class Win32ButtonPeer : public Win32WinPeer<Base> {
public:
    Win32ButtonPeer(TButton &button, DWORD style)
        : Win32WinPeer<Base>(CreateChildWindow(button, L"BUTTON", WS_TABSTOP | style)), Button(button)
    {
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_GETDLGCODE:
            if (const auto *key = reinterpret_cast<const MSG *>(lParam); key && IsEnter(*key))
                return this->Default(message, wParam, lParam) | DLGC_WANTMESSAGE;
            break;
        case WM_KEYDOWN:
            if (wParam == VK_RETURN) {
                SendMessageW(this->Handle(), BM_CLICK, 0, 0);
                return 0;
            }
            break;
        case WM_LBUTTONDBLCLK:
            message = WM_LBUTTONDOWN;
            break;
        }
        return Win32WinPeer<Base>::WindowProc(message, wParam, lParam);
    }

    std::optional<LRESULT> Notified(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED)
            return Win32WinPeer<Base>::Notified(message, wParam, lParam);
        Button.Click();
        return 0;
    }

private:
    static bool IsEnter(const MSG &key) { return key.message == WM_KEYDOWN && key.wParam == VK_RETURN; }

    TButton &Button;
};

// The focused button shows itself as the one that Enter clicks, whatever
// else sets its style: the dialog keys make none the default button.
class Win32PushButtonPeer final : public Win32ButtonPeer<WinControlPeer> {
public:
    explicit Win32PushButtonPeer(TButton &button) : Win32ButtonPeer(button, BS_PUSHBUTTON) {}

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == BM_SETSTYLE)
            wParam = (wParam & ~BS_TYPEMASK) | (GetFocus() == Handle() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        const LRESULT result = Win32ButtonPeer::WindowProc(message, wParam, lParam);
        if (message == WM_SETFOCUS || message == WM_KILLFOCUS)
            SendMessageW(Handle(), BM_SETSTYLE, 0, TRUE);
        return result;
    }
};

// A bitmap button draws itself as a classic push button: its glyph and
// caption side by side in its middle, the access key underlined.
class Win32BitBtnPeer final : public Win32ButtonPeer<BitBtnPeer> {
public:
    explicit Win32BitBtnPeer(TBitBtn &button) : Win32ButtonPeer(button, BS_OWNERDRAW) {}

    void SetGlyph(TBitBtnKind kind) override
    {
        Kind = kind;
        LoadGlyph();
    }
    void Rescale() override
    {
        Win32ButtonPeer::Rescale();
        LoadGlyph();
    }

private:
    void LoadGlyph()
    {
        Shown = std::make_unique<Glyph>(GlyphImage(Kind), Scaled(GlyphSize));
        Repaint();
    }

    std::optional<LRESULT> Notified(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_DRAWITEM)
            return Win32ButtonPeer::Notified(message, wParam, lParam);
        Draw(*reinterpret_cast<const DRAWITEMSTRUCT *>(lParam));
        return TRUE;
    }

    void Draw(const DRAWITEMSTRUCT &item) const
    {
        HDC context = item.hDC;
        const bool pressed = item.itemState & ODS_SELECTED;
        const bool focused = item.itemState & ODS_FOCUS;
        // Focused, it has the black frame of a default button, and is pressed flat within it.
        RECT face = item.rcItem;
        if (focused) {
            FrameRect(context, &face, GetSysColorBrush(COLOR_WINDOWFRAME));
            InflateRect(&face, -1, -1);
        }
        if (focused && pressed) {
            FrameRect(context, &face, GetSysColorBrush(COLOR_BTNSHADOW));
            InflateRect(&face, -1, -1);
            FillRect(context, &face, GetSysColorBrush(COLOR_BTNFACE));
        } else {
            DrawFrameControl(context, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
        }

        const std::wstring caption = Widen(WindowText());
        HGDIOBJ previousFont = SelectObject(context, FontHandle());
        RECT text{};
        DrawTextW(context, caption.c_str(), -1, &text, DT_CALCRECT | DT_SINGLELINE);
        const int glyph = Scaled(GlyphSize);
        const int spacing = Scaled(GlyphSpacing);
        const int shift = pressed ? 1 : 0;
        const int left = (item.rcItem.left + item.rcItem.right - glyph - spacing - text.right) / 2 + shift;
        const int middle = (item.rcItem.top + item.rcItem.bottom) / 2 + shift;
        if (Shown)
            Shown->Draw(context, left, middle - glyph / 2);
        OffsetRect(&text, left + glyph + spacing, middle - text.bottom / 2);
        SetBkMode(context, TRANSPARENT);
        SetTextColor(context, TextColourRef(ShownFont.Color));
        DrawTextW(context, caption.c_str(), -1, &text,
                  DT_SINGLELINE | ((item.itemState & ODS_NOACCEL) ? DT_HIDEPREFIX : 0));
        SelectObject(context, previousFont);

        if (focused && !(item.itemState & ODS_NOFOCUSRECT)) {
            RECT focus = item.rcItem;
            InflateRect(&focus, -4, -4);
            DrawFocusRect(context, &focus);
        }
    }

    TBitBtnKind Kind = bkRetry;
    std::unique_ptr<Glyph> Shown;
};

} // namespace

std::unique_ptr<WinControlPeer> CreatePeer(TButton &button) { return std::make_unique<Win32PushButtonPeer>(button); }

std::unique_ptr<BitBtnPeer> CreatePeer(TBitBtn &button) { return std::make_unique<Win32BitBtnPeer>(button); }
