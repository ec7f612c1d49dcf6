// A document with every kind of markup the RTF filter keeps, translated by
// the built lvtrans through the shipped selector and filters: the RTF that
// comes back has every paragraph, list item, footnote, link, table cell and
// character of the source, in its place.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

    // Translates the RTF file `source` from English into Spanish; the RTF
    // written, empty after a failure.
    std::string Translate(const std::string& source) {
        const std::string target = (work_ / "translation.es.rtf").string();
        std::string errors;
        EXPECT_EQ(RunProgram({"--from", "en", "--to", "es", "--document", source, target},
                             (work_ / "errors.txt").string(), errors),
                  0)
            << errors;
        return ReadAll(target);
    }

    fs::path work_;
};

struct Piece {
    const char* text;
    std::size_t count;
};

TEST_F(RtfDocumentTranslation, EveryPartOfTheDocumentComesBackInItsPlace) {
    const std::string source = LV_RTF_DOCUMENTS_DIR "/letter_features.en.rtf";
    const std::string original = ReadAll(source);
    const std::string written = Translate(source);
    EXPECT_TRUE(RtfBracesBalance(written)) << written;
    EXPECT_EQ(ParagraphMarks(written), ParagraphMarks(original)) << written;

    const Piece expected[] = {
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
        EXPECT_EQ(CountOf(written, row.text), row.count) << row.text << " in\n" << written;
    }
    // The link's text stands inside its field.
    const std::size_t result = written.find("{\\fldrslt ");
    const std::size_t text = written.find("nuestra escuela");
    EXPECT_LT(result, text);
    EXPECT_EQ(written.find("}}", result), written.find("}}", text)) << written;
}

// The structures LibreOffice writes come back whole and translated: a
// table in a table, whose inner cells end their sentences though no
// paragraph word stands between them; a picture inside a paragraph before
// another paragraph; a body whose text begins before any format, which is
// one sentence around its bold word.
TEST_F(RtfDocumentTranslation, NestedTablesPicturesAndPlainBodiesComeBackWhole) {
    const struct {
        const char* name;
        const char* body;
        std::vector<Piece> expected;
    } cases[] = {
        {"nested table",
         "\\pard The dog eats.\\par\n\\trowd\\cellx4000\\cellx8000\\pard\\intbl The house is big."
         "\\cell\\pard\\intbl\\itap2 the black dog\\nestcell the white cat\\nestcell"
         "{\\*\\nesttableprops\\trowd\\cellx2000\\cellx4000\\nestrow}{\\nonesttables\\par}"
         "\\pard\\intbl The cat drank the milk.\\cell\\row\n\\pard The sun shines today.\\par\n",
         {{"el perro negro\\nestcell ", 1},
          {"el gato blanco\\nestcell ", 1},
          {"\\nestcell ", 2},
          {"{\\*\\nesttableprops\\trowd\\cellx2000\\cellx4000\\nestrow}{\\nonesttables\\par}", 1},
          {"\\itap2 ", 2},
          {"La casa es grande.\\cell ", 1},
          {"El gato bebi\\'F3 la leche.\\cell ", 1},
          {"\\row ", 1},
          {"El sol brilla hoy.", 1}}},
        {"picture",
         "\\pard\\plain The black cat sleeps. {\\*\\shppict{\\pict\\pngblip 89504e47}}"
         "{\\nonshppict{\\pict\\wmetafile8 0100}} The dog eats.\\par\n"
         "\\pard\\plain The white dog runs in the garden.\\par\n",
         {{"El gato negro duerme. {\\*\\shppict{\\pict\\pngblip 89504e47}}"
           "{\\nonshppict{\\pict\\wmetafile8 0100}} El perro come.",
           1},
          {"El perro blanco corre en el jard\\'EDn.", 1}}},
        {"text before any format",
         "\\pard The black cat sleeps in the {\\b small} house.\\par\n",
         {{"El gato negro duerme en la casa ", 1}, {"{\\b peque\\'F1a", 1}, {"el casa", 0}}},
    };
    for (const auto& c : cases) {
        const std::string original =
            std::string("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times;}}\n") + c.body + "}";
        const fs::path source = work_ / "source.rtf";
        std::ofstream(source, std::ios::binary) << original;
        const std::string written = Translate(source.string());
        EXPECT_TRUE(RtfBracesBalance(written)) << c.name << ":\n" << written;
        EXPECT_EQ(ParagraphMarks(written), ParagraphMarks(original)) << c.name << ":\n" << written;
        for (const Piece& piece : c.expected) {
            EXPECT_EQ(CountOf(written, piece.text), piece.count)
                << c.name << ": " << piece.text << " in\n"
                << written;
        }
    }
}

} // namespace
