#pragma once

#include <optional>
#include <string>

#include "core/buffered_file.h"
#include "filters/text_reader/text_form_codes.h"

// One line of a plain text: its bytes and the line end that closes it; a
// last line without one has none.
struct TextLine {
    std::string bytes;
    std::optional<LineEnd> end;
};

// Cuts a plain text into lines, reading a file of the file layer from its
// position byte by byte. A line ends at a line feed, at a carriage return
// and line feed, and at a carriage return alone. The zero byte and the byte
// 26 are read as blanks, so that no text behind them is lost; only a byte
// 26 that is the last of the file, the old end-of-file mark, is dropped. A
// UTF-8 byte-order mark at the start of the text is taken off its first
// line (HasByteOrderMark).
//
// A text that begins with the UTF-16 byte-order mark (either byte order) is
// read in units of two bytes by the same rules, and each line is given in
// UTF-8 (Utf16): a surrogate without its partner becomes the replacement
// character.
class TextLineSource {
public:
    explicit TextLineSource(CBufferedFile& input) : input_(input) {}
    TextLineSource(const TextLineSource&) = delete;
    TextLineSource& operator=(const TextLineSource&) = delete;

    // The next line into `line`; false at the end of the text and when the
    // file reports a read error (Failed).
    bool Next(TextLine& line);
    bool Failed() const { return failed_; }
    bool HasByteOrderMark() const { return byteOrderMark_; }
    Utf16Order Utf16() const { return utf16_; }

private:
    // The next byte of the file, or -1 at its end and on a read error.
    int ReadByte();
    // The next character of the text: a byte, or a UTF-16 unit; -1 at the
    // end.
    int ReadUnit();
    // Takes a UTF-16 byte-order mark off the start of the text.
    void TakeUtf16Mark();
    void Unread(int unit) { lookahead_ = unit; }

    CBufferedFile& input_;
    // A character read ahead: the one after a carriage return or a byte 26.
    int lookahead_ = -1;
    // Bytes read ahead at the start of the text that were no UTF-16 mark.
    std::string startBytes_;
    bool failed_ = false;
    bool firstLine_ = true;
    bool byteOrderMark_ = false;
    Utf16Order utf16_ = Utf16Order::kNone;
};
