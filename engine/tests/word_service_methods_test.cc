/*
 * Exercises the engine's word queries (parts of speech, look-ups, inflections, spelling, base
 * forms, abbreviations), mostly through a fake analyzer that counts its questions, so that a
 * remembered answer can be told from one asked for again. The fixture opens a session and points
 * its source analyzer at a handle around the fake. The raw pointer to the fake stays at hand for
 * setting answers and reading counters. Queries name a session by number, and what went wrong is
 * read afterwards with Error for that session. One test uses dictionaries laid out in a run
 * directory instead of the fake.
 */
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "core/wide_string.h"
#include "dictionary/table_status.h"
#include "engine/tests/run_directory.h"
#include "engine/tests/token_analyzer.h"
#include "engine/tests/wide_text.h"
#include "engine/translation_engine.h"
#include "morphology/inflection/word_analyzer_results.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

CWideString W(const char* text) {
    return CWideString(text);
}

// A fake analyzer that counts the look-ups and inflections it is asked for:
// every word has one class, the word with "-class" and code 7, and one
// form, the word with "s".
class QuestionCountingAnalyzer : public FakeTokenAnalyzer {
public:
    QuestionCountingAnalyzer(std::int32_t language, std::int32_t other)
        : FakeTokenAnalyzer(language, other) {}

    // Returns the size of the list after the append. The tests expect 1, so they also rely on the
    // engine handing over an empty list for each question.
    std::int32_t LookUpWithKind(const CDynString& word, std::uint8_t, std::uint8_t,
                                CWordAnalyzerResults& results) override {
        ++look_ups;
        results.Append(CStringCode(word + CDynString("-class"), 7));
        return static_cast<std::int32_t>(results.GetCount());
    }
    // The specifications and both numbers are ignored, so the form is the same whatever is asked.
    // Differences between tests therefore show only in the counter, which tells what the engine
    // treats as a new question.
    bool Inflect(const CDynString& word, std::uint8_t, std::uint8_t, const CAttrSpecList&,
                 CDynStringArray& forms) override {
        ++inflections;
        forms.Add(word + CDynString("s"));
        return true;
    }

    int look_ups = 0;
    int inflections = 0;
};

// An engine of sessions whose source analyzer the test gives.
class WordServicesTest : public ::testing::Test {
protected:
    // The session gets the address of analyzer_, not a copy. A test can therefore put another
    // analyzer in its place by assigning the pointer, as long as that analyzer lives through the
    // calls that follow.
    void SetUp() override {
        body_ = new (std::nothrow) QuestionCountingAnalyzer(kLangSpanish, kLangEnglish);
        analyzer_ = CWordAnalyzer(body_);
        session_ = engine_.NewSession();
        engine_.GetSession(session_)->direction.source_analyzer = &analyzer_;
    }

    CTranslationEngine engine_;
    // Used to reach the counters and preset answers behind the handle; the fixture itself never
    // deletes it.
    QuestionCountingAnalyzer* body_ = nullptr;
    CWordAnalyzer analyzer_;
    std::int32_t session_ = -1;
};

