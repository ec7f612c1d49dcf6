/*
 * Turns one attribute specification from text into a name with a list of values, and back again.
 * The parsing constructor cuts the text with FindFrom, which reports a missing character as the
 * text's length, so the last piece is cut like the others.
 */
#include "rulelang/vocabulary/attr_spec.h"

#include <cstdint>
#include <cstring>

namespace {

// The piece of `text` from `start` up to `end`, blanks trimmed from the
// right end and then from the left.
CDynString TrimmedPiece(const CDynString& text, std::uint32_t start, std::uint32_t end) {
    CDynString piece = text.Mid(start, end - start);
    piece.TrimRight(' ');
    piece.TrimLeft(' ');
    return piece;
}

} // namespace

std::uint32_t CAttrSpec::FindFrom(const CDynString& text, char character, std::uint32_t start) {
    const std::uint32_t length = text.GetLength();
    // A separator at the very end puts the next start at the length; the answer then equals the
    // start and the piece comes out empty.
    if (start >= length) {
        return length;
    }
    const void* found = std::memchr(text.GetStr() + start, character, length - start);
    return found == nullptr
               ? length
               : static_cast<std::uint32_t>(static_cast<const char*>(found) - text.GetStr());
}

CAttrSpec::CAttrSpec(const CDynString& name, const CAttrValueList& values)
    : name_(name), values_(values) {}

CAttrSpec::CAttrSpec(const CDynString& text) {
    const std::uint32_t length = text.GetLength();
    const std::uint32_t start = text.CharAt(0) == '+' ? 1 : 0;
    const std::uint32_t equals = FindFrom(text, '=', start);
    if (equals == length) {
        name_ = text.Mid(start, length - start);
        return;
    }
    name_ = TrimmedPiece(text, start, equals);
    std::uint32_t position = equals + 1;
    // For "+A=1,2" (length 6) the positions are 3 and 5: the comma at 4 ends "1", then the search
    // answers 6, "2" is stored and the loop ends.
    for (;;) {
        const std::uint32_t comma = FindFrom(text, ',', position);
        values_.AppendParsed(TrimmedPiece(text, position, comma));
        if (comma == length) {
            break;
        }
        position = comma + 1;
    }
}

bool CAttrSpec::Equals(const CAttrSpec& other) const {
    return name_ == other.name_ && values_.Equals(other.values_);
}

// Values print as they were parsed, not as they were written: "+A= 007" comes back as "+A=7".
CDynString CAttrSpec::ToString() const {
    CDynString text("+");
    text.Append(name_);
    for (std::uint32_t i = 0; i < values_.GetCount(); ++i) {
        text.AppendChar(i == 0 ? '=' : ',');
        text.Append(values_.GetAt(i).ToText());
    }
    return text;
}

const CAttrSpec& EmptyAttrSpec() {
    static const CAttrSpec empty;
    return empty;
}
