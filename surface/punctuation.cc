/*
 * Tells whether a piece of text is, or could still grow into, an entry of the fixed punctuation
 * lists. Whole-entry tests go through EqualsEntry, which needs the same length and the same bytes,
 * so the order within a list has no effect on the answer. The CDynString forms hand their
 * characters to the pointer forms or to the same search, so a test answers alike for a finished
 * token and for a text still being built.
 */
#include "surface/punctuation.h"

#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view kCompound[] = {
    ":\\", "...", "..", "``", "\x91\x91", "--", "''", ":=", "==",
    "<=",  ">=",  "!=", "<>", ">>",       "<<", "&&", "||", "==>",
};

constexpr std::string_view kClosing[] = {
    ")", "\"", "]", "}", "'", "`", ".", "!", "?", "\x92", "''", "\x92\x92",
};

constexpr std::string_view kWordBreak[] = {"--", ">>", "<<", "..", "..."};

constexpr std::string_view kOpeningSet = "\"'([{<\xBF\xA1\x84\x8B\x91\x93\xB8\xAB";

constexpr std::string_view kOpeningList[] = {"--", ">>", "<<", "``", "\x91\x91"};

template <std::size_t N>
bool EqualsEntry(const std::string_view (&list)[N], std::string_view text) {
    for (const std::string_view entry : list) {
        if (entry == text) {
            return true;
        }
    }
    return false;
}

std::string_view ViewOf(const CDynString& text) {
    return {text.GetStr(), text.GetLength()};
}

} // namespace

bool IsCompoundPunct(const char* chars, std::uint32_t length) {
    return EqualsEntry(kCompound, {chars, length});
}

// An entry counts as a prefix of itself: "==" passes both this test and IsCompoundPunct and may
// still grow to "==>", while "=" passes only this one.
bool IsCompoundPunctPrefix(const char* chars, std::uint32_t length) {
    const std::string_view text(chars, length);
    for (const std::string_view entry : kCompound) {
        if (entry.starts_with(text)) {
            return true;
        }
    }
    return false;
}

bool IsWordBreakPunct(const char* chars, std::uint32_t length) {
    const std::string_view text(chars, length);
    // The list holds only longer entries, so "<" has to be tested apart. An empty text goes to the
    // list and matches nothing.
    return text.size() == 1 ? text[0] == '<' : EqualsEntry(kWordBreak, text);
}

bool IsOpeningPunct(const char* chars, std::uint32_t length) {
    const std::string_view text(chars, length);
    if (text.size() == 1) {
        return kOpeningSet.find(text[0]) != std::string_view::npos;
    }
    return EqualsEntry(kOpeningList, text);
}

bool IsCompoundPunct(const CDynString& text) {
    return IsCompoundPunct(text.GetStr(), text.GetLength());
}

bool IsCompoundPunctPrefix(const CDynString& text) {
    return IsCompoundPunctPrefix(text.GetStr(), text.GetLength());
}

bool IsClosingPunct(const CDynString& text) {
    return EqualsEntry(kClosing, ViewOf(text));
}

bool IsClosingPunct(char c) {
    return EqualsEntry(kClosing, {&c, 1});
}

bool IsWordBreakPunct(const CDynString& text) {
    return IsWordBreakPunct(text.GetStr(), text.GetLength());
}

bool IsOpeningPunct(const CDynString& text) {
    return IsOpeningPunct(text.GetStr(), text.GetLength());
}
