/*
 * Checks how a table of language pairs is turned into translation directions, each pair giving its
 * two halves in a fixed order. The fixture fills a table with two pairs whose parts can be told
 * apart by their languages and option names, and points the file areas at a temporary home while a
 * test runs. MakeDirections lists the directions without analyzers, OpenDirection fills in one
 * entry when it is needed, and MakeDirection finds a single direction by its two languages. The
 * last test covers copying a record and asking for one beyond the table.
 */
#include "engine/directions.h"

#include <cstdint>
#include <fstream>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/language_table.h"
#include "engine/tests/option_file.h"
#include "model/tests/fake_word_analyzer.h"
#include "platform/tests/temp_directory.h"

namespace {

// An option set is recognized by the English name of its first option, which the fixture makes the
// letters of the direction, such as "ES".
std::string OptionName(const COptionSet& options) {
    const CDynString name = options.GetOptionName(0, kLangEnglish);
    return std::string(name.GetStr(), name.GetLength());
}

// A table file with the English-Spanish and the English-French pairs, each
// direction with its own translator and an option file whose one option is
// named after the file.
class DirectionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitFileAreas((home_.Path() + "/").c_str());
        ASSERT_TRUE(table_file_.AddPairRecord(Record(kLangEnglish, kLangSpanish, "ES", "SE")));
        ASSERT_TRUE(table_file_.AddPairRecord(Record(kLangEnglish, kLangFrench, "EF", "FE")));
    }
    void TearDown() override { InitFileAreas(""); }

    // Each language has one analyzer that serves both directions: analyzer_a is the source of a to
    // b and the target of b to a. The translators and option sets are separate for each direction,
    // so a test can see which half was taken.
    CLanguagePairRecord Record(std::int32_t a, std::int32_t b, const std::string& forward,
                               const std::string& reverse) {
        CLanguagePairRecord record(a, b);
        record.analyzer_a = CWordAnalyzer(new (std::nothrow) FakeWordAnalyzer(a, b));
        record.analyzer_b = CWordAnalyzer(new (std::nothrow) FakeWordAnalyzer(b, a));
        record.translator_ab = new (std::nothrow) CSentenceTranslatorBase;
        record.translator_ba = new (std::nothrow) CSentenceTranslatorBase;
        record.options_ab = WriteOptionSet(home_, (forward + ".bop").c_str(), {{forward, {"x"}}});
        record.options_ba = WriteOptionSet(home_, (reverse + ".bop").c_str(), {{reverse, {"x"}}});
        return record;
    }

    TempDirectory home_;
    CTableFile table_file_;
};

TEST_F(DirectionsTest, EachPairGivesItsForwardThenItsReverseDirection) {
    CDirectionList list;
    CUnlistedDirections unlisted;
    MakeDirections(table_file_, list, unlisted);
    ASSERT_EQ(list.GetCount(), 4u);
    EXPECT_EQ(unlisted.GetCount(), 0u);
    // Listing leaves the analyzers null, so each entry has to be opened before the checks below
    // may follow its pointers.
    for (std::uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(list.GetAt(i).direction.source_analyzer, nullptr) << "made on first use";
        OpenDirection(table_file_, list.EntryAt(i));
    }
    // Pair p fills entry 2p with its forward half and entry 2p + 1 with its reverse. Entry 3 is
    // thus the reverse of pair 1, French to English: 12, 9 and "FE".
    const struct {
        std::int32_t source;
        std::int32_t target;
        const char* options;
    } expected[] = {{9, 10, "ES"}, {10, 9, "SE"}, {9, 12, "EF"}, {12, 9, "FE"}};
    for (std::uint32_t i = 0; i < 4; ++i) {
        const CDirectionEntry& entry = list.GetAt(i);
        EXPECT_EQ(entry.source_lang_id, expected[i].source) << i;
        EXPECT_EQ(entry.target_lang_id, expected[i].target) << i;
        EXPECT_EQ(OptionName(entry.direction.options), expected[i].options) << i;
        EXPECT_EQ(entry.direction.source_analyzer->GetLanguage(),
                  LanguageOfLangId(expected[i].source));
        EXPECT_EQ(entry.direction.target_analyzer->GetLanguage(),
                  LanguageOfLangId(expected[i].target));
    }
    EXPECT_EQ(list.GetAt(2).direction.translator, table_file_.GetPairRecord(1).translator_ab);
    // Four entries end at index 3. An index beyond them gives an empty entry, with no translator
    // and the language 0.
    EXPECT_EQ(list.GetAt(4).direction.translator, nullptr);
    EXPECT_EQ(list.GetAt(4).source_lang_id, 0);
}

