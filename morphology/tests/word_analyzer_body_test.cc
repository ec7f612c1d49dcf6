/*
 * Checks the analyzer handle and the body it shares: making it, its answers with and without
 * tables, and its end. Making an analyzer binds a generator, an inflector, spelling rules and a
 * prototype word to one body, and the operations on the handle pass through to these. Each test
 * therefore sets up tables and languages first and calls Make afterwards. An operation clears the
 * body's status as it starts, so a failure from the making has to be read before the first call.
 */
#include "morphology/word_analyzer_body.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "generation/base/tests/recording_generator.h"
#include "model/node_ref.h"
#include "morphology/inflection/inflector.h"
#include "morphology/inflection/word_analyzer_results.h"
#include "morphology/tests/analyzer_fixture.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The regular English verb with a spelling rule for every verb.
const std::vector<std::string>& EnglishSource() {
    // A function-local static is built on the first call and lives to the end of the program, so
    // the returned reference stays valid for each test.
    static const std::vector<std::string> lines = {
        "language English",  "paradigm v.reg stem $ : - s ed ed ing -",
        "class Verb 1 want", "  g1 v.reg",
        "  rule -@",
    };
    return lines;
}

// A Spanish feminine noun class named by a coded string for feminine nouns
// in -a.
const std::vector<std::string>& SpanishSource() {
    static const std::vector<std::string> lines = {
        "language Spanish", "paradigm n.a stem $ : - - s - - -", "class Noun 2 casa",
        "  g1 n.a",         "  mod \"casa (-a)\" \"F:+a\"",
    };
    return lines;
}

std::vector<std::string> Strings(const CDynStringArray& array) {
    std::vector<std::string> strings;
    for (std::uint32_t i = 0; i < array.GetCount(); ++i) {
        strings.push_back(Text(array.ElementAt(i)));
    }
    return strings;
}

using WordAnalyzerBodyTest = AnalyzerFixture;

TEST_F(WordAnalyzerBodyTest, TheBodyBindsGeneratorInflectorSpellingRulesAndPrototype) {
    Build(EnglishSource(), kLangEnglish);
    const CWordAnalyzer analyzer = Make();
    ASSERT_FALSE(analyzer.IsEmpty());
    const CWordAnalyzerBody& body = Body(analyzer);
    EXPECT_EQ(body.GetStatus(), 0);
    EXPECT_EQ(body.GetLanguage(), kLangEnglish);
    EXPECT_EQ(body.GetOtherLanguage(), kLangSpanish);
    EXPECT_EQ(body.GetDictionaryList(), dictionaries_.get());
    EXPECT_EQ(body.GetTableFile(), &table_file_);
    CInflector* inflector = body.GetGenerator().GetInflectorRef().Get();
    ASSERT_NE(inflector, nullptr);
    EXPECT_EQ(body.GetSpellingRules().GetInflector().Get(), inflector);
    // The link runs both ways: the rules refer to the inflector, and the inflector points back to
    // the rules inside the body. That pointer has to be cleared when the body goes, because
    // another holder can keep the inflector alive.
    EXPECT_EQ(inflector->GetSpellingRuleSet(), &body.GetSpellingRules());
    EXPECT_EQ(inflector->GetDictionary(), dictionaries_.get());
    EXPECT_EQ(body.GetPrototypeWord().GetLanguage(), kLangEnglish);
    EXPECT_EQ(body.GetPrototypeWord().GetSecondLanguage(), kLangSpanish);
    EXPECT_EQ(body.GetPartOfSpeechHint(), 0);
    EXPECT_EQ(body.GetFirstPartLimit(), 0u);
}

