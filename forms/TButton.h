#pragma once

// Push buttons that click on Space, Enter and Return alike and join their
// parent's tab order where they are added, as windowed controls do.

#include "Containers.h"
#include "TApplication.h"

#include <QPushButton>

class TButton : public QPushButton {
public:
    explicit TButton(QWidget *parent = nullptr);

    // Binds the click to a method of the receiver, which gets the button as
    // sender. An exception from the handler is reported, and the program goes on.
    template <class Receiver>
    void OnClick(Receiver *receiver, void (Receiver::*handler)(TObject *Sender))
    {
        connect(this, &QAbstractButton::clicked, receiver, [this, receiver, handler] {
            try {
                (receiver->*handler)(this);
            } catch (...) {
                TApplication::HandleException(std::current_exception());
            }
        });
    }

    int Tag = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

enum TBitBtnKind { bkRetry, bkClose };

// A button whose kind gives its caption and glyph; a close button closes its window.
class TBitBtn final : public TButton {
public:
    explicit TBitBtn(QWidget *parent = nullptr);

    void setKind(TBitBtnKind kind);

private:
    TBitBtnKind Kind = bkRetry;
};
