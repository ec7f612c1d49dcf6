/*
 * Tests the engine members that work with plain numbers and strings: descriptions, directions,
 * language guesses, options and abbreviations. The main fixture builds a new English and Spanish
 * engine with tiny word lists for each test and opens one session, while the last test sets up
 * three pairs of its own. Bad arguments show up as special return values or as a session error,
 * and reading that error also clears it, so the order of the Error calls is part of what is
 * tested.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/lang_string.h"
#include "engine/tests/pair_engine.h"
#include "model/string_set.h"

namespace {

// The number of the pair's listed direction; its reverse is 1.
constexpr std::int32_t kEnglishToSpanish = 0;

class AutomationMembersTest : public PairEngineTest {
protected:
    void SetUp() override {
        PairEngineTest::SetUp();
        // "hotel" is in both word lists, so it never favours a language. "Etc." is in neither,
        // which leaves it without a reading in the abbreviation test.
        MakeEngine(
            {{kLangEnglish, kLangSpanish}},
            {{kLangEnglish, {"the", "red", "house", "hotel", "Dr.", "dr."}},
             {kLangSpanish, {"casa", "roja", "hotel"}}},
            {{"Unfound Word Marker", {"None", "[]", "**"}}, {"Author Gender", {"Male", "Female"}}});
        session_ = engine_->NewSession();
        ASSERT_EQ(session_, 0);
    }

    // Starts as an invalid number, so a session that was never opened cannot pass for session 0.
    std::int32_t session_ = -1;
};

TEST_F(AutomationMembersTest, TheEngineDescribesItselfAndItsDirections) {
    EXPECT_EQ(Narrow(engine_->Name(7)), "Tessaline");
    EXPECT_EQ(Narrow(engine_->Name(9)), "Tessaline");
    EXPECT_TRUE(engine_->Copyright(9) == engine_->Copyright(10));
    EXPECT_EQ(Narrow(engine_->Version()), "2.0.0, VC5.0, 0, 0");
    EXPECT_EQ(engine_->APILevel(), 2);
    EXPECT_EQ(engine_->AlwaysTrue(), 1);
    EXPECT_EQ(engine_->DirectionCount(), 2);
    // Languages are numbered as in the Windows primary language identifiers: 9 is English, 10
    // Spanish, 12 French and 7 German. These differ from the kLang constants used to build the
    // engine.
    EXPECT_EQ(engine_->Direction(9, 10), 0);
    EXPECT_EQ(engine_->Direction(10, 9), 1);
    EXPECT_EQ(engine_->Direction(10, 10), -1);
    EXPECT_EQ(engine_->SourceLang(1), 10);
    EXPECT_EQ(engine_->TargetLang(1), 9);
    // The two values just outside the valid range of 0 to 1.
    for (const std::int32_t bad : {-1, 2}) {
        EXPECT_EQ(engine_->SourceLang(bad), -1) << bad;
        EXPECT_EQ(engine_->TargetLang(bad), -1) << bad;
    }
    // The first argument is the language named, the second the language of the name.
    EXPECT_EQ(Narrow(engine_->LangName(9, 10)), "ingl\xE9s");
    EXPECT_EQ(engine_->SessionSourceLang(session_), 9);
    EXPECT_EQ(engine_->SessionTargetLang(session_), 10);
    EXPECT_EQ(engine_->SessionSourceLang(1), -1) << "a bad session";
}

// "the hotel" scores 2 to 1, and a lead of one is enough for two words. "the hotel hotel hotel"
// scores 4 to 3, but four words need a lead of two, so the answer is 0. "the red hotel hotel"
// scores 4 to 2 and passes.
TEST_F(AutomationMembersTest, TheGuessNeedsALeadOfTwoOrOfOneOverFewerThanFourWords) {
    const struct {
        const char* text;
        std::int32_t expected;
    } cases[] = {
        {"", 0},
        {"?!.", 0},
        {"the red house", 9},
        {"casa roja", 10},
        {"hotel hotel hotel", 0},
        {"the hotel", 9},
        {"the red hotel hotel", 9},
        {"the hotel hotel hotel", 0},
        {"xx yy zz", 0},
        // Nine words are sampled from word 7 in steps of 7: word 0 never.
        {"the the xx xx xx xx xx xx xx", 0},
        {"xx the the xx xx xx xx xx xx", 9},
    };
    // The last two rows differ only in where the two known words stand. With word 0 left out, the
    // first row counts one hit and gives 0; the second counts both and gives 9.
    for (const auto& c : cases) {
        EXPECT_EQ(engine_->GuessLang(Wide(c.text)), c.expected) << c.text;
    }
    EXPECT_EQ(engine_->GuessLangInSession(session_, Wide("the red house")), 9);
    // An unknown session gives the same 0 as an undecided guess.
    EXPECT_EQ(engine_->GuessLangInSession(5, Wide("the red house")), 0);
}

TEST_F(AutomationMembersTest, TheInterfaceLanguageMustBeOneOfTheSix) {
    engine_->SetInterfaceLang(session_, 25);
    // The refused language leaves the earlier one, English, in force.
    EXPECT_EQ(engine_->Error(session_), 10);
    EXPECT_EQ(engine_->GetInterfaceLang(session_), 9);

    engine_->SetInterfaceLang(session_, 10);
    EXPECT_EQ(engine_->Error(session_), 0);
    EXPECT_EQ(engine_->GetInterfaceLang(session_), 10);
    // The session's option settings must follow the interface language, and they hold it as an
    // engine constant, not as the number passed in.
    EXPECT_EQ(engine_->GetSession(session_)->option_settings.GetLanguage(), kLangSpanish);
    EXPECT_EQ(Narrow(engine_->OptionName(session_, 0)), "Unfound Word Marker")
        << "a name missing in Spanish is given in English";
    EXPECT_EQ(engine_->GetInterfaceLang(-1), -1);
}

TEST_F(AutomationMembersTest, SetDirectionChecksTheNumberAndRestoresTheDefaults) {
    engine_->SetOptionValue(session_, 0, 2);
    // Directions count from 0, so the count itself is the first number out of range.
    engine_->SetDirection(session_, engine_->DirectionCount());
    EXPECT_EQ(engine_->Error(session_), 12);
    // The second read gives 0 because the first one cleared the error.
    EXPECT_EQ(engine_->Error(session_), 0);
    EXPECT_EQ(engine_->GetOptionValue(session_, 0), 2) << "a bad direction changes nothing";

    // French is set first to show that a change of direction resets the option values, here from 2
    // to 0, but keeps the language of the option names.
    engine_->SetInterfaceLang(session_, 12);
    engine_->SetDirection(session_, 1);
    EXPECT_EQ(engine_->Error(session_), 0);
    EXPECT_EQ(engine_->SessionSourceLang(session_), 10);
    EXPECT_EQ(engine_->SessionTargetLang(session_), 9);
    EXPECT_EQ(engine_->GetOptionValue(session_, 0), 0);
    EXPECT_EQ(engine_->GetSession(session_)->option_settings.GetLanguage(), kLangFrench);
    const CDynPairArray& selection = engine_->GetSession(session_)->dictionary_selection;
    ASSERT_EQ(selection.GetCount(), 1u);
    EXPECT_EQ(selection.GetAt(0), (CIntPair{1, 1})) << "the reverse direction's selection";

    CTranslationEngine withoutTables;
    ASSERT_EQ(withoutTables.NewSession(), 0);
    withoutTables.SetDirection(0, 5);
    EXPECT_EQ(withoutTables.Error(0), 0) << "ignored without a table file";
}

TEST_F(AutomationMembersTest, OptionsAreChosenByIndexOrByNameOnlyWhenBothAreKnown) {
    EXPECT_EQ(engine_->OptionCount(session_), 2);
    EXPECT_EQ(engine_->OptionValueCount(session_, 0), 3);
    EXPECT_EQ(Narrow(engine_->OptionValueName(session_, 0, 1)), "[]");
    EXPECT_EQ(Narrow(engine_->GetOptionValueName(session_, 0)), "None");
    EXPECT_EQ(engine_->GetOptionDefault(session_, 1), 0);

    // Option 0 has the values 0 to 2 and the options are 0 and 1, so each of these calls goes one
    // past the end and must change nothing.
    engine_->SetOptionValue(session_, 0, 3);
    engine_->SetOptionValue(session_, 2, 0);
    EXPECT_EQ(engine_->GetOptionValue(session_, 0), 0) << "a value index equal to the count";

    engine_->SetOptionValueName(session_, 0, Wide("[]"));
    EXPECT_EQ(engine_->GetOptionValue(session_, 0), 1);
    // The added space makes this an unknown name, so the value chosen before stays.
    engine_->SetOptionValueName(session_, 0, Wide("[ ]"));
    EXPECT_EQ(engine_->GetOptionValue(session_, 0), 1);
    // "None" is a real value name, but option 5 does not exist; option 0 must not pick it up.
    engine_->SetOptionValueName(session_, 5, Wide("None"));
    EXPECT_EQ(Narrow(engine_->GetOptionValueName(session_, 0)), "[]");
    EXPECT_EQ(engine_->GetOptionValue(session_, 5), -1);

    const struct {
        std::int32_t count;
        std::int32_t value;
        std::int32_t defaultIndex;
    } bad{engine_->OptionCount(7), engine_->OptionValueCount(7, 0),
          engine_->GetOptionDefault(7, 0)};
    // A bad session has no single failure value: the option count and the default give 0, the
    // value count gives -1.
    EXPECT_EQ(bad.count, 0);
    EXPECT_EQ(bad.value, -1);
    EXPECT_EQ(bad.defaultIndex, 0);
}

TEST_F(AutomationMembersTest, AnAbbreviationMustBeInTheSetAndHaveAReading) {
    CStringSet abbreviations(kLangEnglish);
    for (const char* text : {"Dr.", "Etc."}) {
        // Entries go in as keys made for English; the "dr." case below must still find the entry
        // made from "Dr.".
        abbreviations.Add(MakeEntryKey(text, kLangEnglish));
    }
    // The session is given only a pointer, so the set has to outlive the IsAbbr calls below.
    engine_->GetSession(session_)->direction.source_abbreviations = &abbreviations;
    CountingAnalyzer& analyzer = SourceOf(kEnglishToSpanish);

    const struct {
        const char* text;
        std::int32_t expected;
        std::size_t analysed;
    } cases[] = {
        {"Dr.", 1, 1},
        {"dr.", 1, 1},
        {"Etc.", 0, 1}, // in the set, but no dictionary reads it
        {"Mr.", 0, 0},  // not in the set: the analyzer is not asked
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the size afterwards counts the analyses of that case alone.
        analyzer.tokens.clear();
        EXPECT_EQ(engine_->IsAbbr(session_, Wide(c.text)), c.expected) << c.text;
        EXPECT_EQ(analyzer.tokens.size(), c.analysed) << c.text;
    }
    EXPECT_EQ(engine_->Error(session_), 0);

    // An analyzer failure becomes session error 11 without changing the answer, and the analyzer's
    // own status is reset so that it cannot spoil a later call.
    analyzer.SetFailure(4);
    EXPECT_EQ(engine_->IsAbbr(session_, Wide("Dr.")), 1) << "the readings still answer";
    EXPECT_EQ(engine_->Error(session_), 11);
    EXPECT_EQ(analyzer.GetStatus(), 0) << "the status is read and cleared";
    EXPECT_EQ(engine_->IsAbbr(9, Wide("Dr.")), 0);
}

// Adds no SetUp of its own, as its test needs other pairs than the fixture above provides.
class LanguageGuessInSessionTest : public PairEngineTest {};

TEST_F(LanguageGuessInSessionTest, OnlyTheFirstDirectionFromEachOfTheSessionsLanguagesIsAsked) {
    // Each pair yields two directions in turn: 0 and 1 for English and Spanish, 2 and 3 for French
    // and German, 4 and 5 for English and French.
    MakeEngine(
        {{kLangEnglish, kLangSpanish}, {kLangFrench, kLangGerman}, {kLangEnglish, kLangFrench}},
        {{kLangFrench, {"le", "la", "les"}}, {kLangEnglish, {"le", "la", "les"}}});
    const std::int32_t session = engine_->NewSession();
    // French to German is direction 2.
    engine_->SetDirection(session, engine_->Direction(12, 7));
    ASSERT_EQ(engine_->Error(session), 0);

    EXPECT_EQ(engine_->GuessLangInSession(session, Wide("le la les")), 12);
    for (std::int32_t direction = 0; direction < engine_->DirectionCount(); ++direction) {
        // Direction 2 is the first from French and 3 the first from German. Direction 5 also
        // starts from French but comes later, so it is not asked. Each analyzer asked sees all
        // three words.
        const bool asked = direction == 2 || direction == 3;
        EXPECT_EQ(SourceOf(direction).known_word_calls, asked ? 3 : 0) << direction;
    }
    EXPECT_EQ(engine_->GuessLang(Wide("le la les")), 0) << "English knows the words too";
}

} // namespace
