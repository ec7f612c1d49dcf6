// A document with every kind of markup the RTF filter keeps, translated by
// the built lvtrans through the shipped selector and filters: the RTF that
// comes back has every paragraph, list item, footnote, link, table cell and
// character of the source, in its place.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "filters/rtf/tests/count_of.h"
#include "filters/rtf_writer/tests/rtf_braces.h"
#include "tools/datatool/tests/run_program.h"

namespace {

namespace fs = std::filesystem;

// The paragraph marks of `rtf`: "\par" as a word of its own.
std::size_t ParagraphMarks(const std::string& rtf) {
    std::size_t count = 0;
    for (std::size_t at = rtf.find("\\par"); at != std::string::npos;
         at = rtf.find("\\par", at + 4)) {
        const char after = at + 4 < rtf.size() ? rtf[at + 4] : ' ';
        count += (after < 'a' || after > 'z') ? 1 : 0;
    }
    return count;
}

class RtfDocumentTranslation : public ::testing::Test {
protected:
    void SetUp() override {
        work_ = fs::temp_directory_path() / ("rtf-document-" + std::to_string(::getpid()));
        fs::remove_all(work_);
        fs::create_directories(work_);
    }
    void TearDown() override { fs::remove_all(work_); }

    fs::path work_;
};

TEST_F(RtfDocumentTranslation, EveryPartOfTheDocumentComesBackInItsPlace) {
    const std::string source = LV_RTF_DOCUMENTS_DIR "/letter_features.en.rtf";
    const std::string target = (work_ / "letter_features.es.rtf").string();
    std::string errors;
    ASSERT_EQ(RunProgram({"--from", "en", "--to", "es", "--document", source, target},
                         (work_ / "errors.txt").string(), errors),
              0)
        << errors;
    const std::string original = ReadAll(source);
    const std::string written = ReadAll(target);
    EXPECT_TRUE(RtfBracesBalance(written)) << written;
    EXPECT_EQ(ParagraphMarks(written), ParagraphMarks(original)) << written;

    const struct {
        const char* piece;
        std::size_t count;
    } expected[] = {
        // Formats, and the characters of Windows-1252 and beyond it.
        {"{\\b negro", 1},
        {"\\i duerme", 1},
        {"\\'80.", 1},
        {"\\u8594?", 1},
        {"flecha?", 0},
        // Two list items, each with its number, and no third.
        {"{\\pntext\\f1\\'B7\\tab}", 2},
        {"{\\*\\pn\\pnlvlblt", 2},
        // The link's field around its translated text.
        {"{\\field{\\*\\fldinst HYPERLINK \"https://example.org/\"}{\\fldrslt ", 1},
        {"nuestra escuela", 1},
        {"our school", 0},
        // The footnotes once each; the paragraph before the table ends
        // before it.
        {"{\\footnote ", 2},
        {"}\\par \r\n\\trowd ", 1},
        {"\\trowd ", 2},
        {"\\cell ", 4},
        {"\\row ", 2},
    };
    for (const auto& row : expected) {
        EXPECT_EQ(CountOf(written, row.piece), row.count) << row.piece << " in\n" << written;
    }
    // The link's text stands inside its field.
    const std::size_t result = written.find("{\\fldrslt ");
    const std::size_t text = written.find("nuestra escuela");
    EXPECT_LT(result, text);
    EXPECT_EQ(written.find("}}", result), written.find("}}", text)) << written;
}

} // namespace
