/*
 * Turns the codes of MDF text into character attributes and back. ApplyCodes reads codes one by
 * one, looks fonts and styles up in the document's tables, and has MakeFont rebuild the displayed
 * font from the flags. SetAttributeCodes and CodesText go the other way, and ChangedCodesText
 * keeps what differs between two pieces of text. For a font picked by the user, FormatChangeCodes
 * makes the change codes and MergeFontCode completes them against those of a run. Writing a font
 * code may add an entry to the font table.
 */
#include "documents/pane_format.h"

#include "documents/installed_fonts.h"
#include "documents/mdf_code.h"
#include "documents/mdf_document.h"
#include "documents/mdf_font_table.h"
#include "documents/mdf_style_table.h"

namespace {

// Heights are in 1/3600 inch, font sizes in half-points.
constexpr std::int32_t kHeightPerHalfPoint = 25;

std::int32_t ArgNumber(const CMdfCode& code, std::uint32_t k) {
    return code.GetArg(k).GetNumber();
}

CMdfValue Flag(bool on) {
    return CMdfValue(kMdfValueFlag, on ? 1 : 0);
}

// The font of a table entry: when the entry has a size and a name, the
// mapped name and the height become the font's; false otherwise.
bool TakeFontEntry(CharAttributes& attributes, const CMdfFontEntry& entry) {
    if (entry.GetSize() == 0 || entry.GetName().GetLength() == 0)
        return false;
    CDynString name = entry.GetName();
    // The attributes get the mapped name, so SetAttributeCodes later searches the table for that
    // name, not the entry's own.
    MapFontName(name);
    attributes.font.name = name;
    // Size 24 gives 24 × 25 = 600, a sixth of an inch.
    attributes.height = entry.GetSize() * kHeightPerHalfPoint;
    return true;
}

// The index of an entry of that name and size: the first one of the table
// (whatever its family), else one added.
std::int32_t FontIndex(CMdfFontTable& fonts, const CDynString& name, std::int32_t size) {
    for (std::uint32_t k = 0; k < fonts.GetCount(); ++k) {
        const CMdfFontEntry entry = fonts.GetAt(k);
        if (entry.GetSize() == size && entry.GetName() == name) {
            // The entry's own index, not the position k: ApplyCodes looks fonts up with
            // GetByIndex.
            return fonts.GetIndexAt(k);
        }
    }
    return fonts.FindOrAdd(CMdfFontEntry(name, CDynString(), size, CDynString()));
}

} // namespace

void PaneFormat::ApplyCodes(CharAttributes& attributes, const CDynString& text) const {
    if (document == nullptr)
        return;
    const std::uint32_t length = text.GetLength();
    std::uint32_t start = 0;
    while (start < length) {
        std::uint32_t end = start;
        while (end < length && text.CharAt(end) != '>')
            ++end;
        // A last piece without its '>' is dropped.
        if (end == length)
            break;
        CMdfCode code;
        // For "<pa1n1024>" at start 0, end is 9, so 10 characters are parsed and the next piece
        // starts at 10.
        const bool parsed = code.Parse(text.Mid(start, end - start + 1));
        // Moves on before the test below, so that a rejected piece cannot be read again without
        // end.
        start = end + 1;
        if (!parsed || code.IsEmpty())
            continue;
        if (code.GetClass() == 'c') {
            // Stored before the switch: a letter not handled there, or a font code without a
            // usable entry, still enters the list though no attribute changes.
            attributes.codes.SetCode(code);
            const bool on = ArgNumber(code, 0) != 0;
            switch (code.GetCodeLetter()) {
            case 'a':
                attributes.bold = on;
                break;
            case 'b':
                attributes.italic = on;
                break;
            case 'k':
                attributes.underline = on;
                break;
            case 'z':
                attributes.literal = on;
                break;
            case 'g':
                // The continue goes to the outer loop, so MakeFont and its changed flag are
                // skipped when the entry is unusable.
                if (!TakeFontEntry(attributes, document->GetFontTable().GetByIndex(
                                                   static_cast<std::uint16_t>(ArgNumber(code, 0)))))
                    continue;
                break;
            default:
                continue;
            }
            MakeFont(attributes);
        } else if (code.Is('p', 'a')) {
            ++attributes.paragraph_count;
            attributes.changed = true;
            const CMdfCodeList style = document->GetStyleTable().GetDefinition(
                static_cast<std::uint16_t>(ArgNumber(code, 0)));
            const CMdfCode indents = style.FindCode('p', 'k');
            // A style without 'pk' leaves the indents and positions as they were.
            if (!indents.IsEmpty()) {
                attributes.paragraph.left_indent = ArgNumber(indents, 0);
                attributes.paragraph.right_indent = ArgNumber(indents, 1);
                attributes.paragraph.first_line_indent = ArgNumber(indents, 2);
                // Must precede ComputePositions: indents that do not fit put all measures, page
                // width and margins included, back to their defaults.
                attributes.paragraph.Validate();
                attributes.ComputePositions(horizontal.multiplier, horizontal.divisor,
                                            horizontal.offset);
            }
            attributes.codes.RemoveAll();
            style.CollectClass('c', attributes.codes);
            attributes.codes.AppendCode(CMdfCode("cz1", Flag(false)));
            attributes.literal = false;
            // Unlike the literal flag, italic, underline, bold and font change just when the style
            // has their code; otherwise they carry over from the text before.
            if (const CMdfCode c = style.FindCode('c', 'b'); !c.IsEmpty())
                attributes.italic = ArgNumber(c, 0) != 0;
            if (const CMdfCode c = style.FindCode('c', 'k'); !c.IsEmpty())
                attributes.underline = ArgNumber(c, 0) != 0;
            if (const CMdfCode c = style.FindCode('c', 'a'); !c.IsEmpty())
                attributes.bold = ArgNumber(c, 0) != 0;
            if (const CMdfCode c = style.FindCode('c', 'g'); !c.IsEmpty()) {
                TakeFontEntry(attributes, document->GetFontTable().GetByIndex(
                                              static_cast<std::uint16_t>(ArgNumber(c, 0))));
            }
            MakeFont(attributes);
        }
    }
}

