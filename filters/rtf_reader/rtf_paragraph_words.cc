// Paragraph words: the 'p' codes of the paragraph format and the tab stops.

#include "filters/rtf_reader/rtf_reader.h"

#include <algorithm>
#include <limits>

#include "filters/rtf/rtf_code_map.h"
#include "filters/rtf/rtf_tokens.h"
#include "filters/rtf/rtf_units.h"
#include "filters/rtf_reader/code_values.h"

namespace {

// The largest length in twips whose MDF value fits 32 bits.
constexpr std::int32_t kLongestTwips = std::numeric_limits<std::int32_t>::max() / 5 * 2;

// Relies on the tab tokens being numbered without a gap from TAB_DEF to TAB_EQUALS. A token added
// inside that range lands in ApplyTabWord, where one without a case of its own is taken for a
// leader.
bool IsTabWord(std::int16_t token) {
    return token >= TAB_DEF && token <= TAB_EQUALS;
}

} // namespace

// The clamp comes before the conversion so that the result cannot overflow: the limit is
// 2147483647 / 5 * 2 = 858993458 twips, and a parameter of 2000000000 counts as that.
std::int32_t RtfReader::Length() const {
    return TwipsToMdf(std::clamp(parameter_, -kLongestTwips, kLongestTwips));
}

// The prepared alignment and leader go too, or they would shape the first stop of the next list.
void RtfReader::ClearTabs() {
    tabs_.Clear();
    pendingTabPosition_ = 0;
    pendingTabType_ = 0;
}

// Alignment and leader words only prepare pendingTabType_; the position word that follows makes
// the stop and uses the type up. True means that `code` was set; on false the caller must leave it
// alone.
bool RtfReader::ApplyTabWord(std::int16_t token, CMdfCode& code) {
    switch (token) {
    case TAB_RIGHT:
    case TAB_CENTER:
    case TAB_DECIMAL:
        pendingTabPosition_ = 0;
        pendingTabType_ =
            static_cast<std::uint8_t>(RtfValueOfWord(RtfTabAlignments(), tokenText_, 0));
        return false;
    case TAB_DEF:
    case TAB_BAR: {
        const std::uint16_t stop = tabs_.GetCount();
        // A bar stop has a type of its own and ignores the prepared one, which is cleared all the
        // same.
        const std::uint8_t type =
            token == TAB_BAR
                ? static_cast<std::uint8_t>(RtfValueOfWord(RtfTabAlignments(), "tb", 0))
                : pendingTabType_;
        pendingTabPosition_ = 0;
        pendingTabType_ = 0;
        // A stop beyond the list's room is left out.
        if (!tabs_.SetCount(static_cast<std::uint16_t>(stop + 1))) {
            return false;
        }
        tabs_.SetPosition(stop, Length());
        tabs_.SetType(stop, type);
        // The code carries the whole list, so each new stop replaces the paragraph's tab code with
        // a longer one.
        code = tabs_.ToCode();
        return true;
    }
    default:
        // The leaders, which add to the alignment.
        pendingTabPosition_ = 0;
        // The type holds the alignment in its low three bits and the leader above them: alignment
        // 2 with leader 1 gives 2 + 8 * 1 = 10.
        pendingTabType_ = static_cast<std::uint8_t>(
            pendingTabType_ + 8 * RtfValueOfWord(RtfTabLeaders(), tokenText_, 0));
        return false;
    }
}

