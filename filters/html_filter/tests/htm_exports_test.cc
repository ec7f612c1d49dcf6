/*
 * Runs the built filter as a shared library, first through its own entries and then through the
 * filter selector. Each test writes a page into a temporary directory, converts it to an MDF
 * document and back, and compares the page that comes out with the text expected.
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

// Reads in binary, so line ends are compared byte for byte. A file that cannot be opened reads as
// an empty string.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The filter is loaded by its full name, as the filter selector loads it,
// and its entries are found by their plain C names.
TEST(HtmExportsTest, TheLoadedFilterConvertsAPageAndBack) {
    platform::SharedLibrary library(LV_HTML_FILTER_LIBRARY);
    ASSERT_TRUE(library.IsLoaded());
    const auto import = reinterpret_cast<FilterEntry>(library.FindSymbol("HTMIN"));
    const auto export_ = reinterpret_cast<FilterEntry>(library.FindSymbol("HTMOUT"));
    // The entries are called through these pointers below, so a missing one must end the test
    // here.
    ASSERT_NE(import, nullptr);
    ASSERT_NE(export_, nullptr);
    EXPECT_EQ(library.FindSymbol("RunHtmlReader"), nullptr) << "only the entries are exported";

    const TempDirectory directory;
    const std::string page = "<HTML><BODY><P>Hello <B>world</B></BODY></HTML>";
    directory.Write("in.htm", page);
    const std::string source = directory / "in.htm";
    const std::string mdf = directory / "page.mdf";
    const std::string target = directory / "out.htm";
    ASSERT_EQ(import(source.c_str(), mdf.c_str()), MDF_OK);
    // rfind from position 0 can match only at the start, so this asks whether the document begins
    // with its header and the name "HT" that the reader sets.
    EXPECT_EQ(FileText(mdf).rfind("<dx0s\"MDF file\"><da0s\"HT\">", 0), 0u) << FileText(mdf);
    ASSERT_EQ(export_(mdf.c_str(), target.c_str()), MDF_OK);
    // The page comes back byte for byte, its P still without a closing tag.
    EXPECT_EQ(FileText(target), page);

    const std::string missing = directory / "missing.htm";
    EXPECT_EQ(import(missing.c_str(), mdf.c_str()), MDF_FILEOPENFAILED);
    EXPECT_EQ(export_(missing.c_str(), target.c_str()), MDF_FILEOPENFAILED);
    // A failed export must leave no partly written file beside the target.
    EXPECT_FALSE(std::filesystem::exists(target + ".part"));
}

// The filter selector of the run directory finds this filter beside it:
// a page goes to HTMIN, the document it gives (named "HT") to HTMOUT.
TEST(HtmExportsTest, TheSelectorConvertsAPageThroughTheFilter) {
    platform::SharedLibrary selector(LV_SELECTOR_LIBRARY);
    ASSERT_TRUE(selector.IsLoaded());
    const auto convert = reinterpret_cast<FilterEntry>(selector.FindSymbol("MDFConvert"));
    ASSERT_NE(convert, nullptr);

    const TempDirectory directory;
    const std::string page = "<html><title>Caf&eacute;</title><body>one\ntwo</body></html>";
    directory.Write("in.htm", page);
    const std::string source = directory / "in.htm";
    const std::string mdf = directory / "page.mdf";
    const std::string target = directory / "out.htm";
    // The same entry serves both directions: only the source differs, a page first and then the
    // document made from it.
    ASSERT_EQ(convert(source.c_str(), mdf.c_str()), MDF_OK);
    ASSERT_EQ(convert(mdf.c_str(), target.c_str()), MDF_OK);
    // The tags keep their lower case, but the text is not byte for byte the same: the named
    // reference comes back as the decimal one (0xE9 is 233), and the line feed between the words
    // gains a blank before it.
    EXPECT_EQ(FileText(target), "<html><title>Caf&#233;</title><body>one \ntwo</body></html>");
}

} // namespace
