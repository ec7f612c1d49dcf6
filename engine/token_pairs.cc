/*
 * Turns text into pairs of a token and the codes that go with it, and prepares markup text so that
 * the tokenizer cuts it where words really end. MarkupTokenText splits the content into units and
 * writes it out again with extra blanks, each noted by a join mark. AddTextPairs then runs the
 * token stream over a text and fills the list. TakeTokenMarks separates the marks and kept
 * character codes from other text, and MarksText writes them back. The writing and reading sides
 * must agree on the exact spelling of the marks.
 */
#include "engine/token_pairs.h"

#include <string_view>
#include <vector>

#include "core/wide_string.h"
#include "documents/mdf_text.h"
#include "documents/mdf_unicode_char.h"
#include "surface/char_class.h"
#include "surface/token_stream.h"
#include "surface/tokenizer.h"

namespace {

// One piece of a markup text: a code, or a character written as itself or
// as an escape.
struct MarkupUnit {
    // Units follow each other without gaps: start + length of one is the start of the next.
    // MarkupTokenText relies on this when it copies several codes as one slice.
    std::uint32_t start = 0;
    std::uint32_t length = 0;
    // True for a closed "<...>", including one that is also kept. The value of such a unit stays
    // '<', so this flag has to be tested before the value means anything.
    bool code = false;
    // The character (of an escape, its value).
    char value = 0;
    // A piece of a run of characters that Windows-1252 lacks.
    bool kept = false;
};

bool IsUnicodeCharCodeText(const CDynString& text) {
    CMdfCode code;
    return code.Parse(text) && UnicodeCharOf(code) != 0;
}

// "a<b>" gives two units: 'a' at 0 with length 1, and the code at 1 with length 3. A '<' that is
// never closed stays an ordinary character of length 1.
std::vector<MarkupUnit> MarkupUnits(const CDynString& text) {
    std::vector<MarkupUnit> units;
    const std::uint32_t length = text.GetLength();
    for (std::uint32_t at = 0; at < length;) {
        MarkupUnit unit{at, 1, false, text.CharAt(at), false};
        if (unit.value == '<') {
            std::uint32_t close = at;
            while (close < length && text.CharAt(close) != '>') {
                ++close;
            }
            if (close < length) {
                unit.length = close + 1 - at;
                unit.code = true;
                unit.kept = IsUnicodeCharCodeText(MdfSlice(text, at, unit.length));
            }
        } else if (IsMdfEscapeAt(text, at)) {
            // An escape takes four characters but counts as one. Keeping its value lets the
            // neighbour tests see the character meant and not the first character of its spelling.
            unit.length = 4;
            unit.value = UnescapeMdfText(MdfSlice(text, at, 4)).CharAt(0);
        } else {
            unit.kept = unit.value == kStandIn;
        }
        units.push_back(unit);
        at += unit.length;
    }
    return units;
}

// A character that parts tokens as a blank does.
bool IsBlankValue(char c) {
    // The end class counts as blank too.
    const CharClass kind = CharClassOf(c);
    return kind == kClassBlank || kind == kClassTab || kind == kClassControl ||
           kind == kClassLineEnd || kind == kClassEnd;
}

bool IsLetterOrDigit(char c) {
    const CharClass kind = CharClassOf(c);
    return kind == kClassLetter || kind == kClassDigit;
}

// True when codes between `before` and `after` stand where a word ends:
// after a mark and before a word, or between a word and its full stop.
bool EndsWordAt(char before, char after) {
    // With a code between them, '.' and 'T' end a word, and so do 'd' and '.'. Two letters do not,
    // so a word with a format change inside it stays whole. Digits count as words here.
    constexpr std::string_view kMarks = ".,;:!?)]";
    return (kMarks.find(before) != std::string_view::npos && IsLetterOrDigit(after)) ||
           (IsLetterOrDigit(before) && after == '.');
}

// True when `codes` hold a link's start or end ("cH"): the words on either
// side are a link's own words and the words after it, never one word.
bool HoldsLinkBoundary(const CDynString& codes) {
    // Written as k + 2 < length because length - 2 would wrap round for texts shorter than two
    // characters.
    for (std::uint32_t k = 0; k + 2 < codes.GetLength(); ++k) {
        if (codes.CharAt(k) == '<' && codes.CharAt(k + 1) == 'c' && codes.CharAt(k + 2) == 'H') {
            return true;
        }
    }
    return false;
}

// True when units[k] is a sentence's end mark between a word and a
// footnote's number that nothing else follows ("garden.1", "garden.12 "):
// the tokenizer would read them as one word.
bool EndsSentenceBeforeNumber(const std::vector<MarkupUnit>& units, std::size_t k) {
    constexpr std::string_view kEnds = ".!?";
    const auto plain = [&units](std::size_t j) { return !units[j].code && !units[j].kept; };
    // k == 0 is tested first, since plain(k - 1) would otherwise read before the first unit. The
    // letter required before the mark keeps numbers such as "3.14" whole.
    if (k == 0 || k + 1 >= units.size() || !plain(k) ||
        kEnds.find(units[k].value) == std::string_view::npos || !plain(k - 1) ||
        CharClassOf(units[k - 1].value) != kClassLetter) {
        return false;
    }
    std::size_t j = k + 1;
    while (j < units.size() && plain(j) && CharClassOf(units[j].value) == kClassDigit) {
        ++j;
    }
    // At least one digit is needed, and the digits must run up to the end, a code, a kept piece or
    // a blank: "garden.12 " qualifies, "garden.12b" does not.
    return j > k + 1 && (j == units.size() || !plain(j) || IsBlankValue(units[j].value));
}

// True when a character other than a blank stands next to the units before
// `from` (going back, `step` -1) or from `from` on (`step` 1), past codes.
bool TouchesText(const std::vector<MarkupUnit>& units, std::size_t from, int step) {
    // Step -1 becomes the largest unsigned value, so adding it subtracts one. Going back from 0
    // wraps to a huge index, and the single test against size() ends the loop in both directions.
    for (std::size_t k = from; k < units.size(); k += static_cast<std::size_t>(step)) {
        const MarkupUnit& unit = units[k];
        if (!unit.code || unit.kept) {
            return unit.kept || !IsBlankValue(unit.value);
        }
    }
    return false;
}

void AddTokenPairs(CStringPairList& list, const CDynString& token, int kind,
                   const CDynString& second, const AbbreviationTest& isAbbreviation) {
    const std::uint32_t length = token.GetLength();
    // "garden." becomes "garden" and "." unless it is an abbreviation. The length test keeps
    // length - 1 from wrapping, and the abbreviation is asked for last, so the callback runs only
    // when its answer matters. Both halves get the same second text.
    if (kind == kTokenWordPeriod && length > 0 && token.CharAt(length - 1) == '.' &&
        !isAbbreviation(token)) {
        list.AddPair(token.Mid(0, length - 1), second);
        list.AddPair(CDynString("."), second);
    } else {
        list.AddPair(token, second);
    }
}

} // namespace

