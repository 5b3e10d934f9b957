#include "Utf16.h"
#include "Win32Colours.h"
#include "Win32Peer.h"
#include "Xpm.h"

#include <commctrl.h>

namespace {

#include "glyphs/Close.xpm"
#include "glyphs/Retry.xpm"

constexpr int GlyphSize = 16;
constexpr int GlyphSpacing = 4; // between glyph and caption
constexpr COLORREF MaskColour = RGB(255, 0, 255);

// A push button clicks on Enter as on Space, and counts a double click as
// two clicks. Clicks of every kind come back from the button as BN_CLICKED.
template <class Base>
class ButtonPeer : public Win32WinPeer<Base> {
public:
    ButtonPeer(TButton &button, DWORD style)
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
class PushButtonPeer final : public ButtonPeer<WinControlPeer> {
public:
    explicit PushButtonPeer(TButton &button) : ButtonPeer(button, BS_PUSHBUTTON) {}

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == BM_SETSTYLE)
            wParam = (wParam & ~BS_TYPEMASK) | (GetFocus() == Handle() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        const LRESULT result = ButtonPeer::WindowProc(message, wParam, lParam);
        if (message == WM_SETFOCUS || message == WM_KILLFOCUS)
            SendMessageW(Handle(), BM_SETSTYLE, 0, TRUE);
        return result;
    }
};

// A glyph at a size, each pixel repeated as often as the size is larger.
HIMAGELIST GlyphImages(const char *const *xpm, int size)
{
    const XpmImage glyph = ReadXpm(xpm);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = size;
    format.bmiHeader.biHeight = -size; // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap)
        return nullptr;
    auto *pixels = static_cast<std::uint32_t *>(bits); // 0xRRGGBB, as the glyphs give them
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column) {
            const auto &pixel = glyph.Pixels[row * glyph.Height / size * glyph.Width + column * glyph.Width / size];
            pixels[row * size + column] = pixel.value_or(MaskColour);
        }
    HIMAGELIST images = ImageList_Create(size, size, ILC_COLOR24 | ILC_MASK, 1, 0);
    ImageList_AddMasked(images, bitmap, MaskColour);
    DeleteObject(bitmap);
    return images;
}

// A bitmap button draws itself as a classic push button: its glyph and
// caption side by side in its middle, the access key underlined.
class BitBtnWin32Peer final : public ButtonPeer<BitBtnPeer> {
public:
    explicit BitBtnWin32Peer(TBitBtn &button) : ButtonPeer(button, BS_OWNERDRAW) {}
    ~BitBtnWin32Peer() override { ImageList_Destroy(Glyph); }

    void SetGlyph(TBitBtnKind kind) override
    {
        Kind = kind;
        LoadGlyph();
    }
    void Rescale() override
    {
        ButtonPeer::Rescale();
        LoadGlyph();
    }

private:
    void LoadGlyph()
    {
        ImageList_Destroy(Glyph);
        Glyph = GlyphImages(Kind == bkClose ? CloseGlyph : RetryGlyph, Scaled(GlyphSize));
        Repaint();
    }

    std::optional<LRESULT> Notified(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_DRAWITEM)
            return ButtonPeer::Notified(message, wParam, lParam);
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
        ImageList_Draw(Glyph, 0, context, left, middle - glyph / 2, ILD_TRANSPARENT);
        OffsetRect(&text, left + glyph + spacing, middle - text.bottom / 2);
        SetBkMode(context, TRANSPARENT);
        SetTextColor(context, ColourRef(ShownFont.Color));
        DrawTextW(context, caption.c_str(), -1, &text,
                  DT_SINGLELINE | (item.itemState & ODS_NOACCEL ? DT_HIDEPREFIX : 0));
        SelectObject(context, previousFont);

        if (focused && !(item.itemState & ODS_NOFOCUSRECT)) {
            RECT focus = item.rcItem;
            InflateRect(&focus, -4, -4);
            DrawFocusRect(context, &focus);
        }
    }

    TBitBtnKind Kind = bkRetry;
    HIMAGELIST Glyph = nullptr;
};

} // namespace

std::unique_ptr<WinControlPeer> CreatePeer(TButton &button) { return std::make_unique<PushButtonPeer>(button); }

std::unique_ptr<BitBtnPeer> CreatePeer(TBitBtn &button) { return std::make_unique<BitBtnWin32Peer>(button); }
