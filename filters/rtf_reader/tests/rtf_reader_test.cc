#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/mdf_status.h"
#include "filters/rtf_reader/tests/rtf_conversion.h"

namespace {

// The codes as the document writes them.
const std::string kDefaultBreak = "<sv0n0001n0000n0000n0000n0000n0000>";
const std::string kBoldOn = "<ca1l1>";
const std::string kBoldOff = "<ca1l0>";

struct Case {
    const char* rtf; // inside "{\rtf1 ...}"
    std::vector<std::string> in_order;
    std::vector<std::string> absent;
};

class RtfReaderTest : public RtfConversionTest {
protected:
    void Check(const Case& row) {
        const std::string rtf = std::string("{\\rtf1 ") + row.rtf + "}";
        EXPECT_EQ(Convert(rtf), MDF_OK) << rtf;
        EXPECT_EQ(MissingInOrder(row.in_order), "") << rtf;
        for (const std::string& piece : row.absent) {
            EXPECT_EQ(mdf_.find(piece), std::string::npos) << piece << " in " << rtf;
        }
    }
};

TEST_F(RtfReaderTest, CharacterFormatsGoInlineOrIntoTheParagraph) {
    const Case cases[] = {
        // After text the format is written inline.
        {"\\par\\pard text \\b bold\\b0 more",
         {"<pa1n", "text ", kBoldOn, "bold", kBoldOff, "more"}},
        // Before the first text it belongs to the paragraph's style.
        {"\\par\\pard\\b text", {"<de0", kBoldOn, "<df0>", "<pa1n", "text"}, {kBoldOn + "text"}},
        // A format that opens a group starts the paragraph first.
        {"\\par\\pard{\\b text}", {"<pa1n", kBoldOn, "text", kBoldOff}},
        {"x\\plain\\cf2 \\cb3 y",
         {"<cj1n0000>", "<cj1n0099n0002n0000>", "<cj1n0099n0002n0003>", "y"}},
        {"x\\ul a\\uldb b\\ulw c\\ul0 d",
         {"<ck1n0001n0000>a", "<ck1n0001n0001>b", "<ck1n0002n0000>c", "<ck1n0000n0000>d"}},
        {"x\\super a\\nosupersub b\\sub c", {"<ci1n0001>a", "<ci1n0000>b", "<ci1n0002>c"}},
        {"x\\b;", {kBoldOn + ";"}},
        // A group's formats end with it, though the enclosing format never
        // named them.
        {"{\\b x} y", {kBoldOn, "x", kBoldOff, "y"}},
        {"{\\i x}{\\i0 y} z", {"<cb1l1>x<cb1l0>", "<cb1l0>y", "z"}},
    };
    for (const Case& row : cases) {
        Check(row);
    }
}

TEST_F(RtfReaderTest, ParagraphWordsBuildTheParagraphsStyle) {
    const Case cases[] = {
        {"\\par\\tqr\\tldot\\tx720\\tx1440 x", {"<pt0n0002v+00001800n0010v+00003600n0000>", "x"}},
        {"\\par\\tb360\\tx720 x", {"<pt0n0002v+00000900n0004v+00001800n0000>"}},
        {"\\sl1000 x", {"<pH0v+00000000>"}, {"<pS0"}},
        {"\\sl360\\slmult1 x", {"<pH0v+00000900>", "<pS0v+00000256>"}},
        {"\\li720\\fi-360\\ri10 x", {"<pk1v+00001800v+00000025v-00000900>"}},
        {"\\qc\\sb240\\sa120 x", {"<pb1n0002>", "<pl0v+00000600>", "<pm0v+00000300>"}},
        // Paragraph properties of one paragraph, and those that persist.
        {"\\keep\\keepn x\\par y\\pard z",
         {"<ep0s\"keepn\"l0v+00000001l1>", "<df0>", "x", "y", "z"},
         {"\"keep\""}},
        {"\\hyphpar0 x", {"<ep0s\"hyphpar\"l1v+00000000l1>"}},
    };
    for (const Case& row : cases) {
        Check(row);
    }
}

TEST_F(RtfReaderTest, TextAndWordsOutsideTheTable) {
    const Case cases[] = {
        // Text before any section, paragraph or character word.
        {"hello", {"<da0s\"RT\">hello"}, {"<sv0", "<pa1"}},
        {"x\\'e9\\'0d\\'3c", {"x\xe9\\013\\060"}},
        {"a\\{b\\}\\\\c", {"a{b}\\092c"}},
        {"x\\tab\\emdash\\~\\_", {"x\t\x97 -"}},
        {"x\\u233 y", {"x<ec0s\"u\"l1v+00000233l0>y"}},
        {"\\lang1033 x", {"<ep0s\"lang\"l1v+00001033l0>", kDefaultBreak, "<pa1n", "x"}},
        {"x\\line y", {"x", "<ec0s\"line\"l0v+00000001l0>y"}},
        {"\\ansicpg1252 x", {"<ed0s\"ansicpg\"l1v+00001252l0>"}},
    };
    for (const Case& row : cases) {
        Check(row);
    }
}

TEST_F(RtfReaderTest, SectionsAndTables) {
    const Case cases[] = {
        {"\\marglsxn720 x", {"<si0v+00001800v+00000000v+00000000v+00000000>"}},
        {"\\margl720\\sectd x",
         {"<si0v+00001800v+00004500v+00003600v+00003600><es0s\"sectd\"l0v+00000001l0>"},
         {kDefaultBreak}},
        {"a\\sect b", {"a", "<sv0n0001n0027n0000n0000n0000n0000>", "<pa1n", "b"}},
        {"\\trowd\\intbl a\\cell\\row",
         {"<sv0n0001n0055n0000n0000n0000n0000><sp0n0001n0001><sr0n0001>", "<sr0n0002>", "a",
          "<sv0n0001n0033n0000n0000n0000n0000><sr0n0001>", "<so0n0001>"}},
    };
    for (const Case& row : cases) {
        Check(row);
    }
}

TEST_F(RtfReaderTest, UninterpretedGroupsAreStoredWhole) {
    const Case cases[] = {
        {"a{\\*\\unknown q {r}}b",
         {"<eq0l1n0000n0000b00000024{\\092*\\092unknown q {r}}>", "a<ec0s\"\"l1v+00000000l0>b"},
         {"a q", "r}b"}},
        // Binary data may hold braces; the group still ends where it ends.
        {"a{\\pict\\bin5 }}}}}x}b",
         {"<eq0l1n0000n0000b00000025{\\092pict\\092bin5 }}}}}x}>", "a",
          "<ec0s\"\"l1v+00000000l0>b"}},
        {"{\\field{\\*\\fldinst PAGE}}{\\info{\\title t}}x",
         {"{\\092field", "{\\092info", "<ec0s\"\"l1v+00000000l0>", "<ec0s\"\"l1v+00000001l0>x"}},
    };
    for (const Case& row : cases) {
        Check(row);
    }
}

TEST_F(RtfReaderTest, FontTableEntriesBecomeFonts) {
    const Case cases[] = {
        {"{\\fonttbl{\\f1\\fswiss\\fcharset0 Arial;}{\\f2\\froman{\\*\\panose 02}Times;}}\\f2 x",
         {"<cg1n4097>", "<dh0n4097s\"Times\"s\"roman\"n0024s\"2\">",
          "<dh0n4096s\"Arial\"s\"swiss\"n0024s\"1\\fcharset0 \">", "x"}},
        // Entries without groups keep their separators.
        {"{\\fonttbl\\f0\\fswiss Arial\\fcharset0;\\f1\\froman Times;}x",
         {"s\"Times\"s\"roman\"n0024s\"1\">", "s\"Arial\"s\"swiss\"n0024s\"0\\fcharset0 \">"}},
        {"{\\fonttbl{\\f0 Caf\\'e9;}}\\f0\\fs20 x", {"s\"Caf\xe9\"s\"\"n0020s\"0\">"}},
    };
    for (const Case& row : cases) {
        Check(row);
    }
}

TEST_F(RtfReaderTest, TheStyleSheetDefinesStyles) {
    // Paragraph styles join the document's style table under their numbers;
    // a paragraph of one is based on it.
    Check({"{\\stylesheet{\\s0\\qc Normal;}{\\s3\\sbasedon0\\b\\tqr\\tx720 Head\\'e9;}}\\s3 x",
           {"<de0n1024n1024n0000s\"Normal\"l1><pb1n0002><df0>",
            "<de0n1025n1024n0003s\"Head\xe9\"l1><ca1l1><pt0n0001v+00001800n0002><df0>",
            "<de0n1026n1025n0003s\"\"l0><df0>", "<pa1n1026>x"}});
    // A character style is passed on; a section style writes its codes.
    Check(
        {"{\\stylesheet{\\*\\cs7\\additive\\i Note;}{\\*\\ds9\\marglsxn720 Wide;}}x\\cs7 y\\ds9 z",
         {"x", "<ec0s\"cs\"l1v+00000007l0>y", "<si0v+00001800v+00000000v+00000000v+00000000>",
          "<es0s\"ds\"l1v+00000009l0>", "z"},
         {"s\"Note\"", "s\"Wide\""}});
}

TEST_F(RtfReaderTest, AHeaderIsSurroundedByItsBreaks) {
    Check({"{\\header Head}Body",
           {"<sv0n0002n0000n0000n0000n0000n0000>", "Head", kDefaultBreak, "Body"}});
    Check({"{\\footerf Foot}Body", {"<sv0n0015n0000n0000n0000n0000n0000>", "Foot", kDefaultBreak}});
}

TEST_F(RtfReaderTest, FootnotesFollowAtTheNextSectionBreak) {
    Check({"a{\\footnote one}b{\\footnote two}c\\sect d",
           {"a", "<cl0n0001>b", "<cl0n0002>c", "<sv0n0008n0001n0000n0000n0000n0000>", "one",
            "<sv0n0008n0002n0000n0000n0000n0000>", "two", "<sv0n0001n0027", "d"},
           {"aone", "btwo"}});
}

} // namespace
