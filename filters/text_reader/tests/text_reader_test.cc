#include <string>
#include <vector>

#include "documents/mdf_status.h"
#include "filters/text_reader/tests/text_conversion.h"
#include "filters/text_reader/text_reader.h"

namespace {

using ParagraphList = std::vector<std::string>;

class TextReaderTest : public TextConversionTest {};

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int k = 0; k < times; ++k) {
        out += text;
    }
    return out;
}

// A line of `length` characters: `first` and then 'x's.
std::string Line(std::size_t length, const std::string& first = "") {
    return first + std::string(length - first.size(), 'x');
}

// A line joins the one before when its first word would not have fitted
// behind it, after a blank, within the longest line: there the writer
// breaks the joined text again. One blank stands for the line end.
TEST_F(TextReaderTest, ShortLinesAreJoinedWhereTheyWereWrapped) {
    struct Case {
        std::string text;
        ParagraphList paragraphs;
    };
    const std::string longest = Line(70);
    const std::string next = "abcdefghij rest\r\n";
    const Case cases[] = {
        {"one\r\ntwo\r\n\r\nthree\r\n", {"one two", "", "three"}},
        {longest + "\r\n" + Line(30) + "\r\n" + next,
         {longest + " " + Line(30), "abcdefghij rest"}},
        {longest + "\r\n" + Line(65) + "\r\n" + next,
         {longest + " " + Line(65) + " abcdefghij rest"}},
        // 59 + 1 + 10 characters fill the longest line exactly: the word
        // would have fitted. With 60 it would not.
        {longest + "\r\n" + Line(59) + "\r\n" + next,
         {longest + " " + Line(59), "abcdefghij rest"}},
        {longest + "\r\n" + Line(60) + "\r\n" + next,
         {longest + " " + Line(60) + " abcdefghij rest"}},
        // A line feed alone and a carriage return alone end lines as a
        // carriage return and line feed do.
        {"The old man reads a book and\nthe black cat sleeps.\n",
         {"The old man reads a book and the black cat sleeps."}},
        {"one\rtwo\r", {"one two"}},
        // The lines of a paragraph end alike: another line end starts a
        // paragraph.
        {"one\r\ntwo\nsix\n", {"one", "two six"}},
        // An indented line and a line of blanks start paragraphs and keep
        // their blanks.
        {"one\n  two\n \nsix\n", {"one", "  two", " ", "six"}},
        {"", {""}},
        {"last line without an end", {"last line without an end"}},
        // A line that ends a sentence ends its paragraph, a footnote's
        // number or a closing quotation mark after the full stop too; a
        // bullet or a list number starts one. A number's full stop ends
        // nothing.
        {Line(69) + ".\nThe caf\xE9 is near\n", {Line(69) + ".", "The caf\xE9 is near"}},
        {Line(66) + " it.1\nThe end\n", {Line(66) + " it.1", "The end"}},
        {Line(65) + " \"Yes!\"\nno\n", {Line(65) + " \"Yes!\"", "no"}},
        {Line(64) + " v. 2.1\nnext\n", {Line(64) + " v. 2.1 next"}},
        {longest + "\n\x95 Buy bread.\n- Call him.\n2. Clean\n12) it\nb) too\n",
         {longest, "\x95 Buy bread.", "- Call him.", "2. Clean", "12) it", "b) too"}},
        {longest + "\n-one\n", {longest + " -one"}},
        {longest + "\n2.5 two\n", {longest + " 2.5 two"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Import(c.text), MDF_OK) << c.text;
        EXPECT_EQ(Paragraphs(), c.paragraphs) << c.text;
    }
}

TEST_F(TextReaderTest, HeaderCodesRecordTheDecisions) {
    struct Case {
        std::string text;
        std::vector<std::string> codes;
    };
    const Case cases[] = {
        {Line(70) + "\r\nshort\r\n",
         {"<da0s\"AS\">", "<dB0l1>", "<dA0l0>", "<dU0l0l0>", "<dL0n0000l1>",
          "<si0v+00003600v+00003600v+00021000v+00032400>", "<sZ0>"}},
        {"caf\xC3\xA9\n", {"<dU0l1l0>", "<dL0n0001l1>"}},
        {"\xEF\xBB\xBFno line end", {"<dU0l1l1>", "<dL0n0000l0>"}},
        {"mac\rtext", {"<dU0l0l0>", "<dL0n0002l0>"}},
        // UTF-16 in either byte order is read as UTF-8.
        {std::string("\xFF\xFEo\0k\0\n\0", 8), {"<dU0l1l0>", "<dL0n0001l1>", "<dV0n0001>"}},
        {std::string("\xFE\xFF\0o\0k", 6), {"<dU0l1l0>", "<dV0n0002>"}},
        // A paragraph that was one line of short-line text is not wrapped
        // again; one of joined lines is.
        {"The dog eats.\nThe house is\nbig.\n", {"<pW0l0>"}},
        {"caf\xE9\r\n", {"<dU0l0l0>", "<dL0n0000l1>"}},
        // A paragraph whose lines end otherwise than the text's says so in
        // its format.
        {"one\r\ntwo\n", {"<dL0n0000l1>", "<pL0n0001>"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Import(c.text), MDF_OK) << c.text;
        for (const std::string& code : c.codes) {
            EXPECT_NE(mdf_.find(code), std::string::npos) << code << " in " << mdf_;
        }
    }
    ASSERT_EQ(Import("one\r\ntwo\r\n"), MDF_OK);
    EXPECT_EQ(mdf_.find("<pL0"), std::string::npos) << mdf_;
    EXPECT_EQ(mdf_.find("<pW0"), std::string::npos) << mdf_;
    EXPECT_EQ(mdf_.find("<dV0"), std::string::npos) << mdf_;

    // Long-line text has no section layout.
    ASSERT_EQ(Import(Line(200) + "\r\n"), MDF_OK);
    EXPECT_NE(mdf_.find("<dB0l0>"), std::string::npos) << mdf_;
    EXPECT_EQ(mdf_.find("<si0"), std::string::npos) << mdf_;
}

TEST_F(TextReaderTest, LongLineTextMakesEveryLineAParagraph) {
    const std::string line = Line(200);
    ASSERT_EQ(Import(line + "\r\nnext\n\nlast\rend"), MDF_OK);
    EXPECT_EQ(Paragraphs(), (ParagraphList{line, "next", "", "last", "end"}));
}

TEST_F(TextReaderTest, MarkupIsEscaped) {
    ASSERT_EQ(Import("a<b>c\\d\r\n"), MDF_OK);
    EXPECT_EQ(Paragraphs(), (ParagraphList{"a\\060b\\062c\\092d"}));
}

// The zero byte and the byte 26 are blanks: the text behind them is kept.
// Only a byte 26 that is the last of the file, the old end-of-file mark,
// is dropped.
TEST_F(TextReaderTest, ZeroAndEndOfFileBytesAreBlanks) {
    struct Case {
        std::string text;
        ParagraphList paragraphs;
    };
    const Case cases[] = {
        {std::string("before\x1a"
                     "after\r\n"),
         {"before after"}},
        {std::string("one\0two\r\n", 9), {"one two"}},
        {"last\r\n\x1a", {"last"}},
        {"mark\x1a\x1a", {"mark "}},
        {Line(200) + "\r\nx\x1ay\x1a", {Line(200), "x y"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Import(c.text), MDF_OK) << c.text;
        EXPECT_EQ(Paragraphs(), c.paragraphs) << c.text;
    }
}

TEST_F(TextReaderTest, TheBytesDecideTheEncoding) {
    struct Case {
        std::string text;
        TextEncoding encoding;
    };
    const Case cases[] = {
        {"caf\xC3\xA9 \xE2\x86\x92\r\n", TextEncoding::kUtf8},
        {"\xEF\xBB\xBFplain\r\n", TextEncoding::kUtf8},
        // With a byte-order mark, bytes that are no UTF-8 do not undo it.
        {"\xEF\xBB\xBF"
         "caf\xE9\r\n",
         TextEncoding::kUtf8},
        // ASCII alone names no encoding: it is the Windows page's.
        {"plain\r\n", TextEncoding::kWindows1252},
        {std::string("\xFF\xFE\xE9\0\n\0", 6), TextEncoding::kUtf8},
        {"caf\xE9 \xC3\r\n", TextEncoding::kWindows1252},
        {Repeat("m\x82"
                "dico ",
                20) +
             "\r\n",
         TextEncoding::kOem},
        {Repeat("m\xE9"
                "dico ",
                20) +
             "\r\n",
         TextEncoding::kWindows1252},
        {Repeat("m\x82"
                "dico ",
                20) +
             "\xBF\r\n",
         TextEncoding::kOem},
        {Repeat("m\x82"
                "dico ",
                28) +
             Repeat("m\xE9"
                    "dico ",
                    30) +
             "\r\n",
         TextEncoding::kWindows1252},
        {Repeat("m\x82"
                "dico ",
                56) +
             Repeat("m\xE9"
                    "dico ",
                    30) +
             "\r\n",
         TextEncoding::kOem},
        // OEM letters at a word's edge speak for neither page.
        {std::string(20, '\x82') + "\r\n", TextEncoding::kWindows1252},
        // Windows-1252 as an office writes it: bullets, quotation marks, an
        // ellipsis and dashes beside blanks or between words, the euro.
        {"What we need\r\n    \x95 Buy bread.\r\n    \x95 Call the doctor.\r\n"
         "The caf\xE9 costs 5 \x80.\r\n",
         TextEncoding::kWindows1252},
        {"\x93Wait\x85\x94 she said \x96 twice\x97once.\r\n", TextEncoding::kWindows1252},
        // Code page 850: letters with accents inside words ("\xBFD\xF3nde?",
        // "ma\xF1ana", "m\xE9dico", "fr\xE8re"), and a byte that Windows-1252
        // leaves undefined ("\xFCber").
        {"\xA8"
         "D\xA2nde vives? Ma\xA4"
         "ana al m\x82"
         "dico.\r\n",
         TextEncoding::kOem},
        {"\x95 Mon fr\x8Are.\r\n", TextEncoding::kOem},
        {"\x81"
         "ber\r\n",
         TextEncoding::kOem},
    };
    for (const Case& c : cases) {
        temp_.Write("in.txt", c.text);
        TextReader scan(Source().c_str(), Mdf().c_str(), OemCodePage::Cp850);
        ASSERT_EQ(scan.GetStatus(), MDF_OK);
        scan.Prescan();
        EXPECT_EQ(scan.GetEncoding(), c.encoding) << c.text;
    }
}

// UTF-8 comes into MDF as Windows-1252, with an "eu0" code for each
// character that Windows-1252 lacks, and lines measured in characters: the
// lines of eight "é" are eight characters long, so the second and third
// line are joined (in bytes the third would have fitted behind the second).
TEST_F(TextReaderTest, Utf8TextIsReadAsCharacters) {
    struct Case {
        std::string text;
        ParagraphList paragraphs;
    };
    std::string accents;
    for (int k = 0; k < 8; ++k) {
        accents += "\xC3\xA9";
    }
    const Case cases[] = {
        {"caf\xC3\xA9 \xE2\x86\x92 \xF0\x9F\x90\x88\n",
         {"caf\xE9 <eu0v+00008594> <eu0v+00128008>"}},
        {"\xEF\xBB\xBF\xE2\x82\xAC<5\r\n", {"\x80\\0605"}},
        {"\xEF\xBB\xBF"
         "caf\xE9\r\n",
         {"caf\xE9"}},
        {accents + "\nabcd\nefgh\n", {std::string(8, '\xE9') + " abcd efgh"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Import(c.text), MDF_OK) << c.text;
        EXPECT_EQ(Paragraphs(), c.paragraphs) << c.text;
    }
    EXPECT_NE(mdf_.find("<si0v+00003600v+00003600v+00002400v+00032400>"), std::string::npos)
        << mdf_;
}

TEST_F(TextReaderTest, OemTextIsConvertedOnImport) {
    for (const OemCodePage page : {OemCodePage::Cp850, OemCodePage::Cp437}) {
        ASSERT_EQ(Import("El m\x82"
                         "dico ma\xA4"
                         "ana\r\n",
                         page),
                  MDF_OK);
        EXPECT_EQ(Paragraphs(), (ParagraphList{"El m\xE9"
                                               "dico ma\xF1"
                                               "ana"}));
    }
    ASSERT_EQ(Import("El m\xE9"
                     "dico\r\n"),
              MDF_OK);
    EXPECT_EQ(Paragraphs(), (ParagraphList{"El m\xE9"
                                           "dico"}));
}

// The last line is measured even without a line end: a text without any is
// long-line text, read whole.
TEST_F(TextReaderTest, ATextWithoutLineEndsIsReadWhole) {
    std::string text;
    for (std::size_t k = 0; k < 100000; ++k) {
        text += static_cast<char>('a' + k % 26);
    }
    ASSERT_EQ(Import(text), MDF_OK);
    EXPECT_NE(mdf_.find("<dB0l0>"), std::string::npos);
    EXPECT_EQ(Paragraphs(), ParagraphList{text});
    ASSERT_EQ(Import(Line(100) + "\r\n" + Line(1000)), MDF_OK);
    EXPECT_NE(mdf_.find("<dB0l0>"), std::string::npos);
}

TEST_F(TextReaderTest, FailuresLeaveNoTarget) {
    EXPECT_EQ(RunTextReader((temp_ / "missing").c_str(), Mdf().c_str(), OemCodePage::Cp850),
              MDF_INPUTFILEOPENERROR);
    temp_.Write("in.txt", "text\r\n");
    const std::string unwritable = temp_ / "no/such/out.mdf";
    EXPECT_EQ(RunTextReader(Source().c_str(), unwritable.c_str(), OemCodePage::Cp850),
              MDF_ERRORCREATINGOUTPUTFILE);
    EXPECT_FALSE(std::filesystem::exists(Mdf()));
    EXPECT_EQ(RunTextReader(nullptr, Mdf().c_str(), OemCodePage::Cp850), MDF_INPUTFILEOPENERROR);
}

} // namespace
