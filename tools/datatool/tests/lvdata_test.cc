/*
 * Packs loose files with the lvdata program and reads them back through the file areas, then
 * checks the exit codes of good and bad command lines. The fixture keeps the program's error
 * output in errors_, which the next run replaces, so a check on it belongs right after its run.
 * Packages that a test registers stay in the shared registry until TearDown frees them.
 */
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/file_open.h"
#include "core/pack_file.h"
#include "core/pack_file_registry.h"
#include "platform/tests/temp_directory.h"
#include "tools/datatool/tests/run_program.h"

namespace {

// Reads GetLength() bytes from where the stream stands, so the member must be freshly opened.
std::string ReadMember(CStream& member) {
    std::string bytes(static_cast<std::size_t>(member.GetLength()), '\0');
    member.Read(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    return bytes;
}

class LvdataTest : public ::testing::Test {
protected:
    void TearDown() override {
        CPackFileArray& registry = CPackFileRegistry();
        for (std::uint32_t i = 0; i < registry.GetCount(); ++i) {
            // The registry holds plain pointers, so each pack file is deleted before RemoveAll
            // forgets it.
            delete registry.GetAt(i);
        }
        registry.RemoveAll();
    }

    // Runs lvdata with `arguments`, its error output going to errors_;
    // returns its exit code, or -1 when it did not exit.
    int Run(const std::vector<std::string>& arguments) {
        return RunProgram(arguments, work_ / "errors.txt", errors_);
    }

    TempDirectory work_;
    std::string errors_;
};

TEST_F(LvdataTest, APackedFileIsReadWhereTheLooseFileIsMissing) {
    TempDirectory sources;
    TempDirectory data;
    // Both names have 14 characters and are listed by their first 12 in capitals: zoologist1.dat
    // becomes ZOOLOGIST1.D.
    sources.Write("zoologist1.dat", "zoo bytes");
    sources.Write("alphabetic.txt", "alpha bytes");
    ASSERT_EQ(
        Run({"pack", data / "data.lex", sources / "zoologist1.dat", sources / "alphabetic.txt"}),
        0);
    EXPECT_NE(errors_.find("alphabetic.txt: listed as ALPHABETIC.T"), std::string::npos) << errors_;

    InitFileAreas(data.Path().c_str());
    ASSERT_TRUE(AddPackFile("DATA.LEX"));
    std::unique_ptr<CStream> member = OpenFile(AREA_HOME, "alphabetic.t");
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(ReadMember(*member), "alpha bytes");
    EXPECT_EQ(ReadMember(*OpenFile(AREA_HOME, "ZOOLOGIST1.D")), "zoo bytes");

    // The package stays registered, but the home area now points to a directory that does not hold
    // it.
    InitFileAreas(work_.Path().c_str());
    EXPECT_EQ(OpenFile(AREA_HOME, "ALPHABETIC.T"), nullptr) << "the package lies elsewhere";

    std::string bytes = ReadAll(data / "data.lex");
    bytes[47] = 'v';
    work_.Write("lower.lex", bytes);
    EXPECT_FALSE(AddPackFile("LOWER.LEX")) << "version v2.01";
}

TEST_F(LvdataTest, ExitCodes) {
    work_.Write("one.dat", "1");
    const struct {
        std::vector<std::string> arguments;
        int code;
    } cases[] = {
        {{}, 2},
        {{"unpack"}, 2},
        {{"pack", work_ / "out.lex"}, 2},
        {{"pack", work_ / "out.lex", work_ / "one.dat", work_ / "missing.dat"}, 1},
        {{"pack", work_ / "out.lex", work_ / "one.dat", work_ / "ONE.DAT"}, 1},
    };
    for (const auto& c : cases) {
        // back() on an empty vector is undefined, hence the separate label for the row without
        // arguments.
        const std::string row = c.arguments.empty() ? "(none)" : c.arguments.back();
        EXPECT_EQ(Run(c.arguments), c.code) << row;
        EXPECT_NE(errors_, "") << row;
        // No row may leave a package, which is why the pack that succeeds runs after the loop.
        EXPECT_FALSE(std::filesystem::exists(work_ / "out.lex")) << row;
    }
    // errors_ still holds the last row's output, so the ONE.DAT row must stay last.
    EXPECT_NE(errors_.find("ONE.DAT: another file is listed under the same name"),
              std::string::npos)
        << errors_;
    EXPECT_EQ(Run({"pack", work_ / "out.lex", work_ / "one.dat"}), 0);
    EXPECT_EQ(errors_, "");
}

} // namespace
