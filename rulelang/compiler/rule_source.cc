#include "rulelang/compiler/rule_source.h"

#include <cstring>

namespace {

constexpr char kEscape = '~';
// The escape and its three digits.
constexpr std::uint32_t kEscapeLength = 4;

bool NeedsEscape(unsigned char byte) {
    return byte >= 0x80 || byte == kEscape;
}

// The source text and how much of it the scanner has taken. Keeping an
// offset instead of cutting the text spares moving the rest of a long
// source at every piece.
struct RuleSource {
    CDynString text;
    std::uint32_t taken = 0;
};

RuleSource& Source() {
    static RuleSource source;
    return source;
}

} // namespace

CDynString PrepareRuleSource(const CDynString& text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.GetStr());
    const std::uint32_t length = text.GetLength();
    std::uint32_t escaped = 0;
    for (std::uint32_t i = 0; i < length; ++i) {
        escaped += NeedsEscape(bytes[i]) ? 1 : 0;
    }
    if (escaped == 0) {
        return text;
    }
    const std::uint32_t size = length + escaped * (kEscapeLength - 1);
    CDynString result;
    char* out = result.GetBuffer(size);
    for (std::uint32_t i = 0; i < length; ++i) {
        const unsigned char byte = bytes[i];
        if (!NeedsEscape(byte)) {
            *out++ = static_cast<char>(byte);
            continue;
        }
        *out++ = kEscape;
        *out++ = static_cast<char>('0' + byte / 100);
        *out++ = static_cast<char>('0' + byte / 10 % 10);
        *out++ = static_cast<char>('0' + byte % 10);
    }
    result.SetLength(size);
    return result;
}

CDynString DecodeRuleSourceEscapes(const CDynString& text) {
    const std::uint32_t length = text.GetLength();
    CDynString result;
    std::uint32_t i = 0;
    while (i < length) {
        const char character = text.CharAt(i);
        if (character != kEscape) {
            result.AppendChar(character);
            ++i;
            continue;
        }
        // CharAt answers 0 beyond the end, so a cut escape never reads past
        // the text.
        std::int32_t value = 0;
        for (std::uint32_t digit = 1; digit < kEscapeLength; ++digit) {
            value = value * 10 + (static_cast<unsigned char>(text.CharAt(i + digit)) - '0');
        }
        // Only the low byte counts: the value modulo 256, negative sums
        // included. AppendChar drops a zero byte ("~000", "~256"), which a
        // text cannot hold.
        const auto byte = static_cast<char>(static_cast<std::uint32_t>(value) & 0xFFu);
        result.AppendChar(byte);
        i += kEscapeLength;
    }
    return result;
}

void SetRuleSource(const CDynString& text) {
    RuleSource& source = Source();
    source.text = text;
    source.taken = 0;
}

void ReadRuleSource(char* buffer, std::uint32_t& count, std::uint32_t n) {
    RuleSource& source = Source();
    const std::uint32_t length = source.text.GetLength();
    count = length - source.taken < n ? length - source.taken : n;
    std::memcpy(buffer, source.text.GetStr() + source.taken, count);
    source.taken += count;
    if (source.taken == length) {
        // The whole text is read: let its buffer go.
        source.text.Empty();
        source.taken = 0;
    }
}
