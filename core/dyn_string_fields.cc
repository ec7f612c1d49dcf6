#include "core/dyn_string.h"

#include <cstdint>
#include <optional>

namespace {

struct FieldHeader {
    std::uint32_t text_start; // index of the field's first character
    std::uint32_t length;     // characters of the field's text
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "~", at least one digit and "#" at the front of `text`.
std::optional<FieldHeader> ReadFieldHeader(const CDynString& text) {
    const char* chars = text.GetStr();
    const std::uint32_t length = text.GetLength();
    if (length < 3 || chars[0] != '~' || !IsDigit(chars[1])) {
        return std::nullopt;
    }
    std::uint64_t field_length = 0;
    std::uint32_t at = 1;
    for (; at < length && IsDigit(chars[at]); ++at) {
        field_length = field_length * 10 + static_cast<std::uint64_t>(chars[at] - '0');
        if (field_length > length) {
            field_length = std::uint64_t{length} + 1; // longer than any text it can head
        }
    }
    if (at >= length || chars[at] != '#') {
        return std::nullopt;
    }
    return FieldHeader{at + 1, static_cast<std::uint32_t>(field_length)};
}

// The field at the front of `text` when its stated length stays within the
// text.
std::optional<FieldHeader> ReadWholeFieldHeader(const CDynString& text) {
    const std::optional<FieldHeader> header = ReadFieldHeader(text);
    if (!header || header->length > text.GetLength() - header->text_start) {
        return std::nullopt;
    }
    return header;
}

} // namespace

void CDynString::AppendField(const CDynString& field) {
    Append('~' + FromULong(field.GetLength(), 0, 0, ' ') + '#');
    Append(field);
}

bool CDynString::IsField() const {
    return ReadFieldHeader(*this).has_value();
}

bool CDynString::HasWholeField() const {
    return ReadWholeFieldHeader(*this).has_value();
}

// A field whose stated length runs past the end of the text is malformed:
// it is left in place rather than cut short.
CDynString CDynString::PopField() {
    const std::optional<FieldHeader> header = ReadWholeFieldHeader(*this);
    if (!header) {
        return CDynString();
    }
    CDynString field = Mid(header->text_start, header->length);
    Delete(0, header->text_start + header->length);
    return field;
}
