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
    void SetUp() override {
        session_ = owner_.CreateInstance();
        ASSERT_NE(session_, nullptr);
        engine_.ClearCalls();
    }

    RecordingEngine engine_;
    ServerLockCount locks_{1, [] {}};
    ServerClassObject owner_{engine_, locks_, 2};
    std::unique_ptr<AutomationSession> session_;
};

TEST_F(AutomationSessionTest, CreationOpensASessionWithTheOwnersDirection) {
    auto session = owner_.CreateInstance();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(engine_.Calls(), (Calls{"NewSession", "SetDirection 2 2"}));
    EXPECT_EQ(locks_.count(), 3);
    session.reset();
    EXPECT_EQ(engine_.Calls().back(), "CloseSession 2");
    EXPECT_EQ(locks_.count(), 2);
}

TEST_F(AutomationSessionTest, FailedCreationLeavesNoLockAndNoSession) {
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
    EXPECT_EQ(engine_.Calls(), (Calls{"LangName 10 7", "LangName 10 12", "LangName 10 -1"}));

    engine_.ClearCalls();
    session_->Name(AutomationVariant::Omit());
    session_->Name(AutomationVariant::Number(12));
    session_->Copyright(Text("bad"));
    EXPECT_EQ(engine_.Calls(), (Calls{"Name 0", "Name 12", "Copyright 0"}));
}

TEST_F(AutomationSessionTest, DirectionsAndLanguages) {
    EXPECT_EQ(session_->Direction(AutomationVariant::Number(9), AutomationVariant::Omit()), -1);
    EXPECT_EQ(session_->Direction(AutomationVariant::Omit(), AutomationVariant::Number(10)), -1);
    EXPECT_EQ(session_->Direction(AutomationVariant::Number(9), Text("x")), -1);
    EXPECT_EQ(engine_.CountCalls("Direction"), 0u);
    EXPECT_EQ(session_->Direction(AutomationVariant::Omit(), AutomationVariant::Omit()), 1);
    EXPECT_EQ(session_->Direction(Text("9"), AutomationVariant::Real(10.0)), 1);

    EXPECT_EQ(session_->SourceLang(AutomationVariant::Omit()), 9);
    EXPECT_EQ(session_->TargetLang(AutomationVariant::Omit()), 10);
    EXPECT_EQ(session_->SourceLang(Text("x")), -1);
    engine_.ClearCalls();
    session_->SourceLang(AutomationVariant::Number(3));
    session_->TargetLang(AutomationVariant::Number(2));
    EXPECT_EQ(engine_.Calls(), (Calls{"SourceLang 3", "TargetLang 2"}));
}

TEST_F(AutomationSessionTest, OptionsByNameAndNumber) {
    EXPECT_EQ(session_->GetOption(Text("unfound word MARKER")).TextValue()->GetData(),
              std::u16string(u"current"));
    const AutomationVariant byNumber = session_->GetOption(AutomationVariant::Number(2));
    EXPECT_EQ(AsNumber(byNumber), 1);
    EXPECT_EQ(byNumber.TextValue(), nullptr);
    EXPECT_NE(session_->GetOption(AutomationVariant::Number(-3)).TextValue(), nullptr);
    EXPECT_TRUE(session_->GetOption(Text("x")).TextValue() != nullptr);
    EXPECT_TRUE(session_->GetOption(AutomationVariant::Omit()).IsEmpty());
    EXPECT_EQ(engine_.Calls(), (Calls{"GetOptionValueName 0", "GetOptionValue 2",
                                      "GetOptionValueName 2", "GetOptionValueName -1"}));

    engine_.ClearCalls();
    const AutomationVariant name = Text("quotes");
    session_->SetOption(AutomationVariant::Reference(name), Text("single"));
    session_->SetOption(AutomationVariant::Number(1), AutomationVariant::Real(1.5));
    session_->SetOption(Text("STYLE"), AutomationVariant::Omit());
    session_->OptionCount(Text("Ünfound"));
    session_->OptionName(AutomationVariant::Number(1), AutomationVariant::Omit());
    session_->OptionName(Text("style"), Text("x"));
    EXPECT_EQ(engine_.Calls(),
              (Calls{"SetOptionValueName 2", "SetOptionValue 1 2", "SetOptionValue 1 -1",
                     "OptionValueCount -1", "OptionValueName 1 -1"}));
    EXPECT_EQ(session_->OptionCount(AutomationVariant::Omit()), 3);
}

TEST(FindOptionByNameTest, FoldsOnlyAsciiLetters) {
    RecordingEngine engine;
    EXPECT_EQ(FindOptionByName(engine, 1, CWideString("STYLE")), 1);
    EXPECT_EQ(FindOptionByName(engine, 1, CWideString("quotes")), 2);
    EXPECT_EQ(FindOptionByName(engine, 1, CWideString("Styl")), -1);
    EXPECT_EQ(FindOptionByName(engine, 1, CWideString(u"Styl\u00C9")), -1);
}

TEST_F(AutomationSessionTest, TextMembers) {
    EXPECT_EQ(session_->Translate(CWideString("a")), CWideString("<a>"));
    EXPECT_EQ(session_->IsAbbr(CWideString("etc.")), -1);
    EXPECT_EQ(session_->IsAbbr(CWideString("word")), 0);
    EXPECT_EQ(session_->GuessLang(CWideString("le")), 12);
    EXPECT_EQ(session_->TransDocStart(CWideString("/a"), CWideString("/b")), 0);
    EXPECT_EQ(session_->TransDocContinue(), 100);
    EXPECT_EQ(session_->TransDocAbort(), 7501);
    session_->SetInterfaceLang(12);
    EXPECT_EQ(engine_.Calls().back(), "SetInterfaceLang 1 12");
}

} // namespace
