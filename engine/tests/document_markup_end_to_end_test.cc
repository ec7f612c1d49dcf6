// Documents through lvtrans --document and the engine's document markup:
// through the shipped filters in the run directory, and as MDF through the
// documents' test selector, which copies MDF unchanged, in a run directory
// of links to the shipped data.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "documents/selector_conversion.h"
#include "tools/datatool/tests/run_program.h"

namespace {

namespace fs = std::filesystem;

// The codes of `mdf` that make its structure, in order: paragraph starts
// (whose flag the reader sets as it reads), styles and sections.
std::vector<std::string> StructureCodes(const std::string& mdf) {
    std::vector<std::string> codes;
    for (std::size_t open = mdf.find('<'); open != std::string::npos;
         open = mdf.find('<', open + 1)) {
        const std::string code = mdf.substr(open, mdf.find('>', open) + 1 - open);
        if (code.rfind("<pa", 0) == 0) {
            codes.push_back("<pa" + code.substr(4));
        } else if (code.size() > 2 && code[1] == 's') {
            codes.push_back(code);
        }
    }
    return codes;
}

std::size_t Count(const std::string& text, const std::string& piece) {
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos;
         at = text.find(piece, at + piece.size())) {
        ++count;
    }
    return count;
}

class DocumentMarkupEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        work_ = fs::temp_directory_path() /
                ("document-markup-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(work_);
        fs::create_directories(work_);
    }
    void TearDown() override { fs::remove_all(work_); }

    std::string Write(const std::string& name, const std::string& content) {
        const fs::path path = work_ / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    // Translates `source` from English into Spanish as a document into
    // `target` (in the work directory) with `program`; the target's bytes,
    // empty when lvtrans failed.
    std::string Translate(const std::string& source, const std::string& target,
                          const std::string& program = TEST_PROGRAM) {
        const std::string path = (work_ / target).string();
        const int code =
            RunProgramAt(program, {"--from", "en", "--to", "es", "--document", source, path},
                         (work_ / "errors.txt").string(), errors_);
        EXPECT_EQ(code, 0) << errors_;
        return code == 0 ? ReadAll(path) : std::string();
    }

    // A run directory of links to the shipped one's files, with a copy of
    // lvtrans (whose own directory is the engine's home) and the test
    // selector in place of the shipped one; the path of its lvtrans.
    std::string RunDirectoryWithTestSelector() {
        const fs::path run = work_ / "run";
        fs::create_directories(run);
        for (const fs::directory_entry& file : fs::directory_iterator(LV_RUN_DIR)) {
            const std::string name = file.path().filename().string();
            const bool transient = name.ends_with("-shm") || name.ends_with("-wal");
            if (file.is_regular_file() && !transient && name != "lvtrans" &&
                name != "libfltsel32.so") {
                fs::create_symlink(file.path(), run / name);
            }
        }
        fs::copy_file(TEST_PROGRAM, run / "lvtrans");
        fs::copy_file(std::string(LV_TEST_SELECTOR_DIRECTORY) + "/libfltsel32.so",
                      run / "libfltsel32.so");
        return (run / "lvtrans").string();
    }

    fs::path work_;
    std::string errors_;
};

// A format the translation moves, a link ended before the full stop and
// the footnote's superscript link after it, and a link that a sentence's
// end cuts come back in their places, each element closed once and after
// it opened.
TEST_F(DocumentMarkupEndToEnd, AnHtmlPageKeepsItsFormatsAndLinksInPlace) {
    const std::string page = Write(
        "page.htm", "<html><body>\n<p>The black cat sleeps in the <b>small</b> house.</p>\n"
                    "<p>The cat sleeps in <a href=\"house.htm\">our new house</a>."
                    "<sup><a href=\"#fn1\">1</a></sup></p>\n"
                    "<p><a href=\"a.htm\">The dog eats. The cat sleeps</a> in the house.</p>\n"
                    "</body></html>\n");
    const std::string written = Translate(page, "page.es.htm");
    for (const std::string piece :
         {"El gato negro duerme en la casa <B>peque&#241;a</B>.",
          "El gato duerme en <a href=\"house.htm\">nuestra casa nueva</a>."
          "<SUP><a href=\"#fn1\">1</a></SUP>",
          "<a href=\"a.htm\">El perro come. El gato duerme </a>en la casa."}) {
        EXPECT_NE(written.find(piece), std::string::npos) << piece << " in\n" << written;
    }
    EXPECT_EQ(Count(written, "</a>"), 3u) << written;
}

