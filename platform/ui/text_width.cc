/*
 * Measures a text by passing its toolkit form to the font's face.
 */
#include "platform/ui/text_width.h"

#include "platform/ui/font_face.h"
#include "platform/ui/qt_text.h"

namespace svl {

std::int32_t GetFontTextWidth(const Font& font, const String& text) {
    return FontFace(font).GetTextWidth(ToQString(text));
}

} // namespace svl
