#include "filters/text_reader/text_lines.h"

#include <string_view>

#include "core/file_object.h"

namespace {

constexpr int kLineFeed = 10;
constexpr int kCarriageReturn = 13;
constexpr int kEndOfFileMark = 26;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

int TextLineSource::ReadByte() {
    if (lookahead_ >= 0) {
        const int byte = lookahead_;
        lookahead_ = -1;
        return byte;
    }
    if (failed_) {
        return -1;
    }
    const int byte = input_.GetChar();
    if (byte < 0 && !input_.IsEOF()) {
        failed_ = true;
    }
    return byte;
}

bool TextLineSource::Next(TextLine& line) {
    line.bytes.clear();
    line.end.reset();
    for (int byte = ReadByte(); byte >= 0; byte = ReadByte()) {
        if (byte == kLineFeed) {
            line.end = LineEnd::kLf;
            break;
        }
        if (byte == kCarriageReturn) {
            lookahead_ = ReadByte();
            if (lookahead_ == kLineFeed) {
                lookahead_ = -1;
                line.end = LineEnd::kCrLf;
            } else {
                line.end = LineEnd::kCr;
            }
            break;
        }
        if (byte == kEndOfFileMark) {
            lookahead_ = ReadByte();
            if (lookahead_ < 0) {
                break;
            }
            byte = ' ';
        } else if (byte == 0) {
            byte = ' ';
        }
        line.bytes += static_cast<char>(byte);
    }
    if (firstLine_) {
        firstLine_ = false;
        if (line.bytes.starts_with(kByteOrderMark)) {
            byteOrderMark_ = true;
            line.bytes.erase(0, kByteOrderMark.size());
        }
    }
    // Nothing after the last line end (an end-of-file mark at most) is no
    // line.
    return !failed_ && (line.end.has_value() || !line.bytes.empty());
}
