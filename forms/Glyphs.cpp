#include "Glyphs.h"

namespace {

#include "glyphs/Close.xpm"
#include "glyphs/Retry.xpm"

} // namespace

const char *const *GlyphImage(TBitBtnKind kind) { return kind == bkClose ? CloseGlyph : RetryGlyph; }