// Builds the code without storing it, reading the current values from `format`, so that the caller
// decides which format the word changes. False means that the token is no paragraph word and
// `code` is untouched.
bool RtfReader::ParagraphCode(std::int16_t token, const CMdfCodeList& format,
                              CMdfCode& code) const {
    switch (token) {
    case LEFT_ALIGN:
    case RIGHT_ALIGN:
    case JUSTIFIED:
    case CENTERED:
        code = CMdfCode("pb1", NumberValue(RtfValueOfWord(RtfAlignments(), tokenText_, 0)));
        return true;
    case LEFT_INDENT:
    case RIGHT_INDENT:
    case FIRST_INDENT: {
        // One code holds the left, right and first-line indents, so a word for one of them must
        // carry the other two over: "\li720\fi-360" ends with the MDF values of 720, 0 and -360,
        // not with a lost left indent.
        const CMdfCode current = format.FindCode('p', 'k');
        std::int32_t indents[] = {current.GetArg(0).GetNumber(), current.GetArg(1).GetNumber(),
                                  current.GetArg(2).GetNumber()};
        indents[token == LEFT_INDENT ? 0 : token == RIGHT_INDENT ? 1 : 2] = Length();
        code = CMdfCode("pk1", SignedValue(indents[0]), SignedValue(indents[1]),
                        SignedValue(indents[2]));
        return true;
    }
    case SPACE_BEFORE:
        code = CMdfCode("pl0", SignedValue(Length()));
        return true;
    case SPACE_AFTER:
        code = CMdfCode("pm0", SignedValue(Length()));
        return true;
    case LINE_SPACING:
        // 1000 is the word's "automatic" spacing.
        code = CMdfCode("pH0", SignedValue(parameter_ == 1000 ? 0 : Length()));
        return true;
    case LINE_MULTIPLE:
        // The value is in 1/256 of the parameter's unit, so 1 gives 256. The product is taken in
        // 64 bits because 8388608 * 256 already passes the 32-bit maximum, where it is clamped.
        code = CMdfCode(
            "pS0", SignedValue(static_cast<std::int32_t>(std::clamp<std::int64_t>(
                       std::int64_t{parameter_} * 256, std::numeric_limits<std::int32_t>::min(),
                       std::numeric_limits<std::int32_t>::max()))));
        return true;
    default:
        return false;
    }
}

void RtfReader::HandleParagraphWord(std::int16_t token) {
    CMdfCode code;
    // Tab words change only the tab list and paraFormat_; they return before EnterParagraph and so
    // leave the context as it was.
    if (IsTabWord(token)) {
        if (ApplyTabWord(token, code)) {
            paraFormat_.SetCode(code);
        }
        return;
    }
    EnterParagraph();
    if (ParagraphCode(token, paraFormat_, code)) {
        paraFormat_.SetCode(code);
    }
}

void RtfReader::ResetParagraphFormat() {
    paragraphStyle_ = 0;
    // The paragraph's control words go; a list item's number met before
    // and the groups kept whole stay with the paragraph.
    paragraphWords_ = CMdfCodeList();
    // Stored groups are told apart by their empty word, which StoreGroup writes with the block
    // number. Going backwards keeps the indexes still to be visited valid after a removal.
    for (std::uint32_t k = paragraphLead_.GetCount(); k-- > 0;) {
        const CMdfCode code = paragraphLead_.GetItem(k);
        if (code.Is('e', 'p') && code.GetArg(0).GetText().GetLength() > 0) {
            paragraphLead_.RemoveAt(k);
        }
    }
    const CMdfValue zero = SignedValue(0);
    // The defaults are set as explicit codes, so that a later indent word, which reads the current
    // "pk" code, starts from three zeros and not from the paragraph before.
    const CMdfCode defaults[] = {
        CMdfCode("pb1", NumberValue(0)),
        CMdfCode("pk1", zero, zero, zero),
        CMdfCode("pl0", zero),
        CMdfCode("pm0", zero),
        CMdfCode("pH0", zero),
        CMdfCode("pS0", zero),
        CMdfCode("pf0", FlagValue(false)),
        CMdfCode("pi0", NumberValue(0)),
        CMdfCode("pj0", NumberValue(1)),
        CMdfCode("pc0", FlagValue(false)),
        CMdfCode("pd0", FlagValue(false)),
        CMdfCode("pt0", zero),
    };
    for (const CMdfCode& code : defaults) {
        paraFormat_.SetCode(code);
    }
}

// `token` must be one of the four section margins, numbered from MARGIN_SXN_LEFT in the order of
// the code's arguments, because it is used as the array index. The other three margins come from
// `current`.
CMdfCode RtfReader::SectionMarginCode(std::int16_t token, const CMdfCode& current) const {
    std::int32_t margins[4];
    for (std::uint32_t side = 0; side < 4; ++side) {
        margins[side] = current.GetArg(side).GetNumber();
    }
    margins[token - MARGIN_SXN_LEFT] = Length();
    return CMdfCode("si0", SignedValue(margins[0]), SignedValue(margins[1]),
                    SignedValue(margins[2]), SignedValue(margins[3]));
}
