#pragma once

#include <cstdint>

#include "core/lang_string.h"
#include "core/language_table.h"
#include "model/attr_values.h"
#include "morphology/inflection/form_counts.h"
#include "morphology/inflection/inflector.h"

// The inflectors of English, Spanish, French, Italian and Portuguese: the
// base inflector with the form counts of their language and, for Spanish
// and French, one operation of their own. MakeInflector
// (morphology/inflection/make_inflector.h) makes them.

// An inflector whose form counts are those of the table of `TableLanguage`
// (morphology/inflection/form_counts.h).
template <std::int32_t TableLanguage> class CLanguageInflector : public CInflector {
public:
    using CInflector::CInflector;

    std::uint8_t FormGroupCount(std::uint8_t partOfSpeech) override {
        return FormGroupCountOf(TableLanguage, partOfSpeech);
    }
    std::uint8_t FormCount(std::uint8_t partOfSpeech, std::uint8_t) override {
        return FormCountOf(TableLanguage, partOfSpeech);
    }
};

// English, and every language code without an inflector of its own.
class CEnglishInflector : public CLanguageInflector<kLangEnglish> {
public:
    using CLanguageInflector::CLanguageInflector;
};

// Spanish: an ending token beginning with a backquote first puts the
// written accent on the word's second-last plain vowel.
class CSpanishInflector : public CLanguageInflector<kLangSpanish> {
public:
    using CLanguageInflector::CLanguageInflector;

    // Counting the plain vowels "aeiou" (exactly: capitals and accented
    // vowels do not count) from the word's end, gives the second one its
    // acute accent ("joven" -> "jóven"; a word with fewer than two is left
    // alone), then applies ApplyChange with the replacement without its
    // backquote.
    void MarkStress(CLangString& word, const CDynString& pattern,
                    const CDynString& replacement) override;
};

// French: adjective readings made from present participles.
class CFrenchInflector : public CLanguageInflector<kLangFrench> {
public:
    CFrenchInflector(CTableFile* tableFile, CDictionary* dictionary, std::int32_t language);

    // When `found` is set and no reading of `analysed` is an adjective:
    // every verb reading whose first form item is of group 10 becomes an
    // adjective reading of the participle's masculine singular (the item's
    // text without the "e", "s" or "es" of forms 2, 3 and 4): root that
    // text, part of speech 4, tag 1, no features, the specifications
    // "+FrenAdjFromPastPart+TPofS=Verb", surface the participle, and the
    // single form item {0, 1, form, participle}; forms 2 to 4 also get the
    // attribute cell 1 = form. `word` ends as the last root made. True.
    bool AddDerivedReadings(CLangString& word, CWordRef& analysed, bool& found) override;

private:
    // The attributes of the adjectives from forms 2, 3 and 4.
    CAttrValues derived_[3];
};

class CItalianInflector : public CLanguageInflector<kLangItalian> {
public:
    using CLanguageInflector::CLanguageInflector;
};

class CPortugueseInflector : public CLanguageInflector<kLangPortuguese> {
public:
    using CLanguageInflector::CLanguageInflector;
};