TEST_F(WordAnalyzerBodyTest, AnEmptyAnalyzerAnswersItsEmptyValues) {
    const CWordAnalyzer empty;
    EXPECT_FALSE(empty.IsKnownWord(CDynString("want"), 0, 0));
    // 0 here means that there is no analyzer. One with a body answers 0xFF when it has no rule for
    // the word.
    EXPECT_EQ(empty.ApplySpellingRule(CDynString("want"), kPosVerb, 0), 0);
    CDynStringArray forms;
    EXPECT_FALSE(empty.Inflect(CDynString("want"), kPosVerb, 1, CAttrSpecList(), forms));
    CWordAnalyzerResults results;
    // The entry put in beforehand shows that the list is neither cleared nor added to.
    results.Append(CStringCode(CDynString("kept"), 7));
    EXPECT_EQ(empty.LookUpWithKind(CDynString("casa"), kPosNoun, 2, results), 0);
    ASSERT_EQ(results.GetCount(), 1u) << "the list untouched";
    EXPECT_EQ(Text(results.At(0).text), "kept");
    EXPECT_EQ(empty.AbbreviationList().GetCount(), 0u) << "the shared empty set";
    EXPECT_EQ(Text(empty.NextAbbreviation(CDynString("Dr."))), "");

    // A refused allocation gives an empty handle whose status is 0, so only IsEmpty tells that
    // making it failed.
    FailNextHeapAllocations(1);
    const CWordAnalyzer refused = Make();
    EXPECT_TRUE(refused.IsEmpty());
    EXPECT_EQ(refused.GetStatus(), 0);
}

TEST_F(WordAnalyzerBodyTest, SpellingRulesInflectionAndAbbreviations) {
    Build(EnglishSource(), kLangEnglish);
    // The abbreviations come as one text with "|" between them, and they keep that order in the
    // list.
    UseLanguages(kLangEnglish, kLangSpanish, "Dr.|Sr.|etc.");
    const CWordAnalyzer analyzer = Make();

    EXPECT_EQ(analyzer.ApplySpellingRule(CDynString("want"), kPosVerb, 0), 1);
    EXPECT_EQ(analyzer.ApplySpellingRule(CDynString("want"), kPosNoun, 0), 0xFF)
        << "no rule for nouns";

    CDynStringArray forms;
    EXPECT_TRUE(analyzer.Inflect(CDynString("want"), kPosVerb, 1, CAttrSpecList(), forms));
    // The forms are want plus the endings of v.reg in their order. The first "-" gives the bare
    // stem, "wanted" stands twice because equal forms are kept, and the sixth cell adds nothing.
    EXPECT_EQ(Strings(forms),
              (std::vector<std::string>{"want", "wants", "wanted", "wanted", "wanting"}));

    EXPECT_EQ(Strings(analyzer.AbbreviationList()),
              (std::vector<std::string>{"Dr.", "Sr.", "etc."}));
    EXPECT_EQ(Text(analyzer.FirstAbbreviation()), "Dr.");
    // The next abbreviation is found from the text of the one before. A walk starts with
    // FirstAbbreviation and ends at the empty text that follows the last one.
    EXPECT_EQ(Text(analyzer.NextAbbreviation(CDynString("Sr."))), "etc.");
    EXPECT_EQ(Text(analyzer.NextAbbreviation(CDynString("etc."))), "");
}

TEST_F(WordAnalyzerBodyTest, LookUpWithKindSelectsOneGender) {
    UseLanguages(kLangSpanish, kLangEnglish);
    Build(SpanishSource(), kLangSpanish);
    const CWordAnalyzer analyzer = Make();
    CWordAnalyzerResults feminine;
    // The look-up answers 1 for a match and puts in the name from the mod line, "casa (-a)", with
    // the class number 2 as its code. Kind 2 fits because the coded string is a feminine one; the
    // other kinds must answer 0.
    EXPECT_EQ(analyzer.LookUpWithKind(CDynString("casa"), kPosNoun, 2, feminine), 1);
    EXPECT_EQ(Text(feminine.At(0).text), "casa (-a)");
    EXPECT_EQ(feminine.At(0).code, 2);
    for (const std::uint8_t kind : {0, 1, 3, 4, 5}) {
        CWordAnalyzerResults other;
        EXPECT_EQ(analyzer.LookUpWithKind(CDynString("casa"), kPosNoun, kind, other), 0)
            << static_cast<int>(kind);
    }
}

