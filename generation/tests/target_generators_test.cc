/*
 * Checks how generators are made for a language, what they do with words they cannot inflect, and
 * how they read the features of an analysed word. Makers are kept in shared state, so the fixture
 * registers them in SetUp and removes them in TearDown. The layout tests work on rows of part of
 * speech, value number, cell and mask, ended by a zero row; a word carries a value when its entry
 * has the masked bit in the cell of a matching row. The generators answer their feature questions
 * from the layout of their own language, so the same bit can mean different values.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "dictionary/dictionary_list.h"
#include "generation/attr_value_layout.h"
#include "generation/base/make_generator.h"
#include "generation/english_generator.h"
#include "generation/french_generator.h"
#include "generation/german_generator.h"
#include "generation/italian_generator.h"
#include "generation/portuguese_generator.h"
#include "generation/register_generators.h"
#include "generation/spanish_generator.h"
#include "generation/tests/generation_fixture.h"
#include "model/analyzed_word_ref.h"
#include "model/attr_values.h"
#include "model/dict_entry_ref.h"
#include "model/group_node.h"
#include "model/punct_node.h"
#include "morphology/inflection/tests/table_fixture.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

class TargetGeneratorsTest : public TableFileFixture {
protected:
    void SetUp() override {
        TableFileFixture::SetUp();
        RegisterTargetGenerators();
    }
    // The loop relies on the language codes from English to Portuguese being consecutive. Makers
    // left in place would still be registered when the next test starts.
    void TearDown() override {
        for (std::int32_t language = kLangEnglish; language <= kLangPortuguese; ++language) {
            SetGeneratorMaker(language, nullptr);
        }
        TableFileFixture::TearDown();
    }

    // Hands the generator pointers to the fixture's own members, so keep it within the test that
    // made it.
    CTargetGeneratorRef Make(std::int32_t language) {
        return MakeGenerator(&dictionaries_, &table_file_, language);
    }

    CDictionaryList dictionaries_{kLangEnglish, kLangSpanish};
};

// A reference that holds no generator gives false, since dynamic_cast of a null pointer yields
// null. A class derived from Generator would pass as well.
template <typename Generator> bool IsA(const CTargetGeneratorRef& generator) {
    return dynamic_cast<Generator*>(generator.Get()) != nullptr;
}

TEST_F(TargetGeneratorsTest, TheRegisteredMakersMakeTheLanguageClasses) {
    EXPECT_TRUE(IsA<CEnglishGenerator>(Make(kLangEnglish)));
    EXPECT_TRUE(IsA<CSpanishGenerator>(Make(kLangSpanish)));
    EXPECT_TRUE(IsA<CGermanGenerator>(Make(kLangGerman)));
    EXPECT_TRUE(IsA<CFrenchGenerator>(Make(kLangFrench)));
    EXPECT_TRUE(IsA<CItalianGenerator>(Make(kLangItalian)));
    EXPECT_TRUE(IsA<CPortugueseGenerator>(Make(kLangPortuguese)));
    // No maker is registered for these codes. Make still returns a reference, but it holds no
    // generator, and its status, 3000, tells the caller so.
    for (const std::int32_t language : {999, 1006}) {
        const CTargetGeneratorRef none = Make(language);
        EXPECT_EQ(none.Get(), nullptr) << language;
        EXPECT_EQ(none.GetStatus(), 3000) << language;
    }
}

TEST_F(TargetGeneratorsTest, AGeneratorWithoutTablesLeavesWordsUninflected) {
    // No ".VER" in the home directory: the inflector cannot load its tables.
    const CTargetGeneratorRef spanish = Make(kLangSpanish);
    // The test has to stop here on failure, because Get() is dereferenced below without a check.
    ASSERT_TRUE(IsA<CSpanishGenerator>(spanish));
    EXPECT_EQ(spanish.GetStatus(), CInflector::kStatusNoTables);
    EXPECT_EQ(Text(spanish.Get()->AttributeLabel(kPosVerb, 1)), "");

    const CNodeRef noun =
        With(WordNodeOf(TargetWordEntry("gato", kPosNoun, 1)), kAttrNumber, kValueNumPlural);
    spanish.InflectWord(noun, CNodeRef(), nullptr, nullptr);
    // The plural was asked for, yet the root comes back without kAttrUnknownWord. Having no tables
    // is thus told apart from tables that lack a form, which do leave that mark.
    EXPECT_EQ(TargetString(noun, kAttrTargetWord), "gato");
    EXPECT_EQ(TargetString(noun, kAttrUnknownWord), "");

    const CNodeRef verb = WordNodeOf(TargetWordEntry("comer", kPosVerb, 3));
    spanish.InflectVerb(verb, CNodeRef(), nullptr, nullptr);
    EXPECT_EQ(TargetString(verb, kAttrTargetWord), "comer");

    const CNodeRef word = WordNodeOf(TargetWordEntry("want", kPosVerb, 1));
    // English gives the plain root as well, but it leaves "1008" in kAttrMorphologyDone.
    Make(kLangEnglish).InflectVerb(word, CNodeRef(), nullptr, nullptr);
    EXPECT_EQ(TargetString(word, kAttrTargetWord), "want");
    EXPECT_EQ(TargetString(word, kAttrMorphologyDone), "1008");
}

TEST_F(TargetGeneratorsTest, OnlyWordNodesAreGenerated) {
    std::vector<CRecordingInflector::Call> calls;
    const CTargetGeneratorRef spanish = Make(kLangSpanish);
    // The recorder replaces the generator's inflector, so even one request would show up in calls.
    // The vector is declared before the generator and therefore outlives it.
    spanish.Get()->SetInflector(RecordingInflector(calls));
    for (const CNodeRef& node :
         {MakePunctNode(CDynString(",")), MakeGroupNode(kNodeNounPhrase, CNodeRef()), CNodeRef()}) {
        spanish.InflectWord(node, CNodeRef(), nullptr, nullptr);
        spanish.InflectVerb(node, CNodeRef(), nullptr, nullptr);
        EXPECT_EQ(TargetString(node, kAttrTargetWord), "");
        EXPECT_EQ(TargetString(node, kAttrMorphologyDone), "");
    }
    // A word whose candidate is no verb is no verb group.
    const CNodeRef noun = WordNodeOf(TargetWordEntry("casa", kPosNoun, 1));
    spanish.InflectVerb(noun, CNodeRef(), nullptr, nullptr);
    EXPECT_EQ(TargetString(noun, kAttrTargetWord), "");
    EXPECT_TRUE(calls.empty());
}

// A word of one analysed entry, or of candidate entries only, with the
// attribute cells given.
CAnalyzedWordRef Word(bool analysed, std::uint8_t partOfSpeech,
                      std::vector<std::pair<std::uint32_t, std::uint8_t>> cells) {
    CAttrValues values;
    for (const auto& [cell, value] : cells) {
        values.SetAt(cell, value);
    }
    CAnalyzedWordRef word(kLangSpanish, kLangEnglish);
    // A noun without any cells goes in first, so a search that looked only at the first entry
    // would miss the features under test.
    word.AddEntry(CDictEntryRef(CDynString("x"), kPosNoun, 1, CAttrValues(), CFeatureBits(),
                                CDynString(), CDynString(), CDynString()));
    word.AddEntry(CDictEntryRef(CDynString("comer"), partOfSpeech, 3, values, CFeatureBits(),
                                CDynString(), CDynString(), CDynString()));
    if (analysed) {
        // Positions count from 0, so 1 selects the "comer" entry. Without a selection both entries
        // stay candidates, which the shared search accepts and the German generator does not.
        word.SelectEntryAt(1);
    }
    return word;
}

TEST(AttrValueLayoutTest, RowsPlaceAValueInACellUnderAMask) {
    const AttrValueLayout anyCell[] = {{kPosVerb, 17, AttrValueLayout::kAnyCell, 0x04},
                                       {0, 0, 0, 0}};
    const AttrValueLayout cellTwo[] = {{kPosVerb, 17, 2, 0x04}, {0, 0, 0, 0}};
    // The mask is tested by bits: 0x0C is 0x08 + 0x04 and holds, while 0x08 alone does not. With
    // kAnyCell the cell number is free, so cells 3, 7 and 24 all serve; a row for cell 2 ignores
    // the same bit in cell 3.
    const struct {
        const AttrValueLayout* layout;
        bool analysed;
        std::uint8_t part_of_speech;
        std::vector<std::pair<std::uint32_t, std::uint8_t>> cells;
        bool holds;
    } cases[] = {
        {anyCell, true, kPosVerb, {{7, 0x04}}, true},
        {anyCell, true, kPosVerb, {{24, 0x0C}}, true},
        {anyCell, true, kPosVerb, {{7, 0x08}}, false},
        {anyCell, false, kPosVerb, {{3, 0x04}}, true},
        {anyCell, true, kPosNoun, {{7, 0x04}}, false},
        {cellTwo, true, kPosVerb, {{2, 0x04}}, true},
        {cellTwo, true, kPosVerb, {{3, 0x04}}, false},
        {cellTwo, false, kPosVerb, {{2, 0x04}}, true},
    };
    int row = 0;
    for (const auto& c : cases) {
        const CAnalyzedWordRef word = Word(c.analysed, c.part_of_speech, c.cells);
        EXPECT_EQ(HasLayoutFeaturePair(c.layout, word, kPosVerb, 17), c.holds) << "row " << row;
        // Neither layout has a row for value 11, so the answer is false whatever the cells hold.
        EXPECT_FALSE(HasLayoutFeaturePair(c.layout, word, kPosVerb, 11)) << "row " << row;
        ++row;
    }
}

// The rows of a layout before its zero row.
int LayoutRows(const AttrValueLayout* layout) {
    // The zero row is what ends this loop, so a layout passed in must have one.
    int rows = 0;
    while (layout[rows].part_of_speech != 0) {
        ++rows;
    }
    return rows;
}

TEST(AttrValueLayoutTest, TheRomanceLayoutsAndTheVerbGroup) {
    EXPECT_EQ(LayoutRows(FrenchAttrValueLayout()), 79);
    EXPECT_EQ(LayoutRows(SpanishAttrValueLayout()), 80);
    EXPECT_EQ(LayoutRows(ItalianAttrValueLayout()), 79);
    // Value 19 of a verb also stands in cell 10 in Spanish, right after its
    // cell 8.
    const CAnalyzedWordRef cellTen = Word(true, kPosVerb, {{10, 0x01}});
    EXPECT_TRUE(HasLayoutFeaturePair(SpanishAttrValueLayout(), cellTen, kPosVerb, 19));
    EXPECT_FALSE(HasLayoutFeaturePair(FrenchAttrValueLayout(), cellTen, kPosVerb, 19));
    CFrenchGenerator french(nullptr, nullptr, kLangFrench);
    EXPECT_FALSE(french.HasFeaturePair(cellTen, kPosVerb, 19));
    EXPECT_TRUE(french.HasFeaturePair(Word(true, kPosVerb, {{1, 0x20}}), kPosVerb, 11));
    EXPECT_TRUE(french.TestFeatureGroup(Word(true, kPosVerb, {{1, 0x20}})));
    EXPECT_FALSE(french.TestFeatureGroup(Word(true, kPosVerb, {{1, 0x02}})));
    const AttrValueLayout* spanish = SpanishAttrValueLayout();
    int eight = 0;
    // The search ends only at the row for value 19 in cell 8, so the Spanish layout must contain
    // it. Looking at the row right behind it pins the order of the rows as well as their content.
    while (!(spanish[eight].value_index == 19 && spanish[eight].cell == 8)) {
        ++eight;
    }
    EXPECT_EQ(spanish[eight + 1].cell, 10);
    EXPECT_EQ(spanish[eight + 1].value_index, 19);

    // The verb group: values 17 (cell 9), 11 (cell 1, 0x20) and 10 (cell 1,
    // 0x01).
    CSpanishGenerator generator(nullptr, nullptr, kLangSpanish);
    EXPECT_TRUE(generator.TestFeatureGroup(Word(true, kPosVerb, {{9, 0x40}})));
    EXPECT_TRUE(generator.TestFeatureGroup(Word(true, kPosVerb, {{1, 0x20}})));
    EXPECT_TRUE(generator.TestFeatureGroup(Word(false, kPosVerb, {{1, 0x01}})));
    EXPECT_FALSE(generator.TestFeatureGroup(Word(true, kPosVerb, {{1, 0x02}})));
    EXPECT_TRUE(generator.HasFeaturePair(Word(true, kPosNoun, {{2, 0x08}}), kPosNoun, 2));
    // No cell is set, yet CheckAttribute holds for value 17: unlike HasFeaturePair, it does not
    // need the word to carry the value.
    CAnalyzedWordRef word = Word(true, kPosVerb, {});
    EXPECT_TRUE(generator.CheckAttribute(word, kPosVerb, 17));
}

TEST(AttrValueLayoutTest, ThePortugueseVerbRowsReachCellTwelveTheItalianNine) {
    CPortugueseGenerator generator(nullptr, nullptr, kLangPortuguese);
    EXPECT_EQ(LayoutRows(PortugueseAttrValueLayout()), 98);
    // The verb values that a verb entry with every bit of one cell set
    // carries; cell 9 lacks the values 3, 6 and 21 that the cells around it
    // have.
    const struct {
        std::uint32_t cell;
        std::vector<std::uint8_t> values;
    } cases[] = {
        {1, {7, 9, 10, 11}},
        {2, {2, 3, 4, 6, 8, 16, 21}},
        {8, {2, 3, 4, 6, 19, 21}},
        {9, {2, 4, 17}},
        {10, {2, 3, 4, 6, 19, 21, 22}},
        {12, {2, 3, 4, 6, 21, 24}},
        {13, {}},
    };
    for (const auto& c : cases) {
        // With all eight bits of a single cell set, the values found are those that have a row for
        // that cell. They are tried in rising order, so the expected lists must be sorted, and
        // cell 13 yields none.
        const CAnalyzedWordRef word = Word(true, kPosVerb, {{c.cell, 0xFF}});
        std::vector<std::uint8_t> carried;
        for (std::uint8_t value = 1; value <= 30; ++value) {
            if (generator.HasFeaturePair(word, kPosVerb, value)) {
                carried.push_back(value);
            }
        }
        EXPECT_EQ(carried, c.values) << "cell " << c.cell;
    }
    // The other parts of speech are those of the French layout.
    EXPECT_TRUE(generator.HasFeaturePair(Word(true, kPosNoun, {{2, 0x08}}), kPosNoun, 2));
    EXPECT_FALSE(generator.HasFeaturePair(Word(true, kPosNoun, {{3, 0x08}}), kPosNoun, 2));
    EXPECT_TRUE(generator.TestFeatureGroup(Word(false, kPosVerb, {{1, 0x20}})));
    // 0x1E sets four bits of cell 1 but leaves out 0x20, the bit that counted just above.
    EXPECT_FALSE(generator.TestFeatureGroup(Word(false, kPosVerb, {{1, 0x1E}})));

    // The Italian verb values stop at cell 9: value 22 has no cell.
    CItalianGenerator italian(nullptr, nullptr, kLangItalian);
    // Cell 10 with 0x01 is value 22 here but value 19 in the Spanish layout, so a layout must be
    // used with its own language.
    EXPECT_TRUE(generator.HasFeaturePair(Word(true, kPosVerb, {{10, 0x01}}), kPosVerb, 22));
    EXPECT_FALSE(italian.HasFeaturePair(Word(true, kPosVerb, {{10, 0x01}}), kPosVerb, 22));
    EXPECT_TRUE(italian.HasFeaturePair(Word(true, kPosVerb, {{9, 0x04}}), kPosVerb, 17));
    EXPECT_TRUE(italian.TestFeatureGroup(Word(true, kPosVerb, {{9, 0x04}})));
    EXPECT_TRUE(italian.HasFeaturePair(Word(true, kPosArticle, {{2, 0x0A}}), kPosArticle, 9));
}

TEST(AttrValueLayoutTest, TheGermanLayoutIsSearchedByRuns) {
    const AttrValueLayout* german = GermanAttrValueLayout();
    EXPECT_EQ(LayoutRows(german), 126);
    // A run holds the rows for one part of speech and value in table order, not sorted by cell:
    // verb value 8 gives cell 5 before cell 4. A pair without rows, such as verb value 13 or part
    // of speech 0, gives an empty range.
    const struct {
        std::uint8_t part_of_speech;
        std::uint8_t value_index;
        std::vector<int> cells;
    } runs[] = {
        {kPosNoun, 1, {1, 3, 5}},
        {kPosAdjective, 1, {9, 10, 11, 12, 13, 14, 15, 16}},
        {kPosPersonalPronoun, 2, {255, 255}},
        {kPosVerb, 8, {5, 4}},
        {kPosVerb, 13, {}},
        {0, 1, {}},
    };
    for (const auto& run : runs) {
        std::vector<int> cells;
        for (const AttrValueLayout& row :
             CGermanGenerator::FindLayoutRun(run.part_of_speech, run.value_index)) {
            cells.push_back(row.cell);
        }
        // The int conversion keeps the message readable, since a std::uint8_t would be streamed as
        // a character.
        EXPECT_EQ(cells, run.cells) << int{run.part_of_speech} << " " << int{run.value_index};
    }

    CGermanGenerator generator(nullptr, nullptr, kLangGerman);
    CAnalyzedWordRef word = Word(true, kPosVerb, {});
    // Value 21 passes although the word has no cell set. Value 13 and part of speech 0, whose runs
    // came out empty above, fail.
    EXPECT_TRUE(generator.CheckAttribute(word, kPosVerb, 21));
    EXPECT_FALSE(generator.CheckAttribute(word, kPosVerb, 13));
    EXPECT_FALSE(generator.CheckAttribute(word, 0, 1));
    // Only the word's own analysed entry counts, never its other entries.
    EXPECT_TRUE(generator.HasFeaturePair(Word(true, kPosVerb, {{4, 0x01}}), kPosVerb, 1));
    EXPECT_FALSE(generator.HasFeaturePair(Word(true, kPosVerb, {{6, 0x01}}), kPosVerb, 1));
    EXPECT_FALSE(generator.HasFeaturePair(Word(false, kPosVerb, {{4, 0x01}}), kPosVerb, 1));
    // The shared search accepts candidate entries over these same rows, so the limit to the
    // analysed entry lies in the German class and not in its layout.
    EXPECT_TRUE(HasLayoutFeaturePair(german, Word(false, kPosVerb, {{4, 0x01}}), kPosVerb, 1));
    EXPECT_TRUE(generator.HasFeaturePair(Word(true, kPosNoun, {{5, 0x01}}), kPosNoun, 1));
    EXPECT_FALSE(generator.HasFeaturePair(Word(true, kPosNoun, {{5, 0x01}}), kPosNoun, 2));
}

TEST(InflectorRefTest, AListItemNeedsAnInflector) {
    // An empty inflector reference may be asked and gives an empty text. Verb labels come from the
    // inflector and are empty too, while "Forms" for a noun needs none; it stands at position 1
    // only, and articles do not get it.
    EXPECT_EQ(Text(CInflectorRef().ListItem(kPosVerb, 1)), "");
    EXPECT_EQ(Text(RomanceAttributeLabel(CInflectorRef(), kPosVerb, 1)), "");
    EXPECT_EQ(Text(RomanceAttributeLabel(CInflectorRef(), kPosNoun, 1)), "Forms");
    EXPECT_EQ(Text(RomanceAttributeLabel(CInflectorRef(), kPosNoun, 2)), "");
    EXPECT_EQ(Text(RomanceAttributeLabel(CInflectorRef(), kPosArticle, 1)), "");
}

} // namespace
