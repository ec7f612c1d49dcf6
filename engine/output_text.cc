/*
 * Joins the words of a translated sentence into one marked-up string, deciding at each seam
 * whether a blank goes in. The writer carries two facts from word to word, whether a blank is due
 * and whether a literal run is open, so words must be added in output order and the text taken
 * with Finish. A separate index of word records tells which output positions are unfound words.
 */
#include "engine/output_text.h"

#include <array>
#include <string_view>

#include "documents/mdf_text.h"
#include "model/word_record_ref.h"

namespace {

constexpr const char* kLiteralOn = "<cz1l1>";
constexpr const char* kLiteralOff = "<cz1l0>";

// Pieces before which no blank goes.
constexpr std::array<std::string_view, 26> kNoBlankBefore = {
    ",", ".", ";", "\x85", "?",    "!",    ")",    ">>",   "--",   "\x22-", "'-",    ":",   "]",
    "}", ")", "%", "\x94", "\x92", "\x96", "\x97", "\xBB", "\xA2", "%",     "\\062", "...", ".."};
// Pieces after which no blank goes.
constexpr std::array<std::string_view, 22> kNoBlankAfter = {
    "(",    "{",    "[",    "-\x22", "-'",   "<<",   "--",   "\x93",  "$", "\xA2", "\xBF",
    "\xA1", "\x91", "\x82", "\x84",  "\x96", "\x97", "\xAB", "\xA3$", "#", "\xA5", "\\060"};

template <std::size_t N>
bool IsAmong(const CDynString& text, const std::array<std::string_view, N>& list) {
    const std::string_view piece(text.GetStr(), text.GetLength());
    for (const std::string_view entry : list) {
        if (entry == piece) {
            return true;
        }
    }
    return false;
}

// A hyphen with a double quote or an apostrophe, in either order.
bool IsHyphenedQuote(const CDynString& text) {
    if (text.GetLength() != 2) {
        return false;
    }
    const char first = text.CharAt(0);
    const char second = text.CharAt(1);
    auto quote = [](char c) { return c == '"' || c == '\''; };
    return (first == '-' && quote(second)) || (quote(first) && second == '-');
}

} // namespace

bool IsNoBlankBefore(const CDynString& piece) {
    return IsAmong(piece, kNoBlankBefore);
}

bool IsNoBlankAfter(const CDynString& piece) {
    return IsAmong(piece, kNoBlankAfter);
}

void AppendOutputPiece(CDynString& text, const CDynString& piece) {
    if (IsHyphenedQuote(piece)) {
        text.AppendChar(piece.CharAt(0) == '-' ? piece.CharAt(1) : piece.CharAt(0));
    } else {
        text.Append(piece);
    }
}

void CMarkupWordWriter::AddWord(const CDynString& word, const CDynString& codes, bool literal,
                                CWordJoins joins) {
    // The run is closed before the blank is written, so the blank falls outside the marks: literal
    // "Foo" then "is", with the marker "*", gives "<cz1l1>*Foo<cz1l0> is" if escaping leaves both
    // unchanged.
    if (previous_literal_ && !literal) {
        text_.Append(kLiteralOff);
    }
    CDynString piece = EscapeMdfText(word);
    // Tested before the marker goes on, since "*," would no longer match the list entry ",".
    if (blank_due_ && !joins.before && !IsNoBlankBefore(piece)) {
        text_.AppendChar(' ');
    }
    text_.Append(codes);
    if (literal) {
        if (!previous_literal_) {
            text_.Append(kLiteralOn);
        }
        piece = marker_.opening + piece + marker_.closing;
    }
    AppendOutputPiece(text_, piece);
    // The full piece is tested although only its quote may have been written: an unmarked -" takes
    // no blank after it, like an opening quote, and "- takes none before it, like a closing one.
    blank_due_ = !joins.after && !IsNoBlankAfter(piece);
    previous_literal_ = literal;
}

void CMarkupWordWriter::AddKept(const CDynString& kept, const CDynString& codes, CWordJoins joins) {
    if (previous_literal_) {
        text_.Append(kLiteralOff);
    }
    if (blank_due_ && !joins.before) {
        text_.AppendChar(' ');
    }
    text_.Append(codes);
    text_.Append(kept);
    // Only the join counts here: kept text is not looked up in the lists, so a kept "(" is still
    // followed by a blank.
    blank_due_ = !joins.after;
    previous_literal_ = false;
}

CDynString CMarkupWordWriter::Finish() const {
    // The closing mark goes on a copy, so the writer's run stays open and more words may follow.
    return previous_literal_ ? text_ + CDynString(kLiteralOff) : text_;
}

CUnfoundWords::CUnfoundWords(const CSentenceRecordRef& record) : map_(record.GetContractionMap2()) {
    for (std::uint32_t i = 0; i < record.GetWordRecordCount(); ++i) {
        const CWordRecordRef word = record.GetWordRecord(i);
        // try_emplace keeps the entry already there: index B 4 met first with the flag and then
        // without it stays true.
        flags_.try_emplace(word.GetIndexB(), word.HasFlag4());
    }
}

bool CUnfoundWords::IsUnfound(std::uint32_t position) const {
    const auto found = flags_.find(map_.FindEntry(static_cast<std::int32_t>(position), 0, 0));
    return found != flags_.end() && found->second;
}

CUnfoundWordMarker UnfoundWordMarker(const COptionSettings& settings) {
    const CDynString marker = settings.GetChoiceName(CDynString("Unfound Word Marker"));
    CUnfoundWordMarker chosen;
    if (marker == CDynString("*")) {
        chosen.opening = "*";
    } else if (marker == CDynString("[]")) {
        chosen.opening = "[";
        chosen.closing = "]";
    }
    return chosen;
}
