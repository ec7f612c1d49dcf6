/*
 * Compares strings and searches them under three modes. ForMode maps copies of both texts, after
 * which one exact comparison or a plain memcmp serves all modes; FindChar maps single bytes
 * instead and makes no copy. The substring searches, prefix and suffix tests and ReplaceAll run
 * through FindOffset, differing only in the window they pass. Offsets count from the start of that
 * window, not from the start of the text.
 */
#include "core/dyn_string.h"

#include <cstring>
#include <optional>

#include "core/char_tables.h"

namespace {

// Drops the accent and then the case, so that the first pass of CompareExact sees only the
// letters.
unsigned char PrimaryKey(char c) {
    return LowerCaseOf(BaseLetterOf(static_cast<unsigned char>(c)));
}

unsigned char Weight(char c) {
    return CollationWeightOf(static_cast<unsigned char>(c));
}

// The string as the given mode compares it: upper-cased for mode 1,
// accent-free for mode 2. Both mappings keep every position in place.
CDynString ForMode(const CDynString& text, int mode) {
    CDynString result(text);
    if (mode == CDynString::kIgnoreCase) {
        result.MakeUpper();
    } else if (mode == CDynString::kIgnoreAccents) {
        result.RemoveAccents();
    }
    return result;
}

// Decides in three steps: the letters over the common length, then the lengths, then the collation
// weights. So "ab" sorts before "AC" by its second letter, "Ab" sorts before "abc" by length, and
// "Ab" against "ab" is left to the weights.
int CompareExact(const CDynString& a, const CDynString& b) {
    const std::uint32_t length_a = a.GetLength();
    const std::uint32_t length_b = b.GetLength();
    const char* text_a = a.GetStr();
    const char* text_b = b.GetStr();
    const std::uint32_t common = length_a < length_b ? length_a : length_b;
    for (std::uint32_t i = 0; i < common; ++i) {
        const unsigned char key_a = PrimaryKey(text_a[i]);
        const unsigned char key_b = PrimaryKey(text_b[i]);
        if (key_a != key_b) {
            return key_a < key_b ? CDynString::kSortsBefore : CDynString::kSortsAfter;
        }
    }
    if (length_a != length_b) {
        return length_a < length_b ? CDynString::kSortsBefore : CDynString::kSortsAfter;
    }
    // The lengths are equal here, so common covers both texts completely.
    for (std::uint32_t i = 0; i < common; ++i) {
        const unsigned char weight_a = Weight(text_a[i]);
        const unsigned char weight_b = Weight(text_b[i]);
        if (weight_a != weight_b) {
            return weight_a < weight_b ? CDynString::kSortsBefore : CDynString::kSortsAfter;
        }
    }
    return CDynString::kEqual;
}

bool IsKnownMode(int mode) {
    return mode >= 0 && mode <= 2;
}

// Offset from `start` of the pattern's first (or last) occurrence lying
// wholly within [start, end]; an end past the text or negative is the last
// character.
std::optional<std::uint32_t> FindOffset(const CDynString& text, const CDynString& pattern, int mode,
                                        std::uint32_t start, std::int32_t end, bool forward) {
    const std::uint32_t length = text.GetLength();
    const std::uint32_t pattern_length = pattern.GetLength();
    // Rejecting an empty text and a start past the end keeps length - 1 and the base pointer below
    // within range. An empty pattern matches nowhere.
    if (length == 0 || pattern_length == 0 || start >= length) {
        return std::nullopt;
    }
    const std::uint32_t last =
        end < 0 || static_cast<std::uint32_t>(end) >= length ? length - 1 : end;
    // Testing last < start first keeps last - start from wrapping.
    if (last < start || last - start + 1 < pattern_length) {
        return std::nullopt;
    }
    const CDynString haystack = ForMode(text, mode);
    const CDynString needle = ForMode(pattern, mode);
    const char* base = haystack.GetStr() + start;
    // This is the highest offset to try, hence the inclusive loop: start 2, end 8 and a pattern of
    // 3 give a window of 7 characters and offsets 0 to 4. Searching backward tries them from 4
    // down to 0.
    const std::uint32_t candidates = last - start + 1 - pattern_length;
    for (std::uint32_t i = 0; i <= candidates; ++i) {
        const std::uint32_t offset = forward ? i : candidates - i;
        if (std::memcmp(base + offset, needle.GetStr(), pattern_length) == 0) {
            return offset;
        }
    }
    return std::nullopt;
}

} // namespace

