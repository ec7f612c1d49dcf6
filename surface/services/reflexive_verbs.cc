/*
 * Finds the reflexive pronoun of a verb text by exact comparison at its start or end. One function
 * measures a leading pronoun and leaves it in place, the other cuts the marker off. They share no
 * state, and both can rewrite the caller's string.
 */
#include "surface/services/reflexive_verbs.h"

#include "core/language_table.h"

std::int32_t ReflexivePrefixLength(std::int32_t language, CDynString& verb) {
    switch (language) {
    case kLangFrench:
        if (verb.StartsWith("s'", CDynString::kExact)) {
            // This comes before the test below so that the elided form counts too; the 3 then fits
            // the rewritten text, not the one passed in.
            verb = "se " + verb.Mid(2, CDynString::kRestOfString);
        }
        return verb.StartsWith("se ", CDynString::kExact) ? 3 : 0;
    case kLangPortuguese:
        return verb.StartsWith("se ", CDynString::kExact) ? 3 : 0;
    case kLangGerman:
        return verb.StartsWith("sich ", CDynString::kExact) ? 5 : 0;
    default:
        return 0;
    }
}

bool ReflexiveMarkerFor(std::int32_t language, CDynString& verb) {
    switch (language) {
    case kLangSpanish:
        if (verb.EndsWith("rse", CDynString::kExact)) {
            // Three characters are matched but two cut, since the "r" belongs to the infinitive.
            verb.CutEnd(2);
            return true;
        }
        return false;
    case kLangGerman:
        if (verb.StartsWith("sich ", CDynString::kExact)) {
            verb.Delete(0, 5);
            return true;
        }
        return false;
    case kLangFrench:
        if (verb.StartsWith("se ", CDynString::kExact)) {
            verb.Delete(0, 3);
            return true;
        }
        return false;
    case kLangItalian:
        if (verb.EndsWith("rsi", CDynString::kExact)) {
            verb.CutEnd(2);
            verb.AppendChar('e');
            return true;
        }
        return false;
    case kLangPortuguese:
        // Only one marker goes, the ending first: "se lavar-se" gives "se lavar".
        if (verb.EndsWith("-se", CDynString::kExact)) {
            verb.CutEnd(3);
            return true;
        }
        if (verb.StartsWith("se ", CDynString::kExact)) {
            verb.Delete(0, 3);
            return true;
        }
        return false;
    default:
        return false;
    }
}
