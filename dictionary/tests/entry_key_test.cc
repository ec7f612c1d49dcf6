#include "dictionary/entry_key.h"

#include <cstdint>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "model/entry_handle.h"
#include "model/simple_word_ref.h"

namespace {

struct KeyCase {
    const char* text;
    std::int32_t language;
    const char* key;
};

TEST(EntryKeyTest, KeysAreAccentFreeThenUpperCase) {
    const KeyCase cases[] = {
        {"house", kLangEnglish, "HOUSE"},
        {"\xE9t\xE9", kLangFrench, "ETE"},
        {"\xC9T\xC9", kLangFrench, "ETE"},
        {"Stra\xDF"
         "e",
         kLangGerman, "STRASSE"},
        {"STRASSE", kLangGerman, "STRASSE"},
        {"\xFC"
         "ber",
         kLangGerman, "UEBER"},
        {"\xFC"
         "ber",
         kLangSpanish, "UBER"},
        {"ni\xF1o", kLangSpanish, "NINO"},
        // Nothing is trimmed or otherwise changed.
        {" a b. ", kLangEnglish, " A B. "},
        {"", kLangEnglish, ""},
    };
    for (const KeyCase& c : cases) {
        EXPECT_STREQ(MakeEntryKey(c.text, c.language).GetStr(), c.key) << c.text;
    }
}

TEST(EntryKeyTest, LongTextsKeepEveryCharacter) {
    const std::string text(45, 'a');
    EXPECT_EQ(MakeEntryKey(text.c_str(), kLangEnglish).GetLength(), 45u);
}

// The key a dictionary makes from a root and the root key of a word holding
// it must agree, or records would be filed under one key and sought under
// another.
TEST(EntryKeyTest, AgreesWithTheRootKeyOfAWord) {
    const std::pair<const char*, std::int32_t> cases[] = {
        {"Gr\xF6\xDF"
         "e",
         kLangGerman},
        {"\xE0 la carte", kLangFrench},
        {"ma\xF1"
         "ana",
         kLangSpanish},
    };
    for (const auto& [text, language] : cases) {
        CSimpleWordRef word(1, language, kLangEnglish);
        word.AddEntry(CEntryHandle(text, 1, 0, CAttrValues(), CFeatureBits(), " ", "", ""));
        EXPECT_STREQ(MakeEntryKey(text, language).GetStr(), word.GetRootKey().GetStr()) << text;
    }
}

} // namespace
