// The tokenizer: the bytes of the RTF text as tokens.

#include "filters/rtf_reader/rtf_reader.h"

#include <algorithm>
#include <limits>

#include "core/hex_digit.h"
#include "documents/mdf_status.h"
#include "documents/mdf_text.h"
#include "filters/rtf/rtf_keyword_table.h"
#include "filters/rtf/rtf_tokens.h"

namespace {

// A parameter takes at most this many digits; more would not fit 32 bits.
constexpr int kMostDigits = 10;

bool IsLetter(int byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

bool IsDigit(int byte) {
    return byte >= '0' && byte <= '9';
}

CDynString OneByte(int byte) {
    CDynString text;
    AppendByte(text, static_cast<char>(byte));
    return text;
}

} // namespace

int RtfReader::ReadByte() {
    return input_->GetChar();
}

void RtfReader::GiveBack(std::int32_t count) {
    input_->Seek(input_->Tell() - count);
}

std::int16_t RtfReader::NextToken() {
    hasParameter_ = false;
    int byte = ReadByte();
    // Line ends never reach the document.
    while (byte == '\r' || byte == '\n') {
        byte = ReadByte();
    }
    if (byte < 0) {
        return RTF_END;
    }
    tokenText_ = OneByte(byte);
    switch (byte) {
    case ';':
        return inFontTable_ || inStyleSheet_ ? RTF_SEPARATOR : RTF_TEXT;
    case '{':
        return OPEN_BRACE;
    case '}':
        return CLOSE_BRACE;
    case '\\':
        break;
    default:
        return RTF_TEXT;
    }
    const int first = ReadByte();
    if (first < 0) {
        return RTF_END;
    }
    if (first == '\'') {
        return ReadHexEscape();
    }
    if (IsLetter(first)) {
        return ReadControlWord(first);
    }
    // A control symbol. Escaped braces are literal text, not group braces;
    // so are the characters that an MDF string cannot hold, which would
    // otherwise reach one in an extended code.
    tokenText_ = OneByte(first);
    parameter_ = 0;
    if (first == '{' || first == '}' || first == '"' || first == '>' || first == 0) {
        return RTF_TEXT;
    }
    return LookupRtfKeyword(RtfKeywordTable(), tokenText_);
}

std::int16_t RtfReader::ReadHexEscape() {
    const int high = ReadByte();
    const int low = high < 0 ? -1 : ReadByte();
    if (HexDigitValue(high) < 0 || HexDigitValue(low) < 0) {
        // Not two hexadecimal digits: the quote is text, and what followed
        // it is read again.
        GiveBack((high < 0 ? 0 : 1) + (low < 0 ? 0 : 1));
        tokenText_ = "'";
        return RTF_TEXT;
    }
    parameter_ = HexDigitValue(high) * 16 + HexDigitValue(low);
    tokenText_ = OneByte(parameter_);
    return HEX_VALUE;
}

std::int16_t RtfReader::ReadControlWord(int first) {
    // Letters only, so the word ends at the first zero of the buffer.
    char word[kLongestWord + 1] = {static_cast<char>(first)};
    std::int32_t length = 1;
    int byte = ReadByte();
    while (IsLetter(byte)) {
        if (length == kLongestWord) {
            // No RTF word is this long: the input is no RTF, and reading
            // on would hold the whole run of letters.
            Fail(MDF_INVALIDFILEFORMAT);
            return RTF_STOP;
        }
        word[length++] = static_cast<char>(byte);
        byte = ReadByte();
    }
    tokenText_ = CDynString(word);
    const bool negative = byte == '-';
    if (negative) {
        byte = ReadByte();
    }
    std::int64_t value = 0;
    int digits = 0;
    while (IsDigit(byte) && digits < kMostDigits) {
        value = value * 10 + (byte - '0');
        ++digits;
        byte = ReadByte();
    }
    hasParameter_ = digits > 0;
    if (!hasParameter_) {
        value = 1;
    }
    value = negative ? -value : value;
    parameter_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    // Only a blank ends a word and is consumed with it; any other byte,
    // a ';' among them, is read again.
    if (byte >= 0 && byte != ' ') {
        GiveBack(1);
    }
    if (tokenText_ == CDynString("bin") && hasParameter_ && !SkipBinaryData()) {
        return RTF_STOP;
    }
    return LookupRtfKeyword(RtfKeywordTable(), tokenText_);
}

bool RtfReader::SkipBinaryData() {
    // The data belongs to the group as it stands: a brace in it is no
    // group brace. Data that would run past the end of the file is not
    // there: the file is cut short.
    const std::int32_t position = input_->Tell();
    const std::int32_t left = std::max(inputLength_ - position, 0);
    if (parameter_ > left) {
        Fail(MDF_INVALIDFILEFORMAT);
        return false;
    }
    input_->Seek(position + std::max(parameter_, 0));
    return true;
}
