/*
 * Checks how texts become dictionary keys, and how keys are compared, measured and shortened for
 * storage. Making a key removes accents by the rules of the language and converts to upper case,
 * but keeps spaces and length limits out of it; cutting to 40 characters and trimming belong to
 * StoredEntryKey. Most tests run a table of cases through one function.
 */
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
    // Some literals are split because a hex escape takes in every hex digit after it: unsplit,
    // \xFC would swallow the "be" of "ber". That same text gives UEBER in German and UBER in
    // Spanish, so each case names its language.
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
    // 45 is more than the 40 characters a stored key keeps, so a cut made too early would show
    // here.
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

TEST(EntryKeyTest, KeysCompareByteByByte) {
    // Bytes count as unsigned: \xC9 is 201 and comes after 'Z', which is 90, though it would be
    // negative as a signed char.
    const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"CASA", "CASA", 0},  {"CASA", "CASAS", -1},  {"Z", "CASA", 1},
        {"CASA", "casa", -1}, {"\xC9T\xC9", "ZZ", 1}, {"", "A", -1},
    };
    for (const auto& c : cases) {
        const int order = CompareEntryKeys(c.a, c.b);
        // Only the sign of the result matters, so it is reduced to -1, 0 or 1.
        EXPECT_EQ((order > 0) - (order < 0), c.sign) << c.a << " " << c.b;
    }
}

TEST(EntryKeyTest, SharedPrefixLengthCountsTheCommonLeadingCharacters) {
    const struct {
        const char* a;
        const char* b;
        std::uint32_t length;
    } cases[] = {
        {"HOUSES", "HOUSE", 5}, {"HOUSE", "HOUSES", 5}, {"HOT", "HOUSE", 2},
        {"CASA", "CASA", 4},    {"BB", "HOUSE", 0},     {"", "HOUSE", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SharedPrefixLength(c.a, c.b), c.length) << c.a << " " << c.b;
    }
}

TEST(EntryKeyTest, StoredKeysAreCutAndTrimmed) {
    // The cut comes before the trim. 38 letters, two spaces and an X make 41 characters; the cut
    // drops the X, and the trim then removes the two spaces now at the end, leaving 38.
    const std::string longKey = std::string(40, 'A') + "BCD";
    const struct {
        std::string key;
        std::string stored;
    } cases[] = {
        {"CASA", "CASA"},
        {"  CASA  ", "CASA"},
        {" A B ", "A B"},
        {longKey, std::string(40, 'A')},
        {std::string(38, 'A') + "  X", std::string(38, 'A')},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(StoredEntryKey(c.key.c_str()).GetStr()), c.stored) << c.key;
    }
}

} // namespace
