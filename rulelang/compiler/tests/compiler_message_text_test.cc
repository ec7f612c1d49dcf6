/*
 * Checks the two steps from a parser state to its diagnostic: CompilerMessageNumber maps the state
 * to a message number, and CompilerMessageText returns the catalogue's text for it. The first test
 * reads texts through a small catalogue that the suite writes to a temporary directory and opens
 * as the global one; the second needs only the mapping and compares it with the parser automaton's
 * size.
 */
#include "rulelang/compiler/compiler_message_text.h"

#include <string>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/message_catalog.h"
#include "core/message_catalog_writer.h"
#include "platform/tests/temp_directory.h"
#include "rulelang/compiler/rule_automaton.h"

namespace {

// A catalogue with some of the diagnostics: 393 is missing.
class CompilerMessageTextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        directory_ = new TempDirectory();
        CMessageCatalogWriter writer;
        // 393 is entered under group 10 only, so a lookup in group 9 misses it and yields "***".
        for (const char* line : {"count 480", "group 9", "390 a procedure", "394 a name",
                                 "467 a node number", "group 10", "393 elsewhere"}) {
            ASSERT_EQ(writer.AddSourceLine(line), CATALOG_WRITE_OK) << line;
        }
        const CDynString file = (directory_->Path() + "/LVWIN.MNU").c_str();
        ASSERT_EQ(writer.Write(AREA_AS_GIVEN, file), CATALOG_WRITE_OK);
        ASSERT_TRUE(GlobalMessageCatalog().Open(file));
    }
    static void TearDownTestSuite() {
        // The global catalogue is pointed elsewhere before the directory holding its file is
        // deleted.
        GlobalMessageCatalog().Open("NONE.MNU");
        delete directory_;
    }

    static TempDirectory* directory_;
};

TempDirectory* CompilerMessageTextTest::directory_ = nullptr;

TEST_F(CompilerMessageTextTest, StatesShareTheirMessages) {
    // States 1 and 10 share message 390, and 346 and 351 share 467. A code without a message gives
    // an empty text, unlike "***" for a number the catalogue lacks.
    const struct {
        std::int32_t code;
        const char* text;
    } cases[] = {
        {1, "a procedure"},
        {10, "a procedure"},
        {11, "a name"},
        {351, "a node number"},
        {346, "a node number"},
        {30, "***"},
        {0, ""},
        {-1, ""},
        {348, ""},
        {350, ""},
        {352, ""},
        {355, ""},
    };
    for (const auto& row : cases) {
        const CDynString text = CompilerMessageText(row.code);
        EXPECT_EQ(std::string(text.GetStr(), text.GetLength()), row.text) << row.code;
    }
}

TEST_F(CompilerMessageTextTest, EveryStateFromOneTo351ButThreeHasAMessageFrom390To470) {
    // States run from 0 to 355; a grammar change that alters their count stops the test here,
    // before the mapping is checked against the wrong states.
    ASSERT_EQ(RuleAutomaton().StateCount(), 356);
    bool used[471] = {};
    for (std::int32_t code = 1; code < RuleAutomaton().StateCount(); ++code) {
        const std::int32_t message = CompilerMessageNumber(code);
        if ((code >= 348 && code <= 350) || code > 351) {
            EXPECT_EQ(message, 0) << code;
            continue;
        }
        // These bounds must be fatal: they keep the index below inside the 471 flags.
        ASSERT_GE(message, 390) << code;
        ASSERT_LE(message, 470) << code;
        used[message] = true;
    }
    // The reverse check: each of the 81 numbers from 390 to 470 is reached by at least one state.
    for (std::int32_t message = 390; message <= 470; ++message) {
        EXPECT_TRUE(used[message]) << message;
    }
}

} // namespace