CDynString MarkupTokenText(const CDynString& content) {
    const std::vector<MarkupUnit> units = MarkupUnits(content);
    CDynString text;
    for (std::size_t k = 0; k < units.size();) {
        const MarkupUnit& unit = units[k];
        std::size_t end = k + 1;
        if (unit.kept) {
            while (end < units.size() && units[end].kept) {
                ++end;
            }
            // Blanks are added only on a side where text touches the run. The mark records that
            // the blank was not in the source.
            const bool joinedBefore = k > 0 && TouchesText(units, k - 1, -1);
            const bool joinedAfter = TouchesText(units, end, 1);
            if (joinedBefore) {
                text.AppendChar(' ');
            }
            for (std::size_t j = k; j < end; ++j) {
                // The cast to unsigned char keeps a byte above 127 from turning into a negative
                // number.
                text.Append(units[j].code
                                ? MdfSlice(content, units[j].start, units[j].length)
                                : UnicodeCharCode(static_cast<unsigned char>(kStandIn)).GetText());
            }
            text.Append(joinedBefore ? kJoinedBeforeMark : "");
            text.Append(joinedAfter ? kJoinedAfterMark : "");
            text.AppendChar(kStandIn);
            if (joinedAfter) {
                text.AppendChar(' ');
            }
        } else if (unit.code) {
            while (end < units.size() && units[end].code && !units[end].kept) {
                ++end;
            }
            const CDynString codes = MdfSlice(
                content, unit.start, units[end - 1].start + units[end - 1].length - unit.start);
            // A cut needs a plain character on both sides. "end.<b>Next" is cut because a mark
            // meets a word; "wo<b>rd" is not, but it would be if the code were a link boundary.
            const bool cut = k > 0 && end < units.size() && !units[k - 1].code &&
                             !units[end].code && !units[k - 1].kept && !units[end].kept &&
                             (EndsWordAt(units[k - 1].value, units[end].value) ||
                              (!IsBlankValue(units[k - 1].value) &&
                               !IsBlankValue(units[end].value) && HoldsLinkBoundary(codes)));
            if (cut) {
                text.AppendChar(' ');
            }
            text.Append(codes);
            // The mark goes after the codes, directly before the word that the added blank has
            // parted from the text in front.
            if (cut) {
                text.Append(kJoinedBeforeMark);
            }
        } else {
            // Copies the source spelling and not the value, so an escape stays escaped.
            // "garden.12" gets a blank and a mark after its full stop, which leaves "12" a token
            // of its own.
            text.Append(MdfSlice(content, unit.start, unit.length));
            if (EndsSentenceBeforeNumber(units, k)) {
                text.AppendChar(' ');
                text.Append(kJoinedBeforeMark);
            }
        }
        k = end;
    }
    return text;
}

