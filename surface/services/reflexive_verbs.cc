#include "surface/services/reflexive_verbs.h"

#include "core/language_table.h"

namespace {

bool Begins(const CDynString& text, const char* prefix) {
    return text.StartsWith(CDynString(prefix), CDynString::kExact);
}

bool Ends(const CDynString& text, const char* suffix) {
    return text.EndsWith(CDynString(suffix), CDynString::kExact);
}

} // namespace

std::int32_t ReflexivePrefixLength(std::int32_t language, CDynString& verb) {
    switch (language) {
    case kLangFrench:
        if (Begins(verb, "s'")) {
            verb = "se " + verb.Mid(2, CDynString::kRestOfString);
        }
        return Begins(verb, "se ") ? 3 : 0;
    case kLangPortuguese:
        return Begins(verb, "se ") ? 3 : 0;
    case kLangGerman:
        return Begins(verb, "sich ") ? 5 : 0;
    default:
        return 0;
    }
}

bool ReflexiveMarkerFor(std::int32_t language, CDynString& verb) {
    switch (language) {
    case kLangSpanish:
        if (Ends(verb, "rse")) {
            verb.CutEnd(2);
            return true;
        }
        return false;
    case kLangGerman:
        if (Begins(verb, "sich ")) {
            verb.Delete(0, 5);
            return true;
        }
        return false;
    case kLangFrench:
        if (Begins(verb, "se ")) {
            verb.Delete(0, 3);
            return true;
        }
        return false;
    case kLangItalian:
        if (Ends(verb, "rsi")) {
            verb.CutEnd(2);
            verb.AppendChar('e');
            return true;
        }
        return false;
    case kLangPortuguese:
        if (Ends(verb, "-se")) {
            verb.CutEnd(3);
            return true;
        }
        if (Begins(verb, "se ")) {
            verb.Delete(0, 3);
            return true;
        }
        return false;
    default:
        return false;
    }
}
