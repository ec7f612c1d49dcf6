// Unicode characters: "\uN" with the fallback characters that follow it,
// and "\ucN", how many there are in the group.

#include "filters/rtf_reader/rtf_reader.h"

#include <algorithm>

#include "documents/mdf_unicode_char.h"
#include "filters/rtf/rtf_tokens.h"
#include "filters/rtf/rtf_unicode.h"
#include "platform/system_name.h"
#include "platform/unicode_text.h"

namespace {

// A longer fallback is dropped only up to the group's end anyway.
constexpr std::int32_t kLongestFallback = 0xFFFF;

bool IsHighSurrogate(std::int32_t unit) {
    return unit >= static_cast<std::int32_t>(kFirstHighSurrogate) &&
           unit < static_cast<std::int32_t>(kFirstLowSurrogate);
}

bool IsLowSurrogate(std::int32_t unit) {
    return unit >= static_cast<std::int32_t>(kFirstLowSurrogate) &&
           unit <= static_cast<std::int32_t>(kLastLowSurrogate);
}

} // namespace

std::int32_t RtfReader::FallbackLength() const {
    return fallbackLengths_[static_cast<std::size_t>(std::max(depth_, 0))];
}

void RtfReader::HandleUnicodeSkip() {
    if (hasParameter_) {
        fallbackLengths_[static_cast<std::size_t>(std::max(depth_, 0))] =
            std::clamp(parameter_, 0, kLongestFallback);
    }
}

void RtfReader::HandleUnicodeChar() {
    const std::int32_t unit = hasParameter_ ? RtfCodeUnit(parameter_) : -1;
    if (unit <= 0) {
        // No character: the word is kept, and its fallback is the text.
        WriteExtendedCode(tokenText_, hasParameter_, parameter_, persistFlag_);
        return;
    }
    if (IsLowSurrogate(unit) && pendingHighSurrogate_ == 0) {
        // Half a character: the fallback stands for it.
        return;
    }
    if (IsHighSurrogate(unit)) {
        EndLoneSurrogate();
        pendingHighSurrogate_ = static_cast<std::uint32_t>(unit);
    } else if (IsLowSurrogate(unit)) {
        const std::uint32_t high = pendingHighSurrogate_ - kFirstHighSurrogate;
        const std::uint32_t low = static_cast<std::uint32_t>(unit) - kFirstLowSurrogate;
        pendingHighSurrogate_ = 0;
        WriteCodePoint(0x10000 + (high << 10) + low);
    } else {
        EndLoneSurrogate();
        WriteCodePoint(static_cast<std::uint32_t>(unit));
    }
    fallbackLeft_ = FallbackLength();
}

bool RtfReader::SkipsFallback() {
    if (fallbackLeft_ == 0) {
        return false;
    }
    // A group's brace ends the fallback; any other token is one character
    // of it, a control word too.
    if (token_ == OPEN_BRACE || token_ == CLOSE_BRACE || token_ == RTF_END || token_ == RTF_STOP) {
        fallbackLeft_ = 0;
        return false;
    }
    --fallbackLeft_;
    return true;
}

void RtfReader::EndLoneSurrogate() {
    if (pendingHighSurrogate_ != 0) {
        pendingHighSurrogate_ = 0;
        WriteCodePoint(platform::kReplacementCharacter);
    }
}

void RtfReader::WriteCodePoint(std::uint32_t code_point) {
    const int byte = platform::Windows1252ByteOf(code_point);
    if (byte >= 0) {
        WriteText(CDynString::FromChar(static_cast<char>(byte)));
        return;
    }
    EnterText();
    EmitCode(UnicodeCharCode(code_point));
}
