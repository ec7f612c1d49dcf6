/*
 * Checks how CTranslationEngine hands out, copies, closes and grows its table of sessions.
 * NewSession and Duplicate both take the lowest closed number and extend the table, six places at
 * a time, when none is free.
 */
#include "engine/translation_engine.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "core/heap_seam.h"

namespace {

TEST(TranslationEngineTest, NumbersAreHandedOutLowestClosedFirst) {
    CTranslationEngine engine;
    EXPECT_EQ(engine.NewSession(), 0);
    EXPECT_EQ(engine.NewSession(), 1);
    EXPECT_EQ(engine.GetSessionCapacity(), 6);
    engine.GetSession(0)->interface_lang_id = 10;
    engine.CloseSession(0);
    EXPECT_EQ(engine.NewSession(), 0);
    // The 10 written before closing is gone: a reused number starts with fresh settings.
    EXPECT_EQ(engine.GetSession(0)->interface_lang_id, 9);
    EXPECT_EQ(engine.GetSession(0)->open, 1);
    EXPECT_EQ(engine.Duplicate(-1), -1);
    EXPECT_EQ(engine.Duplicate(2), -1);
}

TEST(TranslationEngineTest, TheSeventhSessionGrowsTheTableAndKeepsTheOthers) {
    CTranslationEngine engine;
    for (std::int32_t i = 0; i < 6; ++i) {
        ASSERT_EQ(engine.NewSession(), i);
        engine.GetSession(i)->last_error = 100 + i;
    }
    engine.CloseSession(3);
    // Number 3 is the lowest closed one, so source and target are the same. Its last_error of 103
    // must survive, which the loop below checks.
    EXPECT_EQ(engine.Duplicate(3), 3) << "a closed session duplicated onto itself";
    engine.CloseSession(5);
    EXPECT_EQ(engine.Duplicate(0), 5);
    EXPECT_EQ(engine.Duplicate(1), 6);
    EXPECT_EQ(engine.GetSessionCapacity(), 12);
    // Stops before 5, which now holds the copy of session 0.
    for (std::int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(engine.GetSession(i)->last_error, 100 + i);
        EXPECT_EQ(engine.GetSession(i)->open, 1);
    }
    EXPECT_EQ(engine.GetSession(6)->last_error, 101);
}

TEST(TranslationEngineTest, ADuplicateOntoAClosedNumberOpensIt) {
    CTranslationEngine engine;
    for (std::int32_t i = 0; i < 3; ++i) {
        ASSERT_EQ(engine.NewSession(), i);
    }
    engine.CloseSession(0);
    engine.CloseSession(2);
    EXPECT_EQ(engine.Duplicate(1), 0);
    EXPECT_EQ(engine.GetSession(0)->open, 1);
    // The duplicate has taken 0, so 2 is the lowest number left.
    EXPECT_EQ(engine.NewSession(), 2);
}

TEST(TranslationEngineTest, ErrorsAnswerOnceAndBadNumbersTouchNoSession) {
    CTranslationEngine engine;
    EXPECT_EQ(engine.Error(0), -1) << "no table yet";
    ASSERT_EQ(engine.NewSession(), 0);
    engine.GetSession(0)->last_error = 12;
    EXPECT_EQ(engine.Error(-1), -1);
    // The table has room for six, but only number 0 was handed out.
    EXPECT_EQ(engine.Error(1), -1);
    engine.CloseSession(1);
    EXPECT_EQ(engine.Error(0), 12);
    EXPECT_EQ(engine.Error(0), 0);
}

TEST(TranslationEngineTest, ATableThatCannotGrowIsKept) {
    CTranslationEngine engine;
    for (std::int32_t i = 0; i < 6; ++i) {
        ASSERT_EQ(engine.NewSession(), i);
    }
    FailNextHeapAllocations(1);
    EXPECT_EQ(engine.NewSession(), -1);
    EXPECT_EQ(engine.GetSessionCount(), 6);
    EXPECT_EQ(engine.GetSession(5)->open, 1);
    // Just one allocation was made to fail, so the next try grows the table and goes on at 6.
    EXPECT_EQ(engine.NewSession(), 6);
}

} // namespace
