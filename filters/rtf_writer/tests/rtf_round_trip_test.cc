#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "documents/mdf_status.h"
#include "filters/rtf/tests/count_of.h"
#include "filters/rtf_writer/tests/rtf_round_trip.h"
#include "filters/rtf_writer/tests/rtf_writer_conversion.h"

namespace {

namespace fs = std::filesystem;

// The tokens of an RTF text: braces, control words with their parameter
// (the blank that ends a word left out), control symbols and runs of text.
// Line breaks are no tokens, and fonts are numbered in the order they are
// first named, so a writer that numbers them otherwise still matches.
std::vector<std::string> Tokens(const std::string& rtf) {
    std::vector<std::string> tokens;
    std::map<std::string, std::size_t> fonts;
    std::string text;
    const auto end_text = [&] {
        if (!text.empty()) {
            tokens.push_back("text:" + text);
            text.clear();
        }
    };
    for (std::size_t k = 0; k < rtf.size();) {
        const char c = rtf[k];
        if (c == '\r' || c == '\n') {
            ++k;
        } else if (c == '{' || c == '}') {
            end_text();
            tokens.emplace_back(1, c);
            ++k;
        } else if (c != '\\') {
            text += c;
            ++k;
        } else if (k + 1 < rtf.size() && !std::isalpha(static_cast<unsigned char>(rtf[k + 1]))) {
            const std::size_t length = rtf[k + 1] == '\'' ? 4 : 2;
            text += rtf.substr(k, length);
            k += length;
        } else {
            end_text();
            std::size_t at = k + 1;
            while (at < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[at]))) {
                ++at;
            }
            const std::string word = rtf.substr(k + 1, at - k - 1);
            const std::size_t digits = at;
            if (at < rtf.size() && rtf[at] == '-') {
                ++at;
            }
            while (at < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[at]))) {
                ++at;
            }
            std::string parameter = rtf.substr(digits, at - digits);
            if (word == "f") {
                parameter = std::to_string(fonts.emplace(parameter, fonts.size()).first->second);
            }
            tokens.push_back("\\" + word + parameter);
            k = at < rtf.size() && rtf[at] == ' ' ? at + 1 : at;
        }
    }
    end_text();
    return tokens;
}

// The group of `rtf` that begins with `opening`, braces counted; empty
// when there is none.
std::string GroupOf(const std::string& rtf, const std::string& opening) {
    const std::size_t start = rtf.find(opening);
    if (start == std::string::npos) {
        return std::string();
    }
    long depth = 0;
    for (std::size_t k = start; k < rtf.size(); ++k) {
        if (rtf[k] == '\\') {
            ++k;
        } else if (rtf[k] == '{') {
            ++depth;
        } else if (rtf[k] == '}' && --depth == 0) {
            return rtf.substr(start, k + 1 - start);
        }
    }
    return std::string();
}

// The words of `rtf` that make its structure (paragraph marks, cells, rows,
// pictures and what nested tables and pictures put down for other readers)
// and its runs of text, in order; a run of text in a paragraph of a table
// in a table ("\itap2" since the last "\pard") is marked "nested".
std::vector<std::string> Structure(const std::string& rtf) {
    static const std::set<std::string> kWords = {"\\par",          "\\cell",       "\\nestcell",
                                                 "\\row",          "\\nestrow",    "\\pict",
                                                 "\\nonesttables", "\\nonshppict", "\\shppict"};
    std::vector<std::string> structure;
    bool nested = false;
    for (const std::string& token : Tokens(rtf)) {
        if (token == "\\pard" || token == "\\itap2") {
            nested = token == "\\itap2";
        } else if (token.starts_with("text:")) {
            structure.push_back(nested ? "nested " + token : token);
        } else if (kWords.contains(token)) {
            structure.push_back(token);
        }
    }
    return structure;
}

class RtfRoundTripTest : public RtfWriterTest {
protected:
    // RTF into MDF into RTF; the result in rtf_.
    void RoundTripOf(const std::string& source) {
        ASSERT_EQ(RoundTrip(source, Source(), Target()), MDF_OK) << source;
        rtf_ = ReadWholeFile(Target());
    }
};

// The fixtures are written as the writer writes RTF; reading one into MDF
// and writing it back gives the same tokens, and stored groups come back
// byte for byte.
TEST_F(RtfRoundTripTest, FixturesComeBackTokenForToken) {
    const std::vector<fs::path> fixtures = RoundTripFixtures(LV_RTF_ROUND_TRIP_DIR);
    for (const fs::path& fixture : fixtures) {
        const std::string name = fixture.stem().string();
        const std::string source = ReadWholeFile(fixture.string());
        RoundTripOf(fixture.string());
        EXPECT_EQ(Tokens(rtf_), Tokens(source)) << name << ":\n" << rtf_;
        const std::string picture = GroupOf(source, "{\\pict");
        if (!picture.empty()) {
            EXPECT_NE(rtf_.find(picture), std::string::npos) << name;
        }
    }
    EXPECT_GE(fixtures.size(), 5u);
}

TEST_F(RtfRoundTripTest, AFootnoteKeepsItsOwnFont) {
    RoundTripOf(std::string(LV_RTF_ROUND_TRIP_DIR) + "/footnote_font.rtf");
    EXPECT_NE(GroupOf(rtf_, "{\\footnote").find("{\\f1\\fs20 note"), std::string::npos) << rtf_;
}