TEST(WordServiceTest, TheLanguageFlagIsThatOfThePrimaryLanguage) {
    CTranslationEngine engine;
    // The primary language is the low 10 bits of a Windows language identifier: 1033 is 1024 + 9
    // and answers as 9 does, 3082 is 3 * 1024 + 10 and answers as 10 does.
    const struct {
        std::int32_t langId;
        std::int32_t flag;
    } cases[] = {{9, 0}, {10, 1}, {7, 1}, {12, 1}, {16, 1}, {22, 1}, {25, 0}, {1033, 0}, {3082, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(engine.GetLanguageFlag(c.langId), c.flag) << c.langId;
    }
    // The count is given even for session -1, so it does not depend on a session. It also sets the
    // valid range 1 to 21 that the next test steps outside of.
    EXPECT_EQ(engine.PofSCount(-1), 21);
}

TEST_F(WordServicesTest, PartsOfSpeechOutsideTheTableAnswerNothing) {
    // 0 and 22 are the nearest values on either side of the range 1 to 21.
    for (const std::int32_t partOfSpeech : {0, 22, -1}) {
        EXPECT_EQ(engine_.PofSAttributeCount(session_, partOfSpeech), 0) << partOfSpeech;
        EXPECT_EQ(engine_.GetPofSAttribute(session_, partOfSpeech, 0).text.GetLength(), 0u);
        EXPECT_EQ(engine_.GetPofSName(session_, partOfSpeech).first.GetLength(), 0u);
        EXPECT_EQ(engine_.LookUpWithKind(session_, W("gato"), partOfSpeech, 1), 0);
        EXPECT_EQ(engine_.InflectionCount(session_, W("gato"), partOfSpeech, 0, nullptr), 0);
    }
    // Zero counters show that the range is checked before the analyzer is asked. Without that
    // check the fake would have answered 1 for "gato".
    EXPECT_EQ(body_->look_ups, 0);
    EXPECT_EQ(body_->inflections, 0);
    EXPECT_EQ(engine_.GetPofSName(session_, 1).first, PartOfSpeechNames(1, 9).first);
}

TEST_F(WordServicesTest, TheAttributesOfAPartOfSpeechAreCountedAndRead) {
    // Attribute indexes start at 0, so count - 1 is the last one and count is the first past the
    // end. Reading past the end gives an empty text and is not recorded as an error.
    const std::int32_t count = engine_.PofSAttributeCount(session_, 1);
    EXPECT_GT(count, 0);
    EXPECT_GT(engine_.GetPofSAttribute(session_, 1, count - 1).text.GetLength(), 0u);
    EXPECT_EQ(engine_.GetPofSAttribute(session_, 1, count).text.GetLength(), 0u);
    EXPECT_EQ(engine_.Error(session_), 0);
}

// The answer needs both a German source and part of speech 1: the Spanish source, part of speech 2
// and an unknown session each give 0.
TEST_F(WordServicesTest, AGermanNounIsPartOfSpeechOneOfAGermanSource) {
    EXPECT_EQ(engine_.IsGermanNoun(session_, 1), 0) << "Spanish";
    CWordAnalyzer german(new (std::nothrow) FakeTokenAnalyzer(kLangGerman, kLangFrench));
    engine_.GetSession(session_)->direction.source_analyzer = &german;
    EXPECT_EQ(engine_.IsGermanNoun(session_, 1), 1);
    EXPECT_EQ(engine_.IsGermanNoun(session_, 2), 0);
    EXPECT_EQ(engine_.IsGermanNoun(session_ + 1, 1), 0);
}

// A question is known by its exact word, part of speech and kind. Reading a match by index uses
// the remembered list, so counting the matches and then reading them costs one look-up.
TEST_F(WordServicesTest, ALookUpIsAskedOnceWhileItIsAmongTheNewest) {
    EXPECT_EQ(engine_.LookUpWithKind(session_, W("gato"), 1, 2), 1);
    const CStringFlag match = engine_.GetLookUpMatch(session_, W("gato"), 1, 2, 0);
    EXPECT_EQ(std::string(match.text.GetStr()), "gato-class");
    EXPECT_EQ(match.flag, 7);
    EXPECT_EQ(body_->look_ups, 1);
    EXPECT_EQ(engine_.LookUpWithKind(session_, W("Gato"), 1, 2), 1);
    EXPECT_EQ(body_->look_ups, 2) << "other capitals ask again";
    EXPECT_EQ(engine_.LookUpWithKind(session_, W("gato"), 1, 3), 1);
    EXPECT_EQ(body_->look_ups, 3) << "another kind asks again";
    EXPECT_EQ(engine_.LookUpWithKind(session_, W("gato"), 1, 2), 1);
    EXPECT_EQ(body_->look_ups, 3);

    // Twenty distinct words raise the counter from 3 to 23. Asking for "gato" again makes it 24,
    // so its old answer was no longer held.
    for (int i = 0; i < 20; ++i) {
        engine_.LookUpWithKind(session_, W(("w" + std::to_string(i)).c_str()), 1, 2);
    }
    EXPECT_EQ(body_->look_ups, 23);
    engine_.LookUpWithKind(session_, W("gato"), 1, 2);
    EXPECT_EQ(body_->look_ups, 24) << "21 newer questions pushed it out";
    EXPECT_EQ(engine_.Error(session_), 0);
}

TEST_F(WordServicesTest, AMatchOutsideTheListIsTheEmptyItem) {
    // An assertion that stops the test, because index 1 is only past the end if the list has
    // exactly one match.
    ASSERT_EQ(engine_.LookUpWithKind(session_, W("gato"), 1, 1), 1);
    const CStringFlag past = engine_.GetLookUpMatch(session_, W("gato"), 1, 1, 1);
    EXPECT_EQ(past.text.GetLength(), 0u);
    const CStringFlag bad = engine_.GetLookUpMatch(session_ + 1, W("gato"), 1, 1, 0);
    EXPECT_EQ(bad.text.GetLength(), 0u);
    // An unknown session is answered with flag 255 and an empty text, so the flag differs from the
    // 7 of a real match.
    EXPECT_EQ(bad.flag, 255);
}

// The specifications are compared as a set: "+Feminine+Plural" and "+Plural+Feminine" share one
// remembered answer. Dropping one specification, or changing the number after the part of speech
// from 3 to 4, makes a new question, which brings the counter from 1 to 3.
TEST_F(WordServicesTest, InflectionsWithTheSameSpecificationsInAnotherOrderAreAskedOnce) {
    CAttrSpecList first;
    first.Parse(CDynString("+Feminine+Plural"));
    CAttrSpecList second;
    second.Parse(CDynString("+Plural+Feminine"));
    EXPECT_EQ(engine_.InflectionCount(session_, W("gato"), 1, 3, &first), 1);
    EXPECT_EQ(Narrow(engine_.GetInflection(session_, W("gato"), 1, 3, &second, 0)), "gatos");
    EXPECT_EQ(Narrow(engine_.GetInflection(session_, W("gato"), 1, 3, &second, 1)), "");
    EXPECT_EQ(body_->inflections, 1);
    CAttrSpecList fewer;
    fewer.Parse(CDynString("+Plural"));
    engine_.InflectionCount(session_, W("gato"), 1, 3, &fewer);
    engine_.InflectionCount(session_, W("gato"), 1, 4, &first);
    EXPECT_EQ(body_->inflections, 3);
}

TEST_F(WordServicesTest, TheSpellingRuleIsTheAnalyzersAnswer) {
    body_->SetSpellingCode(4);
    EXPECT_EQ(engine_.ApplySpellingRule(session_, W("gato"), 1, 2), 4);
    // Shows that the last argument reached the analyzer unchanged. Part of speech 22 then gives 0
    // although the fake is still set to answer 4.
    EXPECT_EQ(body_->last_kind, 2);
    EXPECT_EQ(engine_.ApplySpellingRule(session_, W("gato"), 22, 2), 0);
}

// Two failures are kept apart: no analyzer at all records 1, while a handle without a body records
// -1. The answers are 0 or empty in both cases.
TEST_F(WordServicesTest, BaseFormsNeedASourceAnalyzerWithABody) {
    engine_.GetSession(session_)->direction.source_analyzer = nullptr;
    EXPECT_EQ(engine_.IsBaseForm(session_, W("gato")), 0);
    EXPECT_EQ(engine_.Error(session_), 1);
    const CWordAnalyzer empty;
    engine_.GetSession(session_)->direction.source_analyzer = &empty;
    EXPECT_EQ(Narrow(engine_.BaseForm(session_, W("gato"))), "");
    EXPECT_EQ(engine_.Error(session_), -1);
    EXPECT_EQ(engine_.GetAbbreviations(session_).GetCount(), 0u);
    EXPECT_EQ(engine_.Error(session_), -1);
    // A value that none of the calls above records, so that any write by the next call would show.
    engine_.GetSession(session_)->last_error = 5;
    EXPECT_EQ(engine_.IsBaseForm(session_ + 1, W("gato")), 0);
    EXPECT_EQ(engine_.Error(session_), 5) << "a bad session records nothing";
}

// Each call moves the analyzer's status into the session's last error and resets it in the
// analyzer. A status of 0 is moved too, so the next successful call clears the earlier error; a
// caller must read Error before asking anything else. The answer itself is still returned when the
// status is bad.
TEST_F(WordServicesTest, TheAnalyzersStatusBecomesTheLastError) {
    body_->SetAbbreviations({"Sr.", "etc."});
    body_->SetStatus(TBL_CORRUPT_FILE);
    EXPECT_EQ(Narrow(engine_.GetFirstAbbreviation(session_)), "Sr.");
    EXPECT_EQ(engine_.Error(session_), TBL_CORRUPT_FILE);
    EXPECT_EQ(body_->GetStatus(), 0) << "the status is taken";
    EXPECT_EQ(Narrow(engine_.GetNextAbbreviation(session_, W("Sr."))), "etc.");
    EXPECT_EQ(engine_.Error(session_), 0);
    // The last abbreviation and a word that is not in the list both give an empty text, so a
    // caller cannot tell the two apart.
    EXPECT_EQ(Narrow(engine_.GetNextAbbreviation(session_, W("etc."))), "");
    EXPECT_EQ(Narrow(engine_.GetNextAbbreviation(session_, W("gato"))), "");
}

TEST(WordServiceRunTest, TheFirstAbbreviationIsThatOfTheGeneralDictionary) {
    ReportedMessages reports;
    RunDirectory run;
    // The directory has to be laid out before Initialize, and the direction set before the
    // queries.
    run.LayOut({{kLangEnglish, kLangSpanish}});
    CTranslationEngine engine;
    engine.Initialize(CWideString());
    const std::int32_t session = engine.NewSession();
    engine.SetDirection(session, 0);
    // The dictionaries list their abbreviations as keys.
    EXPECT_EQ(Narrow(engine.GetFirstAbbreviation(session)), "DR.");
    EXPECT_EQ(engine.Error(session), 0);
    EXPECT_EQ(Narrow(engine.GetNextAbbreviation(session, W("DR."))), "");
    const CDynStringArray all = engine.GetAbbreviations(session);
    // Stops the test on an empty list, since the next line reads item 0.
    ASSERT_GE(all.GetCount(), 1u);
    EXPECT_EQ(std::string(all.GetAt(0).GetStr()), "DR.");
    EXPECT_EQ(engine.IsBaseForm(session, W("cat")), 1);
    EXPECT_EQ(Narrow(engine.BaseForm(session, W("cat"))), "cat");
    EXPECT_EQ(engine.Error(session), 0);
}

} // namespace
