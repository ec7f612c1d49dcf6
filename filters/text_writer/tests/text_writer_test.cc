#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "documents/mdf_status.h"
#include "filters/text_reader/tests/text_conversion.h"
#include "filters/text_reader/tests/utf16_text.h"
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
    // `body`, whose paragraphs are in style 1024.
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

// A text read into MDF keeps every word, and written back without a change
// it is the same text byte for byte: its encoding, its line ends and the
// end of its last line.
TEST_F(TextWriterTest, AnUnchangedDocumentGivesTheTextBack) {
    struct Case {
        const char* name;
        std::string text;
        // The document's words where they differ from the text's.
        std::vector<std::string> words;
        OemCodePage page = OemCodePage::Cp850;
    };
    const std::string paragraph = "The old man reads a book and\nthe black cat sleeps in the\n"
                                  "garden. My mother reads a\nbook.\n";
    std::string crlf;
    std::string cr;
    for (const char c : paragraph) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        cr += c == '\n' ? '\r' : c;
    }
    const std::string long_line = std::string(200, 'x');
    std::vector<Case> cases = {
        {"line feeds", paragraph, {}},
        {"carriage returns and line feeds", crlf, {}},
        {"carriage returns", cr, {}},
        {"mixed line ends", "one two\r\nthree\nfour five\rsix\r\n\r\nseven\n", {}},
        {"no end on the last line", "one two\nthree four\nfive", {}},
        {"empty lines at the end", "one\n\n\n", {}},
        {"only line ends", "\r\n\r\n", {}},
        {"empty", "", {}},
        {"blanks and tabs", "  indented line\nends in blanks  \nnext\tword\n \t \nlast \n", {}},
        {"markup", "a<b>c\\d\r\n", {}},
        {"long lines", long_line + "\r\n" + long_line + "\nend", {}},
        {"Windows-1252", "caf\xE9 na\xEFve\r\n\x80 5\r\n", {}},
        {"OEM 850",
         "m\x82"
         "dico caf\x82\r\n",
         {"m\xE9"
          "dico",
          "caf\xE9"}},
        {"OEM 437",
         "m\x82"
         "dico caf\x82\r\n",
         {"m\xE9"
          "dico",
          "caf\xE9"},
         OemCodePage::Cp437},
        {"UTF-8",
         "The caf\xC3\xA9 is small.\nIt is late.\n",
         {"The", "caf\xE9", "is", "small.", "It", "is", "late."}},
        {"UTF-8 with a byte-order mark",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9\r\n",
         {"caf\xE9"}},
        {"UTF-8 without a last line end", "caf\xC3\xA9", {"caf\xE9"}},
        {"characters Windows-1252 lacks",
         "a \xE2\x86\x92 \xF0\x9F\x90\x88\xE2\x86\x92"
         "b\n",
         {"a", "<eu0v+00008594>", "<eu0v+00128008><eu0v+00008594>b"}},
    };
    const std::u16string utf16 = u"The caf\u00E9 \u2192 \U0001F408\r\n\r\nis small.\nend";
    const std::vector<std::string> utf16_words = {
        "The", "caf\xE9", "<eu0v+00008594>", "<eu0v+00128008>", "is", "small.", "end"};
    cases.push_back({"UTF-16 little-endian", Utf16Text(utf16, false), utf16_words});
    cases.push_back({"UTF-16 big-endian", Utf16Text(utf16, true), utf16_words});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Import(c.text, c.page), MDF_OK);
        EXPECT_EQ(DocumentWords(), c.words.empty() ? WordsOf(c.text) : c.words);
        ASSERT_EQ(Export(c.page), MDF_OK);
        EXPECT_EQ(text_, c.text);
    }
}

