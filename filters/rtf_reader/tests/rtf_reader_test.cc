#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/mdf_status.h"
#include "filters/rtf/tests/count_of.h"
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
    // How many paragraph starts the document holds; -1: not counted.
    int paragraphs = -1;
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
        if (row.paragraphs >= 0) {
            EXPECT_EQ(CountOf(mdf_, "<pa1"), static_cast<std::size_t>(row.paragraphs))
                << rtf << "\n"
                << mdf_;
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
        // Control words of the paragraph follow its start, each of them;
        // those that persist go on to "\pard".
        {"\\keep\\keepn x\\par y\\par\\pard z",
         {"<pa1n", "<ep0s\"keep\"l0v+00000001l1><ep0s\"keepn\"l0v+00000001l1>x", "<pa1n",
          "<ep0s\"keep\"l0v+00000001l1><ep0s\"keepn\"l0v+00000001l1>y", "<pa1n", ">z"},
         {"l1>z"},
         3},
        {"\\par\\ls1\\ilvl0\\ls2 x\\par y",
         {"<pa1n",
          "<ep0s\"ls\"l1v+00000001l0><ep0s\"ilvl\"l1v+00000000l0><ep0s\"ls\"l1v+00000002l0>x",
          "<pa1n", ">y"},
         {"l0>y"}},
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
        {"\\lang1033 x", {kDefaultBreak, "<pa1n", "<ep0s\"lang\"l1v+00001033l0>x"}},
        {"x\\line y", {"x", "<ec0s\"line\"l0v+00000001l0>y"}},
        {"\\ansicpg1252 x", {"<ed0s\"ansicpg\"l1v+00001252l0>"}},
        // A body that begins with its text has no break: one at the first
        // format would cut the sentence in two.
        {"\\pard The cat sleeps in the {\\b small} house.",
         {"The cat sleeps in the " + kBoldOn + "small" + kBoldOff + " house."},
         {"<sv0", "<pa1"}},
        {"\\u8594?x\\line y", {"<eu0v+00008594>x<ec0s\"line\"l0v+00000001l0>y"}, {"<sv0"}},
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
        // A format whose group a cell ended in ends with the group: the
        // next cell's paragraph has the same style as the first.
        {"\\trowd\\pard\\intbl{\\b a\\cell}\\pard\\intbl b\\cell\\row",
         {"<pa1n1024><ca1l1>a", "<pa1n1024>b"},
         {"<pa1n1025>"}},
    };
    for (const Case& row : cases) {
        Check(row);
    }
}

// A cell of a table in a table ends its paragraph and, before its word,
// its sentence, as a cell does; the group that says what the inner row is
// ends the row as "\row" does, with no paragraph of its own. The nesting
// words and groups go back as they came.
TEST_F(RtfReaderTest, NestedTablesKeepTheirCellsAndWords) {
    const std::string nested_cell = "<sr0n0001><es0s\"nestcell\"l0v+00000001l0>";
    const std::string nested_row =
        "<sr0n0001><es0s\"\"l1v+00000000l0><es0s\"\"l1v+00000001l0><sr0n0002><pa1n";
    const std::string itap = "<ep0s\"itap\"l1v+00000002l1>";
    const Case cases[] = {
        // As LibreOffice writes it.
        {"\\trowd\\cellx2000\\pard\\intbl A\\cell\\pard\\intbl\\itap2 B\\nestcell"
         "{\\*\\nesttableprops\\trowd\\cellx1000\\nestrow}{\\nonesttables\\par}"
         "\\pard\\intbl C\\cell\\row",
         {"{\\092*\\092nesttableprops", "{\\092nonesttables\\092par}", "A<sv0n0001n0033",
          "<sr0n0002><pa1n", itap + "B" + nested_cell, nested_row, ">C<sv0n0001n0033"},
         {"<ec0"},
         3},
        // As Word writes it: the cells in a group, the row's group in a
        // paragraph of its own.
        {"\\trowd\\cellx2000\\pard\\intbl\\itap2{\\b one\\nestcell two\\nestcell}"
         "\\pard\\intbl\\itap2{\\*\\nesttableprops\\trowd\\cellx1000\\nestrow}"
         "{\\nonesttables\\par}\\pard\\intbl three\\cell\\row",
         {"one" + nested_cell, "two" + nested_cell, nested_row, ">three"},
         {},
         3},
        // Cells without a paragraph word between them, and an empty one.
        {"\\trowd\\pard\\intbl\\itap2 one\\nestcell two\\nestcell\\nestcell",
         {"one" + nested_cell, "<pa1n", itap + "two" + nested_cell, "<pa1n", itap + nested_cell},
         {},
         3},
    };
    for (const Case& row : cases) {
        Check(row);
    }
}

