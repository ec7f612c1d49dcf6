/*
 * Adds the steps that Spanish and French need beyond the shared inflection. Spanish accents a
 * vowel in a copy of the word's text, then hands the result on for the ending change. French
 * rewrites verb readings found by analysis as adjective readings, using attribute sets that its
 * constructor fills beforehand.
 */
#include "morphology/inflection/language_inflectors.h"

#include "morphology/inflection/literal_text.h"
#include "morphology/inflection/participle_adjectives.h"

namespace {

// The verb group of the French participles from which adjectives are made.
constexpr std::uint8_t kFrenchParticipleGroup = 10;

} // namespace

void CSpanishInflector::MarkStress(CLangString& word, const CDynString& pattern,
                                   const CDynString& replacement) {
    CDynString text = word.GetText();
    std::uint32_t vowels = 0;
    for (std::uint32_t i = text.GetLength(); i > 0; --i) {
        const char c = text.CharAt(i - 1);
        // The count rises only on vowels, because the || stops at any other character: in "joven"
        // the "e" makes it 1 and the "o" makes it 2, so only the "o" gets past.
        if (!IsOneOf(c, "aeiou") || ++vowels != 2) {
            continue;
        }
        // The character map lists each vowel followed by its acute variant.
        const CDynString map = GetLanguageCharMap(kLangSpanish);
        std::uint16_t at = 0;
        // A vowel that the map lacks, or that stands last in it, stays unaccented; the ending
        // change still follows.
        if (map.FindChar(c, at, CDynString::kExact, 0) && at + 1u < map.GetLength()) {
            text.SetAt(i - 1, map.CharAt(at + 1u));
        }
        break;
    }
    word = ApplyChange(CLangString(text, word.GetLanguage()), pattern,
                       replacement.Mid(1, CDynString::kRestOfString));
}

CFrenchInflector::CFrenchInflector(CTableFile* tableFile, CDictionary* dictionary,
                                   std::int32_t language)
    : CLanguageInflector(tableFile, dictionary, language) {
    // Form 2 fills slot 0 and form 4 slot 2, the same offset by which AddDerivedReadings picks a
    // set.
    for (std::uint8_t form = 2; form <= 4; ++form) {
        derived_[form - 2].SetAt(1, form);
    }
}

bool CFrenchInflector::AddDerivedReadings(CLangString& word, CWordRef& analysed, bool& found) {
    if (!found) {
        return true;
    }
    // The check for an existing adjective runs once, before the first reading, so several verb
    // readings of one word can each be converted.
    ForEachParticipleReading(analysed, [&](std::uint8_t index, const CTaggedText& first) {
        if (first.flag1 != kFrenchParticipleGroup) {
            return;
        }
        // Forms 2, 3 and 4 add "e", "s" and "es" to the masculine singular.
        CDynString root = first.text;
        const std::uint8_t form = first.flag2;
        // As form 4, "parlantes" loses two characters and gives "parlant"; a form outside 2 to 4
        // keeps its whole text as root.
        if (form == 2 || form == 3) {
            root.CutEnd(1);
        } else if (form == 4) {
            root.CutEnd(2);
        }
        word = CLangString(root, word.GetLanguage());
        CParticipleAdjective adjective;
        adjective.root = root;
        adjective.specs = "+FrenAdjFromPastPart+TPofS=Verb";
        adjective.attributes = form >= 2 && form <= 4 ? &derived_[form - 2] : nullptr;
        // The item names the participle's own form, whatever it is.
        adjective.item = CTaggedText{0, 1, form, first.text};
        MakeParticipleAdjective(analysed, index, first.text, adjective);
    });
    return true;
}
