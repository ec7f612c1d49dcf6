/*
 * Scans the text character by character and copies each token out through Slice. NextToken carries
 * its place in position_ from call to call, while GetToken rescans from the start each time and so
 * costs more for later tokens.
 */
#include "core/string_tokenizer.h"

#include <cstring>

namespace {

// The `count` characters from `start`. Mid would read a count of 0xffff as
// "the rest of the text", which a token of that length must not become.
CDynString Slice(const CDynString& text, std::uint32_t start, std::uint32_t count) {
    CDynString token;
    if (count != 0) {
        std::memcpy(token.GetBuffer(count), text.GetStr() + start, count);
        token.SetLength(count);
    }
    return token;
}

} // namespace

bool CStringTokenizer::NextToken(CDynString& token) {
    token.Empty();
    const std::uint32_t length = text_.GetLength();
    if (position_ >= length) {
        return false;
    }
    std::uint32_t end = position_;
    while (end < length && !IsDelimiter(text_.CharAt(end))) {
        ++end;
    }
    token = Slice(text_, position_, end - position_);
    // After a last token without a delimiter this lands one past the length, which is why the
    // check above uses >=. For "a,b" the position goes 0, 2, 4.
    position_ = end + 1;
    return true;
}

CDynString CStringTokenizer::GetToken(std::uint32_t n) const {
    const std::uint32_t length = text_.GetLength();
    std::uint32_t position = 0;
    std::uint32_t count = 0;
    while (true) {
        while (position < length && IsDelimiter(text_.CharAt(position))) {
            ++position;
        }
        if (position >= length) {
            return CDynString();
        }
        const std::uint32_t start = position;
        while (position < length && !IsDelimiter(text_.CharAt(position))) {
            ++position;
        }
        // Counting starts at 1, so n = 0 matches no token and the scan runs to the end of the
        // text. In ",,a,b" the second token is "b".
        if (++count == n) {
            return Slice(text_, start, position - start);
        }
    }
}

// NextToken has already stepped past the delimiter that ended its token, so this looks at the
// character after it: following the first token, "a,,b" gives ',' and "a,b" gives a blank.
char CStringTokenizer::GetDelimiter() const {
    const char c = text_.CharAt(position_);
    return position_ < text_.GetLength() && IsDelimiter(c) ? c : ' ';
}
