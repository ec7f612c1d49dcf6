/*
 * Orders text positions and uses that order to turn a reversed range around; its extra word stays
 * as it is.
 */
#include "documents/text_range.h"

#include <tuple>
#include <utility>

bool operator<(const CTextPosition& a, const CTextPosition& b) {
    return std::tie(a.sentence, a.offset, a.side) < std::tie(b.sentence, b.offset, b.side);
}

void CTextRange::Normalize() {
    if (end < start) {
        std::swap(start, end);
    }
}
