/*
 * Tests the two reflexive functions with one table each, comparing both the return value and the
 * verb text afterwards. The text matters as much as the result, because each function may edit the
 * string it is given and has to leave it alone when nothing matches.
 */
#include "surface/services/reflexive_verbs.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/language_table.h"

namespace {

std::string Text(const CDynString& s) {
    return std::string(s.GetStr(), s.GetLength());
}

TEST(ReflexiveVerbsTest, PrefixLength) {
    // "s'" becomes "se " with nothing behind it, so the length 3 covers the whole text. "sichern"
    // gives 0 because the compared prefix includes the space. "S'appeler" is not rewritten, as
    // case counts.
    const struct {
        std::int32_t language;
        const char* verb;
        std::int32_t length;
        const char* after;
    } cases[] = {
        {kLangFrench, "s'appeler", 3, "se appeler"},
        {kLangFrench, "se laver", 3, "se laver"},
        {kLangFrench, "laver", 0, "laver"},
        {kLangFrench, "s'", 3, "se "},
        {kLangFrench, "S'appeler", 0, "S'appeler"},
        {kLangPortuguese, "se lavar", 3, "se lavar"},
        {kLangPortuguese, "s'lavar", 0, "s'lavar"},
        {kLangGerman, "sich waschen", 5, "sich waschen"},
        {kLangGerman, "sichern", 0, "sichern"},
        {kLangSpanish, "se lavar", 0, "se lavar"},
        {kLangItalian, "se lavare", 0, "se lavare"},
        {kLangEnglish, "se x", 0, "se x"},
        {kLangDefault, "sich x", 0, "sich x"},
    };
    for (const auto& c : cases) {
        CDynString verb(c.verb);
        EXPECT_EQ(ReflexivePrefixLength(c.language, verb), c.length) << c.language << " " << c.verb;
        // The measured pronoun is still in the text; only the French "s'" rows differ from their
        // input.
        EXPECT_EQ(Text(verb), c.after) << c.language << " " << c.verb;
    }
}

TEST(ReflexiveVerbsTest, MarkerIsTakenOff) {
    // "s'appeler" is refused here because only ReflexivePrefixLength rewrites the elision; after
    // that rewrite, "se appeler" would lose its "se ". Spanish "se" is too short to end in "rse",
    // and Portuguese "lavarse" lacks the hyphen that its marker needs.
    const struct {
        std::int32_t language;
        const char* verb;
        bool found;
        const char* after;
    } cases[] = {
        {kLangSpanish, "lavarse", true, "lavar"},
        {kLangSpanish, "lavar", false, "lavar"},
        {kLangSpanish, "se", false, "se"},
        {kLangGerman, "sich waschen", true, "waschen"},
        {kLangGerman, "waschen sich", false, "waschen sich"},
        {kLangFrench, "se laver", true, "laver"},
        {kLangFrench, "s'appeler", false, "s'appeler"},
        {kLangItalian, "lavarsi", true, "lavare"},
        {kLangItalian, "lavare", false, "lavare"},
        {kLangPortuguese, "lavar-se", true, "lavar"},
        {kLangPortuguese, "se lavar", true, "lavar"},
        {kLangPortuguese, "se lavar-se", true, "se lavar"},
        {kLangPortuguese, "lavarse", false, "lavarse"},
        {kLangEnglish, "wash oneself", false, "wash oneself"},
        {kLangDefault, "lavarse", false, "lavarse"},
    };
    for (const auto& c : cases) {
        CDynString verb(c.verb);
        EXPECT_EQ(ReflexiveMarkerFor(c.language, verb), c.found) << c.language << " " << c.verb;
        // The refused rows repeat their input here, which catches a cut made before the match is
        // certain.
        EXPECT_EQ(Text(verb), c.after) << c.language << " " << c.verb;
    }
}

} // namespace