void PaneFormat::SetAttributeCodes(CharAttributes& attributes) const {
    CMdfCodeList& codes = attributes.codes;
    if (document != nullptr) {
        // Adding 12 rounds to the nearest size: heights 588 to 612 all give 24.
        const std::int32_t size = (attributes.height + 12) / kHeightPerHalfPoint;
        const std::int32_t index = FontIndex(document->GetFontTable(), attributes.font.name, size);
        // A negative index leaves the font code already in the list.
        if (index >= 0)
            codes.SetCode(CMdfCode("cg1", CMdfValue(kMdfValueNumber, index)));
    }
    codes.SetCode(CMdfCode("ca1", Flag(attributes.bold)));
    codes.SetCode(CMdfCode("cb1", Flag(attributes.italic)));
    codes.SetCode(CMdfCode("cz1", Flag(attributes.literal)));
    // Underline is written as two numbers rather than a flag; ApplyCodes reads the first.
    codes.SetCode(CMdfCode("ck1", CMdfValue(kMdfValueNumber, attributes.underline ? 1 : 0),
                           CMdfValue(kMdfValueNumber, 0)));
}

CDynString PaneFormat::CodesText(CharAttributes& attributes) const {
    SetAttributeCodes(attributes);
    return attributes.codes.GetText();
}

CDynString PaneFormat::ChangedCodesText(const CharAttributes& running,
                                        const CharAttributes& token) const {
    // Compares the code lists, not the flags, so both must be up to date. A code that only
    // `running` holds yields no text.
    CMdfCodeList changed = token.codes;
    changed.RemoveMatching(running.codes);
    return changed.GetText();
}

void PaneFormat::MakeFont(CharAttributes& attributes) const {
    attributes.changed = true;
    TextFont& font = attributes.font;
    font.weight = attributes.bold ? kTextWeightBold : kTextWeightNormal;
    if (attributes.colour_state != kColourLiteral)
        font.colour = attributes.literal ? kTextColourRed : kTextColourWindowText;
    font.underline = attributes.underline;
    font.italic = attributes.italic;
    // The product is formed in 64 bits so that it cannot overflow. With multiplier 1 and divisor
    // 80, height 600 gives 7, or 8 with offset 40; a zero divisor gives 0.
    font.height = height.divisor == 0
                      ? 0
                      : static_cast<std::int32_t>(
                            (std::int64_t{attributes.height} * height.multiplier + height.offset) /
                            height.divisor);
}

void PaneFormat::MergeFontCode(CMdfCodeList& change, const FontChoice& choice,
                               const CMdfCodeList& existing) const {
    const CMdfCode existing_font = existing.FindCode('c', 'g');
    // True when exactly one of face and size changed. The font code in `change` was then made with
    // the choice's value for the other, which need not be the run's: a new face on a run of size
    // 20 must keep 20.
    if (choice.name_changed != choice.size_changed && document != nullptr &&
        !existing_font.IsEmpty() && !change.FindCode('c', 'g').IsEmpty()) {
        CMdfFontTable& fonts = document->GetFontTable();
        const CMdfFontEntry entry =
            fonts.GetByIndex(static_cast<std::uint16_t>(ArgNumber(existing_font, 0)));
        const CMdfFontEntry merged(
            choice.name_changed ? choice.name : entry.GetName(), entry.GetFamily(),
            choice.size_changed ? choice.size : entry.GetSize(), entry.GetThird());
        const std::int32_t index = fonts.FindOrAdd(merged);
        if (index >= 0)
            change.SetCode(CMdfCode("cg1", CMdfValue(kMdfValueNumber, index)));
    }
    // Comes last, so the new font code wins over the run's old one.
    change.AddMissing(existing);
}

CMdfCodeList FormatChangeCodes(const FontChoice& choice, CMdfFontTable& fonts) {
    CMdfCodeList codes;
    if (choice.name_changed || choice.size_changed) {
        const std::int32_t index = FontIndex(fonts, choice.name, choice.size);
        if (index >= 0)
            codes.AppendCode(CMdfCode("cg1", CMdfValue(kMdfValueNumber, index)));
    }
    // Choosing the normal weight writes bold off, and italic goes along with either weight; if
    // both are set, bold wins.
    if (choice.normal_chosen || choice.bold_chosen) {
        codes.AppendCode(CMdfCode("ca1", Flag(choice.bold_chosen)));
        codes.AppendCode(CMdfCode("cb1", Flag(choice.italic)));
    }
    return codes;
}
