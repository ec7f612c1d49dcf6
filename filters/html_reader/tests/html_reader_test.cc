#include <gtest/gtest.h>

#include <string>

#include "documents/mdf_status.h"
#include "filters/html_reader/html_reader.h"
#include "filters/html_reader/tests/html_conversion.h"

namespace {

using namespace std::string_literals;

// The body of a converted page: what follows the document settings.
std::string Body(const std::string& mdf) {
    const std::string settings = "<sZ0>";
    const std::size_t start = mdf.find(settings);
    return start == std::string::npos ? "(no settings)" : mdf.substr(start + settings.size());
}

struct PageCase {
    std::string page;
    std::string body;
};

void ExpectBodies(const PageCase* begin, const PageCase* end) {
    for (const PageCase* c = begin; c != end; ++c) {
        const HtmlConversion conversion = ConvertPage(c->page);
        ASSERT_EQ(conversion.status, MDF_OK) << c->page;
        EXPECT_EQ(Body(conversion.mdf), c->body) << c->page;
    }
}

TEST(HtmlReaderTest, ReadsEntities) {
    const PageCase cases[] = {
        {"&lt;&gt;&#92;", "\\060\\062\\092"},
        {"&#233;t&eacute;", "\xE9t\xE9"},
        {"&ampx", "&x"},
        {"&amp;&quot;", "&\""},
        {"&AMP;", "&AMP;"},
        {"a & b", "a & b"},
        {"&;", "&;"},
        {"&#8364; &copy; &#300;", "\x80 \xA9 <eu0v+00000300>"},
        // A character that Windows-1252 lacks is an "eu0" code, from a name,
        // a decimal or a hexadecimal number.
        {"a&rarr;&#x2192;&#8594;b", "a<eu0v+00008594><eu0v+00008594><eu0v+00008594>b"},
        {"&mdash;&#150;&#x41;&notin; &not x", "\x97\x96"
                                              "A<eu0v+00008713> \xAC x"},
        {"&bogus; &#0; &#xD800;", "&bogus; &#0; &#xD800;"},
        {"&#233x", "\xE9x"},
        {"&#65#", "A#"},
        {"&lt", "\\060"},
        {"&nbsp x&gt", "\xA0 x\\062"},
    };
    ExpectBodies(std::begin(cases), std::end(cases));
}

TEST(HtmlReaderTest, TurnsTagsIntoCodesAndBlocks) {
    const PageCase cases[] = {
        {"<B>x</B>", "<ca1l1><cL1n0001n0001>x<ca1l0><cL1n0001n0000>"},
        // A closing tag of an element that is not open is kept as it
        // stands.
        {"<b class=k>x</b>", "<eq1n0001>x<eq1n0002>"},
        {"<b class=k>x</b class=k>", "<eq1n0001>x<eq1n0002>"},
        {"<sup>2</sup>", "<ci1v+00000001><cL1n0005n0001>2<ci1v+00000000><cL1n0005n0000>"},
        {"<samp>s</samp>", "<cL1n0013n0001>s<cL1n0013n0000>"},
        {"<i><span>x</span></i>",
         "<cb1l1><cL1n0002n0001><eq1n0001>x<eq1n0002><cb1l0><cL1n0002n0000>"},
        {"a<!-- b > c -->d", "a<eq1n0001>d"},
        {"<a href=\"x\">l</a>", "<cH1n0001>l<cH1n0000><cH0n0001><cH0n0000>"},
        {"x\\y>z", "x\\092y\\062z"},
    };
    ExpectBodies(std::begin(cases), std::end(cases));
}

TEST(HtmlReaderTest, JoinsSourceLinesWithSingleBlanks) {
    const PageCase cases[] = {
        {"one\n  two\r\n\tthree", "one <cB1>two <cB1>three"},
        {"one \ntwo", "one <cB1>two"},
        {"<b>x</b>\ny", "<ca1l1><cL1n0001n0001>x<ca1l0><cL1n0001n0000><cB1> y"},
    };
    ExpectBodies(std::begin(cases), std::end(cases));
}

TEST(HtmlReaderTest, KeepsMarkupWholeInBlocks) {
    // A comment holding '>' before its end is one block.
    const HtmlConversion comment = ConvertPage("a<!-- b > c -->d");
    EXPECT_NE(comment.mdf.find("<eq0l1n0001n0000b00000023\\060!-- b \\062 c --\\062>"),
              std::string::npos)
        << comment.mdf;
    // A script's body is stored byte for byte, its '<' opening no tag.
    const HtmlConversion script = ConvertPage("<script>if (a<b && c>d) {}</script>x");
    EXPECT_NE(script.mdf.find("\\060script\\062if (a\\060b && c\\062d) {}\\060/script\\062>"),
              std::string::npos)
        << script.mdf;
    EXPECT_EQ(Body(script.mdf), "<eq1n0001>x");
}

TEST(HtmlReaderTest, PreformattedLinesBecomeBreakParagraphs) {
    const HtmlConversion conversion = ConvertPage("<pre>a  b\n c\r\n</pre>");
    ASSERT_EQ(conversion.status, MDF_OK);
    const std::string body = Body(conversion.mdf);
    // The break paragraphs have a style of output number 223.
    const std::size_t break_style = conversion.mdf.find("n0223s\"HTML Break\"");
    ASSERT_NE(break_style, std::string::npos) << conversion.mdf;
    const std::string number = conversion.mdf.substr(break_style - 10, 5);
    EXPECT_EQ(body.substr(body.find("<eq1n0001>")),
              "<eq1n0001>a  b<pa1" + number + "> c<pa1" + number + "><pa1n1024><eq1n0002>")
        << conversion.mdf;
}

TEST(HtmlReaderTest, ImageTextIsRead) {
    const HtmlConversion conversion = ConvertPage("<img src=\"a.gif\" ALT=\"A cat\" width=3>");
    ASSERT_EQ(conversion.status, MDF_OK);
    EXPECT_EQ(Body(conversion.mdf), "<pa1n1025><eq1n0001>A cat<eq1n0002><pa1n1025>");
    EXPECT_NE(conversion.mdf.find("\\060img src=\"a.gif\" ALT=\">"), std::string::npos);
    EXPECT_NE(conversion.mdf.find("\" width=3\\062>"), std::string::npos);

    const HtmlConversion markup = ConvertPage("<img alt=\"a<b\\\nc\">");
    ASSERT_EQ(markup.status, MDF_OK);
    EXPECT_EQ(Body(markup.mdf), "<pa1n1025><eq1n0001>a\\060b\\092 c<eq1n0002><pa1n1025>");
}

// A page in UTF-8 or UTF-16 is read as the engine's text, its encoding
// recorded in the header and its byte-order mark kept as the first block.
TEST(HtmlReaderTest, UnicodePagesAreReadAsTheEngineText) {
    const struct {
        std::string page;
        std::string body;
        std::string encoding;
    } cases[] = {
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xE9 \x80", "UTF-8"},
        {"\xEF\xBB\xBFx \xCE\xB1", "<eq1n0001>x <eu0v+00000945>", "UTF-8"},
        {"a\xE2\x86\x92\xCE\xB1 &#945;", "a<eu0v+00008594><eu0v+00000945> <eu0v+00000945>",
         "UTF-8"},
        {"\xFF\xFEx\0 \0\xB1\x03\xE9\0"s, "<eq1n0001>x <eu0v+00000945>\xE9", "UTF-16LE"},
        {"\xFE\xFF\0x\0 \x03\xB1\0\xE9"s, "<eq1n0001>x <eu0v+00000945>\xE9", "UTF-16BE"},
        {"<\0b\0>\0x\0"s, "<ca1l1><cL1n0001n0001>x", "UTF-16LE"},
        // A surrogate without its partner and an odd last byte.
        {"\xFF\xFEx\0\x00\xD8y\0z"s, "<eq1n0001>x<eu0v+00065533>y<eu0v+00065533>", "UTF-16LE"},
        // Declared, in ASCII.
        {"<meta charset=\"UTF-8\">&#233;", "<eq1n0001>\xE9", "UTF-8"},
        {"<meta http-equiv=Content-Type content='text/html; charset = utf8'>", "<eq1n0001>",
         "UTF-8"},
        {"<meta charset=\"windows-1252\">&#233;", "<eq1n0001>\xE9", ""},
        // Not UTF-8: Windows-1252 as it stands.
        {"caf\xE9 \x80", "caf\xE9 \x80", ""},
    };
    for (const auto& c : cases) {
        const HtmlConversion conversion = ConvertPage(c.page);
        ASSERT_EQ(conversion.status, MDF_OK) << c.page;
        EXPECT_EQ(Body(conversion.mdf), c.body) << c.page;
        const std::size_t record = conversion.mdf.find("<ed0n0910b");
        EXPECT_EQ(record == std::string::npos
                      ? ""
                      : conversion.mdf.substr(record + 18, c.encoding.size()),
                  c.encoding)
            << conversion.mdf;
        if (c.page.starts_with("\xEF\xBB\xBF") || c.page.starts_with("\xFF\xFE") ||
            c.page.starts_with("\xFE\xFF")) {
            EXPECT_NE(conversion.mdf.find("<eq0l1n0001n0000b00000003\xEF\xBB\xBF>"),
                      std::string::npos)
                << "the mark";
        }
    }
    // The markup of a UTF-8 page is stored as it stands.
    EXPECT_NE(ConvertPage("<p title=\"\xC3\xA9\xCE\xB1\">\xCE\xB1")
                  .mdf.find("title=\"\xC3\xA9\xCE\xB1\""),
              std::string::npos);
}

TEST(HtmlReaderTest, WritesTheStyleSheetIntoAnEmptyDocument) {
    const HtmlConversion conversion = ConvertPage("");
    ASSERT_EQ(conversion.status, MDF_OK);
    EXPECT_EQ(conversion.mdf.rfind("<dx0s\"MDF file\"><da0s\"HT\">", 0), 0u);
    EXPECT_NE(conversion.mdf.find("<de0n1024n1024n0222s\"HTML Normal\"l1><pk1v+00000000"),
              std::string::npos);
    EXPECT_NE(conversion.mdf.find("<ed0n0909b00000000>"), std::string::npos)
        << "the anchor table's empty entry";
    EXPECT_NE(conversion.mdf.find("<dh0n4096s\"Arial\"s\"\"n0016s\"\">"), std::string::npos);
    EXPECT_EQ(Body(conversion.mdf), "");
}

TEST(HtmlReaderTest, AnInputEndingInsideATagLeavesNoFile) {
    for (const std::string& page : {std::string("<p>text <b"), std::string("<!-- x >"), "a<b\0"s}) {
        const HtmlConversion conversion = ConvertPage(page);
        EXPECT_EQ(conversion.status, MDF_UNKNOWNSOURCEFORMAT) << page;
        EXPECT_EQ(conversion.mdf, "") << page;
        EXPECT_FALSE(conversion.partial_left) << page;
    }
}

// A zero byte or the byte 26 is a blank of the text and a byte of the
// markup it stands in: the page goes on after it.
TEST(HtmlReaderTest, StrayControlBytesAreBlanks) {
    const PageCase cases[] = {
        {"a\x1A<b>x</b>"s, "a <ca1l1><cL1n0001n0001>x<ca1l0><cL1n0001n0000>"},
        {"one\0\0two"s, "one  two"},
        {"a\n\0\x1A b"s, "a <cB1>b"},
        {"&amp\0x"s, "& x"},
        {"a<b\0>c"s, "a<eq1n0001>c"},
        {"<script>x\0y</script>z"s, "<eq1n0001>z"},
    };
    ExpectBodies(std::begin(cases), std::end(cases));
    // Kept in the markup as it stood.
    EXPECT_NE(ConvertPage("<script>x\0y</script>"s).mdf.find("x\\000y"), std::string::npos);
    // Text after a zero byte in the first paragraph is read.
    const HtmlConversion paragraph = ConvertPage("<p>\0The cat.</p><p>The dog."s);
    ASSERT_EQ(paragraph.status, MDF_OK);
    EXPECT_NE(paragraph.mdf.find(" The cat."), std::string::npos) << paragraph.mdf;
    EXPECT_NE(paragraph.mdf.find("The dog."), std::string::npos) << paragraph.mdf;
}

TEST(HtmlReaderTest, AnOverlongTagIsKeptInPieces) {
    const std::string tag = "<img alt=\"" + std::string(200 * 1024, 'x') + "\">";
    const HtmlConversion conversion = ConvertPage(tag + "after");
    ASSERT_EQ(conversion.status, MDF_OK);
    // Stored as it was read, in blocks of a bounded size.
    EXPECT_EQ(Body(conversion.mdf), "<eq1n0001><eq1n0002>after");
}

// What a character style or an anchor writes: codes for an element that
// holds something, markup for one that holds nothing, for an element inside
// one of its own tag and for an end tag of an element that is not open.
TEST(HtmlReaderTest, CodesInlineElementsOnlyWhereTheyHoldWords) {
    const PageCase cases[] = {
        {"<b></b>x<a name=\"t\"></a>y", "<eq1n0001>x<eq1n0002>y"},
        {"</b>x</a>", "<eq1n0001>x<eq1n0002>"},
        {"<sup>2<sup>3</sup></sup>",
         "<ci1v+00000001><cL1n0005n0001>2<eq1n0001>3<eq1n0002><ci1v+00000000><cL1n0005n0000>"},
        {"<b>x<i></b>y</i>",
         "<ca1l1><cL1n0001n0001>x<cb1l1><cL1n0002n0001><ca1l0><cL1n0001n0000>y<cb1l0>"
         "<cL1n0002n0000>"},
        {"<a href=\"1\">x<a href=\"2\">y</a></a>",
         "<cH1n0001>x<cH1n0002>y<cH1n0000><cH0n0002><cH0n0000><eq1n0001>"},
        // Line breaks after markup or another line break are kept as
        // markup.
        {"a\n\n\r\n b", "a <cB1><eq1n0001>b"},
        {"<span>\n<span>x\n</span>", "<eq1n0001>x <cB1><eq1n0002>"},
    };
    ExpectBodies(std::begin(cases), std::end(cases));
    const HtmlConversion empty = ConvertPage("<a name=\"t\"></a>");
    EXPECT_EQ(empty.mdf.find("<ed0n0909b00000014"), std::string::npos) << "no anchor entry";
    EXPECT_NE(empty.mdf.find("\\060a name=\"t\"\\062\\060/a\\062"), std::string::npos);
    // Line breaks kept as markup are the page's own line ends, which the
    // header records when they are line feeds alone.
    const std::string lf = ConvertPage("a\n\n\n b").mdf;
    EXPECT_NE(lf.find("b00000008\\010\\010>"), std::string::npos) << lf;
    EXPECT_NE(lf.find("<ed0n0911b00000004\\010>"), std::string::npos) << lf;
    const std::string crlf = ConvertPage("a\r\n\r\n\r\n b").mdf;
    EXPECT_NE(crlf.find("b00000016\\013\\010\\013\\010>"), std::string::npos) << crlf;
    EXPECT_EQ(crlf.find("<ed0n0911"), std::string::npos) << crlf;
    EXPECT_NE(ConvertPage("<tr>\r\n<td>x").mdf.find("\\060tr\\062\\013\\010>"), std::string::npos);
}

// A page nested deeper than the writer's stack takes, or with a row of
// codes longer than the MDF readers take as one list, is refused at once
// and leaves no file; up to the limits it is read.
TEST(HtmlReaderTest, RefusesNestingAndCodeRowsPastItsLimits) {
    const auto repeated = [](const std::string& piece, std::size_t count) {
        std::string text;
        for (std::size_t k = 0; k < count; ++k) {
            text += piece;
        }
        return text;
    };
    const std::size_t deepest = HtmlReader::kDeepestInlineNesting;
    const struct {
        std::string page;
        int status;
    } cases[] = {
        {repeated("<b>", deepest) + "x" + repeated("</b>", deepest), MDF_OK},
        {repeated("<b>", deepest - 1) + "<a href=x>x", MDF_OK},
        {repeated("<b>", deepest + 1) + "x", MDF_COMPLEXFILE},
        {repeated("<i>", deepest) + "<a href=x>x", MDF_COMPLEXFILE},
        // Eight codes a row each, no text between.
        {"<p>" + repeated("<b><i></b></i>", HtmlReader::kLongestCodeRun / 8) + "x", MDF_OK},
        {"<p>" + repeated("<b><i></b></i>", HtmlReader::kLongestCodeRun / 8 + 1) + "x",
         MDF_COMPLEXFILE},
        // A hundred thousand levels: refused before they are read.
        {repeated("<b>", 100000) + "x" + repeated("</b>", 100000), MDF_COMPLEXFILE},
        // Rows that are markup, however long.
        {repeated("<b></b></i>\n", 100000) + "x", MDF_OK},
    };
    for (const auto& c : cases) {
        const HtmlConversion conversion = ConvertPage(c.page);
        EXPECT_EQ(conversion.status, c.status) << c.page.substr(0, 60);
        EXPECT_EQ(conversion.mdf.empty(), c.status != MDF_OK);
        EXPECT_FALSE(conversion.partial_left);
    }
}

TEST(HtmlReaderTest, AMissingPageOrTargetFails) {
    EXPECT_EQ(RunHtmlReader("/nonexistent/page.htm", "/tmp/x.mdf"), MDF_FILEOPENFAILED);
    const TempDirectory directory;
    directory.Write("page.htm", "x");
    const std::string source = directory / "page.htm";
    EXPECT_EQ(RunHtmlReader(source.c_str(), "/nonexistent/dir/x.mdf"), MDF_ERRORCREATINGOUTPUTFILE);
}

} // namespace
