/*
 * Turns a language code into a newly allocated inflector, which the caller sees only as the base
 * class.
 */
#include "morphology/inflection/make_inflector.h"

#include <new>

#include "core/language_table.h"
#include "morphology/inflection/german_inflector.h"
#include "morphology/inflection/language_inflectors.h"

CInflector* MakeInflector(CTableFile* tableFile, CDictionary* dictionary, std::int32_t language) {
    switch (language) {
    case kLangEnglish:
        return new (std::nothrow) CEnglishInflector(tableFile, dictionary, language);
    case kLangSpanish:
        return new (std::nothrow) CSpanishInflector(tableFile, dictionary, language);
    case kLangGerman:
        return new (std::nothrow) CGermanInflector(tableFile, dictionary, language);
    case kLangFrench:
        return new (std::nothrow) CFrenchInflector(tableFile, dictionary, language);
    case kLangItalian:
        return new (std::nothrow) CItalianInflector(tableFile, dictionary, language);
    case kLangPortuguese:
        return new (std::nothrow) CPortugueseInflector(tableFile, dictionary, language);
    default:
        // Passing kLangDefault instead of the caller's code makes all unlisted codes look the same
        // to the inflector. Its form counts are still the English ones, since the class's template
        // argument fixes them, not this value.
        return new (std::nothrow) CEnglishInflector(tableFile, dictionary, kLangDefault);
    }
}
