/*
 * Classes a word by where its capitals stand and gives a replacement the matching case.
 */
#include "workbench/workspace/word_case.h"

#include "core/char_tables.h"

WordCase WordCaseClass(const CDynString& word) {
    const std::uint32_t length = word.GetLength();
    if (length == 0)
        return kWordLower;
    const bool first_upper = IsUpperCaseLetter(static_cast<unsigned char>(word.CharAt(0)));
    if (length == 1)
        return first_upper ? kWordUpper : kWordLower;
    bool capital = false;
    bool small = false;
    for (std::uint32_t k = 1; k < length; ++k) {
        // Whatever is not a capital counts as small, digits and marks included, so "A4" is
        // kWordCapitalized.
        if (IsUpperCaseLetter(static_cast<unsigned char>(word.CharAt(k))))
            capital = true;
        else
            small = true;
    }
    if (capital && small)
        return first_upper ? kWordMixedCapital : kWordMixedLower;
    if (!capital)
        return first_upper ? kWordCapitalized : kWordLower;
    // Only capitals follow the first letter here: "ABC" is upper, "aBC" is mixed.
    return first_upper ? kWordUpper : kWordMixedLower;
}

CDynString AdaptWordCase(const CDynString& word, int word_case) {
    switch (word_case) {
    case kWordLower:
        return word.Lower();
    case kWordUpper:
        return word.Upper();
    case kWordCapitalized:
    case kWordMixedCapital: {
        // A mixed pattern cannot be carried over letter by letter, so only the leading capital is
        // kept.
        CDynString adapted = word.Lower();
        adapted.CapitalizeFirst();
        return adapted;
    }
    // kWordMixedLower ends here and leaves the replacement as it was given.
    default:
        return word;
    }
}
