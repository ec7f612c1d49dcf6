#pragma once

#include <cstdint>
#include <string>

// The user's language, as the locale variables of the environment name it.
namespace platform {

// The language of the user's messages: the first of LC_ALL, LC_MESSAGES
// and LANG that is set and not empty, as its two-letter code in lower case
// ("es" for "es_ES.UTF-8"); empty for the C and POSIX locales and when none
// is set.
std::string UserLanguageCode();

// The Windows primary language identifier of one of the six languages by
// its two-letter code, in any case ("en" 9, "es" 10, "de" 7, "fr" 12, "it"
// 16, "pt" 22); 0 for any other code.
std::int32_t LangIdOfLanguageCode(const std::string& code);

// The interface language of the suite's programs (a Windows primary
// language identifier) for the user's language: English 9, Spanish 10,
// German 7, French 12, Italian 16, Portuguese 22; 9 for any other.
std::int32_t UserInterfaceLanguage();

} // namespace platform