// Start-up records a pair from the files it finds, without opening them: a
// direction is offered when its rule base is there, and one whose rule base
// is missing is kept aside with the file's name.
TEST_F(DirectionsTest, APendingPairOffersTheDirectionsWhoseRuleBaseIsThere) {
    // The record carries only its languages and the pending mark, with no analyzers or
    // translators, so what is offered depends on the files in the home directory.
    CLanguagePairRecord german(kLangEnglish, kLangGerman);
    german.files = CLanguagePairRecord::Files::kPending;
    ASSERT_TRUE(table_file_.AddPairRecord(german));
    // Only the forward rule base is written. English to German therefore follows the four
    // directions of the fixture at index 4, and German to English goes to the unlisted ones.
    std::ofstream(home_ / "EGGEN.RUL") << "rules";

    CDirectionList list;
    CUnlistedDirections unlisted;
    MakeDirections(table_file_, list, unlisted);
    ASSERT_EQ(list.GetCount(), 5u);
    EXPECT_EQ(list.GetAt(4).source_lang_id, 9);
    EXPECT_EQ(list.GetAt(4).target_lang_id, 7);
    ASSERT_EQ(unlisted.GetCount(), 1u);
    EXPECT_EQ(unlisted.GetAt(0).source_lang_id, 7);
    EXPECT_EQ(unlisted.GetAt(0).target_lang_id, 9);
    EXPECT_STREQ(unlisted.GetAt(0).rule_base.GetStr(), "GEGEN.RUL");
    EXPECT_FALSE(unlisted.GetAt(0).reported);
}

TEST_F(DirectionsTest, AReverseMatchTakesTheRecordsSecondHalf) {
    const CLanguagePairRecord& record = table_file_.GetPairRecord(0);
    // The table holds this pair as English-Spanish, so it is found by its languages in reverse
    // order and each part comes from the other half of the record.
    const CTranslationDirection direction = MakeDirection(table_file_, kLangSpanish, kLangEnglish);
    EXPECT_EQ(direction.source_analyzer, &record.analyzer_b);
    EXPECT_EQ(direction.target_analyzer, &record.analyzer_a);
    EXPECT_EQ(direction.translator, record.translator_ba);
    EXPECT_EQ(OptionName(direction.options), "SE");
    // Analyzers without dictionaries have the shared abbreviations.
    EXPECT_EQ(direction.source_abbreviations, &GlobalStringSet());

    // A pair that the table lacks is not an error: the direction comes back with null pointers and
    // no options, and the table's own questions about the pair answer 0 and an empty selection.
    const CTranslationDirection none = MakeDirection(table_file_, kLangEnglish, kLangGerman);
    EXPECT_EQ(none.source_analyzer, nullptr);
    EXPECT_EQ(none.translator, nullptr);
    EXPECT_EQ(none.options.GetOptionCount(), 0);
    EXPECT_EQ(table_file_.PairFlag(kLangEnglish, kLangGerman), 0);
    EXPECT_EQ(table_file_.PairDictionarySelection(9, 7).GetCount(), 0u);
}

TEST_F(DirectionsTest, ACopiedRecordSharesItsPartsAndAnIndexBeyondGivesTheEmptyRecord) {
    CLanguagePairRecord copy = table_file_.GetPairRecord(0);
    EXPECT_EQ(copy.translator_ab, table_file_.GetPairRecord(0).translator_ab);
    EXPECT_EQ(copy.analyzer_a.GetBody(), table_file_.GetPairRecord(0).analyzer_a.GetBody());
    // One count is for the record in the table and one for this copy; the analyzer's body itself
    // is not duplicated.
    EXPECT_EQ(copy.analyzer_a.GetBody()->GetRefCount(), 2);
    // The table has two records, so 2 is the first index beyond them. The empty record is known by
    // 999 in both language fields.
    const CLanguagePairRecord beyond = table_file_.GetPairRecord(2);
    EXPECT_EQ(beyond.language_a, 999);
    EXPECT_EQ(beyond.language_b, 999);
    EXPECT_TRUE(beyond.analyzer_a.IsEmpty());
    EXPECT_EQ(beyond.translator_ba, nullptr);
    EXPECT_EQ(beyond.flag_ab, 0);
}

} // namespace
