/*
 * Loads the built RTF filter library at run time and converts a small RTF file through its RICHIN
 * entry. The MDF text written is then searched for its header and its bold codes, and a missing
 * source must give its own status.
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

using RichIn = int (*)(const char*, const char*);

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The filter is loaded by its full name, as the filter selector loads it,
// and its import entry is found by its plain C name.
TEST(RichInExportTest, TheLoadedFilterConvertsAnRtfFile) {
    platform::SharedLibrary library(LV_RTF_FILTER_LIBRARY);
    ASSERT_TRUE(library.IsLoaded());
    const auto entry = reinterpret_cast<RichIn>(library.FindSymbol("RICHIN"));
    ASSERT_NE(entry, nullptr);
    // FindSymbol must fail for an internal function, so a change that widens the library's visible
    // symbols fails here.
    EXPECT_EQ(library.FindSymbol("RunRtfReader"), nullptr) << "only the entries are exported";

    const TempDirectory directory;
    directory.Write("in.rtf", "{\\rtf1\\ansi \\b Hello\\b0  world\\par}");
    const std::string source = directory / "in.rtf";
    const std::string target = directory / "out.mdf";
    EXPECT_EQ(entry(source.c_str(), target.c_str()), MDF_OK);
    const std::string mdf = FileText(target);
    // rfind with position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(mdf.rfind("<dx0s\"MDF file\"><da0s\"RT\"><ed0s\"ansi\"", 0), 0u) << mdf;
    EXPECT_NE(mdf.find("<ca1l1>"), std::string::npos) << mdf;
    // The source has two spaces after "\b0": the first ends the control word, the second is text
    // and must survive.
    EXPECT_NE(mdf.find("Hello<ca1l0> world"), std::string::npos) << mdf;

    const std::string missing = directory / "missing.rtf";
    EXPECT_EQ(entry(missing.c_str(), target.c_str()), MDF_INPUTFILEOPENERROR);
}

} // namespace
