#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "documents/char_attributes.h"
#include "documents/mdf_code_list.h"

class CMdfDocument;
class CMdfFontTable;

// A scale of the pane layout: value × multiplier + offset, divided by the
// divisor; `spare` is kept with the group (the text layouts keep the
// rounding offset of the way back there).
struct PaneScale {
    std::int32_t multiplier = 1;
    std::int32_t divisor = 80;
    std::int32_t offset = 0;
    std::int32_t spare = 0;
};

// A font chosen by the user for a piece of text: its face name and size in
// half-points, bold and italic, and what the user changed: the face, the
// size, the normal weight chosen, bold chosen, the colour.
struct FontChoice {
    CDynString name;
    std::int32_t size = 24;
    bool italic = false;
    bool name_changed = false;
    bool size_changed = false;
    bool normal_chosen = false;
    bool bold_chosen = false;
    bool colour_changed = false;
};

// The format context of a pane: the MDF document whose font and style
// tables turn codes into attributes (none after construction, not owned),
// the scale of paragraph positions and the scale of font heights. The
// project document points it at its MDF working document; a pane sets the
// scales from its output device.
//
// The character codes handled are 'a' bold, 'b' italic, 'g' font (an index
// of the document's font table), 'k' underline and 'z' literal; the
// paragraph code 'pa' (a style number) with the style's 'pk' indents.
// Fonts are sized in half-points in the table; heights are 25 times that.
struct PaneFormat {
    CMdfDocument* document = nullptr;
    PaneScale horizontal;
    PaneScale height;

    // Applies a text of codes, code by code (cut at each '>'): a character
    // code enters the attributes' code list (replacing one of its letters)
    // and sets its attribute; a font code whose entry is missing, of size 0
    // or without a name changes no attribute. A paragraph-style code counts
    // the paragraph, takes the style's indents (validated) and empties the
    // code list for the style's character codes and a literal-off code,
    // ending literal text. Other codes are ignored; nothing without a
    // document.
    void ApplyCodes(CharAttributes& attributes, const CDynString& text) const;
    // Writes the codes g, a, b, z, k of the attributes into their own code
    // list; the font code names the document's table entry of the font's
    // name and size (height + 12) / 25, added when missing.
    void SetAttributeCodes(CharAttributes& attributes) const;
    // SetAttributeCodes, then the text of the code list.
    CDynString CodesText(CharAttributes& attributes) const;
    // The codes of `token` that `running` does not hold with the same value.
    CDynString ChangedCodesText(const CharAttributes& running, const CharAttributes& token) const;
    // Rebuilds the attributes' font from their flags: weight, colour (red
    // for literal text unless held red, else 20), underline, italic, and
    // the height through the height scale; sets the changed flag.
    void MakeFont(CharAttributes& attributes) const;
    // Completes the change codes of a font choice for a run whose codes are
    // `existing`: when only the face or only the size changed and both
    // lists have a font code, the run's font entry with the chosen face or
    // size put in becomes the font code; then every code of `existing`
    // whose letters the change codes lack is added.
    void MergeFontCode(CMdfCodeList& change, const FontChoice& choice,
                       const CMdfCodeList& existing) const;
};

// The codes a font choice changes: the font code (an entry of `fonts` of
// the chosen face and size, added when missing) when the face or the size
// changed; bold and italic when a weight was chosen.
CMdfCodeList FormatChangeCodes(const FontChoice& choice, CMdfFontTable& fonts);
