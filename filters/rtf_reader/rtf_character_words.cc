// Character words: the 'c' codes of the character format.

#include "filters/rtf_reader/rtf_reader.h"

#include <limits>

#include "documents/mdf_status.h"
#include "filters/rtf/rtf_code_map.h"
#include "filters/rtf/rtf_tokens.h"
#include "filters/rtf_reader/code_values.h"

namespace {

// Limits the parameter to the 16-bit range before the cast: 40000 becomes 32767, where a bare cast
// would wrap to -25536.
std::int16_t FontNumber(std::int32_t parameter) {
    return static_cast<std::int16_t>(
        std::clamp<std::int32_t>(parameter, std::numeric_limits<std::int16_t>::min(),
                                 std::numeric_limits<std::int16_t>::max()));
}

} // namespace

// Looks the RTF font number up in fontPositions_, which gives the place in fonts_. An unknown
// number yields a default record, not a failure.
CMdfFontEntry RtfReader::FontEntryOf(std::int16_t number) const {
    const auto position = fontPositions_.find(number);
    const RtfFontRecord record =
        position != fontPositions_.end() ? fonts_.GetAt(position->second) : RtfFontRecord();
    // The 24 is only a filler: FontEntryWithSize replaces it with the record's own size.
    return FontEntryWithSize(CMdfFontEntry(record.name, record.family, 24, record.extra),
                             record.size);
}

// Turns an entry into a "cg1" code holding its index in the document's font table, adding the
// entry if needed. On failure the reader's status is set and an empty code returned, which
// ApplyCharCode ignores, so the current format stays unchanged.
CMdfCode RtfReader::FontCode(const CMdfFontEntry& entry) {
    CMdfFontTable& table = document_->GetFontTable();
    const std::int32_t index = table.FindOrAdd(entry);
    if (index < 0) {
        // A table that reports no status of its own still has to stop the reader, hence the
        // fallback.
        Fail(table.GetStatus() != 0 ? table.GetStatus() : MDF_MEMORYALLOCERROR);
        return CMdfCode();
    }
    return CMdfCode("cg1", NumberValue(index));
}

// Builds the codes that "\plain" returns to: switches off, no underline, normal position, default
// font and colours. Nothing is applied here, though looking up the font may add it to the
// document's table.
CMdfCodeList RtfReader::PlainCodes() {
    const CMdfValue off = FlagValue(false);
    const CMdfValue zero = NumberValue(0);
    CMdfCodeList codes;
    codes.AppendCode(CMdfCode("ca1", off));
    codes.AppendCode(CMdfCode("cf1", off));
    codes.AppendCode(CMdfCode("ce1", off));
    codes.AppendCode(CMdfCode("cb1", off));
    codes.AppendCode(CMdfCode("cc1", off));
    codes.AppendCode(CMdfCode("ck1", zero, zero));
    codes.AppendCode(CMdfCode("ci1", zero));
    const CMdfCode font = FontCode(FontEntryOf(defaultFont_));
    if (!font.IsEmpty()) {
        codes.AppendCode(font);
    }
    codes.AppendCode(CMdfCode("cj1", zero));
    return codes;
}

// Sends the codes through ApplyCharCode one by one, so that they join the paragraph's format or
// are written inline, depending on the context.
void RtfReader::ResetCharFormat() {
    const CMdfCodeList plain = PlainCodes();
    for (std::uint32_t k = 0; k < plain.GetCount(); ++k) {
        ApplyCharCode(plain.GetItem(k));
    }
}

// Makes the code for a word from parameter_ and tokenText_ without applying it. `format` supplies
// the colour that the word leaves alone. For other tokens it returns false and does not touch
// `code`.
bool RtfReader::CharacterCode(std::int16_t token, const CMdfCodeList& format,
                              CMdfCode& code) const {
    // "\b0" switches off; a bare "\b" must arrive with a nonzero parameter_ to switch on.
    const bool on = parameter_ != 0;
    switch (token) {
    case BOLD:
    case ITALIC:
    case STRIKE:
    case SMALL_CAPS:
    case CAPS: {
        // The middle letter comes from the switch table, so "\b" gives "ca1". A word absent from
        // the table would give 0 and end the name after "c".
        const char name[] = {
            'c', static_cast<char>(RtfValueOfWord(RtfCharacterSwitches(), tokenText_, 0)), '1',
            '\0'};
        code = CMdfCode(name, FlagValue(on));
        return true;
    }
    case UNDERLINE:
    case DOTTED_UNDERLINE:
    case DOUBLE_UNDERLINE:
    case NO_UNDERLINE:
    case WORD_UNDERLINE: {
        const RtfUnderline underline = on ? RtfUnderlineOfWord(tokenText_) : RtfUnderline();
        code = CMdfCode("ck1", NumberValue(underline.kind), NumberValue(underline.style));
        return true;
    }
    case SUPERSCRIPT:
    case SUBSCRIPT:
    case NOSCRIPT:
        code = CMdfCode("ci1",
                        NumberValue(on ? RtfValueOfWord(RtfScriptPositions(), tokenText_, 0) : 0));
        return true;
    case COLOR_FRGND:
    case COLOR_BKGND: {
        // The colour code holds both colours: the other one is kept.
        const CMdfCode colours = format.FindCode('c', 'j');
        // A first argument of 99 marks the form with separate colours; otherwise that one value
        // stands for both. From "cj1" with 0, foreground 2 gives 99, 2, 0, and background 5 then
        // gives 99, 2, 5.
        const std::int32_t marker = colours.GetArg(0).GetNumber();
        const std::int32_t foreground = marker == 99 ? colours.GetArg(1).GetNumber() : marker;
        const std::int32_t background = marker == 99 ? colours.GetArg(2).GetNumber() : marker;
        code = CMdfCode("cj1", NumberValue(99),
                        NumberValue(token == COLOR_FRGND ? parameter_ : foreground),
                        NumberValue(token == COLOR_BKGND ? parameter_ : background));
        return true;
    }
    default:
        return false;
    }
}

void RtfReader::HandleCharacterWord(std::int16_t token) {
    // Has to come first: it settles the context by which ApplyCharCode chooses between paragraph
    // format and inline code.
    EnterCharacter();
    switch (token) {
    case DELETED:
        return;
    case PLAIN:
        ResetCharFormat();
        return;
    case FONT: {
        const CMdfCode current = charFormat_.FindCode('c', 'g');
        // A font entry includes its size, so a change of font must carry the current size over: at
        // size 20, "\f1" selects font 1 at 20, whatever size its record has.
        const std::int32_t size =
            current.IsEmpty()
                ? 24
                : document_->GetFontTable()
                      .GetByIndex(static_cast<std::uint16_t>(current.GetArg(0).GetNumber()))
                      .GetSize();
        ApplyCharCode(FontCode(FontEntryWithSize(FontEntryOf(FontNumber(parameter_)), size)));
        return;
    }
    case FONT_SIZE: {
        const CMdfCode current = charFormat_.FindCode('c', 'g');
        // The reverse of FONT: the font stays and only the size changes, which needs another table
        // entry.
        const CMdfFontEntry entry =
            current.IsEmpty() ? FontEntryOf(defaultFont_)
                              : document_->GetFontTable().GetByIndex(
                                    static_cast<std::uint16_t>(current.GetArg(0).GetNumber()));
        ApplyCharCode(FontCode(FontEntryWithSize(entry, parameter_)));
        return;
    }
    default: {
        CMdfCode code;
        if (CharacterCode(token, charFormat_, code)) {
            ApplyCharCode(code);
        }
        return;
    }
    }
}
