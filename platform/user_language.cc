/*
 * Finds the user's language from the locale environment variables and maps it to a numeric
 * language id. The first variable that is set and not empty decides alone, even when its value
 * leads to no known language; the user interface then falls back to English.
 */
#include "platform/user_language.h"

#include <cctype>
#include <cstdlib>

namespace platform {

std::string UserLanguageCode() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        const std::string locale(value);
        // Catches forms such as "C.UTF-8" too; later variables are not consulted.
        if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) {
            return {};
        }
        std::string code;
        // Stops at the first non-letter, so "de_DE.UTF-8" gives "de".
        for (const char c : locale) {
            if (!std::isalpha(static_cast<unsigned char>(c))) {
                break;
            }
            code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
        return code;
    }
    return {};
}

std::int32_t LangIdOfLanguageCode(const std::string& code) {
    struct Language {
        const char* code;
        std::int32_t id;
    };
    static constexpr Language kLanguages[] = {
        {"en", 9}, {"es", 10}, {"de", 7}, {"fr", 12}, {"it", 16}, {"pt", 22},
    };
    for (const Language& language : kLanguages) {
        // Either case matches, but a longer code never does.
        if (code.size() == 2 &&
            std::tolower(static_cast<unsigned char>(code[0])) == language.code[0] &&
            std::tolower(static_cast<unsigned char>(code[1])) == language.code[1]) {
            return language.id;
        }
    }
    return 0;
}

std::int32_t UserInterfaceLanguage() {
    const std::int32_t id = LangIdOfLanguageCode(UserLanguageCode());
    // 9 is the table's id for "en".
    return id != 0 ? id : 9;
}

} // namespace platform
