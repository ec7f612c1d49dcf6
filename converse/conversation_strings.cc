/*
 * Looks up the program's texts by number and maps languages to the numbers of their names. The two
 * work in sequence: LanguageNameString gives a number, ConversationString its text.
 */
#include "converse/conversation_strings.h"

#include <map>

// Never answers null, so callers can build a std::string from the result directly. String 102 ends
// in a blank because a language name and "?" are appended to it.
const char* ConversationString(int id) {
    static const std::map<int, const char*> strings = {
        {kAboutItemString, "&Acerca de Conversaci\xF3n..."},
        {kUndecidedLanguageString,
         "No fue posible determinar el idioma origen del texto.\n El idioma origen es "},
        {kForeignLanguageString, "Este idioma no es compatible con este traductor."},
        {kTitleString, "% Conversaci\xF3n"},
        {kEnglishNameString, "Ingl\xE9s"},
        {kFrenchNameString, "Franc\xE9s"},
        {kItalianNameString, "Italiano"},
        {kSpanishNameString, "Espa\xF1ol"},
        {kGermanNameString, "Alem\xE1n"},
        {kPortugueseNameString, "Portugu\xE9s"},
        {kNoSessionString, "Imposible crear contexto de traducci\xF3n"},
        {kNoServerString, "Servidor de traducci\xF3n no encontrado"},
        {kCaptionString, "Conversaci\xF3n"},
    };
    const auto found = strings.find(id);
    return found == strings.end() ? "" : found->second;
}

// Regional variants share a name: 0x080A masks to 10 and gives 108. Zero can mean "no name"
// because the numbers start at 101.
int LanguageNameString(std::int32_t language) {
    switch (language & 0x3FF) {
    case 7:
        return kGermanNameString;
    case 9:
        return kEnglishNameString;
    case 10:
        return kSpanishNameString;
    case 12:
        return kFrenchNameString;
    case 16:
        return kItalianNameString;
    case 22:
        return kPortugueseNameString;
    default:
        return 0;
    }
}