// A paragraph that begins with its text, no paragraph word before it,
// keeps its paragraph mark before a footnote's paragraph, before a table
// and inside a footnote: the marks come back in number and the first one
// still ends the text before it.
TEST_F(RtfRoundTripTest, PlainFirstParagraphsKeepTheirMarks) {
    struct Case {
        const char* name;
        const char* body;
        const char* before_mark;
        const char* after_mark;
        std::size_t marks;
    };
    const Case cases[] = {
        {"footnote", "\\pard One.{\\footnote \\pard Note.}\\par\n\\pard Two.\\par\n", "One.",
         "Two.", 2},
        {"table", "\\pard One.\\par\n\\trowd\\cellx2000\\intbl A.\\cell\\row\n\\pard Two.\\par\n",
         "One.", "Two.", 2},
        {"bare text", "One.\\par\nTwo.\\par\n", "One.", "Two.", 2},
        {"two footnote paragraphs",
         "\\pard One.{\\footnote \\pard Note.\\par \\pard More.}\\par\n\\pard Two.\\par\n", "Note.",
         "More.", 3},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.name) + ".rtf";
        temp_.Write(name, std::string("{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}\n") + c.body + "}");
        RoundTripOf(temp_ / name);
        const std::vector<std::string> tokens = Tokens(rtf_);
        const auto marks =
            static_cast<std::size_t>(std::count(tokens.begin(), tokens.end(), "\\par"));
        EXPECT_EQ(marks, c.marks) << c.name << ":\n" << rtf_;
        const std::size_t text = rtf_.find(c.before_mark);
        ASSERT_NE(text, std::string::npos) << c.name;
        EXPECT_LT(rtf_.find("\\par", text), rtf_.find(c.after_mark)) << c.name << ":\n" << rtf_;
    }
}

// Documents as LibreOffice (and Word) write them come back with the same
// structure and text: a table in a table, a picture inside a paragraph or
// alone before another paragraph, two paragraphs in a cell, a body whose
// text begins before any format, empty paragraphs around a table. What
// nested tables and pictures put down for other readers comes back byte for
// byte.
TEST_F(RtfRoundTripTest, DocumentsAsOfficeProgramsWriteThemKeepTheirStructure) {
    struct Case {
        const char* name;
        const char* body;
    };
    const Case cases[] = {
        {"nested table",
         "\\pard\\plain\\s0 Before.\\par \\trowd\\cellx4819\\cellx9638\\pard\\plain\\s0\\intbl"
         "{\\loch A.}\\cell\\pard\\plain\\s0\\intbl\\itap2{\\loch B.}\\nestcell"
         "{\\*\\nesttableprops\\trowd\\cellx4820\\nestrow}{\\nonesttables\\par}"
         "\\pard\\plain\\s0\\intbl\\itap2{\\loch C.}\\nestcell"
         "{\\*\\nesttableprops\\trowd\\cellx4820\\nestrow}{\\nonesttables\\par}"
         "\\pard\\plain\\s0\\intbl{\\loch D.}\\cell\\row\\pard\\pard\\plain\\s0{\\loch "
         "After.}\\par "},
        {"nested table as Word writes it",
         "\\trowd\\cellx4819\\cellx9638\\pard\\intbl{\\fs20 A.\\cell}\\pard\\intbl\\itap2{\\fs20 B."
         "\\nestcell C.\\nestcell}\\pard\\intbl\\itap2{\\*\\nesttableprops\\trowd\\cellx2000"
         "\\cellx4000\\nestrow}{\\nonesttables\\par}\\pard\\intbl D.\\cell\\row\\pard "
         "After.\\par "},
        {"picture in a paragraph",
         "\\pard\\plain\\s0{\\loch One. }{\\loch{\\*\\shppict{\\pict\\pngblip 89504e47}}"
         "{\\nonshppict{\\pict\\wmetafile8 0100}}}{\\loch  Two.}\\par \\pard\\plain\\s0{\\loch "
         "Three.}"
         "\\par "},
        {"picture alone",
         "\\pard\\plain{\\pict\\pngblip 89504e47}\\par \\pard\\plain Three.\\par "},
        {"two paragraphs in a cell",
         "\\trowd\\cellx2000\\pard\\intbl A.\\par\\pard\\intbl B.\\cell\\row\\pard After.\\par "},
        {"text before any format", "\\pard The cat sleeps in the {\\b small} house.\\par "},
        {"empty paragraphs around a table",
         "\\pard A.\\par\\pard\\par\\trowd\\cellx2000\\pard\\intbl B.\\cell\\row\\pard\\par\\pard "
         "C.\\par "},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.name) + ".rtf";
        const std::string source =
            std::string("{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}\n") + c.body + "}";
        temp_.Write(name, source);
        RoundTripOf(temp_ / name);
        EXPECT_EQ(Structure(rtf_), Structure(source)) << c.name << ":\n" << rtf_;
        for (const char* opening : {"{\\*\\nesttableprops", "{\\nonesttables", "{\\*\\shppict",
                                    "{\\nonshppict", "{\\pict"}) {
            const std::string group = GroupOf(source, opening);
            if (group.empty()) {
                continue;
            }
            EXPECT_EQ(CountOf(rtf_, group), CountOf(source, group)) << c.name << ": " << group;
        }
    }
}

} // namespace
