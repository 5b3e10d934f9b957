#pragma once

// A style whose bevelled panels of edit fields and push buttons are drawn
// once for each size, state, palette and scale and then copied: a new text
// costs a control its glyphs, not its frame's lines again.

class QString;
class QStyle;

// The named style with its panels kept; the application owns it once set.
QStyle *PanelStyle(const QString &base);