TEST_F(DocumentMarkupEndToEnd, AnRtfDocumentKeepsTheBoldWordTheTranslationMoves) {
    const std::string rtf =
        Write("letter.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}\\pard\\plain The black cat "
                            "sleeps in the \\b small\\b0  house.\\par\n\\pard The dog eats.\\par}");
    const std::string written = Translate(rtf, "letter.es.rtf");
    for (const std::string piece :
         {"El gato negro duerme en la casa \r\n{\\b peque\\'F1a", "El perro come."}) {
        EXPECT_NE(written.find(piece), std::string::npos) << piece << " in\n" << written;
    }
}

// A row of 2,000 cells read as one sentence of their codes held more than
// a sentence record, and the whole document failed; a line of text with no
// mark in it goes to the engine in pieces. Both documents are translated
// whole.
TEST_F(DocumentMarkupEndToEnd, SentencesTooLongForOnePieceAreTranslatedInPieces) {
    std::string row =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}\\pard\\plain The dog eats.\\par\n\\trowd";
    for (int cell = 1; cell <= 2000; ++cell) {
        row += "\\cellx" + std::to_string(cell * 100);
    }
    row += "\\pard\\intbl The cat sleeps.\\cell ";
    for (int cell = 2; cell <= 2000; ++cell) {
        row += "\\cell ";
    }
    row += "\\row\n\\pard The house is big.\\par}";
    const std::string rtf = Translate(Write("row.rtf", row), "row.es.rtf");
    for (const std::string piece :
         {"El perro come.", "El gato duerme.\\cell", "La casa es grande."}) {
        EXPECT_NE(rtf.find(piece), std::string::npos) << piece;
    }
    EXPECT_EQ(Count(rtf, "\\cellx"), 2000u);

    std::string line = "the cat sleeps";
    for (int k = 1; k < 400; ++k) {
        line += " the cat sleeps";
    }
    const std::string text = Translate(
        Write("long.txt", "The dog eats.\r\n" + line + "\r\nThe house is big.\r\n"), "long.es.txt");
    EXPECT_EQ(text.find("El perro come."), 0u) << text;
    EXPECT_EQ(Count(text, "el gato duerme"), 400u);
    EXPECT_EQ(Count(text, "duerme el gato"), 399u) << "one blank between the pieces";
    EXPECT_NE(text.find("La casa es grande."), std::string::npos) << text;
}

// The characters that the filters write as "eu0" codes come back where
// they stood, a blank on each side or joined to their word, untranslated
// and unmarked.
TEST_F(DocumentMarkupEndToEnd, CharactersWindows1252LacksStayInTheirPlace) {
    const std::string program = RunDirectoryWithTestSelector();
    const std::string header = "<dx0s\"MDF file\"><da0s\"RT\"><sv0n0001><sZ0>";
    const std::string mdf = Write(
        "arrows.mdf", header + "<pa1n1024>The dog <eu0v+00008594> <eu0v+00128008> eats near the "
                               "station.<pa1n1024>The cat<eu0v+00009733> sleeps.");
    EXPECT_EQ(Translate(mdf, "arrows.es.mdf", program),
              header + "<pa0n1024>El perro <eu0v+00008594> <eu0v+00128008> come cerca de la "
                       "estaci\xF3n.<pa1n1024>El gato<eu0v+00009733> duerme.");
}

// The sample letter's paragraphs, footnote, table rows and cells: every
// paragraph, style and section code of the imported document is in the
// translated one, in its order; none is lost or added on the sentence road.
TEST_F(DocumentMarkupEndToEnd, TheSentenceRoadKeepsEveryStructureCode) {
    const std::string imported = (work_ / "letter.mdf").string();
    InitFileAreas((std::string(LV_RUN_DIR) + "/").c_str());
    ASSERT_EQ(ConvertThroughSelector(
                  CDynString((std::string(LV_SOURCE_DIR) + "/data/samples/letter.en.rtf").c_str()),
                  CDynString(imported.c_str())),
              0);
    InitFileAreas("");
    const std::string source = ReadAll(imported);
    const std::string translated =
        Translate(imported, "letter.es.mdf", RunDirectoryWithTestSelector());
    ASSERT_FALSE(StructureCodes(source).empty());
    EXPECT_EQ(StructureCodes(translated), StructureCodes(source)) << translated;
    EXPECT_NE(translated.find("El perro come."), std::string::npos) << translated;
}

} // namespace
