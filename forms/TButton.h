#pragma once

// Push buttons: a click by mouse or key runs OnClick with the button as
// sender. An exception from the handler is reported and the program goes on.

#include "TControl.h"

class TButton : public TWinControl {
public:
    TButton(TWinControl &parent, std::string name);

    // What the front-end calls for a mouse click, Space, Enter or an access key.
    virtual void Click();

    TNotifyEvent OnClick;

protected:
    struct PeerOfKind {}; // a kind of button that attaches a peer of its own
    TButton(TWinControl &parent, std::string name, PeerOfKind);
};

enum TBitBtnKind { bkRetry, bkClose };

// A button whose kind gives its caption and glyph; a close button closes its form.
class TBitBtn final : public TButton {
public:
    TBitBtn(TWinControl &parent, std::string name);

    void SetKind(TBitBtnKind kind);
    void Click() override;

private:
    TBitBtnKind ButtonKind = bkRetry;
};
