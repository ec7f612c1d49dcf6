/*
 * Checks what MakeGenerator returns and how the counted reference around it behaves: for codes
 * outside the six languages, for a refused allocation, for missing tables, for shared copies and
 * for an installed maker. The tests that need an inflector write its tables with Build before they
 * call MakeGenerator, since the inflector is loaded while the generator is made. The recording
 * generators stand in where only the passing on of calls matters.
 */
#include "generation/base/target_generator.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "core/language_table.h"
#include "dictionary/dictionary_list.h"
#include "generation/base/make_generator.h"
#include "generation/base/target_generator_ref.h"
#include "generation/base/tests/recording_generator.h"
#include "model/word_analyzer.h"
#include "model/word_base_ref.h"
#include "morphology/inflection/inflector.h"
#include "morphology/inflection/tests/inflector_fixture.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The regular English verb and one coded string of it.
const std::vector<std::string>& EnglishSource() {
    static const std::vector<std::string> lines = {
        "language English",  "paradigm v.reg stem $ : - s ed ed ing -",
        "class Verb 1 want", "  g1 v.reg",
        "  rule -@",         "  mod \"want\" \"\"",
    };
    return lines;
}

// Adds the dictionaries to the inflector fixture, whose table file the generators read. The
// inflector keeps a pointer to the dictionaries; as a fixture member they outlive the references
// local to a test body.
class TargetGeneratorTest : public InflectorFixture {
protected:
    CDictionaryList dictionaries_{kLangEnglish, kLangSpanish};
};

TEST_F(TargetGeneratorTest, OnlyTheSixLanguagesHaveAGenerator) {
    // 999 and 1006 are the codes next to the range on either side, so an error of one at its ends
    // would show.
    for (const std::int32_t language : {999, 1006, 0}) {
        const CTargetGeneratorRef none = MakeGenerator(&dictionaries_, &table_file_, language);
        EXPECT_EQ(none.Get(), nullptr) << language;
        EXPECT_EQ(none.GetStatus(), 3000);
        CDynString text("se lavar");
        EXPECT_FALSE(none.StripReflexive(text));
        EXPECT_EQ(Text(text), "se lavar");
        EXPECT_EQ(none.GetInflectorRef().Get(), nullptr);
        EXPECT_TRUE(none.GetCodedStringTable().IsEmpty());
        // There is nothing to compare here: the call only has to return without touching a
        // generator.
        none.InflectWord(CNodeRef(), CNodeRef(), nullptr, nullptr);
    }
    // The language is valid this time, so the null generator and status 3000 come from the refused
    // allocation alone.
    FailNextHeapAllocations(1);
    const CTargetGeneratorRef refused = MakeGenerator(&dictionaries_, &table_file_, kLangEnglish);
    EXPECT_EQ(refused.Get(), nullptr);
    EXPECT_EQ(refused.GetStatus(), 3000);
}

TEST_F(TargetGeneratorTest, TheBaseGeneratorHoldsTheInflectorAndTheCodedStrings) {
    Build(EnglishSource(), kLangEnglish);
    CTargetGeneratorRef english = MakeGenerator(&dictionaries_, &table_file_, kLangEnglish);
    ASSERT_NE(english.Get(), nullptr);
    EXPECT_EQ(english.GetStatus(), 0);
    CTargetGenerator& generator = *english.Get();
    EXPECT_EQ(generator.GetLanguage(), kLangEnglish);
    EXPECT_EQ(generator.GetTableFile(), &table_file_);
    ASSERT_NE(english.GetInflectorRef().Get(), nullptr);
    EXPECT_EQ(english.GetInflectorRef().Get()->GetDictionary(), &dictionaries_);
    EXPECT_EQ(Text(english.GetCodedStringTable().Find(kPosVerb, 1)), "want");

    // The base answers of a language without rules of its own.
    CDynString text("wash oneself");
    // The generator made here is not a CEnglishGenerator, which would take " oneself" out and
    // answer true.
    EXPECT_FALSE(english.StripReflexive(text));
    CWordBaseRef word(kLangEnglish, kLangSpanish);
    EXPECT_FALSE(generator.TestFeatureGroup(word));
    EXPECT_FALSE(generator.CheckAttribute(word, 3, 17));
    EXPECT_FALSE(generator.HasFeaturePair(word, 3, 17));
    EXPECT_FALSE(generator.IsEnglishGenerator());
    EXPECT_EQ(Text(generator.AttributeLabel(1, 1)), "");
    EXPECT_EQ(Text(generator.InflectionLabel(1, 1, 1)), "");

    // Form analysis goes to the inflector; the dictionaries hold no root.
    EXPECT_FALSE(generator.AnalyzeForm(CLangString("WANTED", kLangEnglish), word));
}

