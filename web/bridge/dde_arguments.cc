/*
 * Turns typed values into comma-separated texts or short binary replies, and back again. Codes
 * splits the format first, and the codes, not the values or the text, decide how many fields are
 * written or read. Building passes each value through Field, and reading takes each piece with
 * NextField, which undoes Field's quoting. The reply functions treat a format that is exactly "DW"
 * or "BL" as binary and hand the others to the argument functions.
 */
#include "web/bridge/dde_arguments.h"

#include <charconv>

namespace {

enum class Code { kNumber, kQuotedText, kText, kTruth, kUnknown };

// Codes must match exactly: "DW, BL" gives kNumber and then kUnknown, because of the blank. An
// empty format still gives one code, kUnknown.
std::vector<Code> Codes(const std::string& format) {
    std::vector<Code> codes;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = format.find(',', begin);
        // For the last code `end` is npos, and the difference is then at least the length that
        // remains, so substr takes the rest.
        const std::string code = format.substr(begin, end - begin);
        codes.push_back(code == "DW"    ? Code::kNumber
                        : code == "QCS" ? Code::kQuotedText
                        : code == "CS"  ? Code::kText
                        : code == "BL"  ? Code::kTruth
                                        : Code::kUnknown);
        if (end == std::string::npos) {
            return codes;
        }
        begin = end + 1;
    }
}

// A value whose kind does not fit the code falls through to the empty text at the end. An empty
// text under "QCS" still gives two quotes, which sets it apart from an absent one.
std::string Field(Code code, const DdeValue& value) {
    if (code == Code::kNumber && std::holds_alternative<std::uint32_t>(value)) {
        return std::to_string(std::get<std::uint32_t>(value));
    }
    if (code == Code::kTruth && std::holds_alternative<bool>(value)) {
        return std::get<bool>(value) ? "TRUE" : "FALSE";
    }
    if (code == Code::kText && std::holds_alternative<std::string>(value)) {
        return std::get<std::string>(value);
    }
    if (code == Code::kQuotedText && std::holds_alternative<std::string>(value)) {
        std::string field = "\"";
        for (const char c : std::get<std::string>(value)) {
            if (c == '"') {
                field += '\\';
            }
            field += c;
        }
        return field + '"';
    }
    return {};
}

// The next field of `text` from `position`, which moves past its comma. A
// field that begins with a double quote runs to the next double quote not
// preceded by a backslash; its quotes and those backslashes go.
std::string NextField(const std::string& text, std::size_t& position) {
    // A position equal to the size is still a field, the empty one after a closing comma; only one
    // beyond it means that the text is used up.
    if (position > text.size()) {
        return {};
    }
    std::string field;
    std::size_t field_end = position;
    if (position < text.size() && text[position] == '"') {
        field_end = position + 1;
        while (field_end < text.size() && text[field_end] != '"') {
            // Steps over the backslash so that the quote is added as text and does not end the
            // loop.
            if (text[field_end] == '\\' && field_end + 1 < text.size() &&
                text[field_end + 1] == '"') {
                ++field_end;
            }
            field += text[field_end];
            ++field_end;
        }
    }
    // The search starts at the closing quote, so commas inside the quotes do not split the field;
    // characters between that quote and the comma are dropped.
    const std::size_t comma = text.find(',', field_end);
    // Only a quoted field has moved `field_end`, even an empty one, so equality means a plain
    // field, which is taken whole.
    if (field_end == position) {
        field = text.substr(position,
                            comma == std::string::npos ? std::string::npos : comma - position);
    }
    // One past the size marks the end, so that later calls give empty fields.
    position = comma == std::string::npos ? text.size() + 1 : comma + 1;
    return field;
}

} // namespace

std::string BuildDdeArguments(const std::string& format, const std::vector<DdeValue>& values) {
    const std::vector<Code> codes = Codes(format);
    std::string text;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        // Codes without a value leave their field empty, and values beyond the last code are
        // ignored.
        if (i < values.size()) {
            text += Field(codes[i], values[i]);
        }
    }
    return text;
}

std::optional<std::vector<DdeValue>> ReadDdeArguments(const std::string& format,
                                                      const std::string& text) {
    std::vector<DdeValue> values;
    std::size_t position = 0;
    for (const Code code : Codes(format)) {
        const std::string field = NextField(text, position);
        switch (code) {
        case Code::kNumber: {
            std::uint32_t number = 0;
            // The whole field has to be the number: "12x" stops before the end and gives 0, as do
            // an empty field and a number above 4294967295.
            const auto [end, error] =
                std::from_chars(field.data(), field.data() + field.size(), number);
            values.emplace_back(error == std::errc() && end == field.data() + field.size()
                                    ? number
                                    : std::uint32_t{0});
            break;
        }
        case Code::kQuotedText:
        case Code::kText:
            values.emplace_back(field);
            break;
        case Code::kTruth:
            values.emplace_back(field == "TRUE");
            break;
        case Code::kUnknown:
            return std::nullopt;
        }
    }
    return values;
}

std::string BuildDdeReply(const std::string& format, const std::vector<DdeValue>& values) {
    if (format == "DW") {
        const std::uint32_t number =
            !values.empty() && std::holds_alternative<std::uint32_t>(values[0])
                ? std::get<std::uint32_t>(values[0])
                : 0;
        // The low byte goes first whatever the machine's own order: 0x01020304 gives the bytes 04
        // 03 02 01.
        return {static_cast<char>(number & 0xFF), static_cast<char>((number >> 8) & 0xFF),
                static_cast<char>((number >> 16) & 0xFF), static_cast<char>(number >> 24)};
    }
    if (format == "BL") {
        const bool truth =
            !values.empty() && std::holds_alternative<bool>(values[0]) && std::get<bool>(values[0]);
        return {static_cast<char>(truth ? 1 : 0), '\0'};
    }
    return BuildDdeArguments(format, values);
}

std::optional<std::vector<DdeValue>> ReadDdeReply(const std::string& format,
                                                  const std::string& bytes) {
    if (format == "DW") {
        if (bytes.size() != 4) {
            return std::nullopt;
        }
        std::uint32_t number = 0;
        for (int i = 3; i >= 0; --i) {
            // The cast to unsigned char keeps a byte above 0x7F from being sign-extended over the
            // bits already gathered.
            number = (number << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
        }
        return std::vector<DdeValue>{number};
    }
    if (format == "BL") {
        if (bytes.size() != 2) {
            return std::nullopt;
        }
        // A nonzero value in either byte counts as true, not just the 1 that BuildDdeReply writes.
        return std::vector<DdeValue>{bytes[0] != 0 || bytes[1] != 0};
    }
    return ReadDdeArguments(format, bytes);
}