TEST_F(WordAnalyzerBodyTest, WithoutTablesTheBodyKeepsTheFailureAndStillAnswers) {
    CWordAnalyzer analyzer = Make();
    ASSERT_FALSE(analyzer.IsEmpty());
    EXPECT_EQ(Body(analyzer).GetStatus(), CInflector::kStatusNoTables);
    EXPECT_EQ(Body(analyzer).GetGenerator().GetStatus(), 0) << "moved into the body";
    // 0xFF is an answer and not a failure: the status is 0 afterwards although no tables are
    // there.
    EXPECT_EQ(analyzer.ApplySpellingRule(CDynString("want"), kPosVerb, 0), 0xFF);
    EXPECT_EQ(Body(analyzer).GetStatus(), 0) << "cleared by the operation";
    CDynStringArray forms;
    // True does not depend on tables being loaded, so it is no proof that forms were found. The
    // empty analyzer answers false.
    EXPECT_TRUE(analyzer.Inflect(CDynString("want"), kPosVerb, 1, CAttrSpecList(), forms));
    CWordAnalyzerResults results;
    EXPECT_EQ(analyzer.LookUpWithKind(CDynString("want"), kPosVerb, 1, results), 0);
    EXPECT_FALSE(analyzer.IsKnownWord(CDynString("want"), 0, 0));

    // An unknown language still gives a body, and the failure is kept in its status; the calls
    // below work on it without a generator.
    const CWordAnalyzer unknown = MakeWordAnalyzer(&table_file_, 999, kLangSpanish, nullptr);
    EXPECT_EQ(Body(unknown).GetStatus(), 3000) << "no generator for the language";
    EXPECT_EQ(unknown.ApplySpellingRule(CDynString("want"), kPosVerb, 0), 0xFF);
    EXPECT_EQ(unknown.AbbreviationList().GetCount(), 0u) << "no list: the shared set";
}

TEST_F(WordAnalyzerBodyTest, TheLastHandleDestroysBodyGeneratorAndInflector) {
    Build(EnglishSource(), kLangEnglish);
    CWordAnalyzer first = Make();
    CWordAnalyzer second(first);
    EXPECT_EQ(first.GetBody()->GetRefCount(), 2);
    // Taken before the handles are released, so that the inflector outlives the body and can be
    // looked at afterwards.
    const CInflectorRef inflector = Body(first).GetGenerator().GetInflectorRef();
    first.Release();
    // Releasing the first handle lowers the count from 2 to 1, so the body is still whole for the
    // second.
    EXPECT_EQ(second.ApplySpellingRule(CDynString("want"), kPosVerb, 0), 1);
    second.Release();
    ASSERT_NE(inflector.Get(), nullptr);
    EXPECT_EQ(inflector.Get()->GetRefCount(), 1) << "only the test's reference is left";
    EXPECT_EQ(inflector.Get()->GetSpellingRuleSet(), nullptr)
        << "no pointer into the destroyed body";
}

TEST_F(WordAnalyzerBodyTest, NominalAndVerbalInflectionReachTheGenerator) {
    // Has to exist before Make, because the body gets its generator while it is being made.
    const RecordingGenerators recording;
    Build(EnglishSource(), kLangEnglish);
    const CWordAnalyzer analyzer = Make();
    const CWordAnalyzer context;
    // A status set by hand shows that InflectWord clears it.
    Body(analyzer).SetStatus(5);
    analyzer.InflectWord(CNodeRef(), CNodeRef(), &context);
    EXPECT_EQ(Body(analyzer).GetStatus(), 0);
    analyzer.InflectVerb(CNodeRef(), CNodeRef(), nullptr);
    ASSERT_EQ(recording.GetCalls().size(), 2u);
    EXPECT_EQ(recording.GetCalls()[0].operation, "InflectWord");
    // The addresses are compared: the generator is handed the caller's own handle and context, not
    // copies of them. An empty context will therefore do.
    EXPECT_EQ(recording.GetCalls()[0].analyzer, &analyzer);
    EXPECT_EQ(recording.GetCalls()[0].context, &context);
    EXPECT_EQ(recording.GetCalls()[1].operation, "InflectVerb");
    EXPECT_EQ(recording.GetCalls()[1].context, nullptr);
}

} // namespace
