/*
 * Runs the real lvdata program on catalogue sources and checks its exit code, its error output and
 * the file it writes. One test reads the written catalogue back through the engine's own message
 * lookup, the other covers failures. Each test works in a temporary directory, where the error
 * output is caught in errors.txt.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/message_catalog.h"
#include "platform/tests/temp_directory.h"
#include "tools/datatool/tests/run_program.h"

namespace {

std::string Text(const CDynString& s) {
    return std::string(s.GetStr(), s.GetLength());
}

// The catalogue source kept beside this test.
std::string Fixture() {
    return CATALOGUE_FIXTURE;
}

class CatalogueCommandTest : public ::testing::Test {
protected:
    // Runs lvdata with `arguments`, its error output going to errors_;
    // returns its exit code, or -1 when it did not exit.
    int Run(const std::vector<std::string>& arguments) {
        // `errors_` is handed over to receive the error output, so a check on it must come before
        // the next Run.
        return RunProgram(arguments, work_ / "errors.txt", errors_);
    }

    std::string Look(CMessageCatalog& catalog, std::int32_t number, std::int32_t group) {
        CDynString text;
        return catalog.Lookup(number, group, text) ? Text(text) : "<none>";
    }

    TempDirectory work_;
    std::string errors_;
};

TEST_F(CatalogueCommandTest, TheFixtureCatalogueAnswersTwoGroups) {
    ASSERT_EQ(Run({"catalogue", Fixture(), work_ / "LVWIN.MNU"}), 0) << errors_;
    EXPECT_EQ(errors_, "");

    // Makes the temporary directory the engine's file area, so that the catalogue just written is
    // found by its bare file name.
    InitFileAreas(work_.Path().c_str());
    ASSERT_TRUE(GlobalMessageCatalog().Open(CMessageCatalog::kFileName));
    EXPECT_EQ(Text(GetMessageText(0, 9)), "first message");
    EXPECT_EQ(Text(GetMessageText(4, 9)), "last message");
    EXPECT_EQ(Text(GetMessageText(0, 10)), "primer mensaje");
    // Accented letters are expected as single bytes, 0xF3 and 0xFA, not as UTF-8 pairs. Each
    // escape ends at the following letter because "n" and "l" are no hexadecimal digits.
    EXPECT_EQ(Text(GetMessageText(2, 10)), "tercer mensaje con acentuaci\xF3n");
    EXPECT_EQ(Text(GetMessageText(4, 10)), "\xFAltimo mensaje");
    // Numbers without a text, past the last number, and other groups.
    EXPECT_EQ(Text(GetMessageText(2, 9)), "***");
    EXPECT_EQ(Text(GetMessageText(5, 9)), "***");
    EXPECT_EQ(Text(GetMessageText(5, 10)), "***");
    EXPECT_EQ(Text(GetMessageText(0, 12)), "***");
}

TEST_F(CatalogueCommandTest, ErrorsNameTheSourceLine) {
    // The number 0 is repeated on the third line of this source, which is why the message must say
    // bad.txt:3.
    work_.Write("bad.txt", "group 9\n0 fine\n0 twice\n");
    EXPECT_EQ(Run({"catalogue", work_ / "bad.txt", work_ / "OUT.MNU"}), 1);
    EXPECT_NE(errors_.find("bad.txt:3: message number given twice in the group"), std::string::npos)
        << errors_;
    EXPECT_FALSE(std::filesystem::exists(work_ / "OUT.MNU"));

    EXPECT_EQ(Run({"catalogue", work_ / "missing.txt", work_ / "OUT.MNU"}), 1);
    EXPECT_NE(errors_.find("missing.txt: cannot read the source"), std::string::npos) << errors_;
    EXPECT_EQ(Run({"catalogue", Fixture(), work_ / "no/such/dir/OUT.MNU"}), 1);
    EXPECT_NE(errors_.find("cannot write the catalogue"), std::string::npos) << errors_;

    // Too few and too many arguments give exit code 2, apart from the 1 of a run that started and
    // failed.
    EXPECT_EQ(Run({"catalogue", Fixture()}), 2);
    EXPECT_EQ(Run({"catalogue", Fixture(), work_ / "A.MNU", work_ / "B.MNU"}), 2);
}

} // namespace