// A picture, the picture for readers that know no shapes and a shape are
// kept whole where they stand; the paragraph after them is a paragraph.
TEST_F(RtfReaderTest, PicturesAreKeptWholeAndTheNextParagraphFollows) {
    const std::string first = "<ec0s\"\"l1v+00000000l0>";
    const std::string second = "<ec0s\"\"l1v+00000001l0>";
    const Case cases[] = {
        {"\\pard\\plain a {\\*\\shppict{\\pict\\pngblip 89}}{\\nonshppict{\\pict\\wmetafile8 01}}"
         " b\\par\\pard\\plain c\\par",
         {"<pa1n", "a " + first + second + " b", "<pa1n", "c"},
         {"nonshppict\"l"},
         2},
        {"\\pard\\plain{\\pict\\pngblip 89}\\par\\pard\\plain c\\par",
         {"<pa1n", first, "<pa1n", "c"},
         {},
         2},
        {"\\pard\\plain{\\*\\shppict{\\pict 89}}{\\nonshppict{\\pict 01}}\\par\\pard\\plain c",
         {"<pa1n", "<ep0s\"\"l1v+00000000l0>" + second, "<pa1n", "c"},
         {},
         2},
        {"\\pard\\plain x{\\shp{\\*\\shpinst{\\sp{\\sn a}{\\sv 1}}}{\\shprslt\\par{\\pict 01}}}y",
         {"{\\092shp{", "x" + first + "y"},
         {"shprslt\"l"},
         1},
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
        // A paragraph's reset takes its control words, not its groups.
        {"\\par\\pard\\plain\\keep{\\*\\unknown q}\\pard x",
         {"<pa1n", "<ep0s\"\"l1v+00000000l0>x"},
         {"keep"}},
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
        // The first entry of a number is the font; a later one is passed over.
        {"{\\fonttbl{\\f3 Arial;}{\\f3 Times;}}\\f3 x",
         {"<cg1n4096>", "<dh0n4096s\"Arial\"", "x"},
         {"Times"}},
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

// A Unicode character is one character: its fallback is dropped, a
// character that Windows-1252 has becomes its byte, any other its code.
TEST_F(RtfReaderTest, AUnicodeCharacterStandsForItselfWithoutItsFallback) {
    const Case cases[] = {
        {"x\\u233?y", {"x\xe9y"}, {"?", "<eu0"}},
        {"x\\u8364?y", {"x\x80y"}},
        {"The arrow\\u8594? shows", {"The arrow<eu0v+00008594> shows"}, {"?"}},
        // A negative number stands for a code unit above 32767.
        {"x\\u-1280?y", {"x<eu0v+00064256>y"}, {"?"}},
        // A surrogate pair is one character; half a pair is none.
        {"x\\u-10179?\\u-8704?y", {"x<eu0v+00128512>y"}, {"?", "65533"}},
        {"x\\u-10179?y", {"x<eu0v+00065533>y"}, {"?"}},
        {"x\\u-8704?y", {"x?y"}, {"<eu0"}},
        // The fallback's length, kept per group; a hex escape or a control
        // word counts as one character, a group's brace ends it.
        {"\\uc2 x\\u8594\\'3f\\'3fy", {"x<eu0v+00008594>y"}, {"?"}},
        {"x{\\uc0\\u8594 a}\\u8594?b", {"x<eu0v+00008594>a<eu0v+00008594>b"}, {"?"}},
        {"\\uc3 x\\u8594 a{b}", {"x<eu0v+00008594>b"}},
        {"x\\u8594\\tab y", {"x<eu0v+00008594>y"}, {"\t"}},
        // A number that is no 16-bit code unit keeps its word and fallback.
        {"x\\u70000?y", {"x<ec0s\"u\"l1v+00070000l0>?y"}},
    };
    for (const Case& row : cases) {
        Check(row);
    }
}

// A list item's number ("\pntext", "\listtext") goes with its paragraph,
// and a paragraph word met after the paragraph's text begins no paragraph:
// only "\par" ends one.
TEST_F(RtfReaderTest, ListItemsAndLateParagraphWordsAddNoParagraph) {
    const Case cases[] = {
        {"\\par{\\pntext\\'B7\\tab}{\\*\\pn\\pnlvlblt}\\fi-360\\li720 one\\par"
         "{\\pntext\\'B7\\tab}two\\par",
         {"<pk1v+00001800v+00000000v-00000900>", "<pa1n", "<ec0s\"\"l1v+00000000l0>one", "<pa1n",
          "<ec0s\"\"l1v+00000002l0>two"},
         {"\t"},
         2},
        // The Word 97 order: the number's group before "\pard".
        {"{\\pntext\\'B7\\tab}\\pard\\plain\\li720{\\*\\pn\\pnlvlblt}one\\par",
         {"<pk1v+00001800", "<pa1n", "<ec0s\"\"l1v+00000000l0>one"},
         {},
         1},
        {"\\pard\\plain{\\listtext\\pard\\plain \\u8226\\'95\\tab}\\ls1\\li709\\fi-283 one\\par"
         "\\pard\\plain{\\listtext\\pard\\plain \\u8226\\'95\\tab}\\ls1\\li709\\fi-283 two\\par",
         {"{\\092listtext", "<pa1n", "<ec0s\"\"l1v+00000000l0><ep0s\"ls\"l1v+00000001l0>one",
          "<pa1n", "<ec0s\"\"l1v+00000001l0><ep0s\"ls\"l1v+00000001l0>two"},
         {"\x95"},
         2},
        {"\\par\\pard one \\qc two\\par\\pard three{\\*\\pn\\pnlvlblt} four\\keepn\\par",
         {"one two", "three", "four"},
         {},
         2},
        {"{\\b\\qc Title}\\par", {"Title"}, {}, 1},
    };
    for (const Case& row : cases) {
        Check(row);
    }
}

// A hyperlink field becomes a link around its result's text, read as the
// body's text; its instruction is kept as a byte block that numbers it.
TEST_F(RtfReaderTest, AHyperlinkBecomesALinkAroundItsText) {
    const std::string link_end = "<cH1n0000><cH0n0001><cH0n0000>";
    const Case cases[] = {
        {"\\par\\pard Visit {\\field{\\*\\fldinst HYPERLINK \"https://x.org/\"}"
         "{\\fldrslt our school}}.",
         {"<eq0l1n0000n0000b00000055{\\092field{\\092*\\092fldinst HYPERLINK "
          "\"https://x.org/\"}>",
          "Visit <cH1n0001>our school" + link_end + "."},
         {"fldrslt", "<ec0"}},
        // Word's form: the instruction in groups of its own, the result
        // with a format of its own.
        {"\\par\\pard x{\\field\\fldedit{\\*\\fldinst {\\rtlch\\fcs1 hyperlink \"a\" "
         "}{\\*\\datafield 00}}"
         "{\\fldrslt {\\ul link}}}y",
         {"x<cH1n0001>", "<ck1n0001n0000>link<ck1n0000n0000>" + link_end + "y"}},
        // Any other field is kept whole; so is a link inside a link.
        {"\\par\\pard x{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}y",
         {"{\\092fldrslt 1}}>", "x<ec0s\"\"l1v+00000000l0>y"},
         {"<cH", ">1"}},
        {"{\\field{\\*\\fldinst HYPERLINK a}{\\fldrslt a{\\field{\\*\\fldinst HYPERLINK b}"
         "{\\fldrslt b}}}}",
         {"<cH1n0001>a<ec0s\"\"l1v+00000001l0>" + link_end},
         {"<cH1n0002>"}},
        // Without a result there is no text to link.
        {"\\par\\pard x{\\field{\\*\\fldinst HYPERLINK \"a\"}}y",
         {"x<ec0s\"\"l1v+00000000l0>y"},
         {"<cH"}},
    };
    for (const Case& row : cases) {
        Check(row);
    }
}

// The colour table's words say nothing to the document: the table is kept
// once, whole, however deep tables nest in it, and nothing of it is text.
TEST_F(RtfReaderTest, TheColourTableIsKeptOnceWhole) {
    std::string nested;
    for (int level = 0; level < 1000; ++level) {
        nested += "{\\colortbl ;\\red0\\green0\\blue255; ";
    }
    nested += std::string(1000, '}') + "x";
    ASSERT_EQ(Convert("{\\rtf1 " + nested + "}"), MDF_OK);
    EXPECT_EQ(CountOf(mdf_, "<ed0s\"\""), 1u);
    EXPECT_EQ(CountOf(mdf_, "<eq0l1n0001"), 0u) << "a second block";
    EXPECT_EQ(MissingInOrder({"<ed0s\"\"l1v+00000000l0>x"}), "");
    EXPECT_EQ(mdf_.find("> "), std::string::npos) << "a blank of the table as text";
}

} // namespace
