/*
 * Tells from a word's last letters whether it has one of the endings set for a language. The entry
 * point answers false for the empty word, then tests either the last character against a letter
 * set or, for Portuguese, whole endings in turn.
 */
#include "surface/services/noun_ending.h"

#include <string_view>

#include "core/language_table.h"
#include "surface/services/word_chars.h"

namespace {

bool LastCharIn(const CDynString& word, std::string_view letters) {
    return letters.find(CharFromEnd(word, 0)) != std::string_view::npos;
}

bool EndsWith(const CDynString& word, const char* ending) {
    return word.EndsWith(ending, CDynString::kExact);
}

bool IsPortugueseNounEnding(const CDynString& word) {
    for (const char* ending : {"a", "dade", "á", "gem", "ção", "são"}) {
        if (EndsWith(word, ending)) {
            return true;
        }
    }
    // "classe" ends in "se" but also in "sse", so the first term fails, and neither "ude" nor
    // "ade" rescues it.
    return (EndsWith(word, "se") && !EndsWith(word, "sse")) || EndsWith(word, "ude") ||
           EndsWith(word, "ade");
}

} // namespace

bool IsNounEndingFor(const CDynString& word, std::int32_t language) {
    if (word.GetLength() == 0) {
        return false;
    }
    switch (language) {
    case kLangSpanish:
        return LastCharIn(word, "nad");
    case kLangFrench:
    case kLangItalian:
        return LastCharIn(word, "nade");
    case kLangPortuguese:
        return IsPortugueseNounEnding(word);
    default:
        return false;
    }
}
