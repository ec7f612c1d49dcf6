#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "documents/mdf_status.h"
#include "platform/registry_store.h"
#include "platform/shared_library.h"
#include "platform/tests/environment_guard.h"
#include "platform/tests/temp_directory.h"

namespace {

using FilterEntry = int (*)(const char*, const char*);

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The library loaded by its full name, as the selector loads it, and its
// entries.
class TextFilterExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(library.IsLoaded());
        ascin = reinterpret_cast<FilterEntry>(library.FindSymbol("ASCIN"));
        ascout = reinterpret_cast<FilterEntry>(library.FindSymbol("ASCOUT"));
        ASSERT_NE(ascin, nullptr);
        ASSERT_NE(ascout, nullptr);
    }

    platform::SharedLibrary library{LV_TEXT_FILTER_LIBRARY};
    FilterEntry ascin = nullptr;
    FilterEntry ascout = nullptr;
};

// The entries take a text into MDF and back; nothing else of the library
// is exported.
TEST_F(TextFilterExportTest, TheLoadedFilterConvertsBothWays) {
    EXPECT_EQ(library.FindSymbol("RunTextReader"), nullptr) << "only the entries are exported";
    EXPECT_EQ(library.FindSymbol("MapFileError"), nullptr) << "only the entries are exported";

    const TempDirectory directory;
    directory.Write("in.txt", "The black cat sleeps.\r\n\r\nIt is late.\r\n");
    const std::string text = directory / "in.txt";
    const std::string mdf = directory / "in.mdf";
    const std::string target = directory / "out.txt";
    ASSERT_EQ(ascin(text.c_str(), mdf.c_str()), MDF_OK);
    EXPECT_NE(FileText(mdf).find("<da0s\"AS\">"), std::string::npos);
    ASSERT_EQ(ascout(mdf.c_str(), target.c_str()), MDF_OK);
    EXPECT_EQ(FileText(target), "The black cat sleeps.\r\n\r\nIt is late.\r\n");
}

// A failed conversion answers its code and leaves no file in the target's
// place, nor a partial one beside it.
TEST_F(TextFilterExportTest, AFailedConversionLeavesNoTarget) {
    const TempDirectory directory;
    const std::string missing = directory / "missing";
    const std::string target = directory / "out";
    EXPECT_EQ(ascin(missing.c_str(), target.c_str()), MDF_INPUTFILEOPENERROR);
    EXPECT_EQ(ascout(missing.c_str(), target.c_str()), MDF_INPUTFILEOPENERROR);
    directory.Write("in.txt", "text\r\n");
    const std::string text = directory / "in.txt";
    const std::string unwritable = directory / "no/such/out.mdf";
    EXPECT_EQ(ascin(text.c_str(), unwritable.c_str()), MDF_ERRORCREATINGOUTPUTFILE);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.Path()),
                            std::filesystem::directory_iterator()),
              1)
        << "only the source is left";
}

// The setting "OemCodePage" of the server in the library's directory
// chooses the OEM code page: byte 155 is '\xF8' in code page 850 and
// '\xA2' in 437.
TEST_F(TextFilterExportTest, TheSettingChoosesTheOemCodePage) {
    const TempDirectory config;
    const EnvironmentGuard guard({"XDG_CONFIG_HOME", "HOME"});
    ::setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    const TempDirectory directory;
    // "médico résumé" with DOS letters inside its words: a DOS text.
    const std::string dos = "m\x82"
                            "dico r\x82sum\x82\x9B\r\n";
    directory.Write("in.txt", dos);
    const std::string text = directory / "in.txt";
    const std::string mdf = directory / "in.mdf";

    ASSERT_EQ(ascin(text.c_str(), mdf.c_str()), MDF_OK);
    EXPECT_NE(FileText(mdf).find("\xE9\xF8"), std::string::npos) << "850 without the setting";

    const std::string server =
        std::filesystem::path(LV_TEXT_FILTER_LIBRARY).parent_path().string() + "/tessaline";
    platform::RegistryStore store;
    ASSERT_EQ(store.Load(), platform::RegistryStatus::kOk);
    store.Write(platform::RegistryRoot::kClassesRoot, "MTAPI\\Servers\\" + server + "\\OemCodePage",
                "", "437");
    ASSERT_EQ(store.Save(), platform::RegistryStatus::kOk);
    ASSERT_EQ(ascin(text.c_str(), mdf.c_str()), MDF_OK);
    EXPECT_NE(FileText(mdf).find("\xE9\xA2"), std::string::npos) << FileText(mdf);
    const std::string target = directory / "out.txt";
    ASSERT_EQ(ascout(mdf.c_str(), target.c_str()), MDF_OK);
    EXPECT_EQ(FileText(target), dos);
}

} // namespace
