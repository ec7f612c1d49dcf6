#pragma once

#include <cstdint>

// A place in a project document: a sentence, a character offset in the
// stored text of that sentence (inline codes included; an escape such as
// "\060" counts as four characters) and a side word that orders two
// positions at the same offset. Every position the document makes has side
// 2.
struct CTextPosition {
    static constexpr std::int32_t kSide = 2;

    std::int32_t sentence = 0;
    std::int32_t offset = 0;
    std::int32_t side = kSide;

    friend bool operator==(const CTextPosition&, const CTextPosition&) = default;
    // Ordered by sentence, then offset, then side.
    friend bool operator<(const CTextPosition& a, const CTextPosition& b);
};

// Two positions and a further word kept with them.
struct CTextRange {
    CTextPosition start;
    CTextPosition end;
    std::int32_t extra = 0;

    CTextRange() = default;
    CTextRange(CTextPosition from, CTextPosition to) : start(from), end(to) {}
    // The collapsed range at `position`.
    static CTextRange At(CTextPosition position) { return CTextRange(position, position); }

    // Puts the earlier position first.
    void Normalize();
    bool IsCollapsed() const { return start == end; }

    friend bool operator==(const CTextRange&, const CTextRange&) = default;
};
