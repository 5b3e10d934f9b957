#pragma once

// The controls as the window code sees them: places, texts, fonts, colours
// and a click, with no toolkit type. A front-end realises each control
// through the peer it creates for it (Peers.h).

#include "Colours.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    bool operator==(const TBounds &) const = default;
};

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2 };

// A negative height is the character height in pixels without internal
// leading, as the layout gives it (-11 is 8 pt at 96 dpi).
struct TFont {
    std::string_view Name = "MS Sans Serif";
    int Height = -11;
    unsigned Style = 0;
    TColor Color = clWindowText;

    bool operator==(const TFont &) const = default;
};

class TObject {
public:
    TObject() = default;
    TObject(const TObject &) = delete;
    TObject &operator=(const TObject &) = delete;
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject *Sender)>;

// Binds an event to a method of its receiver.
template <class Receiver>
TNotifyEvent EventHandler(Receiver *receiver, void (Receiver::*handler)(TObject *Sender))
{
    return [receiver, handler](TObject *sender) { (receiver->*handler)(sender); };
}

class ControlPeer;
class TWinControl;

class TControl : public TObject {
public:
    ~TControl() override;

    const std::string &Name() const { return ControlName; }
    TWinControl *Parent() const { return ParentControl; }

    TBounds Bounds() const;
    void SetBounds(const TBounds &bounds);
    // Moves the control and keeps its size: self-sizing texts.
    void SetPosition(int left, int top);

    // A new control has its parent's font.
    const TFont &Font() const { return ControlFont; }
    void SetFont(const TFont &font);

    std::string Caption() const;
    void SetCaption(std::string_view caption);

    // What assistive technology says of the control; it hears of a change
    // only when the text changed.
    void SetAccessibleName(std::string_view name);
    void SetAccessibleDescription(std::string_view description);
    void Show();

    ControlPeer &Peer() const { return *ControlPeerOf; }

    int Tag = 0;

protected:
    TControl(TWinControl *parent, std::string name);
    void Attach(std::unique_ptr<ControlPeer> peer);

private:
    TWinControl *ParentControl;
    std::string ControlName;
    TFont ControlFont;
    std::string AccessibleName;
    std::string AccessibleDescription;
    std::unique_ptr<ControlPeer> ControlPeerOf;
};

// A control with a window of its own: it can hold the focus and other controls.
class TWinControl : public TControl {
public:
    void SetFocus();

protected:
    using TControl::TControl;
};
