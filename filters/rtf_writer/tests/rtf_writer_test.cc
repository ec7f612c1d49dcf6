/*
 * Pins down the RTF that the writer makes of small MDF documents. A test joins kMdfStart, optional
 * header codes and styles, and a body; Convert runs that through files and leaves the RTF in rtf_,
 * which is compared whole or searched for a fragment. EscapeText is called directly instead.
 * Expected strings spell out line breaks and blanks, so a change in the writer's spacing fails
 * these tests too.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "documents/mdf_status.h"
#include "filters/rtf/tests/count_of.h"
#include "filters/rtf_writer/rtf_writer.h"
#include "filters/rtf_writer/tests/rtf_braces.h"
#include "filters/rtf_writer/tests/rtf_writer_conversion.h"

namespace {

constexpr char kBodyBreak[] = "<sv0n0001n0000n0000n0000n0000n0000>";

// A style 1024 with `codes`, and a body of one paragraph of it with `body`.
std::string StyledDocument(const std::string& codes, const std::string& body) {
    return kMdfStart + "<de0n1024n1024n0000s\"\"l0>" + codes + "<df0>" + kBodyBreak + "<pa1n1024>" +
           body;
}

TEST_F(RtfWriterTest, DocumentsWithoutHeaderCodesOrBodyKeepTheirShape) {
    ASSERT_EQ(Convert(kMdfStart + kBodyBreak + "<pa1n1024>one<pa1n1024>two"), MDF_OK);
    EXPECT_EQ(rtf_, "{\\rtf1\\pard one\r\n\\par \\pard two\r\n\\par }");

    // The flag after the word decides whether its number is written: with l0 ansi loses its 1,
    // with l1 deff keeps its 0. Without a body the document still ends in a paragraph mark.
    ASSERT_EQ(Convert(kMdfStart + "<ed0s\"ansi\"l0v+00000001l0><ed0s\"deff\"l1v+00000000l0>"),
              MDF_OK);
    EXPECT_EQ(rtf_, "{\\rtf1\\ansi \\deff0 \r\n\\par }");

    // After a section item the next paragraph has no mark before it.
    ASSERT_EQ(Convert(kMdfStart + kBodyBreak + "<pa1n1024>a" +
                      "<sv0n0001n0027n0000n0000n0000n0000><pa1n1024>b"),
              MDF_OK);
    EXPECT_EQ(rtf_, "{\\rtf1\\pard a\r\n\\sect \\pard b\r\n\\par }");
}

TEST_F(RtfWriterTest, FormatCodesBecomeControlWords) {
    // Lengths come out divided by 2.5: 3600 gives 1440, 1800 gives 720, -900 gives -360; 99999999
    // is held at 32767. Character codes that come before any text share one group, so bold and
    // italic give one brace, while a code after text opens a further group inside the first, as
    // with \super and \sub. A group that gets no text leaves no trace. In the bold and hidden rows
    // the paragraph mark is written inside the group.
    const struct {
        const char* name;
        std::string mdf;
        std::string rtf;
    } cases[] = {
        {"bold and italic group", StyledDocument("", "<ca1l1><cb1l0>x<pa1n1024>y"),
         "\\pard \r\n{\\b \\i0 x\r\n\\par }\\pard y"},
        {"line spacing", StyledDocument("<pH0v+00000360><pS0v+00000256>", "x"),
         "\\pard \\sl144 \\slmult1 x"},
        {"spacing clamped", StyledDocument("<pH0v+99999999>", "x"), "\\pard \\sl32767 \\slmult0 x"},
        {"multiple without spacing", StyledDocument("<pS0v+00000256>", "x"), "\\pard x"},
        {"indents", StyledDocument("<pk1v+00001800v+00000000v-00000900>", "x"),
         "\\pard \\li720\\ri0\\fi-360 x"},
        {"space and alignment", StyledDocument("<pl0v+00003600><pm0v+00000360><pb1n0002>", "x"),
         "\\pard \\sb1440 \\sa144 \\qc x"},
        {"centred dot leader", StyledDocument("<pt0n0001v+00003600n0009>", "x"),
         "\\pard \\tldot \\tqc \\tx1440 x"},
        {"bar tab", StyledDocument("<pt0n0001v+00001800n0004>", "x"), "\\pard \\tb720 x"},
        {"double underline", StyledDocument("", "<ck1n0001n0001>x"), "\r\n{\\uldb x"},
        {"word underline", StyledDocument("", "<ck1n0002n0000>x"), "\r\n{\\ulw x"},
        {"no underline", StyledDocument("", "<ck1n0000n0001>x"), "\r\n{\\ulnone x"},
        {"switches", StyledDocument("", "<cc1l1><ce1l0><cf1l1>x"),
         "\r\n{\\strike \\scaps0 \\caps x"},
        {"raised", StyledDocument("", "<ci1n0001>x<ci1n0002>y"), "\r\n{\\super x\r\n{\\sub y"},
        {"colours", StyledDocument("", "<cj1n0099n0002n0000>x<cj1n0000>y"),
         "\r\n{\\cf2\\cb0 x\r\n{\\cf0\\cb0 y"},
        {"unknown font", StyledDocument("", "<cg1n0007>x"), "\r\n{\\f0\\fs24 x"},
        {"group closed before any text", StyledDocument("", "a<ca1l1><pa1n1024>b"),
         "\\pard a\r\n\\par \\pard b"},
        {"group without formatting", StyledDocument("", "<cd1l1>x"), "\\pard x\r\n\\par }"},
        {"escaped text", StyledDocument("", "a{b}\\092c"), "\\pard a\\{b\\}\\\\c"},
        {"escaped markup", StyledDocument("", "\\060\\062\\233\\013"), "\\pard <>\\'E9\\'0D"},
        // A brace or backslash stays text, escaped in MDF or not.
        {"escaped braces", StyledDocument("", "\\123a\\125\\{b"), "\\pard \\{a\\}\\\\\\{b"},
        {"byte above 127", StyledDocument("", "\xE9\tz"), "\\pard \\'E9\\tab z"},
        {"raw control word", StyledDocument("", "a<ec0s\"chftn\"l0v+00000001l0>b"),
         "\\pard a\\chftn b"},
        {"raw word with parameter", StyledDocument("", "<ec0s\"cellx\"l1v-00000020l0>"),
         "\\pard \\cellx-20 "},
        {"hidden text", StyledDocument("", "a<ec0s\"v\"l0v+00000000l0>b<pa1n1024>c"),
         "\\pard a\r\n{\\v b\r\n\\par }\\pard c"},
        {"word that would open a group", StyledDocument("", "a<ec0s\"{\"l0v+00000000l0>b"),
         "\\pard ab"},
        {"font names escaped",
         kMdfStart + "<ed0s\"fonttbl\"l0v+00000001l0><dh0n4096s\"A{b}\\\"s\"x}\"n0024s\"\">",
         "{\\fonttbl{\\f1\\fnil A\\{b\\}\\\\;}}"},
        {"section margins", kMdfStart + "<si0v+00003600v+00001800v+00000000v+00000000>",
         "\\marglsxn1440\\margrsxn720\\margtsxn0\\margbsxn0 "},
    };
    for (const auto& row : cases) {
        ASSERT_EQ(Convert(row.mdf), MDF_OK) << row.name;
        // Only a fragment is looked for, so a row shows that something is left out by its
        // neighbours: \pard x proves that the multiple without spacing wrote nothing between them.
        EXPECT_NE(rtf_.find(row.rtf), std::string::npos)
            << row.name << ": \"" << row.rtf << "\" not in\n"
            << rtf_;
    }
}

// A character is written alike whether MDF escapes it or not: the text's
// braces and backslashes never open, close or start anything.
TEST_F(RtfWriterTest, EscapeTextWritesEveryCharacterAsText) {
    // Three decimal digits after a backslash make one byte: \233 is E9. With fewer digits the
    // backslash is text, so \013\12 gives \'0D and then \\12. A backslash at the very end is text
    // as well.
    const std::pair<const char*, const char*> cases[] = {
        {"a{b}\\092c", "a\\{b\\}\\\\c"},
        {"\xE9", "\\'E9"},
        {"\\233", "\\'E9"},
        {"\\013\\12", "\\'0D\\\\12"},
        {"\\123x\\125", "\\{x\\}"},
        {"\\{", "\\\\\\{"},
        {"a\\", "a\\\\"},
        {"\\009", "\\tab "},
    };
    for (const auto& [mdf, rtf] : cases) {
        const std::string escaped = RtfWriter::EscapeText(mdf);
        EXPECT_EQ(escaped, rtf) << mdf;
        // The group around the text catches an escape that spills over: if the backslash ending
        // "a\" came out single, it would hide the closing brace and leave the depth at 1.
        EXPECT_TRUE(RtfBracesBalance("{" + escaped + "}")) << mdf;
    }
}

// A character that Windows-1252 lacks comes back as "\uN" with a fallback,
// a negative N past 32767, a surrogate pair past U+FFFF.
TEST_F(RtfWriterTest, UnicodeCharactersBecomeUnicodeWords) {
    // 40000 is written as 40000 - 65536 = -25536. For 128512, taking off 65536 leaves 62976 = 61 *
    // 1024 + 512; the halves 55296 + 61 = 55357 and 56320 + 512 = 56832 are written as -10179 and
    // -8704.
    ASSERT_EQ(Convert(StyledDocument("", "x<eu0v+00008594>y<eu0v+00040000><eu0v+00128512>z")),
              MDF_OK);
    EXPECT_NE(rtf_.find("\\pard x\\u8594?y\\u-25536?\\u-10179?\\u-8704?z"), std::string::npos)
        << rtf_;
}

// The paragraph before a table keeps its mark, a footnote at its end
// notwithstanding.
TEST_F(RtfWriterTest, AFootnoteAtAParagraphsEndKeepsItsMarkBeforeATable) {
    const std::string body = std::string(kBodyBreak) + "<pa1n1024>Before<cl0n0001>" +
                             "<sv0n0008n0001n0000n0000n0000n0000><pa1n1024>Note" +
                             "<sv0n0001n0055n0000n0000n0000n0000><sr0n0001><sr0n0002>" +
                             "<pa1n1024>A<sv0n0001n0033n0000n0000n0000n0000><sr0n0001>" +
                             "<so0n0001><pa1n1024>After";
    ASSERT_EQ(Convert(kMdfStart + body), MDF_OK);
    // The first closing brace ends the footnote, the second the group its mark opened; \par comes
    // after both, so that it ends the body's paragraph and not the footnote's.
    EXPECT_NE(rtf_.find("{\\footnote \\pard Note}}\\par \r\n\\trowd "), std::string::npos) << rtf_;
    EXPECT_EQ(CountOf(rtf_, "\\par "), 2u) << rtf_;
}

// A link's codes put a hyperlink field, its instruction from the block its
// number names, around the text between them; what is opened in the link
// closes with it, and its formats go on after it.
TEST_F(RtfWriterTest, LinksBecomeHyperlinkFields) {
    // The count after b covers the block as it stands in MDF, where \092 takes four characters: 42
    // and 10. The field block leaves its group open, since the writer adds the result group and
    // both closing braces.
    const std::string field = "<eq0l1n0000n0000b00000042{\\092field{\\092*\\092fldinst "
                              "HYPERLINK \"u\"}><eq0l1n0001n0000b00000010{\\092pict}>";
    const std::string link_end = "<cH1n0000><cH0n0001><cH0n0000>";
    // Number 1 in cH1 names the block stored as n0000, number 2 the one stored as n0001. A block
    // that holds no field, or that does not exist, leaves just the text. With bold inside, three
    // braces close bold, result and field, then bold opens again.
    const struct {
        const char* name;
        std::string body;
        std::string rtf;
    } cases[] = {
        {"plain", "Visit <cH1n0001>our school" + link_end + ".",
         "\\pard Visit {\\field{\\*\\fldinst HYPERLINK \"u\"}{\\fldrslt our school}}."},
        {"formats inside", "<cH1n0001>our <ca1l1>school" + link_end + " on",
         "{\\fldrslt our \r\n{\\b school}}}\r\n{\\b  on"},
        {"ended by the paragraph", "<cH1n0001>our<pa1n1024>next",
         "{\\fldrslt our}}\r\n\\par \\pard next"},
        {"a block that is no field", "a<cH1n0002>b" + link_end + "c", "\\pard abc"},
        {"a missing block", "a<cH1n0009>b" + link_end + "c", "\\pard abc"},
    };
    for (const auto& row : cases) {
        ASSERT_EQ(Convert(kMdfStart + field + kBodyBreak + "<pa1n1024>" + row.body), MDF_OK)
            << row.name;
        EXPECT_NE(rtf_.find(row.rtf), std::string::npos) << row.name << "\n" << rtf_;
        EXPECT_TRUE(RtfBracesBalance(rtf_)) << row.name << "\n" << rtf_;
    }
}

TEST_F(RtfWriterTest, StylesWriteTheirOwnAndTheirBaseCodes) {
    const std::string styles = "<de0n1024n1024n0000s\"Normal\"l1><pl0v+00000300><df0>"
                               "<de0n1025n1024n0003s\"\"l0><pb1n0003><df0>"
                               "<de0n1026n1024n0004s\"Named\"l0><pb1n0001><df0>";
    // Style 1025 is written with its number, the base's spacing (300 / 2.5 = 120) and its own
    // alignment. For style 1026 only its own \qj is expected, with neither \s4 nor the spacing.
    ASSERT_EQ(Convert(kMdfStart + styles + kBodyBreak + "<pa1n1025>a<pa1n1026>b"), MDF_OK);
    EXPECT_NE(rtf_.find("\\pard \\s3 \\sb120 \\qr a"), std::string::npos) << rtf_;
    EXPECT_NE(rtf_.find("\\pard \\qj b"), std::string::npos) << rtf_;
}

TEST_F(RtfWriterTest, FootnotesAreCopiedInAtTheirMarks) {
    const std::string fonts = "<ed0s\"fonttbl\"l0v+00000001l0>"
                              "<dh0n4097s\"Arial\"s\"swiss\"n0020s\"1\">"
                              "<dh0n4096s\"Times\"s\"roman\"n0024s\"0\">";
    const std::string body = std::string(kBodyBreak) + "<pa1n1024>Body<cl0n0001> and" +
                             "<cl0n0000><cl0n0002>.<sv0n0008n0001n0000n0000n0000n0000>" +
                             "<pa1n1024><cg1n4097>The note.";
    // The fonts are given as 4097 and 4096 but listed as \f0 and \f1. The mark cl0n0002 has no
    // footnote to copy and, like cl0n0000, adds nothing to the output.
    ASSERT_EQ(Convert(kMdfStart + fonts + body), MDF_OK);
    // The mark is a character item: its group holds the footnote and ends
    // with the paragraph.
    EXPECT_EQ(rtf_, "{\\rtf1{\\fonttbl{\\f0\\froman Times;}{\\f1\\fswiss Arial;}}\\pard Body"
                    "\r\n{\r\n{\\footnote \\pard \r\n{\\f1\\fs20 The note.}} and.}\r\n\\par }");
    EXPECT_TRUE(RtfBracesBalance(rtf_));
}

TEST_F(RtfWriterTest, HeaderAndFooterGroupsAreClosedAsOftenAsOpened) {
    const std::string header = "<sv0n0002n0000n0000n0000n0000n0000><pa1n1024>Head";
    const std::string footer = "<sv0n0005n0000n0000n0000n0000n0000><pa1n1024>Foot";
    const std::string body = std::string(kBodyBreak) + "<pa1n1024>Body";
    // The last two documents stop inside a footer or header with no later item to end it, so the
    // end of the document has to close the group.
    const struct {
        const char* name;
        std::string mdf;
    } cases[] = {
        {"header then footer", kMdfStart + header + footer + body},
        {"ends inside a footer", kMdfStart + body + header + footer},
        {"ends inside a header", kMdfStart + header},
    };
    for (const auto& row : cases) {
        ASSERT_EQ(Convert(row.mdf), MDF_OK) << row.name;
        // The texts have no character codes, so the closing braces besides the document's own one
        // belong to headers and footers.
        EXPECT_EQ(CountOf(rtf_, "{\\header ") + CountOf(rtf_, "{\\footer "), CountOf(rtf_, "}") - 1)
            << row.name << "\n"
            << rtf_;
        EXPECT_TRUE(RtfBracesBalance(rtf_)) << row.name << "\n" << rtf_;
    }
}

TEST_F(RtfWriterTest, TableBreaksWriteRowsAndCells) {
    // The second cell has no text but still gets \pard \intbl and \cell, and the row's end repeats
    // \pard \intbl before \row.
    const std::string body = std::string(kBodyBreak) + "<pa1n1024>Before" +
                             "<sv0n0001n0055n0000n0000n0000n0000><sr0n0001><sr0n0002>" +
                             "<pa1n1024>A<sv0n0001n0033n0000n0000n0000n0000><sr0n0001>" +
                             "<sv0n0001n0033n0000n0000n0000n0000><so0n0001><pa1n1024>After";
    ASSERT_EQ(Convert(kMdfStart + body), MDF_OK);
    EXPECT_EQ(rtf_, "{\\rtf1\\pard Before\\par \r\n\\trowd \\pard \\intbl A\\cell \r\n"
                    "\\pard \\intbl \\cell \r\n\\pard \\intbl \\row \\pard After\r\n\\par }");
}

TEST_F(RtfWriterTest, StoredBlocksAreCopiedBackByteForByte) {
    // The four escapes shrink from four characters to one each, so 29 bytes in MDF become 17 in
    // RTF.
    const std::string block =
        "<eq0l1n0000n0000b00000029{\\092pict\\092bin3 \\000\\013}{}><ed0s\"\"l1v+00000000l0>";
    ASSERT_EQ(Convert(kMdfStart + block + kBodyBreak + "<pa1n1024>x<ec0s\"\"l1v+00000000l0>"),
              MDF_OK);
    // The length is given because the block holds a zero byte, at which a plain literal would end.
    const std::string picture("{\\pict\\bin3 \0\r}{}", 17);
    EXPECT_EQ(rtf_, "{\\rtf1" + picture + "\\pard x" + picture + "\r\n\\par }");
}

} // namespace
