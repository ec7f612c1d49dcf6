// The filter selector as a host loads it: the library copied into a
// directory of its own beside stand-in filters that write the name of the
// entry called into the target.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/shared_library.h"
#include "platform/tests/compound_file_writer.h"
#include "platform/tests/temp_directory.h"

namespace {

namespace fs = std::filesystem;
namespace cfw = compound_file_writer;
using Convert = int (*)(const char*, const char*);

// A file that cannot be opened reads as an empty string, which the tests use as the sign that no
// filter wrote a target.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The letters stand at offsets 22 and 23, right after the 22 bytes up to the second opening quote.
std::string MdfHeader(const std::string& letters) {
    return "<dx0s\"MDF file\"><da0s\"" + letters + "\"><pa1n1024>text";
}

// Takes ints so that values above 0x7F and zero bytes can be listed without casts or a length.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int v : values) {
        bytes += static_cast<char>(v);
    }
    return bytes;
}

class SelectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(Selectors());
        // Copied, not loaded from where it was built, because MDFConvert hands on the file name of
        // its own module and the filters are expected beside it.
        fs::copy_file(LV_SELECTOR_LIBRARY, Selectors() + "/libfltsel32.so");
        // No Word or WordPerfect filter is among these; the cases that expect 562 depend on that,
        // and tests that need one add it themselves.
        for (const char* name : {"libfltasc32.so", "libfltrtf32.so", "libflthtm32.so"}) {
            AddFilter(name);
        }
    }

    std::string Selectors() const { return directory_ / "run"; }

    void AddFilter(const std::string& name) const {
        // copy_file throws when the destination exists, so a filter can be added only once in a
        // test.
        fs::copy_file(std::string(LV_STUB_FILTER_DIRECTORY) + "/" + name, Selectors() + "/" + name);
    }

    // Converts a source holding `content`; `target` gets what the filter wrote.
    int Convert(const std::string& content, std::string& target) {
        directory_.Write("source", content);
        return ConvertFile(directory_ / "source", target);
    }

    int ConvertFile(const std::string& source, std::string& target) {
        const platform::SharedLibrary selector(Selectors() + "/libfltsel32.so");
        // EXPECT and not ASSERT, since the fatal form returns without a value and this function
        // returns an int.
        EXPECT_TRUE(selector.IsLoaded());
        // The leading :: picks the function type; inside the class, plain Convert is the member
        // function.
        auto* convert = reinterpret_cast<::Convert>(selector.FindSymbol("MDFConvert"));
        if (convert == nullptr) {
            ADD_FAILURE() << "no MDFConvert";
            return -1;
        }
        const std::string target_path = directory_ / "target";
        // Removes what an earlier conversion in the same test wrote, so that a refused one reads
        // back as an empty target instead of the old entry name.
        fs::remove(target_path);
        const int answer = convert(source.c_str(), target_path.c_str());
        target = ReadAll(target_path);
        return answer;
    }

    TempDirectory directory_;
};

