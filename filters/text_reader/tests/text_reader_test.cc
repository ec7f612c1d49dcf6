#include <string>
#include <vector>

#include "documents/mdf_status.h"
#include "filters/text_reader/tests/text_conversion.h"
#include "filters/text_reader/text_reader.h"

namespace {

using ParagraphList = std::vector<std::string>;

class TextReaderTest : public TextConversionTest {};

// A line of `length` characters: `first` and then 'x's.
std::string Line(std::size_t length, const std::string& first = "") {
    return first + std::string(length - first.size(), 'x');
}

TEST_F(TextReaderTest, ShortLinesAreJoinedIntoParagraphs) {
    struct Case {
        std::string text;
        ParagraphList paragraphs;
    };
    const std::string longest = Line(70);
    const std::string next = "abcdefghij rest\r\n";
    const Case cases[] = {
        {"one\r\ntwo\r\n\r\nthree\r\n", {"one two ", "", "three "}},
        // The next line's first word would have fitted after 30 characters.
        {longest + "\r\n" + Line(30) + "\r\n" + next,
         {longest + " " + Line(30) + " ", "abcdefghij rest "}},
        // After 65 characters it would not: the lines are one paragraph.
        {longest + "\r\n" + Line(65) + "\r\n" + next,
         {longest + " " + Line(65) + " abcdefghij rest "}},
        // A line feed alone leaves a blank as a carriage return and line
        // feed do; a lone carriage return is dropped.
        {"The old man reads a book and\nthe black cat sleeps.\n",
         {"The old man reads a book and the black cat sleeps. "}},
        {"one\ntwo\n", {"one two "}},
        {"a\rb\r\n", {"ab "}},
        {"", {}},
        {"last line without an end", {"last line without an end"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Import(c.text), MDF_OK) << c.text;
        ParagraphList expected = c.paragraphs;
        if (expected.empty()) {
            expected.push_back("");
        }
        EXPECT_EQ(Paragraphs(), expected) << c.text;
    }
}

TEST_F(TextReaderTest, HeaderCodesRecordTheDecisions) {
    ASSERT_EQ(Import(Line(70) + "\r\nshort\r\n"), MDF_OK);
    EXPECT_NE(mdf_.find("<da0s\"AS\">"), std::string::npos) << mdf_;
    EXPECT_NE(mdf_.find("<dB0l1>"), std::string::npos) << mdf_;
    EXPECT_NE(mdf_.find("<dA0l0>"), std::string::npos) << mdf_;
    EXPECT_NE(mdf_.find("<si0v+00003600v+00003600v+00021000v+00032400>"), std::string::npos)
        << mdf_;
    EXPECT_NE(mdf_.find("<sZ0>"), std::string::npos) << mdf_;

    // Long-line text has no section layout.
    ASSERT_EQ(Import(Line(200) + "\r\n"), MDF_OK);
    EXPECT_NE(mdf_.find("<dB0l0>"), std::string::npos) << mdf_;
    EXPECT_EQ(mdf_.find("<si0"), std::string::npos) << mdf_;
}

TEST_F(TextReaderTest, LongLineTextMakesEveryLineBreakAParagraph) {
    const std::string line = Line(200);
    ASSERT_EQ(Import(line + "\r\nnext\n\nlast\rend"), MDF_OK);
    EXPECT_EQ(Paragraphs(), (ParagraphList{line, "next", "", "last", "end"}));
}

TEST_F(TextReaderTest, MarkupIsEscaped) {
    ASSERT_EQ(Import("a<b>c\\d\r\n"), MDF_OK);
    EXPECT_EQ(Paragraphs(), (ParagraphList{"a\\060b\\062c\\092d "}));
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
         {"before after "}},
        {std::string("one\0two\r\n", 9), {"one two "}},
        {"last\r\n\x1a", {"last "}},
        {"mark\x1a\x1a", {"mark "}},
        {Line(200) + "\r\nx\x1ay\x1a", {Line(200), "x y"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Import(c.text), MDF_OK) << c.text;
        EXPECT_EQ(Paragraphs(), c.paragraphs) << c.text;
    }
}

TEST_F(TextReaderTest, TheUpperHalfDecidesTheCodePage) {
    struct Case {
        std::string text;
        bool oem;
    };
    const Case cases[] = {
        {std::string(20, '\x82') + "\r\n", true},
        {std::string(20, '\xE9') + "\r\n", false},
        {std::string(20, '\x82') + "\xBF\r\n", true},
        {std::string(28, '\x82') + std::string(30, '\xE9') + "\r\n", false},
        {"plain\r\n", false},
    };
    for (const Case& c : cases) {
        temp_.Write("in.txt", c.text);
        TextReader scan(Source().c_str(), Mdf().c_str(), OemCodePage::Cp850);
        ASSERT_EQ(scan.GetStatus(), MDF_OK);
        scan.Prescan();
        EXPECT_EQ(scan.IsOemText(), c.oem) << c.text;
    }
}

TEST_F(TextReaderTest, OemTextIsConvertedOnImport) {
    for (const OemCodePage page : {OemCodePage::Cp850, OemCodePage::Cp437}) {
        ASSERT_EQ(Import(std::string(20, '\x82') + "\r\n", page), MDF_OK);
        EXPECT_EQ(Paragraphs(), (ParagraphList{std::string(20, '\xE9') + " "}));
    }
    ASSERT_EQ(Import(std::string(20, '\xE9') + "\r\n"), MDF_OK);
    EXPECT_EQ(Paragraphs(), (ParagraphList{std::string(20, '\xE9') + " "}));
}

// The line buffer grows with the line, and the last line is measured even
// without a line end: a text without any is long-line text.
TEST_F(TextReaderTest, ATextWithoutLineEndsIsReadWhole) {
    std::string text;
    for (std::size_t k = 0; k < 100000; ++k) {
        text += static_cast<char>('a' + k % 26);
    }
    ASSERT_EQ(Import(text), MDF_OK);
    EXPECT_NE(mdf_.find("<dB0l0>"), std::string::npos);
    ParagraphList paragraphs = Paragraphs();
    ASSERT_FALSE(paragraphs.empty());
    std::string joined;
    for (const std::string& p : paragraphs) {
        joined += p;
    }
    EXPECT_EQ(joined, text);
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
