#include "surface/german_word_splits.h"

#include <cstdint>

#include "core/char_tables.h"
#include "core/lang_string.h"
#include "core/language_table.h"
#include "rulelang/vocabulary/german_particles.h"
#include "surface/services/word_chars.h"
#include "surface/word_variants.h"

namespace {

// Where the demonstrative piece must stand: right after the article's three
// letters.
constexpr std::uint16_t kDemonstrativeStart = 3;

// Capitalisation class of a word whose only capital is its first letter.
constexpr std::uint8_t kInitialCapitalOnly = 3;

// Position of the first occurrence of `piece` in `word`; false when absent.
bool FirstOccurrence(const CDynString& word, const char* piece, std::uint16_t& position) {
    return word.Find(CDynString(piece), position, CDynString::kExact, 0, -1, true);
}

// True when "zu" stands at `at` and is followed by at least four more
// characters, or by "tun".
bool ZuFollows(const CDynString& word, std::uint32_t at) {
    if (word.CharAt(at) != 'z' || word.CharAt(at + 1) != 'u') {
        return false;
    }
    return word.GetLength() > at + 5 ||
           (word.CharAt(at + 2) == 't' && word.CharAt(at + 3) == 'u' && word.CharAt(at + 4) == 'n');
}

} // namespace

bool SplitGermanDemonstrative(const CDynString& word, CDynString& first, CDynString& second) {
    const auto c0 = static_cast<unsigned char>(word.CharAt(0));
    const char c1 = word.CharAt(1);
    std::uint16_t position = 0;
    // A "jenig" anywhere decides alone, even when a "selb" would fit.
    const bool found =
        FirstOccurrence(word, "jenig", position) || FirstOccurrence(word, "selb", position);
    if (LowerCaseOf(c0) != 'd' || (c1 != 'e' && c1 != 'i' && c1 != 'a') || !found ||
        position != kDemonstrativeStart) {
        return false;
    }
    first = word.Mid(0, kDemonstrativeStart);
    second = word.Mid(kDemonstrativeStart, CDynString::kRestOfString);
    return true;
}

bool SplitGermanZuInfinitive(const CDynString& word, CDynString& first, CDynString& second) {
    if (CharFromEnd(word, 0) != 'n') {
        return false;
    }
    std::uint8_t caseClass = 0;
    std::uint8_t accentFlag = 0;
    CDynString accentPattern;
    SpellingVariantsFor(CLangString(word, kLangGerman), caseClass, accentFlag, accentPattern);
    if (caseClass == kInitialCapitalOnly) {
        return false;
    }
    // Each pass moves on in the particle list of the word's first letter, so
    // the loop ends.
    CDynString particle;
    for (;;) {
        particle = FindGermanParticle(word, particle);
        if (particle.GetLength() == 0) {
            return false;
        }
        const std::uint32_t at = particle.GetLength();
        if (ZuFollows(word, at)) {
            first = "zu";
            second = word;
            second.Delete(at, 2);
            return true;
        }
    }
}
