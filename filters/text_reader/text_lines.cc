/*
 * Cuts a stream of bytes into lines in three layers: ReadByte delivers bytes and notes read
 * errors, ReadUnit pairs them where a UTF-16 mark was found, and Next applies the line rules to
 * the units. The first call of Next settles the byte order before it reads a unit, so Utf16 and
 * HasByteOrderMark tell something only after it. Position and read-ahead live in the object, so a
 * second pass needs a new one.
 */
#include "filters/text_reader/text_lines.h"

#include <string_view>

#include "core/file_object.h"
#include "platform/unicode_text.h"

namespace {

constexpr int kLineFeed = 10;
constexpr int kCarriageReturn = 13;
constexpr int kEndOfFileMark = 26;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

int TextLineSource::ReadByte() {
    // Bytes given back by TakeUtf16Mark come before the file's next ones. Through unsigned char,
    // 0xEF stays 239; a negative number would read as the end.
    if (!startBytes_.empty()) {
        const int byte = static_cast<unsigned char>(startBytes_.front());
        startBytes_.erase(0, 1);
        return byte;
    }
    if (failed_) {
        return -1;
    }
    const int byte = input_.GetChar();
    // A negative result without IsEOF is a read error; failed_ then stays set and the file is not
    // asked again.
    if (byte < 0 && !input_.IsEOF()) {
        failed_ = true;
    }
    return byte;
}

void TextLineSource::TakeUtf16Mark() {
    const int first = ReadByte();
    const int second = first < 0 ? -1 : ReadByte();
    if (first == 0xFF && second == 0xFE) {
        utf16_ = Utf16Order::kLittleEndian;
        return;
    }
    if (first == 0xFE && second == 0xFF) {
        utf16_ = Utf16Order::kBigEndian;
        return;
    }
    // A text of one byte gives back that byte alone, an empty one nothing.
    for (const int byte : {first, second}) {
        if (byte >= 0) {
            startBytes_ += static_cast<char>(byte);
        }
    }
}

int TextLineSource::ReadUnit() {
    if (lookahead_ >= 0) {
        const int unit = lookahead_;
        lookahead_ = -1;
        return unit;
    }
    const int first = ReadByte();
    if (utf16_ == Utf16Order::kNone || first < 0) {
        return first;
    }
    const int second = ReadByte();
    if (second < 0) {
        // An odd last byte: half a character.
        return static_cast<int>(platform::kReplacementCharacter);
    }
    // The bytes 0A 00 give 10, a line feed, in little-endian order but 2560 in big-endian order,
    // so a byte of 10 inside another unit ends no line.
    return utf16_ == Utf16Order::kBigEndian ? (first << 8) | second : (second << 8) | first;
}

bool TextLineSource::Next(TextLine& line) {
    if (firstLine_) {
        TakeUtf16Mark();
    }
    line.bytes.clear();
    line.end.reset();
    // The line's characters: bytes, or UTF-16 in the text's byte order.
    std::string units;
    const auto append = [this, &units](int unit) {
        if (utf16_ == Utf16Order::kNone) {
            units += static_cast<char>(unit);
        } else {
            platform::AppendUtf16(units, static_cast<std::uint32_t>(unit),
                                  utf16_ == Utf16Order::kBigEndian);
        }
    };
    for (int unit = ReadUnit(); unit >= 0; unit = ReadUnit()) {
        if (unit == kLineFeed) {
            line.end = LineEnd::kLf;
            break;
        }
        if (unit == kCarriageReturn) {
            const int next = ReadUnit();
            if (next == kLineFeed) {
                line.end = LineEnd::kCrLf;
            } else {
                // At the end of the text this stores -1, which ReadUnit takes as nothing held.
                Unread(next);
                line.end = LineEnd::kCr;
            }
            break;
        }
        if (unit == kEndOfFileMark) {
            // Only the next unit shows whether the mark is the last. A line end read here goes
            // back and closes the line on the next turn.
            const int next = ReadUnit();
            if (next < 0) {
                break;
            }
            Unread(next);
            unit = ' ';
        } else if (unit == 0) {
            unit = ' ';
        }
        append(unit);
    }
    if (utf16_ == Utf16Order::kNone) {
        line.bytes = std::move(units);
    } else {
        // Converted as a whole line, so that both halves of a surrogate pair are together.
        line.bytes = platform::Utf8OfUtf16(units, utf16_ == Utf16Order::kBigEndian);
    }
    if (firstLine_) {
        firstLine_ = false;
        if (utf16_ == Utf16Order::kNone && line.bytes.starts_with(kByteOrderMark)) {
            byteOrderMark_ = true;
            line.bytes.erase(0, kByteOrderMark.size());
        }
    }
    // Nothing after the last line end (an end-of-file mark at most) is no
    // line.
    return !failed_ && (line.end.has_value() || !line.bytes.empty());
}
