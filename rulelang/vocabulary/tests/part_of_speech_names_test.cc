/*
 * Checks part-of-speech names and feature labels read from a small message catalogue. The fixture
 * writes that catalogue to a temporary directory and opens it as the global one, which the lookups
 * then read. Display names are also process-wide state, refilled by LocalizePartOfSpeechNames, so
 * tests call it before reading them. The last test runs outside the fixture to cover lookups with
 * no texts.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/message_catalog.h"
#include "core/message_catalog_writer.h"
#include "core/value_records.h"
#include "platform/tests/temp_directory.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "rulelang/vocabulary/word_features.h"

namespace {

std::string Text(const CDynString& s) {
    return std::string(s.GetStr(), s.GetLength());
}

// These must match the "group 9" and "group 10" lines that SetUp feeds to the writer.
constexpr std::int32_t kEnglishGroup = 9;
constexpr std::int32_t kSpanishGroup = 10;

// The engine's catalogue with a few part-of-speech and feature labels.
class PartOfSpeechNamesTest : public ::testing::Test {
protected:
    // The file areas come first because the catalogue is written to AREA_HOME. A group line
    // governs the numbered lines after it, so 170 can exist once in each group.
    void SetUp() override {
        InitFileAreas(dir_.Path().c_str());
        CMessageCatalogWriter writer;
        for (const char* line : {"group 9", "170 noun", "171 nouns", "220 misc", "238 phrase",
                                 "102 forces a subject", "107 gerund follows", "group 10",
                                 "170 sustantivo", "220 miscel\xE1nea", "238 frase"}) {
            ASSERT_EQ(writer.AddSourceLine(line), CATALOG_WRITE_OK) << line;
        }
        ASSERT_EQ(writer.Write(AREA_HOME, CMessageCatalog::kFileName), CATALOG_WRITE_OK);
        ASSERT_TRUE(GlobalMessageCatalog().Open(CMessageCatalog::kFileName));
    }
    // The global catalogue outlives the fixture, so it is pointed at a name SetUp never writes,
    // before dir_ is destroyed.
    void TearDown() override { GlobalMessageCatalog().Open("NONE.MNU"); }

    TempDirectory dir_;
};

TEST_F(PartOfSpeechNamesTest, LocalisedNamesComeFromTheTableAndTheCatalogue) {
    LocalizePartOfSpeechNames(kEnglishGroup);
    EXPECT_EQ(Text(PosDisplayName(0)), "Unknown");
    EXPECT_EQ(Text(PosDisplayName(11)), "Phrase");
    EXPECT_EQ(Text(PosDisplayName(12)), "PossessiveAdjective");
    EXPECT_EQ(Text(PosDisplayName(21)), "Note");
    // Codes 22 and 23 take their names from catalogue texts 220 and 238, while the lower codes
    // checked here keep the table's English names.
    EXPECT_EQ(Text(PosDisplayName(22)), "misc");
    EXPECT_EQ(Text(PosDisplayName(23)), "phrase");
    EXPECT_EQ(PosCodeFromDisplayName("Verb"), 3);
    EXPECT_EQ(PosCodeFromDisplayName("verb"), 0);
    // The result is the code stored in the record, so the name at position 22 gives 15. An
    // unmatched name gives 0, and case matters.
    EXPECT_EQ(PosCodeFromDisplayName("misc"), 15);

    // Another group refills the names from that group.
    LocalizePartOfSpeechNames(kSpanishGroup);
    EXPECT_EQ(Text(PosDisplayName(22)), "miscel\xE1nea");
    EXPECT_EQ(Text(PosDisplayName(1)), "Noun");
    // The catalogue has no group 12, so the old Spanish text is replaced by the stars.
    LocalizePartOfSpeechNames(12);
    EXPECT_EQ(Text(PosDisplayName(23)), "***");
}

TEST_F(PartOfSpeechNamesTest, NamePairsOfACode) {
    const CStringPair noun = PartOfSpeechNames(1, kEnglishGroup);
    EXPECT_EQ(Text(noun.first), "noun");
    EXPECT_EQ(Text(noun.second), "nouns");
    // Only the low byte of the code counts: 257 is 256 + 1, hence noun. Group 10 has no 171, and
    // the plural does not fall back to group 9.
    const CStringPair spanish = PartOfSpeechNames(257, kSpanishGroup);
    EXPECT_EQ(Text(spanish.first), "sustantivo");
    EXPECT_EQ(Text(spanish.second), "***");
    const CStringPair verb = PartOfSpeechNames(3, kEnglishGroup);
    EXPECT_EQ(Text(verb.first), "***");
}

TEST_F(PartOfSpeechNamesTest, FeatureSpecsOfALanguagePair) {
    CStringCodeFlagArray list;
    // Verbs, Spanish to English.
    const std::int32_t count = CollectFeatureSpecs(3, 1001, 1000, kEnglishGroup, list);
    ASSERT_EQ(count, static_cast<std::int32_t>(list.GetCount()));
    std::vector<std::string> labels;
    for (std::uint32_t i = 0; i < list.GetCount(); ++i) {
        labels.push_back(Text(list.GetAt(i).text));
    }
    // Intransitive, TakesDO, TakesIDO, FollowedByGerund, FollowedByInf,
    // ForceSubj (Spanish), Impersonal, ReflexiveVerb (Spanish), Reversible,
    // SecondAux.
    ASSERT_EQ(count, 10);
    EXPECT_EQ(labels[3], "gerund follows");
    EXPECT_EQ(list.GetAt(3).code, 1);
    EXPECT_EQ(list.GetAt(3).flag, 0);
    EXPECT_EQ(labels[5], "forces a subject");
    EXPECT_EQ(list.GetAt(5).code, 0);
    // A feature without a catalogue text still gets its entry, labelled with stars.
    EXPECT_EQ(labels[0], "***");

    // Appending to a list that holds items already.
    EXPECT_EQ(CollectFeatureSpecs(20, 1000, 1001, kEnglishGroup, list), 2);
    EXPECT_EQ(list.GetCount(), 12u);

    // Nouns from a language outside the table: none of the language-bound
    // features.
    CStringCodeFlagArray nouns;
    EXPECT_EQ(CollectFeatureSpecs(1, 999, 1000, kEnglishGroup, nouns), 20);
    CStringCodeFlagArray french;
    EXPECT_EQ(CollectFeatureSpecs(1, 1003, 1000, kEnglishGroup, french), 21);
}

TEST(PartOfSpeechNamesWithoutCatalogueTest, MissingTextsReadAsStars) {
    LocalizePartOfSpeechNames(kEnglishGroup);
    EXPECT_EQ(Text(PosDisplayName(3)), "Verb");
    EXPECT_EQ(Text(PosDisplayName(22)), "***");
    // Both halves of the pair read as stars, never as empty strings.
    const CStringPair pair = PartOfSpeechNames(23, kEnglishGroup);
    EXPECT_EQ(Text(pair.first), "***");
    EXPECT_EQ(Text(pair.second), "***");
}

} // namespace
