#include "Layout.h"
#include "Peers.h"

#include <algorithm>

TForm::TForm(const FormDesign &design) : TWinControl(nullptr, std::string(design.Name)), OuterBounds(design.OuterBounds)
{
    Attach(CreatePeer(*this));
    SetCaption(design.Caption);
    SetFont(design.Font);
    LoadLayout(design);
}

TForm::~TForm()
{
    // Children go before their parents: they were created after them.
    while (!Components.empty())
        Components.pop_back();
}

FormPeer &TForm::Peer() const { return static_cast<FormPeer &>(TControl::Peer()); }

TControl *TForm::FindComponent(std::string_view name) const
{
    // Emscripten 3.1.6's libc++ has no ranges algorithms.
    const auto found = std::find_if(Components.begin(), Components.end(), // NOLINT(modernize-use-ranges)
                                    [name](const auto &control) { return control->Name() == name; });
    return found == Components.end() ? nullptr : found->get();
}

void TForm::Close() { Peer().Close(); }

void TForm::Announce(std::string_view message) { Peer().Announce(message); }

namespace {

template <class Control>
Control *Created(TForm &form, const ControlDesign &design, TWinControl &parent)
{
    return form.Create<Control>(parent, std::string(design.Name));
}

TControl *CreateDesigned(TForm &form, const ControlDesign &design, TWinControl &parent)
{
    switch (design.Kind) {
    case ControlKind::Panel:
        return Created<TPanel>(form, design, parent);
    case ControlKind::GroupBox:
        return Created<TGroupBox>(form, design, parent);
    case ControlKind::Label:
        return Created<TLabel>(form, design, parent);
    case ControlKind::StaticText:
        return Created<TStaticText>(form, design, parent);
    case ControlKind::Edit:
        return Created<TEdit>(form, design, parent);
    case ControlKind::BitBtn: {
        auto *button = Created<TBitBtn>(form, design, parent);
        button->SetKind(design.BitBtnKind);
        return button;
    }
    case ControlKind::Shape: {
        auto *shape = Created<TShape>(form, design, parent);
        shape->SetBrushColor(design.Brush);
        return shape;
    }
    case ControlKind::StatusBar: {
        auto *bar = Created<TStatusBar>(form, design, parent);
        bar->SetPanels(design.Panels);
        return bar;
    }
    }
    throw std::logic_error("unknown control kind");
}

} // namespace

void TForm::LoadLayout(const FormDesign &form)
{
    const std::span<const ControlDesign> controls = form.Controls;
    int extentWidth = 0;
    int extentHeight = 0;
    for (const ControlDesign &design : controls) {
        TWinControl *parent = design.Parent.empty() ? this : Find<TWinControl>(design.Parent);
        TControl *control = CreateDesigned(*this, design, *parent);
        if (design.Font)
            control->SetFont(*design.Font);
        control->SetBounds(design.Bounds);
        if (!design.Caption.empty())
            control->SetCaption(design.Caption);
        if (!design.AccessibleName.empty())
            control->SetAccessibleName(design.AccessibleName);
        if (!design.AccessibleDescription.empty())
            control->SetAccessibleDescription(design.AccessibleDescription);
        control->Show();
        if (parent == this) {
            extentWidth = std::max(extentWidth, design.Bounds.Right());
            extentHeight = std::max(extentHeight, design.Bounds.Bottom());
        }
    }
    for (const ControlDesign &design : controls)
        if (!design.FocusControl.empty())
            Find<TStaticText>(design.Name)->SetFocusControl(*Find<TControl>(design.FocusControl));
    Peer().SetClientExtent(extentWidth, extentHeight);
}
