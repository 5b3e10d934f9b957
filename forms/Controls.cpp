#include "Peers.h"
#include "TApplication.h"

TControl::TControl(TWinControl *parent, std::string name)
    : ParentControl(parent), ControlName(std::move(name)), ControlFont(parent ? parent->Font() : TFont{})
{
}

TControl::~TControl() = default;

void TControl::Attach(std::unique_ptr<ControlPeer> peer)
{
    ControlPeerOf = std::move(peer);
    ControlPeerOf->SetFont(ControlFont);
}

TBounds TControl::Bounds() const { return Peer().Bounds(); }

void TControl::SetBounds(const TBounds &bounds) { Peer().SetBounds(bounds); }

void TControl::SetPosition(int left, int top)
{
    const TBounds bounds = Bounds();
    SetBounds({left, top, bounds.Width, bounds.Height});
}

void TControl::SetFont(const TFont &font)
{
    ControlFont = font;
    Peer().SetFont(font);
}

std::string TControl::Caption() const { return Peer().Text(); }

void TControl::SetCaption(std::string_view caption) { Peer().SetText(caption); }

void TControl::SetAccessibleName(std::string_view name)
{
    if (name == AccessibleName)
        return;
    AccessibleName = name;
    Peer().SetAccessibleName(name);
}

void TControl::SetAccessibleDescription(std::string_view description)
{
    if (description == AccessibleDescription)
        return;
    AccessibleDescription = description;
    Peer().SetAccessibleDescription(description);
}

void TControl::Show() { Peer().Show(); }

void TWinControl::SetFocus() { static_cast<WinControlPeer &>(Peer()).SetFocus(); }

TPanel::TPanel(TWinControl &parent, std::string name) : TWinControl(&parent, std::move(name))
{
    Attach(CreatePeer(*this));
}

TGroupBox::TGroupBox(TWinControl &parent, std::string name) : TWinControl(&parent, std::move(name))
{
    Attach(CreatePeer(*this));
}

TLabel::TLabel(TWinControl &parent, std::string name) : TControl(&parent, std::move(name))
{
    Attach(CreatePeer(*this));
}

TStaticText::TStaticText(TWinControl &parent, std::string name) : TWinControl(&parent, std::move(name))
{
    Attach(CreatePeer(*this));
}

void TStaticText::SetFocusControl(const TControl &control)
{
    static_cast<StaticTextPeer &>(Peer()).SetFocusControl(control.Peer());
}

TEdit::TEdit(TWinControl &parent, std::string name) : TWinControl(&parent, std::move(name))
{
    Attach(CreatePeer(*this));
}

TButton::TButton(TWinControl &parent, std::string name) : TWinControl(&parent, std::move(name))
{
    Attach(CreatePeer(*this));
}

TButton::TButton(TWinControl &parent, std::string name, PeerOfKind) : TWinControl(&parent, std::move(name)) {}

void TButton::Click()
{
    try {
        if (OnClick)
            OnClick(this);
    } catch (...) {
        TApplication::HandleException(std::current_exception());
    }
}

TBitBtn::TBitBtn(TWinControl &parent, std::string name) : TButton(parent, std::move(name), PeerOfKind{})
{
    Attach(CreatePeer(*this));
}

void TBitBtn::SetKind(TBitBtnKind kind)
{
    ButtonKind = kind;
    SetCaption(kind == bkClose ? "S&chließen" : "&Wiederholen");
    static_cast<BitBtnPeer &>(Peer()).SetGlyph(kind);
}

// A close button closes its form by itself; any handler runs first.
void TBitBtn::Click()
{
    TButton::Click();
    if (ButtonKind != bkClose)
        return;
    for (TWinControl *control = Parent(); control; control = control->Parent())
        if (auto *form = dynamic_cast<TForm *>(control)) {
            form->Close();
            return;
        }
}

TShape::TShape(TWinControl &parent, std::string name) : TControl(&parent, std::move(name))
{
    Attach(CreatePeer(*this));
}

void TShape::SetBrushColor(TColor colour)
{
    if (colour == Brush)
        return;
    Brush = colour;
    Peer().Repaint();
}

TStatusBar::TStatusBar(TWinControl &parent, std::string name) : TWinControl(&parent, std::move(name))
{
    Attach(CreatePeer(*this));
}

void TStatusBar::SetPanels(std::span<const TStatusPanel> panels)
{
    static_cast<StatusBarPeer &>(Peer()).SetPanels(panels);
}

std::string TStatusBar::PanelText(int index) const
{
    return static_cast<const StatusBarPeer &>(Peer()).PanelText(index);
}

void TStatusBar::SetPanelText(int index, std::string_view text)
{
    static_cast<StatusBarPeer &>(Peer()).SetPanelText(index, text);
}
