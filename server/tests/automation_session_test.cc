/*
 * Drives automation sessions against an engine that records its calls as text, so that both the
 * results and the exact engine traffic can be compared. A ServerClassObject creates the sessions,
 * each session holds a server lock and an engine session number, and its members turn loosely
 * typed arguments into the plain numbers the engine takes. Most checks therefore read the recorded
 * list, and tests clear it before a step whose calls they compare. A second engine, which answers
 * in Windows-1252 bytes, is used to check how texts are converted in both directions.
 */
#include "server/automation_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/server_class_object.h"
#include "server/tests/recording_engine.h"

namespace {

using Calls = std::vector<std::string>;

AutomationVariant Text(const char* text) {
    return AutomationVariant::Text(CWideString(text));
}

class AutomationSessionTest : public ::testing::Test {
protected:
    // The fixture's session takes engine session 1 and one lock, so tests start with a lock count
    // of 2. Clearing the calls drops those of this creation, and expected lists begin with the
    // test's own.
    void SetUp() override {
        session_ = owner_.CreateInstance();
        ASSERT_NE(session_, nullptr);
        engine_.ClearCalls();
    }

    // The order of these members matters: session_ is destroyed first, while the owner, the lock
    // count and the engine it closes itself on still exist.
    RecordingEngine engine_;
    ServerLockCount locks_{1, [] {}};
    ServerClassObject owner_{engine_, locks_, 2};
    std::unique_ptr<AutomationSession> session_;
};

TEST_F(AutomationSessionTest, CreationOpensASessionWithTheOwnersDirection) {
    auto session = owner_.CreateInstance();
    ASSERT_NE(session, nullptr);
    // In "SetDirection 2 2" the first number is the new engine session, as the fixture holds
    // session 1, and the second is the direction given to owner_.
    EXPECT_EQ(engine_.Calls(), (Calls{"NewSession", "SetDirection 2 2"}));
    // The count starts at 1, and the fixture's session and this one add one each, giving 3.
    // Destroying this session closes its engine session and brings the count back to 2.
    EXPECT_EQ(locks_.count(), 3);
    session.reset();
    EXPECT_EQ(engine_.Calls().back(), "CloseSession 2");
    EXPECT_EQ(locks_.count(), 2);
}

TEST_F(AutomationSessionTest, FailedCreationLeavesNoLockAndNoSession) {
    // When the engine opens no session there is nothing to set a direction on or to close, so
    // neither call may appear, and the count stays at the 2 of the fixture.
    engine_.newSessionResult = -1;
    EXPECT_EQ(owner_.CreateInstance(), nullptr);
    EXPECT_EQ(locks_.count(), 2);
    EXPECT_EQ(engine_.CountCalls("SetDirection"), 0u);
    EXPECT_EQ(engine_.CountCalls("CloseSession"), 0u);

    engine_.duplicateResult = -1;
    EXPECT_EQ(session_->Duplicate(), nullptr);
    EXPECT_EQ(locks_.count(), 2);
}

TEST_F(AutomationSessionTest, DuplicateWorksOnACopyOfTheEngineSession) {
    auto copy = session_->Duplicate();
    ASSERT_NE(copy, nullptr);
    // The engine's own Duplicate is the sole call: no new session is opened and no direction is
    // set again. The copy has its own engine session and its own lock, hence the count of 3.
    EXPECT_EQ(engine_.Calls(), (Calls{"Duplicate 1"}));
    EXPECT_NE(copy->engine_session(), session_->engine_session());
    EXPECT_EQ(&copy->owner(), &owner_);
    EXPECT_EQ(locks_.count(), 3);
}

TEST_F(AutomationSessionTest, SetDirection) {
    struct Row {
        std::int32_t first;
        AutomationVariant second;
        Calls expected;
        std::int32_t error;
    };
    // With the second argument omitted, the first is a direction number and is passed on as it is.
    // With both given they are languages, and the engine is asked for their direction: 9 and 10
    // give 1, which is then set. Text that reads as a number counts as one. Text that does not,
    // such as "x", skips the lookup and sets direction -1, after which Error answers 12.
    const Row rows[] = {
        {3, AutomationVariant::Omit(), {"SetDirection 1 3"}, 0},
        {9, AutomationVariant::Number(10), {"Direction 9 10", "SetDirection 1 1"}, 0},
        {9, Text("10"), {"Direction 9 10", "SetDirection 1 1"}, 0},
        {9, Text("x"), {"SetDirection 1 -1"}, 12},
    };
    for (const Row& row : rows) {
        engine_.ClearCalls();
        session_->SetDirection(row.first, row.second);
        EXPECT_EQ(engine_.Calls(), row.expected) << row.first;
        EXPECT_EQ(session_->Error(), row.error) << row.first;
    }
}

TEST_F(AutomationSessionTest, LanguageNamesAndEngineName) {
    engine_.interfaceLang = 7;
    EXPECT_EQ(session_->LangName(10, AutomationVariant::Omit()), CWideString("Spanish"));
    EXPECT_EQ(session_->LangName(10, AutomationVariant::Number(12)), CWideString("espagnol"));
    EXPECT_EQ(session_->LangName(10, Text("x")), CWideString("Spanish"));
    // An omitted language falls back to the engine's interface language, here 7, while an argument
    // that is given but is no number is passed as -1. The two cases must stay apart.
    EXPECT_EQ(engine_.Calls(), (Calls{"LangName 10 7", "LangName 10 12", "LangName 10 -1"}));

    engine_.ClearCalls();
    session_->Name(AutomationVariant::Omit());
    session_->Name(AutomationVariant::Number(12));
    session_->Copyright(Text("bad"));
    EXPECT_EQ(engine_.Calls(), (Calls{"Name 0", "Name 12", "Copyright 0"}));
}

TEST_F(AutomationSessionTest, DirectionsAndLanguages) {
    // A direction needs both languages or neither. With one missing or unreadable the answer is
    // -1, and the engine is not asked, as the call count below shows. With both omitted the answer
    // is the session's current direction, 1.
    EXPECT_EQ(session_->Direction(AutomationVariant::Number(9), AutomationVariant::Omit()), -1);
    EXPECT_EQ(session_->Direction(AutomationVariant::Omit(), AutomationVariant::Number(10)), -1);
    EXPECT_EQ(session_->Direction(AutomationVariant::Number(9), Text("x")), -1);
    EXPECT_EQ(engine_.CountCalls("Direction"), 0u);
    EXPECT_EQ(session_->Direction(AutomationVariant::Omit(), AutomationVariant::Omit()), 1);
    EXPECT_EQ(session_->Direction(Text("9"), AutomationVariant::Real(10.0)), 1);

    // With no argument these answer for the current direction, whose languages are 9 and 10. A
    // number is taken as a direction and handed to the engine unchanged.
    EXPECT_EQ(session_->SourceLang(AutomationVariant::Omit()), 9);
    EXPECT_EQ(session_->TargetLang(AutomationVariant::Omit()), 10);
    EXPECT_EQ(session_->SourceLang(Text("x")), -1);
    engine_.ClearCalls();
    session_->SourceLang(AutomationVariant::Number(3));
    session_->TargetLang(AutomationVariant::Number(2));
    EXPECT_EQ(engine_.Calls(), (Calls{"SourceLang 3", "TargetLang 2"}));
}

TEST_F(AutomationSessionTest, OptionsByNameAndNumber) {
    // The way an option is named decides the type of the answer: a name gives the value's text, a
    // number from 0 up gives the value's number.
    EXPECT_EQ(session_->GetOption(Text("unfound word MARKER")).TextValue()->GetData(),
              std::u16string(u"current"));
    const AutomationVariant byNumber = session_->GetOption(AutomationVariant::Number(2));
    EXPECT_EQ(AsNumber(byNumber), 1);
    EXPECT_EQ(byNumber.TextValue(), nullptr);
    // A negative number also asks for the text. Here -3 leads to option 2, as -(-3) - 1 = 2.
    EXPECT_NE(session_->GetOption(AutomationVariant::Number(-3)).TextValue(), nullptr);
    EXPECT_TRUE(session_->GetOption(Text("x")).TextValue() != nullptr);
    EXPECT_TRUE(session_->GetOption(AutomationVariant::Omit()).IsEmpty());
    // Five requests make four calls: an omitted option is answered with an empty variant without
    // the engine, whereas the unknown name "x" is still asked for, as option -1.
    EXPECT_EQ(engine_.Calls(), (Calls{"GetOptionValueName 0", "GetOptionValue 2",
                                      "GetOptionValueName 2", "GetOptionValueName -1"}));

    engine_.ClearCalls();
    session_->OptionCount(Text("Ünfound"));
    session_->OptionName(AutomationVariant::Number(1), AutomationVariant::Omit());
    session_->OptionName(Text("style"), Text("x"));
    EXPECT_EQ(engine_.Calls(), (Calls{"OptionValueCount -1", "OptionValueName 1 -1"}));
    // With no option named, the count is that of the options themselves. Three options are
    // numbered 0 to 2, which is why SetOption refuses number 3 as an unknown option.
    EXPECT_EQ(session_->OptionCount(AutomationVariant::Omit()), 3);
}

// A value is taken only when the option has it, named in any ASCII case or
// numbered; anything else is refused and reaches no engine setter.
TEST_F(AutomationSessionTest, SetOptionTakesOnlyAValueTheOptionHas) {
    const AutomationVariant quotes = Text("quotes");
    struct Row {
        AutomationVariant option;
        AutomationVariant value;
        OptionValueAnswer choice;
        Calls set;
    };
    // Names are matched without regard to case but sent in the option's own spelling, so "two"
    // arrives as "Two". Reals are rounded first: 0.6 becomes 1, which option 1 has, and 1.5
    // becomes 2, which it lacks. A name with an extra character, such as "One" followed by an
    // arrow, does not match "One". Negative option numbers, which GetOption accepts, are unknown
    // here.
    const Row rows[] = {
        {AutomationVariant::Reference(quotes),
         Text("two"),
         OptionValueAnswer::kTaken,
         {"SetOptionValueName 2 Two"}},
        {AutomationVariant::Number(1),
         AutomationVariant::Real(0.6),
         OptionValueAnswer::kTaken,
         {"SetOptionValue 1 1"}},
        {AutomationVariant::Number(1),
         AutomationVariant::Real(1.5),
         OptionValueAnswer::kUnknownValue,
         {}},
        {Text("STYLE"), AutomationVariant::Omit(), OptionValueAnswer::kUnknownValue, {}},
        {Text("Style"), Text("bogus"), OptionValueAnswer::kUnknownValue, {}},
        {Text("Style"),
         AutomationVariant::Text(CWideString(u"One\u2192")),
         OptionValueAnswer::kUnknownValue,
         {}},
        {Text("Colour"), Text("One"), OptionValueAnswer::kUnknownOption, {}},
        {AutomationVariant::Number(3),
         AutomationVariant::Number(0),
         OptionValueAnswer::kUnknownOption,
         {}},
        {AutomationVariant::Number(-1),
         AutomationVariant::Number(0),
         OptionValueAnswer::kUnknownOption,
         {}},
    };
    for (const Row& row : rows) {
        engine_.ClearCalls();
        EXPECT_EQ(session_->SetOption(row.option, row.value), row.choice);
        // Finding the option and its value may itself call the engine, so only the setters are
        // compared. The prefix covers both SetOptionValue and SetOptionValueName.
        Calls set;
        for (const std::string& call : engine_.Calls()) {
            if (call.rfind("SetOption", 0) == 0) {
                set.push_back(call);
            }
        }
        EXPECT_EQ(set, row.set);
    }
}

TEST_F(AutomationSessionTest, TextMembers) {
    EXPECT_EQ(session_->Translate(CWideString("a")), CWideString("<a>"));
    // True is -1 here, the automation convention for a boolean, and not 1.
    EXPECT_EQ(session_->IsAbbr(CWideString("etc.")), -1);
    EXPECT_EQ(session_->IsAbbr(CWideString("word")), 0);
    EXPECT_EQ(session_->GuessLang(CWideString("le")), 12);
    EXPECT_EQ(session_->TransDocStart(CWideString("/a"), CWideString("/b")), 0);
    EXPECT_EQ(session_->TransDocContinue(), 100);
    EXPECT_EQ(session_->TransDocAbort(), 7501);
    session_->SetInterfaceLang(12);
    EXPECT_EQ(engine_.Calls().back(), "SetInterfaceLang 1 12");
}

// An engine whose every text is "\x80\x85" (Windows-1252 "€…"), and which
// keeps the texts it is handed.
class Windows1252Engine : public RecordingEngine {
public:
    CWideString Name(std::int32_t) override { return Euro(); }
    CWideString Copyright(std::int32_t) override { return Euro(); }
    CWideString Version() override { return Euro(); }
    CWideString LangName(std::int32_t, std::int32_t) override { return Euro(); }
    CWideString OptionValueName(std::int32_t, std::int32_t, std::int32_t) override {
        return Euro();
    }
    CWideString GetOptionValueName(std::int32_t, std::int32_t) override { return Euro(); }
    std::int32_t GuessLang(const CWideString& text) override { return Keep(text); }
    std::int32_t IsAbbr(std::int32_t, const CWideString& text) override { return Keep(text); }
    std::int32_t TransDocStart(std::int32_t, const CWideString& source,
                               const CWideString& target) override {
        Keep(source);
        return Keep(target);
    }