// The returned test holds a reference to the engine, so it must not be used after the engine is
// gone.
AbbreviationTest EngineAbbreviations(MTApi& engine, std::int32_t session) {
    return [&engine, session](const CDynString& word) {
        return engine.IsAbbr(session, DynToWideString(word)) == 1;
    };
}

// secondOf is called once for each token with the extra text the stream gave alongside it.
// Whatever the stream leaves in extra on the call that finds no more tokens is returned without a
// pair, so the caller has to place it.
CDynString AddTextPairs(CStringPairList& list, const CDynString& text, bool markup,
                        const AbbreviationTest& isAbbreviation, const TokenCodes& secondOf) {
    CTokenStream tokens(&text, markup);
    CDynString extra;
    CDynString token;
    int kind = kTokenEnd;
    while (tokens.NextToken(extra, token, kind)) {
        AddTokenPairs(list, token, kind, secondOf(extra), isAbbreviation);
    }
    return extra;
}

TokenMarks TakeTokenMarks(CDynString& text) {
    TokenMarks marks;
    CDynString rest;
    const std::uint32_t length = text.GetLength();
    for (std::uint32_t at = 0; at < length;) {
        std::uint32_t next = at + 1;
        if (text.CharAt(at) == '<') {
            // Stops just past the '>', so "<b>x" yields the piece "<b>". Without a closing '>' the
            // piece runs to the end of the text, unlike in MarkupUnits, where the '<' stands
            // alone.
            while (next < length && text.CharAt(next - 1) != '>') {
                ++next;
            }
        }
        const CDynString piece = MdfSlice(text, at, next - at);
        if (piece == CDynString(kJoinedBeforeMark)) {
            marks.joins.before = true;
        } else if (piece == CDynString(kJoinedAfterMark)) {
            marks.joins.after = true;
        } else if (IsUnicodeCharCodeText(piece)) {
            marks.kept.Append(piece);
        } else {
            rest.Append(piece);
        }
        at = next;
    }
    // Replaced only after the loop, which still reads from text. Ordinary codes and characters
    // keep their order in what remains.
    text = rest;
    return marks;
}

// Writes kept codes first, then the before mark, then the after mark, the same order
// MarkupTokenText uses.
CDynString MarksText(const TokenMarks& marks) {
    CDynString text = marks.kept;
    if (marks.joins.before) {
        text.Append(kJoinedBeforeMark);
    }
    if (marks.joins.after) {
        text.Append(kJoinedAfterMark);
    }
    return text;
}
