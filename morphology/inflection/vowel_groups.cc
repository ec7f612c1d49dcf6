/*
 * Counts the vowels directly followed by a non-vowel, testing adjacent bytes in one pass.
 */
#include "morphology/inflection/vowel_groups.h"

#include "core/char_tables.h"

std::uint32_t CountVowelGroups(const CDynString& word) {
    const std::uint32_t length = word.GetLength();
    const auto* text = reinterpret_cast<const unsigned char*>(word.GetStr());
    std::uint32_t groups = 0;
    // Written as i + 1 < length because length - 1 would wrap for an empty word.
    for (std::uint32_t i = 0; i + 1 < length; ++i) {
        if (IsVowel(text[i]) && !IsVowel(text[i + 1])) {
            ++groups;
        }
    }
    return groups;
}
