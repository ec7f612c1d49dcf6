#include <filesystem>
#include <string>

#include "documents/mdf_status.h"
#include "filters/text_reader/tests/text_conversion.h"
#include "filters/text_writer/run_text_writer.h"
#include "filters/text_writer/text_writer.h"

namespace {

class TextWriterTest : public TextConversionTest {
protected:
    std::string Target() const { return temp_ / "out.txt"; }

    // Exports Mdf() into Target(); the text is in text_.
    std::int32_t Export(OemCodePage page = OemCodePage::Cp850) {
        const std::int32_t status = RunTextWriter(Mdf().c_str(), Target().c_str(), page);
        text_ = std::filesystem::exists(Target()) ? ReadWholeFile(Target()) : std::string();
        return status;
    }

    // Writes an MDF document of the header codes `header` and the body
    // `body`.
    void WriteMdf(const std::string& header, const std::string& body) {
        temp_.Write("out.mdf", "<dx0s\"MDF file\"><da0s\"AS\">" + header + "<pa1n1024>" + body);
    }

    std::string text_;
};

// Words of `count` letters, `words` of them, each followed by a blank.
std::string Words(std::size_t words, std::size_t count) {
    std::string text;
    for (std::size_t k = 0; k < words; ++k) {
        text += std::string(count, static_cast<char>('a' + k % 26)) + " ";
    }
    return text;
}

TEST_F(TextWriterTest, TextComesBackAsItWasRead) {
    struct Case {
        std::string text;
        std::string exported;
    };
    const std::string long_line = std::string(200, 'x');
    const Case cases[] = {
        // A carriage return and line feed leave a blank at the line's end.
        {"one\r\ntwo\r\n\r\nthree\r\n", "one \r\ntwo \r\n\r\nthree "},
        {"a<b>c\\d\r\n", "a<b>c\\d "},
        // Long-line text: every line break was a paragraph, no wrapping.
        {long_line + "\r\n" + long_line + "\r\n", long_line + "\r\n" + long_line + "\r\n"},
        {"nothing lost\x1a"
         "after 26\x1a",
         "nothing lost after 26"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Import(c.text), MDF_OK) << c.text;
        ASSERT_EQ(Export(), MDF_OK) << c.text;
        EXPECT_EQ(text_, c.exported) << c.text;
    }
}

// The width comes from the section layout the reader writes: a text of 70
// columns is wrapped at 70 again, not at 80.
TEST_F(TextWriterTest, ShortLinesAreWrappedAtTheirOwnWidth) {
    const std::string line1 = Words(7, 9);  // 70 characters with the blanks
    const std::string line2 = Words(6, 10); // 66
    ASSERT_EQ(line1.size(), 70u);
    std::string source = line1.substr(0, 69) + "\r\n" + line2.substr(0, 65) + "\r\n";
    ASSERT_EQ(Import(source), MDF_OK);
    ASSERT_EQ(Export(), MDF_OK);
    EXPECT_EQ(text_, line1.substr(0, 69) + " \r\n" + line2.substr(0, 65) + " ");

    // Neither 'd' 'i' nor 's' 'i': 80 columns. 'd' 'i' wins over 's' 'i'.
    const std::string words = Words(10, 9);
    WriteMdf("", words);
    ASSERT_EQ(Export(), MDF_OK);
    EXPECT_EQ(text_, words.substr(0, 80) + "\r\n" + words.substr(80));
    WriteMdf("<di0v+00003600v+00003600v+00009000v+00032400>",
             "<si0v+00003600v+00003600v+00003000v+00032400>" + words);
    ASSERT_EQ(Export(), MDF_OK);
    EXPECT_EQ(text_, words.substr(0, 30) + "\r\n" + words.substr(30, 30) + "\r\n" +
                         words.substr(60, 30) + "\r\n" + words.substr(90));
}

TEST_F(TextWriterTest, AWordLongerThanALineIsCut) {
    WriteMdf("<si0v+00003600v+00003600v+00003000v+00032400>", "ab " + std::string(25, 'x'));
    ASSERT_EQ(Export(), MDF_OK);
    EXPECT_EQ(text_, "ab " + std::string(7, 'x') + "\r\n" + std::string(10, 'x') + "\r\n" +
                         std::string(8, 'x'));
}

TEST_F(TextWriterTest, OemTextGoesBackIntoTheOemPage) {
    for (const OemCodePage page : {OemCodePage::Cp850, OemCodePage::Cp437}) {
        const std::string oem = std::string(20, '\x82') + "\r\n";
        ASSERT_EQ(Import(oem, page), MDF_OK);
        EXPECT_NE(mdf_.find(std::string(20, '\xE9')), std::string::npos);
        ASSERT_EQ(Export(page), MDF_OK);
        EXPECT_EQ(text_, std::string(20, '\x82') + " ");
    }
    const std::string ansi = std::string(20, '\xE9') + "\r\n";
    ASSERT_EQ(Import(ansi), MDF_OK);
    ASSERT_EQ(Export(), MDF_OK);
    EXPECT_EQ(text_, std::string(20, '\xE9') + " ");
}

// Every escape gives its byte back, not only those of the markup.
TEST_F(TextWriterTest, EveryEscapeIsDecoded) {
    WriteMdf("<dB0l0>", "a\\200b\\000c\\060\\092\\062d\\09");
    ASSERT_EQ(Export(), MDF_OK);
    EXPECT_EQ(text_, std::string("a\xC8"
                                 "b") +
                         '\0' + "c<\\>d\\09");
}

// A text of 100,000 bytes without any line end goes through whole.
TEST_F(TextWriterTest, ATextWithoutLineEndsComesBackEqual) {
    std::string text;
    for (std::size_t k = 0; k < 100000; ++k) {
        text += static_cast<char>(k % 7 == 6 ? ' ' : 'a' + k % 26);
    }
    ASSERT_EQ(Import(text), MDF_OK);
    ASSERT_EQ(Export(), MDF_OK);
    EXPECT_EQ(text_, text);
}

TEST_F(TextWriterTest, FailuresLeaveTheTargetAsItWas) {
    temp_.Write("out.txt", "old");
    EXPECT_EQ(Export(), MDF_INPUTFILEOPENERROR) << "no MDF file yet";
    EXPECT_EQ(text_, "old");
    WriteMdf("", "text");
    const std::string unwritable = temp_ / "no/such/out.txt";
    EXPECT_EQ(RunTextWriter(Mdf().c_str(), unwritable.c_str(), OemCodePage::Cp850),
              MDF_ERRORCREATINGOUTPUTFILE);
    EXPECT_EQ(RunTextWriter(Mdf().c_str(), nullptr, OemCodePage::Cp850),
              MDF_ERRORCREATINGOUTPUTFILE);
    for (const auto& entry : std::filesystem::directory_iterator(temp_.Path())) {
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();
    }
}

} // namespace
