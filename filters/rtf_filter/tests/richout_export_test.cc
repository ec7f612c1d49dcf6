/*
 * Drives both entries of the built RTF filter library: RICHIN makes an MDF file from a small RTF
 * file, and RICHOUT turns that back into RTF. The result is compared character for character, so a
 * change in the writer's grouping or line ends shows up here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "documents/mdf_status.h"
#include "platform/shared_library.h"
#include "platform/tests/temp_directory.h"

namespace {

using FilterEntry = int (*)(const char*, const char*);

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The export entry, found as the selector finds it, writes an RTF file that
// the import entry reads back into the same text.
TEST(RichOutExportTest, TheLoadedFilterWritesAnRtfFile) {
    platform::SharedLibrary library(LV_RTF_FILTER_LIBRARY);
    ASSERT_TRUE(library.IsLoaded());
    const auto richout = reinterpret_cast<FilterEntry>(library.FindSymbol("RICHOUT"));
    const auto richin = reinterpret_cast<FilterEntry>(library.FindSymbol("RICHIN"));
    ASSERT_NE(richout, nullptr);
    ASSERT_NE(richin, nullptr);
    EXPECT_EQ(library.FindSymbol("RunRtfWriter"), nullptr) << "only the entries are exported";

    const TempDirectory directory;
    directory.Write("in.rtf", "{\\rtf1\\ansi \\pard Hello {\\b world}.\\par}");
    const std::string rtf = directory / "in.rtf";
    const std::string mdf = directory / "in.mdf";
    const std::string target = directory / "out.rtf";
    // An ASSERT, since the export below has no input unless this import succeeds.
    ASSERT_EQ(richin(rtf.c_str(), mdf.c_str()), MDF_OK);
    EXPECT_EQ(richout(mdf.c_str(), target.c_str()), MDF_OK);
    const std::string written = FileText(target);
    // The end of bold comes back as a "\b0" group nested in the bold group, not as text after it.
    // The line ends between groups are no text in RTF.
    EXPECT_EQ(written, "{\\rtf1\\ansi Hello \r\n{\\b world\r\n{\\b0 .}}\r\n\\par }");

    const std::string missing = directory / "missing.mdf";
    EXPECT_EQ(richout(missing.c_str(), target.c_str()), MDF_INPUTFILEOPENERROR);
    // A failed export must leave the earlier target file as it was, neither emptied nor removed.
    EXPECT_EQ(FileText(target), written);
}

} // namespace
