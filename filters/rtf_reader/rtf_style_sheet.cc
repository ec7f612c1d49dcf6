// The style sheet: paragraph styles join the document's style table, the
// character and section styles stay with the reader.

#include "filters/rtf_reader/rtf_reader.h"

#include <algorithm>
#include <limits>

#include "documents/mdf_status.h"
#include "filters/rtf/rtf_tokens.h"
#include "filters/rtf_reader/code_values.h"
#include "filters/rtf_reader/name_text.h"

namespace {

// One entry of the style sheet being read.
struct StyleEntry {
    // -1 means that no style word has been seen. A closing brace then adds no style, so the brace
    // that ends the sheet after its last entry leaves nothing behind.
    std::int32_t number = -1;
    std::uint16_t basedOn = 0;
    std::uint16_t next = 0;
    bool additive = false;
    char kind = 's';
    CDynString name;
    CMdfCodeList codes;
};

// Brings a parameter into the range of style numbers, so that the cast to 16 bits loses nothing; a
// negative one becomes 0.
std::uint16_t StyleNumber(std::int32_t parameter) {
    return static_cast<std::uint16_t>(std::clamp<std::int32_t>(parameter, 0, kMdfLargestNumber));
}

} // namespace

void RtfReader::HandleStyleSheet() {
    token_ = StoreGroup(true);
    if (token_ != CLOSE_BRACE) {
        return;
    }
    // While this is set, NextToken answers RTF_SEPARATOR for ';' instead of text, which keeps the
    // semicolon that ends each entry out of the style's name.
    inStyleSheet_ = true;
    token_ = ReadStyleSheet();
    inStyleSheet_ = false;
}

// Answers whether the token is a formatting word. True with an empty code is possible, and the
// caller then stores nothing. The caller keeps last_font between calls because a size word names
// no font: in "\f2\fs24" the second word gives font 2 the size 24, and without "\f" font 0 is
// taken.
bool RtfReader::StyleFormatCode(std::int16_t token, const CMdfCodeList& format,
                                std::int16_t& last_font, CMdfCode& code) {
    switch (token) {
    case FONT:
        last_font = static_cast<std::int16_t>(
            std::clamp<std::int32_t>(parameter_, std::numeric_limits<std::int16_t>::min(),
                                     std::numeric_limits<std::int16_t>::max()));
        code = FontCode(FontEntryOf(last_font));
        return true;
    case FONT_SIZE:
        code = FontCode(FontEntryWithSize(FontEntryOf(last_font), parameter_));
        return true;
    case MARGIN_SXN_LEFT:
    case MARGIN_SXN_RIGHT:
    case MARGIN_SXN_TOP:
    case MARGIN_SXN_BOTTOM:
        // Starts from the entry's own "si" code, not from the document's as the same words do in
        // the body.
        code = SectionMarginCode(token, format.FindCode('s', 'i'));
        return true;
    default:
        break;
    }
    // The tab tokens must stay consecutive for this range test. Tab words build up state in the
    // reader, hence the ClearTabs calls before the first entry and after each one.
    if (token >= TAB_DEF && token <= TAB_EQUALS) {
        ApplyTabWord(token, code);
        return true;
    }
    return ParagraphCode(token, format, code) || CharacterCode(token, format, code);
}

// One flat loop over the sheet's tokens: words and text gather in `entry`, and a closing brace
// files it and starts a blank one. Answers the token that ended the reading, or RTF_STOP once
// status_ is set.
std::int16_t RtfReader::ReadStyleSheet() {
    StyleEntry entry;
    // An entry without "\s" is style 0.
    entry.number = 0;
    std::int16_t last_font = 0;
    ClearTabs();
    const std::int32_t start = depth_;
    for (;;) {
        // Taken before the next token is read, so that the default case can tell whether an
        // unknown word directly follows "\*".
        const std::int16_t before = previousToken_;
        const std::int16_t token = NextTableToken();
        switch (token) {
        case RTF_STOP:
        case RTF_END:
            return token;
        case ASTERISK:
        case RTF_SEPARATOR:
        case DELETED:
            break;
        case OPEN_BRACE:
            if (!RaiseDepth()) {
                return RTF_STOP;
            }
            break;
        case STYLE:
            entry.number = StyleNumber(parameter_);
            entry.kind = tokenText_.CharAt(0);
            break;
        case STYLE_ADD:
            entry.additive = true;
            break;
        case STYLE_BASED:
            entry.basedOn = StyleNumber(parameter_);
            break;
        case STYLE_NEXT:
            entry.next = StyleNumber(parameter_);
            break;
        case RTF_TEXT:
        case HEX_VALUE:
            AppendNameCharacter(entry.name, tokenText_);
            break;
        case PLAIN:
            entry.codes.Override(PlainCodes());
            break;
        case CLOSE_BRACE:
            --depth_;
            if (entry.number >= 0) {
                const auto number = static_cast<std::uint16_t>(entry.number);
                // Paragraph styles go into the document's table; the others stay in styles_, where
                // HandleStyleWord looks up section styles.
                if (entry.kind == 's') {
                    Check(document_->AddStyle(number, entry.basedOn, entry.name, entry.codes));
                } else {
                    RtfStyleRecord record;
                    record.number = number;
                    record.second = entry.basedOn;
                    record.name = entry.name;
                    record.kind = CDynString::FromChar(entry.kind);
                    record.third = entry.next;
                    record.flag = entry.additive ? 1 : 0;
                    record.codes = entry.codes;
                    if (!styles_.Add(record)) {
                        Fail(MDF_MEMORYALLOCERROR);
                    }
                }
                if (status_ != 0) {
                    return RTF_STOP;
                }
            }
            ClearTabs();
            // The blank entry has number -1, unlike the first one, which starts as style 0.
            entry = StyleEntry();
            last_font = 0;
            if (TableGroupClosed(start) != 0) {
                return TableGroupClosed(start);
            }
            break;
        default: {
            CMdfCode code;
            // Three outcomes: a formatting word adds its code, an unknown word after "\*" is
            // skipped with its group, and any other word is kept in an "ep0" code with its
            // parameter. Words with a case of their own never get here, so "{\*\cs10 ...}" is read
            // as a style despite its "\*".
            if (StyleFormatCode(token, entry.codes, last_font, code)) {
                if (!code.IsEmpty()) {
                    entry.codes.SetCode(code);
                }
            } else if (before == ASTERISK) {
                const std::int16_t skipped = SkipGroup();
                if (skipped != CLOSE_BRACE) {
                    return skipped;
                }
            } else {
                entry.codes.SetCode(CMdfCode("ep0", CMdfValue(tokenText_), FlagValue(hasParameter_),
                                             SignedValue(parameter_)));
            }
            break;
        }
        }
        if (status_ != 0) {
            return RTF_STOP;
        }
    }
}
