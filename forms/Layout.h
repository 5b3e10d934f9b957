#pragma once

// A form's designed layout as data: one row a control, in its parent's
// order, which is also the order of the tab stops. The front-ends build the
// same controls from it.

#include "Containers.h"
#include "TButton.h"
#include "TStatusBar.h"

#include <optional>
#include <span>

enum class ControlKind { Panel, GroupBox, Label, StaticText, Edit, BitBtn, Shape, StatusBar };

struct ControlDesign {
    ControlKind Kind;
    std::string_view Name = {};
    std::string_view Parent = {}; // empty: the form
    TBounds Bounds = {};
    std::string_view Caption = {};    // a caption, title or edit text
    std::optional<TFont> Font = {};   // unset: the parent's
    TColor Brush = clWindow;          // shapes
    TBitBtnKind BitBtnKind = bkRetry; // bitmap buttons
    std::span<const TStatusPanel> Panels = {};
    std::string_view FocusControl = {}; // the control a static text names
    std::string_view AccessibleName = {};
    std::string_view AccessibleDescription = {};
};

struct FormDesign {
    std::string_view Name; // also the page element's id in the browser
    std::string_view Caption;
    TBounds OuterBounds; // with the window's frame
    TFont Font;
    std::span<const ControlDesign> Controls;
};
