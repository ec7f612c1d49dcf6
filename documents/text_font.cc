/*
 * Compares text fonts field by field; a field added to TextFont must be added here, or fonts
 * differing in it alone count as equal.
 */
#include "documents/text_font.h"

bool TextFont::operator==(const TextFont& other) const {
    return name == other.name && height == other.height && weight == other.weight &&
           italic == other.italic && underline == other.underline && colour == other.colour &&
           fill_colour == other.fill_colour && transparent == other.transparent &&
           align == other.align;
}
