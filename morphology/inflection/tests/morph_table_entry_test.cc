/*
 * Splits the text of an ending into its derived fields and compares them with expected values.
 * Make takes flags, a stem rule number, the text and a language; the raw text has to come back
 * unchanged, while the key, alternatives and parts come back in capitals with accents and umlauts
 * folded.
 */
#include "morphology/inflection/morph_table_entry.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"

namespace {

std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// The key stops at the brace: XY{A||B} has key XY, brace position 2 and three alternatives, the
// middle one empty. Position 0 stands both for a text without a brace and for one that starts with
// it. Parts appear only with flag 4: ie,o stays whole with flags 0.
TEST(MorphTableEntryTest, KeysPartsAndAlternatives) {
    const struct {
        std::uint8_t flags;
        const char* text;
        std::int32_t language;
        const char* key;
        char last;
        std::uint8_t brace;
        std::vector<std::string> alternatives;
        const char* first;
        const char* second;
    } cases[] = {
        {0, "XY{A||B}", kLangEnglish, "XY", '}', 2, {"A", "", "B"}, "", ""},
        {0, "{abc}", kLangEnglish, "", '}', 0, {"ABC"}, "", ""},
        {0, "xyz{ ", kLangEnglish, "XYZ", ' ', 3, {}, "", ""},
        {0, "`ós", kLangSpanish, "OS", 'S', 0, {}, "", ""},
        {4, ",ab", kLangEnglish, ",AB", 'B', 0, {}, "", "AB"},
        {4, "ie,o{x}", kLangSpanish, "IE,O", '}', 4, {"X"}, "IE", "O{X}"},
        {0, "ie,o", kLangSpanish, "IE,O", 'O', 0, {}, "", ""},
        {16, "\"er", kLangGerman, "\"ER", 'R', 0, {}, "", ""},
        {20, "ä,st", kLangGerman, "AE,ST", 'T', 0, {}, "AE", "ST"}, // two parts with 0x10
        {16, "äß", kLangGerman, "AESS", 'S', 0, {}, "", ""},
        {0, "", kLangEnglish, "", '\0', 0, {}, "", ""},
    };
    for (const auto& c : cases) {
        const CMorphTableEntry entry = CMorphTableEntry::Make(c.flags, 3, c.text, c.language);
        EXPECT_EQ(entry.flags, c.flags) << c.text;
        EXPECT_EQ(entry.stem_rule, 3) << c.text;
        EXPECT_EQ(Text(entry.text), c.text) << "the text stays as stored";
        EXPECT_EQ(Text(entry.key), c.key) << c.text;
        EXPECT_EQ(entry.last_character, c.last) << c.text;
        EXPECT_EQ(entry.brace_position, c.brace) << c.text;
        std::vector<std::string> alternatives;
        for (std::uint32_t i = 0; i < entry.alternatives.GetCount(); ++i) {
            alternatives.push_back(Text(entry.alternatives.GetAt(i)));
        }
        EXPECT_EQ(alternatives, c.alternatives) << c.text;
        EXPECT_EQ(Text(entry.first_part), c.first) << c.text;
        EXPECT_EQ(Text(entry.second_part), c.second) << c.text;
    }
}

} // namespace