// A paragraph that changed (a translation) is wrapped again at the width of
// the text's longest line, with the line end of its lines; a text whose
// last line ended ends with one.
TEST_F(TextWriterTest, AChangedParagraphIsWrappedWithItsLineEnds) {
    const std::string words = Words(5, 9); // 50 characters with the blanks
    WriteMdf("<dL0n0001l1><si0v+00003600v+00003600v+00006000v+00032400>",
             words + "<pa1n1024>" + words);
    ASSERT_EQ(Export(), MDF_OK);
    const std::string wrapped =
        words.substr(0, 19) + "\n" + words.substr(20, 19) + "\n" + words.substr(40, 10);
    EXPECT_EQ(text_, wrapped + "\n" + wrapped + "\n");

    // The second paragraph's lines end with a carriage return alone.
    temp_.Write("out.mdf", "<dx0s\"MDF file\"><da0s\"AS\"><dL0n0000l0>"
                           "<de0n1024n1024n0000s\"\"l0><cg0n0000><df0>"
                           "<de0n1025n1025n0000s\"\"l0><cg0n0000><pL0n0002><df0>"
                           "<si0v+00003600v+00003600v+00006000v+00032400><sZ0>"
                           "<pa1n1024>" +
                               words + "<pa1n1025>" + words + "<pa1n1024>end");
    ASSERT_EQ(Export(), MDF_OK);
    std::string cr_wrapped = wrapped;
    std::replace(cr_wrapped.begin(), cr_wrapped.end(), '\n', '\r');
    EXPECT_EQ(text_, words.substr(0, 19) + "\r\n" + words.substr(20, 19) + "\r\n" +
                         words.substr(40, 10) + "\r\n" + cr_wrapped + "\rend");

    // A paragraph that was one line stays one line.
    temp_.Write("out.mdf", "<dx0s\"MDF file\"><da0s\"AS\"><dL0n0001l1>"
                           "<de0n1024n1024n0000s\"\"l0><cg0n0000><df0>"
                           "<de0n1025n1025n0000s\"\"l0><cg0n0000><pW0l0><df0>"
                           "<si0v+00003600v+00003600v+00006000v+00032400><sZ0>"
                           "<pa1n1025>" +
                               words + "<pa1n1024>" + words);
    ASSERT_EQ(Export(), MDF_OK);
    EXPECT_EQ(text_, words + "\n" + wrapped + "\n");
}

// The width comes from the section layout the reader writes; 80 without
// any, 'd' 'i' before 's' 'i'. The blank where a line breaks gives its place
// to the line end.
TEST_F(TextWriterTest, TheWidthIsTheTextsOwn) {
    const std::string words = Words(10, 9);
    WriteMdf("", words);
    ASSERT_EQ(Export(), MDF_OK);
    EXPECT_EQ(text_, words.substr(0, 79) + "\r\n" + words.substr(80));
    WriteMdf("<di0v+00003600v+00003600v+00009000v+00032400>",
             "<si0v+00003600v+00003600v+00003000v+00032400>" + words);
    ASSERT_EQ(Export(), MDF_OK);
    EXPECT_EQ(text_, words.substr(0, 29) + "\r\n" + words.substr(30, 29) + "\r\n" +
                         words.substr(60, 29) + "\r\n" + words.substr(90));
}

// A word longer than a line stands whole on a line of its own.
TEST_F(TextWriterTest, AWordLongerThanALineIsNotCut) {
    WriteMdf("<si0v+00003600v+00003600v+00003000v+00032400>", "ab " + std::string(25, 'x') + " cd");
    ASSERT_EQ(Export(), MDF_OK);
    EXPECT_EQ(text_, "ab\r\n" + std::string(25, 'x') + "\r\ncd");
}

// Every escape gives its byte back, not only those of the markup; a line
// feed of the MDF file itself is no text.
TEST_F(TextWriterTest, EveryEscapeIsDecoded) {
    WriteMdf("<dB0l0>", "a\\200b\\000c\\060\\092\\062d\\09\n");
    ASSERT_EQ(Export(), MDF_OK);
    EXPECT_EQ(text_, std::string("a\xC8"
                                 "b") +
                         '\0' + "c<\\>d\\09");
}

// A character that Windows-1252 lacks is written in UTF-8. A document of
// another encoding that holds one is written in UTF-8 whole, rather than
// mix two encodings or lose the character.
TEST_F(TextWriterTest, CharactersWindows1252LacksAreWrittenInUtf8) {
    struct Case {
        const char* name;
        std::string header;
        std::string text;
    };
    const Case cases[] = {
        {"UTF-8", "<dU0l1l0><dL0n0001l1>", "caf\xC3\xA9 \xE2\x86\x92\n"},
        {"UTF-8 with a byte-order mark", "<dU0l1l1>",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9 \xE2\x86\x92"},
        {"Windows-1252", "<dU0l0l0>", "caf\xC3\xA9 \xE2\x86\x92"},
        {"OEM", "<dA0l1><dL0n0000l1>", "caf\xC3\xA9 \xE2\x86\x92\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteMdf("<dB0l0>" + c.header, "caf\xE9 <eu0v+00008594>");
        ASSERT_EQ(Export(), MDF_OK);
        EXPECT_EQ(text_, c.text);
    }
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
    // A document cut off inside a code.
    temp_.Write("out.mdf", "<dx0s\"MDF file\"><da0s\"AS\"><pa1n1024>text<ca1");
    EXPECT_NE(Export(), MDF_OK);
    EXPECT_EQ(text_, "old");
    for (const auto& entry : std::filesystem::directory_iterator(temp_.Path())) {
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();
    }
}

} // namespace