int CDynString::Compare(const CDynString& other, int mode) const {
    if (!IsKnownMode(mode)) {
        return kCompareInvalidMode;
    }
    return CompareExact(ForMode(*this, mode), ForMode(other, mode));
}

int CDynString::Compare(const char* other, int mode) const {
    return Compare(CDynString(other), mode);
}

int CDynString::CompareCounted(const char* counted, int mode) const {
    CDynString other;
    other.AssignCounted(counted);
    return Compare(other, mode);
}

bool CDynString::Find(const CDynString& pattern, std::uint16_t& position, int mode,
                      std::uint32_t start, std::int32_t end, bool forward) const {
    const std::optional<std::uint32_t> offset =
        FindOffset(*this, pattern, mode, start, end, forward);
    if (offset) {
        // Only the low 16 bits are kept, so an offset of 70000 is reported as 4464. Without a
        // match, position is left unchanged.
        position = static_cast<std::uint16_t>(*offset);
    }
    return offset.has_value();
}

bool CDynString::FindChar(char character, std::uint16_t& position, int mode,
                          std::uint32_t start) const {
    const std::uint32_t length = GetLength();
    const char* text = GetStr();
    const auto key = [mode](char c) -> unsigned char {
        const auto byte = static_cast<unsigned char>(c);
        if (mode == kIgnoreCase) {
            return UpperCaseOf(byte);
        }
        return mode == kIgnoreAccents ? BaseLetterOf(byte) : byte;
    };
    const unsigned char wanted = key(character);
    // The loop runs to the length, not to a zero byte, so a zero byte inside the text can be found
    // but the terminator cannot. A start past the end finds nothing.
    for (std::uint32_t i = start; i < length; ++i) {
        if (key(text[i]) == wanted) {
            position = static_cast<std::uint16_t>(i - start);
            return true;
        }
    }
    return false;
}

bool CDynString::Contains(const CDynString& pattern, int mode, std::uint32_t start) const {
    return FindOffset(*this, pattern, mode, start, -1, true).has_value();
}

bool CDynString::ContainsChar(char character, int mode, std::uint32_t start) const {
    std::uint16_t position = 0;
    return FindChar(character, position, mode, start);
}

bool CDynString::StartsWith(const CDynString& pattern, int mode) const {
    const std::uint32_t pattern_length = pattern.GetLength();
    // An empty pattern is not a prefix; returning here also keeps pattern_length - 1 from wrapping
    // to -1, which FindOffset takes as the end of the text.
    if (pattern_length == 0 || pattern_length > GetLength()) {
        return false;
    }
    // A window as long as the pattern leaves position 0 as the only one.
    return FindOffset(*this, pattern, mode, 0, static_cast<std::int32_t>(pattern_length - 1), true)
        .has_value();
}

bool CDynString::EndsWith(const CDynString& pattern, int mode) const {
    const std::uint32_t length = GetLength();
    const std::uint32_t pattern_length = pattern.GetLength();
    // Keeps the start computed below from wrapping. That start leaves a window exactly as long as
    // the pattern; for an empty pattern it equals the length, so the result is false.
    if (pattern_length > length) {
        return false;
    }
    return FindOffset(*this, pattern, mode, length - pattern_length, -1, true).has_value();
}

bool CDynString::ReplaceAll(const CDynString& pattern, const CDynString& replacement, int mode,
                            std::uint32_t start) {
    // Copies: either argument may be this very string.
    const CDynString what(pattern);
    const CDynString with(replacement);
    bool replaced = false;
    std::uint32_t from = start;
    // An empty pattern never matches, so the loop ends at once. Each round searches the text as
    // the previous replacement left it.
    while (const std::optional<std::uint32_t> offset =
               FindOffset(*this, what, mode, from, -1, true)) {
        const std::uint32_t at = from + *offset;
        Delete(at, what.GetLength());
        Insert(at, with);
        // Continuing behind the inserted text makes the loop end even if the replacement contains
        // the pattern: replacing "a" by "aa" in "aba" matches at 0 and then at 3, gives "aabaa"
        // and stops with from at 5.
        from = at + with.GetLength();
        replaced = true;
    }
    return replaced;
}
