#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "documents/mdf_status.h"
#include "filters/html_reader/run_html_reader.h"
#include "filters/html_reader/tests/html_conversion.h"
#include "filters/html_writer/run_html_writer.h"
#include "platform/tests/temp_directory.h"
#include "platform/unicode_text.h"

namespace {

using namespace std::string_literals;

struct Export {
    int status = 0;
    std::string html;
    bool partial_left = false;
};

// Writes `mdf` back as HTML in a directory of its own.
Export ExportMdf(const std::string& mdf) {
    const TempDirectory directory;
    directory.Write("page.mdf", mdf);
    const std::string source = directory / "page.mdf";
    const std::string target = directory / "page.htm";
    Export result;
    result.status = RunHtmlWriter(source.c_str(), target.c_str());
    result.html = FileBytes(target);
    result.partial_left = std::filesystem::exists(target + ".part");
    return result;
}

// The page through the reader and back through the writer.
std::string RoundTrip(const std::string& page) {
    const HtmlConversion conversion = ConvertPage(page);
    EXPECT_EQ(conversion.status, MDF_OK) << page;
    const Export result = ExportMdf(conversion.mdf);
    EXPECT_EQ(result.status, MDF_OK) << conversion.mdf;
    return result.html;
}

// `mdf` with its first `from` replaced by `to`.
std::string Replaced(std::string mdf, const std::string& from, const std::string& to) {
    const std::size_t at = mdf.find(from);
    EXPECT_NE(at, std::string::npos) << from << " in " << mdf;
    return at == std::string::npos ? mdf : mdf.replace(at, from.size(), to);
}

TEST(HtmlWriterTest, APageComesBackAroundItsText) {
    const std::string script = "<SCRIPT>if (a<b && c>d) {}\n  x = '&copy;';</SCRIPT>";
    const std::string style = "<style type=\"text/css\">p > b { color: red }</style>";
    const std::string page =
        "<html><head><meta charset=\"utf-8\"><title>A page</title>" + script + style +
        "</head>\n<body><!-- a comment > with --><h1>Caf\xC3\xA9 &amp; \xE2\x82\xAC</h1>\n"
        "<p>See <a href=\"one.htm\">the first</a> and <a name=\"two\">the second</a>.\n"
        "<table><tr><td>1 &lt; 2</td><td>&copy; &#8364;</td></tr></table>\n"
        "<B>bold</B> <i class=x>italic</i> <sup>2</sup><br></body></html>";
    const std::string html = RoundTrip(page);
    EXPECT_NE(html.find(script), std::string::npos) << html;
    EXPECT_NE(html.find(style), std::string::npos) << html;
    EXPECT_NE(html.find("<!-- a comment > with -->"), std::string::npos) << html;
    EXPECT_NE(html.find("<a href=\"one.htm\">the first</a>"), std::string::npos) << html;
    EXPECT_NE(html.find("<a name=\"two\">the second</a>"), std::string::npos) << html;
    EXPECT_NE(html.find("<h1>Caf\xC3\xA9 & \xE2\x82\xAC</h1>"), std::string::npos) << html;
    EXPECT_NE(html.find("<td>1 &lt; 2</td><td>\xC2\xA9 \xE2\x82\xAC</td>"), std::string::npos)
        << html;
    EXPECT_NE(html.find("<B>bold</B> <i class=x>italic</i> <SUP>2</SUP>\n<BR>"), std::string::npos)
        << html;
    EXPECT_NE(html.find("<meta charset=\"utf-8\"><title>A page</title>"), std::string::npos);
}

// `utf8` in UTF-16 of the byte order given.
std::string Utf16(std::string_view utf8, bool big_endian) {
    std::string utf16;
    for (std::size_t position = 0; position < utf8.size();) {
        const platform::Utf8Step step = platform::ReadUtf8(utf8, position);
        platform::AppendUtf16(utf16, step.code_point, big_endian);
        position += step.length;
    }
    return utf16;
}

// A page comes back in its encoding, its markup as it stood (also where it
// holds characters that Windows-1252 lacks) and its mark with it; the text
// of a Windows-1252 page in ASCII, with references.
TEST(HtmlWriterTest, APageComesBackInItsEncoding) {
    const std::string utf8 =
        "<p title=\"\xCE\xB1 caf\xC3\xA9\">caf\xC3\xA9 \xE2\x82\xAC \xE2\x86\x92"
        "&rarr;&#x1F600;</p>"
        "<script>s = \"\xC3\xA9\xCE\xB1\";</script>"
        "<a href=\"\xCE\xB1.htm\">caf\xC3\xA9</a>";
    const std::string written =
        "<p title=\"\xCE\xB1 caf\xC3\xA9\">caf\xC3\xA9 \xE2\x82\xAC \xE2\x86\x92"
        "\xE2\x86\x92\xF0\x9F\x98\x80</p>\r\n"
        "<script>s = \"\xC3\xA9\xCE\xB1\";</script>"
        "<a href=\"\xCE\xB1.htm\">caf\xC3\xA9</a>";
    std::string long_script = "<script>x";
    for (int k = 0; k < 3000; ++k) {
        long_script += "\xC3\xA9";
    }
    long_script += "</script>";
    const struct {
        std::string page;
        std::string html;
    } cases[] = {
        {utf8, written},
        {"\xEF\xBB\xBF" + utf8, "\xEF\xBB\xBF" + written},
        {"\xFF\xFE" + Utf16(utf8, false), "\xFF\xFE" + Utf16(written, false)},
        {"\xFE\xFF" + Utf16(utf8, true), "\xFE\xFF" + Utf16(written, true)},
        {Utf16(utf8, false), Utf16(written, false)},
        {Utf16(utf8, true), Utf16(written, true)},
        // A sequence split between two pieces of a block.
        {Utf16(long_script, false), Utf16(long_script, false)},
        {"<p title=\"caf\xE9\">caf\xE9 &rarr;&#x1F600;</p><a href=\"\xE9.htm\">\xE9</a>",
         "<p title=\"caf\xE9\">caf&#233; &#8594;&#128512;</p>\r\n<a href=\"\xE9.htm\">&#233;</a>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundTrip(c.page), c.html) << c.page;
    }
}

// Line breaks are written with the page's own line ends: those of its first
// line, a carriage return and line feed for a page of one line.
TEST(HtmlWriterTest, LinesAndBreakParagraphsBecomeLineBreaks) {
    EXPECT_EQ(RoundTrip("one\n  two"), "one \ntwo");
    EXPECT_EQ(RoundTrip("one\r\n  two"), "one \r\ntwo");
    // The break paragraph starts after the P tag's block, before the BR
    // tag's code.
    EXPECT_EQ(RoundTrip("<p>a<p>b<br>c"), "<p>a<p>\r\nb\r\n<BR>c");
    EXPECT_EQ(RoundTrip("<p>a<p>b<br>c\n"), "<p>a<p>\nb\n<BR>c \n");
    EXPECT_EQ(RoundTrip("<pre>a  b\n c</pre>"), "<pre>a  b\n c</pre>");
    EXPECT_EQ(RoundTrip("<pre>a  b\r\n c</pre>"), "<pre>a  b\r\n c</pre>");
}

TEST(HtmlWriterTest, ALostAnchorStartIsWrittenAtItsEnd) {
    const std::string mdf = ConvertPage("<a href=\"x.htm\">link</a> text").mdf;
    const Export lost = ExportMdf(Replaced(mdf, "<cH1n0001>link", ""));
    ASSERT_EQ(lost.status, MDF_OK);
    EXPECT_EQ(lost.html, "<a href=\"x.htm\">[&lt;A&gt;]</a><!-- needs to be relinked --> text");

    const Export open = ExportMdf(Replaced(mdf, "<cH1n0000><cH0n0001><cH0n0000> text", ""));
    ASSERT_EQ(open.status, MDF_OK);
    EXPECT_EQ(open.html, "<a href=\"x.htm\">link</a>");
}

TEST(HtmlWriterTest, VerticalPositionCodesBecomeSupAndSub) {
    const std::string mdf = ConvertPage("x<sup>2</sup><sub>3</sub>").mdf;
    std::string translated = Replaced(mdf, "<cL1n0005n0001>", "");
    translated = Replaced(translated, "<cL1n0005n0000>", "");
    translated = Replaced(translated, "<cL1n0006n0001>", "");
    translated = Replaced(translated, "<cL1n0006n0000>", "");
    const Export result = ExportMdf(translated);
    ASSERT_EQ(result.status, MDF_OK);
    EXPECT_EQ(result.html, "x<SUP>2</SUP><SUB>3</SUB>");
}

// Through the reader and back: a page's misnested tags come back well
// nested, empty elements, inner tags of their own kind and stray end tags
// as they stood, and the text after a zero byte.
TEST(HtmlWriterTest, TagsComeBackWellNested) {
    const struct {
        std::string page;
        std::string html;
    } cases[] = {
        {"<b>x <i>y</b> z</i>", "<B>x <I>y</I></B><I> z</I>"},
        {"<a href=\"l\">a <b>b</a> c</b>", "<a href=\"l\">a <B>b</B></a><B> c</B>"},
        {"<b></b>x<sup>2<sup>3</sup></sup></i>", "<b></b>x<SUP>2<sup>3</sup></SUP></i>"},
        {"<p>One.</p>\0<p>Two."s, "<p>One.</p>\r\n <p>\r\nTwo."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundTrip(c.page), c.html) << c.page;
    }
}

TEST(HtmlWriterTest, FailuresLeaveNoPage) {
    const TempDirectory directory;
    const std::string target = directory / "page.htm";
    EXPECT_EQ(RunHtmlWriter((directory / "missing.mdf").c_str(), target.c_str()),
              MDF_FILEOPENFAILED);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists(target + ".part"));

    directory.Write("page.mdf", ConvertPage("x").mdf);
    EXPECT_EQ(RunHtmlWriter((directory / "page.mdf").c_str(), "/nonexistent/dir/page.htm"),
              MDF_ERRORCREATINGOUTPUTFILE);

    // A body code that the document cannot hold stops the page.
    const Export broken = ExportMdf(Replaced(ConvertPage("x").mdf, "<sZ0>x", "<sZ0>x<dx0>"));
    EXPECT_NE(broken.status, MDF_OK);
    EXPECT_EQ(broken.html, "");
    EXPECT_FALSE(broken.partial_left);
}

} // namespace
