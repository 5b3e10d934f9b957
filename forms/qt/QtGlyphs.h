#pragma once

// The bitmap buttons' glyphs on Qt, which reads their XPM images itself.

#include "Glyphs.h"

#include <QIcon>
#include <QPixmap>

inline QIcon GlyphIcon(TBitBtnKind kind) { return QPixmap(GlyphImage(kind)); }
