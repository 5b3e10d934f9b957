#pragma once

// A top-level window built from its designed layout. It owns every control
// on it, those of the layout and those created later, and frees them with
// itself. The designed controls keep their places and sizes; when the window
// is smaller than the layout, scroll bars appear.

#include "TControl.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class FormPeer;
struct FormDesign;

class TForm : public TWinControl {
public:
    explicit TForm(const FormDesign &design);
    ~TForm() override;

    // Creates a control owned by this form.
    template <class Control>
    Control *Create(TWinControl &parent, std::string name)
    {
        auto control = std::make_unique<Control>(parent, std::move(name));
        Control *created = control.get();
        Components.push_back(std::move(control));
        return created;
    }

    // The layout's control of this name and kind.
    template <class Control>
    Control *Find(std::string_view name) const
    {
        if (auto *control = dynamic_cast<Control *>(FindComponent(name)))
            return control;
        throw std::logic_error("no such control in the layout: " + std::string(name));
    }

    TControl *FindComponent(std::string_view name) const;

    // The window's place and size with its frame, as designed: the front-end
    // moves it onto the screen where it would not fit.
    TBounds DesignedBounds() const { return OuterBounds; }
    void Close();
    // A short message for screen readers, about a change that moved no focus.
    void Announce(std::string_view message);

    FormPeer &Peer() const;

private:
    void LoadLayout(const FormDesign &design);

    TBounds OuterBounds;
    std::vector<std::unique_ptr<TControl>> Components;
};