    std::vector<std::u16string> handed;

private:
    static CWideString Euro() { return CWideString("\x80\x85"); }
    // Records the text unit by unit with its length, so the expected strings can state the byte
    // values the engine received. The 0 it returns is what lets TransDocStart report success.
    std::int32_t Keep(const CWideString& text) {
        handed.emplace_back(text.GetData(), text.GetLength());
        return 0;
    }
};

// The clients' texts are Unicode: what they send reaches the engine as
// Windows-1252 (a run of characters it lacks as one stand-in), and the
// engine's texts reach them as the characters their bytes stand for.
TEST(AutomationTexts, CrossBetweenTheClientsUnicodeAndTheEnginesWindows1252) {
    Windows1252Engine engine;
    ServerLockCount locks(1, [] {});
    ServerClassObject owner(engine, locks, 0);
    const std::unique_ptr<AutomationSession> session = owner.CreateInstance();
    ASSERT_NE(session, nullptr);
    const CWideString euro(u"\u20ac\u2026");
    const AutomationVariant omitted = AutomationVariant::Omit();
    const AutomationVariant one = AutomationVariant::Number(1);
    // The session and the class object share these members through one base class, so the same
    // checks run on both. The casts give the list a single element type.
    for (AutomationMembers* members : {static_cast<AutomationMembers*>(session.get()),
                                       static_cast<AutomationMembers*>(&owner)}) {
        EXPECT_EQ(members->Name(omitted), euro);
        EXPECT_EQ(members->Copyright(omitted), euro);
        EXPECT_EQ(members->Version(), euro);
        EXPECT_EQ(members->LangName(10, one), euro);
    }
    EXPECT_EQ(session->LangName(10, omitted), euro);
    EXPECT_EQ(session->OptionName(one, one), euro);
    EXPECT_EQ(*session->GetOption(AutomationVariant::Number(-1)).TextValue(), euro);
    EXPECT_EQ(*session->GetOption(Text("Style")).TextValue(), euro);

    // The euro sign becomes 0x80. The arrow and the cat, which takes two UTF-16 units, are both
    // absent from Windows-1252 and form one run, so a single 0x81 stands for them. The full stop
    // is kept, leaving three units.
    session->IsAbbr(CWideString(u"\u20ac\u2192\U0001F408."));
    owner.GuessLang(CWideString(u"caf\u00e9 \u201c"));
    EXPECT_EQ(session->TransDocStart(CWideString(u"/\u20ac/a"), CWideString(u"/b\u00e9")), 0);
    // A name with a character that Windows-1252 lacks would lead elsewhere.
    EXPECT_EQ(session->TransDocStart(CWideString(u"/a"), CWideString(u"/b\u2192")), -1);
    // Four texts are kept, although TransDocStart was called twice with two names each. The
    // refused call left nothing, not even its valid source "/a", so both names are checked before
    // the engine is called.
    EXPECT_EQ(engine.handed, (std::vector<std::u16string>{u"\x80\x81.", u"caf\u00e9 \x93",
                                                          u"/\x80/a", u"/b\u00e9"}));
}

} // namespace
