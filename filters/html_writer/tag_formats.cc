/*
 * Maps character codes to formats, formats to character codes, and formatting codes to switches,
 * without any state. The two directions are not inverses: character code 15 gives bold, but bold
 * gives back 1. SwitchOf reads a code into a switch, and Switches then tells whether a given
 * format is touched by it.
 */
#include "filters/html_writer/tag_formats.h"

namespace {

constexpr int kBold = 1;
constexpr int kItalic = 2;
constexpr int kUnderline = 3;
constexpr int kSuperscript = 5;
constexpr int kSubscript = 6;
constexpr int kStrike = 7;

} // namespace

TagFormat FormatOfTag(int character_code) {
    switch (character_code) {
    case 1:
    case 10:
    case 11:
    case 15:
        return TagFormat::kBold;
    case 2:
    case 9:
        return TagFormat::kItalic;
    case kUnderline:
        return TagFormat::kUnderline;
    case kSuperscript:
        return TagFormat::kSuperscript;
    case kSubscript:
        return TagFormat::kSubscript;
    case kStrike:
        return TagFormat::kStrike;
    default:
        return TagFormat::kNone;
    }
}

int DefaultTagOf(TagFormat format) {
    switch (format) {
    case TagFormat::kBold:
        return kBold;
    case TagFormat::kItalic:
        return kItalic;
    case TagFormat::kUnderline:
        return kUnderline;
    case TagFormat::kSuperscript:
        return kSuperscript;
    case TagFormat::kSubscript:
        return kSubscript;
    case TagFormat::kStrike:
        return kStrike;
    default:
        return 0;
    }
}

FormatSwitch SwitchOf(const CMdfCode& code) {
    const std::int32_t value = code.GetArg(0).GetNumber();
    switch (code.GetCodeLetter()) {
    case 'a':
        return {TagFormat::kBold, value != 0};
    case 'b':
        return {TagFormat::kItalic, value != 0};
    case 'c':
        return {TagFormat::kStrike, value != 0};
    case 'k':
        return {TagFormat::kUnderline, value != 0};
    case 'i':
        // Value 1 raises and 2 lowers. Value 0 cannot tell which of the two is ending, so it sets
        // the vertical flag instead of a format; another value, such as 3, gives the empty switch.
        if (value == 1 || value == 2) {
            return {value == 1 ? TagFormat::kSuperscript : TagFormat::kSubscript, true};
        }
        return value == 0 ? FormatSwitch{TagFormat::kNone, false, true} : FormatSwitch{};
    default:
        return {};
    }
}

bool Switches(const FormatSwitch& change, TagFormat format) {
    // Has to come before the comparison: a vertical switch carries kNone as its format and would
    // match neither SUP nor SUB below.
    if (change.vertical) {
        return format == TagFormat::kSuperscript || format == TagFormat::kSubscript;
    }
    return format == change.format;
}