// Each row gives a source, the answer expected and the entry expected to run, which is empty where
// the source is refused. Several rows sit on a boundary: the RTF of 10 bytes goes to ASCIN while
// the one of 20 goes to RICHIN, and control bytes at offsets 10 and 11 of a 12-byte text pass
// while one at offset 2 of 5 bytes gives 533.
TEST_F(SelectorTest, FirstBytesChooseTheFilter) {
    // Exactly 24 bytes, ending with the two letters; the row that cuts it to 23 loses the second
    // letter and is refused.
    const std::string mdf_short = "<dx0s\"MDF file\"><da0s\"HT";
    const struct {
        const char* what;
        std::string content;
        int answer;
        const char* entry;
    } cases[] = {
        {"empty file", "", 0, "ASCIN"},
        {"two bytes", "ab", 0, "ASCIN"},
        {"RTF", "{\\rtf1 x}           ", 0, "RICHIN"},
        {"RTF under 12 bytes", "{\\rtf1 x} ", 0, "ASCIN"},
        {"HTML", "<HTML><BODY>hello</BODY></HTML>", 0, "HTMIN"},
        {"lower-case tag with attributes", "<html lang=\"en\"><p>hi</p>", 0, "HTMIN"},
        {"head after other tags", "<!DOCTYPE html>\n<head>\n<meta>", 0, "HTMIN"},
        {"title ends in the last byte", "plain text <title>", 0, "ASCIN"},
        {"'>' before the first '<'", "a > b <html> c d", 0, "ASCIN"},
        {"tab, form feed, Ctrl-Z", "one\ttwo\fthree\r\nfour\x1a", 0, "ASCIN"},
        {"control byte only in the last two", std::string("plain text\x01\x02", 12), 0, "ASCIN"},
        {"NUL before the last two bytes", std::string("abc\0defghijklmn", 15), 533, ""},
        // UTF-16 text after its byte-order mark, in either byte order.
        {"UTF-16 little-endian", std::string("\xFF\xFEo\0n\0e\0\r\0\n\0t\0w\0o\0", 18), 0, "ASCIN"},
        {"UTF-16 big-endian", std::string("\xFE\xFF\0c\0a\0f\0\xE9\0\n", 12), 0, "ASCIN"},
        {"UTF-16 with a control character", std::string("\xFF\xFEo\0\x01\0n\0e\0t\0w\0o\0", 16),
         533, ""},
        {"short file with a control byte",
         std::string("ab\x01"
                     "cd",
                     5),
         533, ""},
        {"WordPerfect 5", Bytes({0xFF, 0x57, 0x50, 0x43, 0x10, 0, 0, 0, 1, 10, 0, 0}), 562, ""},
        {"WordPerfect, unknown version", Bytes({0xFF, 0x57, 0x50, 0x43, 0x10, 0, 0, 0, 1, 9, 0, 0}),
         533, ""},
        {"MDF from RTF", MdfHeader("RT"), 0, "RICHOUT"},
        {"MDF from plain text", MdfHeader("AS"), 0, "ASCOUT"},
        {"MDF header of 24 bytes", mdf_short, 0, "HTMOUT"},
        // An MDF document cut off before its letters is no text either.
        {"MDF header cut before its letters", mdf_short.substr(0, 23), 533, ""},
        {"MDF from WordPerfect 7", MdfHeader("P7"), 562, ""},
        {"MDF from an unknown format", MdfHeader("ZZ"), 507, ""},
        // Files of formats that no filter reads are not taken for text,
        // even when their first bytes would pass.
        {"PDF with text first", "%PDF-1.4\n% The cat sleeps.\n1 0 obj << >> endobj\n", 533, ""},
        {"PostScript", "%!PS-Adobe-3.0\n/Times findfont 12 scalefont setfont\n", 533, ""},
        {"PNG", "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\rIHDR", 8), 533, ""},
        {"gzip", Bytes({0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 3, 'a', 'b', 'c'}), 533, ""},
        {"ZIP (an office document)", "PK\x03\x04word/document.xml text text", 533, ""},
        {"GIF without a control byte", "GIF89a" + std::string(20, 'x'), 533, ""},
    };
    for (const auto& c : cases) {
        std::string target;
        EXPECT_EQ(Convert(c.content, target), c.answer) << c.what;
        EXPECT_EQ(target, c.entry) << c.what;
    }
}

// A known stream without its filter answers 562, a sound compound file with neither stream 534,
// and a damaged one 518.
TEST_F(SelectorTest, CompoundFilesAreKnownByTheirStreams) {
    std::string word =
        cfw::CompoundFile({{"1Table", cfw::kStream}, {"WordDocument", cfw::kStream}});
    std::string perfect = cfw::CompoundFile({{"PerfectOffice_MAIN", cfw::kStream}});
    std::string other = cfw::CompoundFile({{"Contents", cfw::kStream}});
    std::string looping = word;
    // Table entries are four bytes wide, so this is entry 1, which now names sector 1 as its own
    // successor. A reader that follows the chain without a bound would never return.
    cfw::PutLong(looping, cfw::kTableOffset + 4, 1);
    std::string past_end = word;
    // Puts the start of the directory at sector 4000, far beyond the end of this small file.
    cfw::PutLong(past_end, cfw::kFirstDirectorySectorOffset, 4000);
    const struct {
        const char* what;
        std::string content;
        int answer;
    } cases[] = {
        {"Word document, no Word filter", word, 562},
        {"WordPerfect 7 document, no filter", perfect, 562},
        {"neither stream", other, 534},
        {"directory chain loops", looping, 518},
        {"sector past the end", past_end, 518},
    };
    for (const auto& c : cases) {
        std::string target;
        EXPECT_EQ(Convert(c.content, target), c.answer) << c.what;
    }

    // The same document that answered 562 above now converts, so the presence of the filter file
    // alone makes the difference.
    AddFilter("libfltwp732.so");
    std::string target;
    EXPECT_EQ(Convert(perfect, target), 0);
    EXPECT_EQ(target, "Wp7In");
    // The letters of an MDF source choose the same library for the way back, through its export
    // entry.
    EXPECT_EQ(Convert(MdfHeader("P7"), target), 0);
    EXPECT_EQ(target, "Wp7Out");
}

