// Plain texts translated as documents by the built lvtrans of the run
// directory, through the shipped filter selector and this filter, over the
// shipped data: the translation comes back in the text's encoding, with
// its line ends and the end of its last line.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "filters/text_reader/tests/utf16_text.h"
#include "platform/tests/temp_directory.h"
#include "tools/datatool/tests/run_program.h"

namespace {

// Translates the text `source` from English into Spanish as a document:
// lvtrans's exit status; the translated text in `translation`, what lvtrans
// said in `errors`.
int TranslateText(const std::string& source, std::string& translation, std::string& errors) {
    const TempDirectory work;
    work.Write("source.txt", source);
    const std::string target = work / "target.txt";
    const int status =
        RunProgram({"--from", "en", "--to", "es", "--document", work / "source.txt", target},
                   work / "errors.txt", errors);
    translation = ReadAll(target);
    return status;
}

// A table of texts in each encoding the filter reads, with bullets and
// without: the translation comes back in the text's encoding, line ends and
// paragraphs.
TEST(TextDocumentRoadTest, ATranslatedTextKeepsItsForm) {
    struct Row {
        const char* name;
        std::string source;
        std::string translation;
    };
    const Row rows[] = {
        {"line feeds", "The black cat sleeps.\n\nThe dog eats.\n",
         "El gato negro duerme.\n\nEl perro come.\n"},
        {"carriage returns, no last line end", "The black cat sleeps.\r\rThe dog eats.",
         "El gato negro duerme.\r\rEl perro come."},
        {"mixed line ends", "The black cat sleeps.\r\nThe dog eats.\nThe house is big.\n",
         "El gato negro duerme.\r\nEl perro come.\nLa casa es grande.\n"},
        // A paragraph that was one line stays one line, however long its
        // translation.
        {"UTF-8 with a byte-order mark",
         "\xEF\xBB\xBFThe black cat sleeps.\r\n\r\nThe caf\xC3\xA9 is small.\r\n",
         "\xEF\xBB\xBF"
         "El gato negro duerme.\r\n\r\nLa cafeter\xC3\xAD"
         "a es peque\xC3\xB1"
         "a.\r\n"},
        {"UTF-8", "The caf\xC3\xA9 is small.\n",
         "La cafeter\xC3\xAD"
         "a es peque\xC3\xB1"
         "a.\n"},
        {"Windows-1252", "The caf\xE9 is small.\n",
         "La cafeter\xED"
         "a es peque\xF1"
         "a.\n"},
        // ASCII alone is a text of the Windows page: its translation's
        // letters are Windows-1252.
        {"ASCII", "Call the doctor.\r\n",
         "Llama al m\xE9"
         "dico.\r\n"},
        // The byte 26 is a blank: the sentence behind it is translated too.
        {"end-of-file mark inside", "The black cat sleeps.\x1aThe dog eats.\r\n",
         "El gato negro duerme. El perro come.\r\n"},
        // An office's export of one line a paragraph, its list items after
        // bullets: each line stays where it was, each item begins with a
        // capital, and the bullets stay the text's own (Windows-1252 0x95,
        // no OEM letter).
        {"Windows-1252 with bullets",
         "The caf\xE9 is small.\r\n\x95 The dog eats.\r\n\x95 The black cat sleeps.\r\n",
         "La cafeter\xED"
         "a es peque\xF1"
         "a.\r\n\x95 El perro come.\r\n\x95 El gato negro duerme.\r\n"},
        {"UTF-8 with bullets", "The caf\xC3\xA9 is small.\n\xE2\x80\xA2 The dog eats.\n",
         "La cafeter\xC3\xAD"
         "a es peque\xC3\xB1"
         "a.\n\xE2\x80\xA2 El perro come.\n"},
        // Code page 850: "\x82" inside a word says DOS; "\xA1" and "\xA4" are
        // its "\xED" and "\xF1".
        {"code page 850", "The caf\x82s are small.\r\n",
         "Las cafeter\xA1"
         "as son peque\xA4"
         "as.\r\n"},
        {"code page 850 with bullets", "The caf\x82s are small.\r\n- The dog eats.\r\n",
         "Las cafeter\xA1"
         "as son peque\xA4"
         "as.\r\n- El perro come.\r\n"},
        {"UTF-16 little-endian", Utf16Text(u"The caf\u00E9 is small.\r\n", false),
         Utf16Text(u"La cafeter\u00EDa es peque\u00F1a.\r\n", false)},
        {"UTF-16 big-endian with bullets",
         Utf16Text(u"The caf\u00E9 is small.\n\u2022 The dog eats.\n", true),
         Utf16Text(u"La cafeter\u00EDa es peque\u00F1a.\n\u2022 El perro come.\n", true)},
        // Short lines that end sentences are not joined, and each stays one
        // line.
        {"one short sentence a line", "The dog eats.\nThe house is big.\n",
         "El perro come.\nLa casa es grande.\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string translation;
        std::string errors;
        EXPECT_EQ(TranslateText(row.source, translation, errors), 0) << errors;
        EXPECT_EQ(translation, row.translation);
    }
}

// The lines of a paragraph ended by line feeds alone are joined with a
// blank, as those ended by carriage returns and line feeds are: "and" and
// "the" stay two words and are translated.
TEST(TextDocumentRoadTest, LinesEndedByLineFeedsKeepTheirWordsApart) {
    std::string translation;
    std::string errors;
    ASSERT_EQ(
        TranslateText("The old man reads a book and\nthe black cat sleeps.\n", translation, errors),
        0)
        << errors;
    EXPECT_EQ(translation.find('\r'), std::string::npos) << translation;
    ASSERT_TRUE(translation.ends_with(".\n")) << translation;
    std::replace(translation.begin(), translation.end(), '\n', ' ');
    EXPECT_NE(translation.find("libro y el gato negro"), std::string::npos) << translation;
}

} // namespace
