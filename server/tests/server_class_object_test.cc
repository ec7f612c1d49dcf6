/*
 * Runs the server's class object against an engine that records the calls it gets, so both the
 * answer a client sees and the call passed on can be checked. One test walks the members with
 * omitted, numeric and text arguments. The other follows the shared lock count down to zero, where
 * the quit callback runs.
 */
#include "server/server_class_object.h"

#include <gtest/gtest.h>

#include "server/automation_session.h"
#include "server/tests/recording_engine.h"

namespace {

AutomationVariant Text(const char* text) {
    return AutomationVariant::Text(CWideString(text));
}

TEST(ServerClassObjectTest, AnswersTheServerWideMembers) {
    RecordingEngine engine;
    ServerLockCount locks(1, [] {});
    auto classObject = CreateServerClassObject(engine, locks, 0);
    ASSERT_NE(classObject, nullptr);
    ServerClassObject& object = *classObject;
    const AutomationVariant omitted = AutomationVariant::Omit();

    EXPECT_EQ(object.Duplicate(), nullptr);
    object.SetDirection(3, omitted);
    EXPECT_EQ(object.LangName(10, omitted), CWideString("Spanish"));
    EXPECT_EQ(object.LangName(10, AutomationVariant::Number(12)), CWideString("espagnol"));
    EXPECT_EQ(object.GuessLang(CWideString("le")), 12);
    EXPECT_EQ(object.Translate(CWideString("a")), CWideString());
    EXPECT_EQ(object.IsAbbr(CWideString("etc.")), 0);
    EXPECT_EQ(object.Name(omitted), CWideString("Tessaline"));
    EXPECT_EQ(object.Copyright(AutomationVariant::Number(7)), CWideString("(c)"));
    EXPECT_EQ(object.Version(), CWideString("2.0.0, VC5.0, 0, 0"));
    EXPECT_EQ(object.APILevel(), 2);
    EXPECT_EQ(object.DirectionCount(), 4);
    EXPECT_EQ(object.SourceLang(omitted), -1);
    EXPECT_EQ(object.SourceLang(AutomationVariant::Number(1)), 9);
    // Text counts as a number when it reads as one: "x" gives -1 and records no TargetLang call,
    // while "1" reaches the engine as 1.
    EXPECT_EQ(object.TargetLang(Text("x")), -1);
    EXPECT_EQ(object.TargetLang(Text("1")), 10);
    EXPECT_EQ(object.Direction(omitted, omitted), -1);
    EXPECT_EQ(object.Direction(AutomationVariant::Number(9), omitted), -1);
    EXPECT_EQ(object.Direction(AutomationVariant::Number(9), AutomationVariant::Number(10)), 1);
    EXPECT_EQ(object.OptionCount(omitted), -1);
    EXPECT_EQ(object.OptionName(AutomationVariant::Number(0), omitted), CWideString());
    EXPECT_EQ(object.Error(), 1);
    EXPECT_EQ(object.GetInterfaceLang(), -1);
    object.SetInterfaceLang(12);
    EXPECT_TRUE(object.GetOption(AutomationVariant::Number(0)).IsEmpty());
    object.SetOption(AutomationVariant::Number(0), AutomationVariant::Number(1));
    EXPECT_EQ(object.TransDocStart(CWideString("/a"), CWideString("/b")), -1);
    EXPECT_EQ(object.TransDocContinue(), -1);
    EXPECT_EQ(object.TransDocAbort(), -1);

    // The list is exact and in order, so it also proves which calls were held back. An omitted
    // language arrives as -1 for LangName but as 0 for Name, and Direction is passed on only when
    // both languages are given.
    EXPECT_EQ(engine.Calls(),
              (std::vector<std::string>{"LangName 10 -1", "LangName 10 12", "GuessLang", "Name 0",
                                        "Copyright 7", "SourceLang 1", "TargetLang 1",
                                        "Direction 9 10"}));
    // The count is still the 1 it started with, so a living class object holds no lock of its own.
    EXPECT_EQ(locks.count(), 1);
}

TEST(ServerClassObjectTest, LocksEndTheServerAtZero) {
    RecordingEngine engine;
    int quits = 0;
    ServerLockCount locks(0, [&quits] { ++quits; });
    ServerClassObject object(engine, locks, 3);

    object.LockServer(true);
    object.LockServer(false);
    EXPECT_EQ(quits, 1);

    auto session = object.CreateInstance();
    ASSERT_NE(session, nullptr);
    // The 3 given to the constructor becomes the direction of each new session.
    EXPECT_EQ(engine.Calls().back(), "SetDirection 1 3");
    EXPECT_EQ(locks.count(), 1);
    // The session held the only lock, so ending it takes the count from 1 to 0 and quits a second
    // time.
    session.reset();
    EXPECT_EQ(quits, 2);
}

} // namespace
