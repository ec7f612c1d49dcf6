#include "surface/services/number_token.h"

#include <cstddef>
#include <cstring>

#include "core/language_table.h"
#include "surface/services/word_chars.h"

namespace {

struct COrdinalSuffix {
    const char* text;
    std::uint8_t value;
};

// ORs `value` into cell `cell` of the number and the noun vector.
void OrNumberAndNoun(CByteVector& number, CByteVector& noun, std::uint32_t cell,
                     std::uint8_t value) {
    number.OrAt(cell, value);
    noun.OrAt(cell, value);
}

// For a text that ends in `suffix`: when a digit stands before the suffix,
// the suffix's value goes into cell 1 of the number and noun vectors, the
// suffix is cut and the token is an ordinal. Without the digit the token is
// left as it is.
void TakeOrdinalSuffix(CDynString& text, const COrdinalSuffix& suffix, CByteVector& number,
                       CByteVector& noun, std::uint8_t& ordinal) {
    const auto length = static_cast<unsigned>(std::strlen(suffix.text));
    const char before = CharFromEnd(text, length);
    if (before < '0' || before > '9') {
        return;
    }
    OrNumberAndNoun(number, noun, 1, suffix.value);
    text.CutEnd(length);
    ordinal = 1;
}

// The first of `suffixes` that the text ends in decides; false when it ends
// in none of them.
template <std::size_t N>
bool TakeFirstOrdinalSuffix(CDynString& text, const COrdinalSuffix (&suffixes)[N],
                            CByteVector& number, CByteVector& noun, std::uint8_t& ordinal) {
    for (const COrdinalSuffix& suffix : suffixes) {
        if (text.EndsWith(suffix.text, CDynString::kExact)) {
            TakeOrdinalSuffix(text, suffix, number, noun, ordinal);
            return true;
        }
    }
    return false;
}

// Portuguese times: "10h30" becomes "10:30", "9h" becomes "9:00". The first
// 'h' (or, without one, the first 'H') splits the text; both parts must be
// digits.
void TakeTimeForm(CDynString& text, std::uint8_t& hour) {
    std::uint16_t position = 0;
    if (!text.FindChar('h', position, CDynString::kExact, 0) &&
        !text.FindChar('H', position, CDynString::kExact, 0)) {
        return;
    }
    const CDynString hours = text.Mid(0, position);
    CDynString minutes = text.Mid(position + 1u, CDynString::kRestOfString);
    if (minutes.GetLength() == 0) {
        minutes = "00";
    }
    if (IsAllDigits(hours) && IsAllDigits(minutes)) {
        text = hours + ':' + minutes;
        hour = 1;
    }
}

void ReadOne(CByteVector& noun, CByteVector& number, std::int32_t language) {
    switch (language) {
    case kLangEnglish:
        OrNumberAndNoun(number, noun, 1, 1);
        break;
    case kLangSpanish:
    case kLangFrench:
    case kLangItalian:
    case kLangPortuguese:
        OrNumberAndNoun(number, noun, 1, 3);
        break;
    case kLangGerman:
        for (std::uint32_t cell = 1; cell <= 3; ++cell) {
            number.OrAt(cell, 15);
        }
        for (std::uint32_t cell = 1; cell <= 3; ++cell) {
            noun.OrAt(cell, 15);
        }
        break;
    default:
        break;
    }
}

} // namespace

void AnalyzeNumberToken(CByteVector& noun, CByteVector& verb, CByteVector& number, CDynString& text,
                        std::int32_t language, std::uint8_t& ordinal, std::uint8_t& hour) {
    if (text == CDynString("1")) {
        verb.OrAt(1, 4);
        ReadOne(noun, number, language);
        return;
    }
    verb.OrAt(1, 32);
    switch (language) {
    case kLangEnglish: {
        static constexpr COrdinalSuffix kSuffixes[] = {{"st", 0}, {"nd", 0}, {"rd", 0}, {"th", 0}};
        OrNumberAndNoun(number, noun, 1, 2);
        TakeFirstOrdinalSuffix(text, kSuffixes, number, noun, ordinal);
        break;
    }
    case kLangSpanish:
    case kLangItalian:
        OrNumberAndNoun(number, noun, 1, 12);
        break;
    case kLangGerman:
        OrNumberAndNoun(number, noun, 4, 15);
        break;
    case kLangFrench: {
        static constexpr COrdinalSuffix kSuffixes[] = {
            {"er", 1}, {"\xE8re", 2}, {"\xE8me", 2}, {"e", 3}};
        if (!TakeFirstOrdinalSuffix(text, kSuffixes, number, noun, ordinal)) {
            OrNumberAndNoun(number, noun, 1, 12);
        }
        break;
    }
    case kLangPortuguese: {
        static constexpr COrdinalSuffix kSuffixes[] = {{"\xBA", 1}, {"\xAA", 2}};
        if (!TakeFirstOrdinalSuffix(text, kSuffixes, number, noun, ordinal)) {
            OrNumberAndNoun(number, noun, 1, 12);
            TakeTimeForm(text, hour);
        }
        break;
    }
    default:
        break;
    }
}