TEST_F(TargetGeneratorTest, AFailedInflectorBecomesTheReferencesStatus) {
    // No tables written: the inflector cannot load them.
    const CTargetGeneratorRef english = MakeGenerator(&dictionaries_, &table_file_, kLangEnglish);
    // A failed inflector does not cost the generator: unlike status 3000, this status comes with
    // an object that can still be called.
    ASSERT_NE(english.Get(), nullptr);
    EXPECT_EQ(english.GetStatus(), CInflector::kStatusNoTables);
    EXPECT_EQ(english.Get()->GetStatus(), 0) << "moved into the reference";
    EXPECT_TRUE(english.GetCodedStringTable().IsEmpty()) << "not made after a failure";
    CWordBaseRef word(kLangEnglish, kLangSpanish);
    // Without tables the analysis has to answer false, just as it does for an unknown word.
    EXPECT_FALSE(english.Get()->AnalyzeForm(CLangString("WANTED", kLangEnglish), word));
}

TEST_F(TargetGeneratorTest, CopiesShareTheGeneratorAndTheLastDestroysIt) {
    Build(EnglishSource(), kLangEnglish);
    CTargetGeneratorRef first = MakeGenerator(&dictionaries_, &table_file_, kLangEnglish);
    CTargetGeneratorRef second(first);
    EXPECT_EQ(first.Get()->GetRefCount(), 2);
    // This third reference is to the inflector, not to the generator, so the generator's count
    // stays at 2.
    const CInflectorRef inflector = first.GetInflectorRef();
    first.Release();
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(second.Get()->GetRefCount(), 1);
    // `first` is empty by now, so the assignment takes the count from 1 to 2, and the
    // self-assignment after it must leave it there.
    first = second;
    first = first;
    EXPECT_EQ(second.Get()->GetRefCount(), 2);
    first.Release();
    second.Release();
    // Both generator references are gone, and with them the generator's own hold on the inflector;
    // the one left is the local `inflector`.
    EXPECT_EQ(inflector.Get()->GetRefCount(), 1) << "the inflector outlives its generator";
}

TEST_F(TargetGeneratorTest, TheInstalledMakerChoosesTheClass) {
    // Comes before MakeGenerator because the maker is chosen when the generator is made.
    const RecordingGenerators recording;
    const CTargetGeneratorRef spanish = MakeGenerator(&dictionaries_, &table_file_, kLangSpanish);
    ASSERT_NE(dynamic_cast<CRecordingGenerator*>(spanish.Get()), nullptr);
    const CWordAnalyzer target;
    const CWordAnalyzer* analyzer = &target;
    spanish.InflectWord(CNodeRef(), CNodeRef(), analyzer, nullptr);
    // The pointer now stands in the other place, so a forwarding call that swapped analyzer and
    // context would be noticed.
    spanish.InflectVerb(CNodeRef(), CNodeRef(), nullptr, analyzer);
    ASSERT_EQ(recording.GetCalls().size(), 2u);
    EXPECT_EQ(recording.GetCalls()[0].operation, "InflectWord");
    EXPECT_EQ(recording.GetCalls()[0].analyzer, analyzer);
    EXPECT_EQ(recording.GetCalls()[1].operation, "InflectVerb");
    EXPECT_EQ(recording.GetCalls()[1].context, analyzer);
    // The makers were replaced only from English to Portuguese, and a code beyond them must still
    // give no generator.
    EXPECT_EQ(MakeGenerator(&dictionaries_, &table_file_, 1006).Get(), nullptr)
        << "the languages are still the six";
}

} // namespace
