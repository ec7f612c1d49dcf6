/*
 * Checks which language the locale variables select and how language codes map to numeric ids.
 * LC_ALL comes before LC_MESSAGES, and that before LANG. UserLanguageCode gives the two-letter
 * code or an empty string, and UserInterfaceLanguage gives an id, with 9 for English as the
 * fallback.
 */
#include "platform/user_language.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/tests/environment_guard.h"

namespace {

using platform::UserInterfaceLanguage;
using platform::UserLanguageCode;

TEST(UserLanguageTest, TheFirstSetVariableNamesTheLanguage) {
    const EnvironmentGuard guard({"LC_ALL", "LC_MESSAGES", "LANG"});
    struct Case {
        std::optional<std::string> all;
        std::optional<std::string> messages;
        std::optional<std::string> lang;
        std::string code;
        std::int32_t interfaceLanguage;
    };
    // Empty variables are passed over, so LANG decides in the fourth case. "C" is a set value and
    // ends the search: LC_MESSAGES=C gives no code and id 9 although LANG is Spanish. Dutch keeps
    // its code "nl" but has no interface language, so its id is also 9.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, "es_ES.UTF-8", "es", 10},
        {std::nullopt, "de_DE", "es_ES.UTF-8", "de", 7},
        {"fr_FR.UTF-8", "de_DE", "es_ES.UTF-8", "fr", 12},
        {"", "", "it_IT", "it", 16},
        {std::nullopt, std::nullopt, "pt_BR.UTF-8", "pt", 22},
        {std::nullopt, std::nullopt, "en_GB", "en", 9},
        {std::nullopt, std::nullopt, "nl_NL.UTF-8", "nl", 9},
        {std::nullopt, "C", "es_ES.UTF-8", "", 9},
        {std::nullopt, std::nullopt, "C.UTF-8", "", 9},
        {std::nullopt, std::nullopt, "POSIX", "", 9},
        {std::nullopt, std::nullopt, std::nullopt, "", 9},
    };
    for (const Case& c : cases) {
        EnvironmentGuard::Set("LC_ALL", c.all);
        EnvironmentGuard::Set("LC_MESSAGES", c.messages);
        EnvironmentGuard::Set("LANG", c.lang);
        EXPECT_EQ(UserLanguageCode(), c.code) << c.lang.value_or("(unset)");
        EXPECT_EQ(UserInterfaceLanguage(), c.interfaceLanguage) << c.lang.value_or("(unset)");
    }
}

TEST(UserLanguageTest, TheSixLanguagesAreFoundByTheirCodeInAnyCase) {
    // Here an unknown code gives 0 and not the English fallback. The whole code has to match, so
    // neither "e" nor "eng" is taken for "en".
    const struct {
        const char* code;
        std::int32_t id;
    } cases[] = {{"en", 9},  {"ES", 10}, {"De", 7}, {"fr", 12}, {"it", 16},
                 {"pt", 22}, {"nl", 0},  {"e", 0},  {"eng", 0}, {"", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(platform::LangIdOfLanguageCode(c.code), c.id) << c.code;
    }
}

} // namespace