TEST_F(SelectorTest, AMissingSourceCannotBeOpened) {
    std::string target;
    EXPECT_EQ(ConvertFile(directory_ / "missing.txt", target), 513);
    // A directory exists but is no readable document, and gets the same answer as a missing file.
    EXPECT_EQ(ConvertFile(directory_.Path(), target), 513);
}

TEST_F(SelectorTest, LongPathsReachTheFilterWhole) {
    // The two names make 150 + 1 + 162 = 313 bytes before "/source.txt" is added, while each stays
    // below the usual limit of 255 bytes for one name. The blanks show that the path is not split.
    const std::string deep = std::string(150, 'd') + "/" + std::string(150, 'e') + " with blanks";
    directory_.Write(deep + "/source.txt", "some plain text");
    std::string target;
    EXPECT_EQ(ConvertFile(directory_ / (deep + "/source.txt"), target), 0);
    EXPECT_EQ(target, "ASCIN");
}

// Linux lists the path of each mapped file here, so a library that is still loaded shows up by
// name.
bool MapsHold(const std::string& name) {
    return ReadAll("/proc/self/maps").find(name) != std::string::npos;
}

TEST_F(SelectorTest, ALibraryWithoutTheEntryIsReleased) {
    fs::copy_file(std::string(LV_STUB_FILTER_DIRECTORY) + "/libfltwd632.so",
                  Selectors() + "/libfltwd632.so");
    std::string target;
    EXPECT_EQ(Convert(cfw::CompoundFile({{"WordDocument", cfw::kStream}}), target), 564);
    EXPECT_FALSE(MapsHold("libfltwd632"));
    // Matched by its full path, so that only this test's copy counts; a Word document should not
    // leave the RTF filter loaded either.
    EXPECT_FALSE(MapsHold(Selectors() + "/libfltrtf32"));
}

// mdfconvert runs the selector in a process of its own, where the system's
// library search path can be set.
int RunMdfConvert(const std::string& environment, const std::string& selector,
                  const std::string& source, const std::string& target) {
    // The shell takes the environment text as assignments for this one command, and the quotes
    // keep paths with blanks whole.
    const std::string command = environment + " \"" LV_MDFCONVERT "\" \"" + selector + "\" \"" +
                                source + "\" \"" + target + "\"";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return -1;
    }
    int answer = -1;
    // Without a number on the output the result is -1, which none of the expected answers equals.
    if (std::fscanf(pipe, "%d", &answer) != 1) {
        answer = -1;
    }
    pclose(pipe);
    return answer;
}

// The dynamic loader reads LD_LIBRARY_PATH when a process starts, so setting it within the test
// itself would prove nothing; hence the separate program.
TEST_F(SelectorTest, FiltersOnlyOnTheSystemsSearchPathAreNotLoaded) {
    // Holds the selector and no filters, unlike the directory that SetUp fills.
    const std::string alone = directory_ / "alone";
    fs::create_directories(alone);
    fs::copy_file(LV_SELECTOR_LIBRARY, alone + "/libfltsel32.so");
    directory_.Write("source.txt", "plain text to import");
    const std::string source = directory_ / "source.txt";
    const std::string target = directory_ / "target.mdf";

    // Shows first that the separate program converts when the filters lie beside the selector, so
    // that the 562 below can only come from their absence there.
    EXPECT_EQ(RunMdfConvert("", Selectors() + "/libfltsel32.so", source, target), 0);
    EXPECT_EQ(ReadAll(target), "ASCIN");
    EXPECT_EQ(RunMdfConvert("LD_LIBRARY_PATH=\"" LV_STUB_FILTER_DIRECTORY "\"",
                            alone + "/libfltsel32.so", source, target),
              562);
    // This answer comes from mdfconvert itself, before any selector code runs.
    EXPECT_EQ(RunMdfConvert("", alone + "/no_such_selector.so", source, target), 563);
}

} // namespace
