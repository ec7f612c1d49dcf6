// Pages translated by lvtrans in the run directory, through the shipped
// filter selector and this filter: tags and links that the translation
// reorders, characters that Windows-1252 lacks, stray control bytes, UTF-16
// and deep nesting.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/datatool/tests/run_program.h"

namespace {

namespace fs = std::filesystem;

class PageTranslation : public ::testing::Test {
protected:
    void SetUp() override {
        work_ = fs::temp_directory_path() /
                ("html-page-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(work_);
        fs::create_directories(work_);
    }
    void TearDown() override { fs::remove_all(work_); }

    // Translates `page` from English into Spanish; the exit status, the
    // page written (empty when none) in `translated`.
    int Translate(const std::string& page, std::string& translated) {
        const fs::path source = work_ / "page.html";
        const fs::path target = work_ / "translated.html";
        std::ofstream(source, std::ios::binary) << page;
        const int status = RunProgram(
            {"--from", "en", "--to", "es", "--document", source.string(), target.string()},
            (work_ / "errors.txt").string(), errors_);
        translated = ReadAll(target.string());
        return status;
    }

    fs::path work_;
    std::string errors_;
};

// The inline tags of `html` (B, I, SUP, A ...; any case) in order: empty
// when every one closes the innermost open one and all are closed, else
// the first that does not.
std::string MisnestedTag(const std::string& html) {
    static const std::vector<std::string> kInline = {"A",   "B",    "I",   "U",    "S",
                                                     "SUP", "SUB",  "TT",  "EM",   "STRONG",
                                                     "Q",   "CITE", "DFN", "CODE", "SAMP"};
    std::vector<std::string> open;
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        const bool closing = at + 1 < html.size() && html[at + 1] == '/';
        std::size_t name_end = at + (closing ? 2 : 1);
        std::string name;
        while (name_end < html.size() && std::isalnum(static_cast<unsigned char>(html[name_end]))) {
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(html[name_end++])));
        }
        bool known = false;
        for (const std::string& tag : kInline) {
            known = known || tag == name;
        }
        if (!known) {
            continue;
        }
        if (!closing) {
            open.push_back(name);
        } else if (open.empty() || open.back() != name) {
            return html.substr(at, name_end - at + 1);
        } else {
            open.pop_back();
        }
    }
    return open.empty() ? std::string() : "<" + open.back() + "> left open";
}

const std::string kUtf8Head = "<html><head><meta charset=\"utf-8\"></head><body>\n";

TEST_F(PageTranslation, KeepsTagsAndLinksWellNested) {
    std::string translated;
    ASSERT_EQ(Translate(kUtf8Head +
                            "<p>The cat sleeps in the <b>small</b> house.</p>\n"
                            "<p>We visit <a href=\"school.htm\">our new school</a> tomorrow."
                            "<sup><a href=\"#fn1\">1</a></sup></p>\n"
                            "<p>The <b>black <i>cat</i></b> sleeps.</p>\n</body></html>\n",
                        translated),
              0)
        << errors_;
    EXPECT_EQ(MisnestedTag(translated), "") << translated;
    for (const std::string piece :
         {"<B>peque\xC3\xB1"
          "a",
          "<a href=\"school.htm\">", "<a href=\"#fn1\">", "<B><I>gato </I>negro </B>"}) {
        EXPECT_NE(translated.find(piece), std::string::npos) << piece << " in\n" << translated;
    }
}

// A footnote's mark between two sentences ends the first: the second is
// translated as a sentence of its own and keeps its capital, and the
// mark's number stays alone in its link.
TEST_F(PageTranslation, AFootnoteMarkInAParagraphEndsItsSentence) {
    std::string translated;
    ASSERT_EQ(Translate(kUtf8Head +
                            "<p>The cat sleeps.<a class=\"sdfootnoteanc\" href=\"#sdfootnote1sym\">"
                            "<sup>1</sup></a> The dog eats.</p>\n</body></html>\n",
                        translated),
              0)
        << errors_;
    EXPECT_NE(translated.find("El gato duerme.<a class=\"sdfootnoteanc\" "
                              "href=\"#sdfootnote1sym\"><SUP>1</SUP></a> El perro come."),
              std::string::npos)
        << translated;
}

TEST_F(PageTranslation, KeepsCharactersThatWindows1252Lacks) {
    std::string translated;
    ASSERT_EQ(Translate(kUtf8Head + "<p>The dog eats \xE2\x86\x92 the cat.</p>\n</body></html>\n",
                        translated),
              0)
        << errors_;
    EXPECT_NE(translated.find("<meta charset=\"utf-8\">"), std::string::npos) << translated;
    EXPECT_NE(translated.find("\xE2\x86\x92"), std::string::npos) << translated;
    EXPECT_EQ(translated.find("&"), std::string::npos) << translated;

    ASSERT_EQ(
        Translate("<html><body><p>The dog eats &rarr; the cat.</p></body></html>", translated), 0)
        << errors_;
    EXPECT_NE(translated.find("&#8594;"), std::string::npos) << translated;
    EXPECT_EQ(translated.find("& #"), std::string::npos) << translated;
}

TEST_F(PageTranslation, ReadsPastStrayControlBytesAndUtf16) {
    std::string translated;
    ASSERT_EQ(Translate(std::string("<html><body><p>The cat sleeps.</p>\0\x1A<p>\0The dog eats."
                                    "</p></body></html>",
                                    64),
                        translated),
              0)
        << errors_;
    EXPECT_NE(translated.find("El gato duerme."), std::string::npos) << translated;
    EXPECT_NE(translated.find("El perro come."), std::string::npos) << translated;

    std::string utf16 = "\xFF\xFE";
    for (const char c : std::string("<html><body><p>The cat sleeps.</p></body></html>")) {
        utf16 += c;
        utf16 += '\0';
    }
    ASSERT_EQ(Translate(utf16, translated), 0) << errors_;
    std::string narrow;
    for (std::size_t k = 2; k + 1 < translated.size(); k += 2) {
        narrow += translated[k + 1] == '\0' ? translated[k] : '?';
    }
    EXPECT_EQ(translated.substr(0, 2), "\xFF\xFE");
    EXPECT_NE(narrow.find("<p>El gato duerme.</p>"), std::string::npos) << narrow;
}

// Sixteen thousand nested B tags are refused at once, with the reason.
TEST_F(PageTranslation, RefusesNestingPastTheLimit) {
    std::string page = "<html><body>";
    for (int k = 0; k < 16000; ++k) {
        page += "<b>";
    }
    page += "The cat sees a dog.";
    for (int k = 0; k < 16000; ++k) {
        page += "</b>";
    }
    std::string translated;
    EXPECT_EQ(Translate(page + "</body></html>", translated), 1);
    EXPECT_NE(errors_.find("error 506"), std::string::npos) << errors_;
    EXPECT_EQ(translated, "");
}

} // namespace
