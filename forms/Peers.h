#pragma once

// What a front-end implements: a peer for each control, which draws it with
// the front-end's toolkit and reports its clicks back to the control. The
// controls (Controls.cpp, TForm.cpp) call their peers through this seam and
// the front-ends implement it; the window code never includes it.

#include "Containers.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TShape.h"
#include "TStatusBar.h"

class ControlPeer {
public:
    virtual ~ControlPeer() = default;

    // TControl's place, caption and font, which only the toolkit can show and measure.
    virtual TBounds Bounds() const = 0;
    virtual void SetBounds(const TBounds &bounds) = 0;
    virtual std::string Text() const = 0;
    virtual void SetText(std::string_view text) = 0;
    virtual void SetFont(const TFont &font) = 0;
    // What assistive technology hears, through the platform's own interface;
    // called only with a changed text.
    virtual void SetAccessibleName(std::string_view name) = 0;
    virtual void SetAccessibleDescription(std::string_view description) = 0;
    // TControl::Show, and a shape's new brush colour.
    virtual void Show() = 0;
    virtual void Repaint() = 0;
};

class WinControlPeer : public ControlPeer {
public:
    // The keyboard focus is the platform's.
    virtual void SetFocus() = 0;
};

class FormPeer : public WinControlPeer {
public:
    // The extent of the designed controls, which the form scrolls over.
    virtual void SetClientExtent(int width, int height) = 0;
    // The window system closes a window, and says a message through assistive
    // technology, where the platform has a way.
    virtual void Close() = 0;
    virtual void Announce(std::string_view message) = 0;
};

class StaticTextPeer : public WinControlPeer {
public:
    // A static text takes no focus of its own.
    void SetFocus() override {}
    // Which control the text names is told to assistive technology.
    virtual void SetFocusControl(ControlPeer &control) = 0;
};

class BitBtnPeer : public WinControlPeer {
public:
    // The glyph is drawn in the toolkit's own image type.
    virtual void SetGlyph(TBitBtnKind kind) = 0;
};

class StatusBarPeer : public WinControlPeer {
public:
    // The panels are the toolkit's own parts of the bar, or drawn by the front-end.
    virtual void SetPanels(std::span<const TStatusPanel> panels) = 0;
    virtual std::string PanelText(int index) const = 0;
    virtual void SetPanelText(int index, std::string_view text) = 0;
};

std::unique_ptr<FormPeer> CreatePeer(TForm &form);
std::unique_ptr<WinControlPeer> CreatePeer(TPanel &panel);
std::unique_ptr<WinControlPeer> CreatePeer(TGroupBox &group);
std::unique_ptr<ControlPeer> CreatePeer(TLabel &label);
std::unique_ptr<StaticTextPeer> CreatePeer(TStaticText &text);
std::unique_ptr<WinControlPeer> CreatePeer(TEdit &edit);
std::unique_ptr<WinControlPeer> CreatePeer(TButton &button);
std::unique_ptr<BitBtnPeer> CreatePeer(TBitBtn &button);
std::unique_ptr<ControlPeer> CreatePeer(TShape &shape);
std::unique_ptr<StatusBarPeer> CreatePeer(TStatusBar &bar);
