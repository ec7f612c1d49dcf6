/*
 * Runs work documents over small files in a scratch directory and checks how they read the header,
 * cut the body into sentences and write the header back. The order of calls matters: OpenRead,
 * BeginRead and ReadHeaderCodes come before the first NextSentence, which is then called until it
 * answers false. A false answer can mean the end or a malformed code, and GetStatus tells them
 * apart. The fixture's helpers wrap these steps: Open stops before the header codes, while
 * Sentences and ReadToTheEnd go through to the end.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "documents/mdf_status.h"
#include "documents/mdf_work_document.h"
#include "documents/tests/mdf_test_support.h"

namespace {

// The two codes that the body tests put in front, so that ReadHeaderCodes succeeds and the
// sentences start with the body.
const char kHeader[] = "<dx0s\"MDF file\"><da0s\"ASdoc\">";

// Accepts the words it was given as abbreviations, and counts questions.
class ListedAbbreviations : public CSentenceOwner {
public:
    explicit ListedAbbreviations(std::vector<std::string> words) : words_(std::move(words)) {}
    // The word is noted before it is looked up, so refused words are in the list too. The match is
    // exact, with the period as part of the word.
    bool IsAbbreviation(const CDynString& word) override {
        asked.push_back(Text(word));
        for (const std::string& known : words_) {
            if (known == Text(word)) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> asked;

private:
    std::vector<std::string> words_;
};

class MdfWorkDocumentTest : public ScratchAreaTest {
protected:
    // A work document over a file holding `text`, opened and its header read.
    std::unique_ptr<CMdfWorkDocument> Open(const std::string& text) {
        dir_.Write("in.mdf", text);
        auto document = std::make_unique<CMdfWorkDocument>(CDynString((dir_ / "work").c_str()));
        // These are EXPECT and not ASSERT because a fatal assertion returns without a value, which
        // a function returning a pointer cannot do.
        EXPECT_TRUE(document->OpenRead(CDynString((dir_ / "in.mdf").c_str())));
        EXPECT_TRUE(document->BeginRead());
        return document;
    }

    // What a document holds after reading its file to the end as the engine
    // reads it: its header written back, and the name, fonts and styles it
    // took in.
    struct ReadHeader {
        std::string written;
        std::vector<std::string> items;
    };
    ReadHeader ReadToTheEnd(const std::string& text) {
        std::unique_ptr<CMdfWorkDocument> document = Open(text);
        EXPECT_TRUE(document->ReadHeaderCodes()) << text;
        CDynString sentence;
        // The sentences themselves are not wanted here. With a null owner no word is taken as an
        // abbreviation, so a period is judged by its surroundings alone.
        while (document->NextSentence(nullptr, sentence)) {
        }
        document->CloseReaders();
        EXPECT_EQ(document->GetStatus(), 0) << text;
        ReadHeader read;
        read.items.push_back("name " + Text(document->GetName()));
        const CMdfFontTable& fonts = document->GetFontTable();
        for (std::uint32_t k = 0; k < fonts.GetCount(); ++k) {
            const CMdfFontEntry font = fonts.GetAt(k);
            read.items.push_back("font " + Text(font.GetName()) + "|" + Text(font.GetFamily()) +
                                 "|" + std::to_string(font.GetSize()) + "|" +
                                 Text(font.GetThird()));
        }
        const CMdfStyleTable& styles = document->GetStyleTable();
        for (std::uint32_t k = 0; k < styles.GetCount(); ++k) {
            read.items.push_back("style " + Text(styles.GetAt(k).GetName()));
        }
        // Write puts out the document codes and WriteStyles the styles after them, so the
        // collected text has the order of a header in a file.
        StringWriter writer;
        EXPECT_TRUE(document->Write(&writer)) << text;
        document->WriteStyles(&writer);
        read.written = writer.text;
        return read;
    }

    // Every sentence of a document whose body is `body`.
    std::vector<std::string> Sentences(const std::string& body, CSentenceOwner* owner) {
        std::unique_ptr<CMdfWorkDocument> document = Open(kHeader + body);
        EXPECT_TRUE(document->ReadHeaderCodes());
        std::vector<std::string> sentences;
        CDynString sentence;
        while (document->NextSentence(owner, sentence)) {
            sentences.push_back(Text(sentence));
        }
        // The call that finds the end also empties the text it was given, so a caller does not see
        // the last sentence twice.
        EXPECT_EQ(Text(sentence), "");
        EXPECT_FALSE(document->NextSentence(owner, sentence)) << "the end stays the end";
        EXPECT_EQ(document->GetStatus(), 0) << body;
        return sentences;
    }

    TempDirectory dir_;
};

TEST_F(MdfWorkDocumentTest, AbbreviationsOfTheOwnerEndNoSentence) {
    ListedAbbreviations owner({"Dr."});
    EXPECT_EQ(Sentences("Dr. Smith came. He left.", &owner),
              (std::vector<std::string>{"Dr. Smith came. ", "He left."}));
    // Only words that end in a mark are asked about, so Smith is missing. The last word is asked
    // too, though no text follows it.
    EXPECT_EQ(owner.asked, (std::vector<std::string>{"Dr.", "came.", "left."}));
    EXPECT_EQ(Sentences("Dr. Smith came. He left.", nullptr),
              (std::vector<std::string>{"Dr. ", "Smith came. ", "He left."}));
}

TEST_F(MdfWorkDocumentTest, SentencesEndWhereTheirMarksAndCodesSay) {
    // The blank after a mark belongs to the sentence that ends, and so does a closing quotation
    // mark or parenthesis. A paragraph code opens a new sentence, even when nothing follows it,
    // while an eq0 code stays with the sentence before. Some codes change or vanish: pa1 comes
    // back as pa0 behind the sv0 and sZ0 codes, and the unknown xq1 is dropped. The escape \013
    // turns into a real carriage return, but \060, \092 and \062 stay escaped.
    const struct {
        std::string body;
        std::vector<std::string> sentences;
    } cases[] = {
        {"3.14 is pi.", {"3.14 is pi."}},
        // A footnote's number after a sentence's mark ends the sentence,
        // inside its link and raised or not; a number's point does not.
        {"the garden.1 The dog", {"the garden.1 ", "The dog"}},
        {"the garden.<cH1s\"#n1\"><cs1l1>1<cs1l0><cH1s\"\"> The dog eats.",
         {"the garden.<cH1s\"#n1\"><cs1l1>1<cs1l0><cH1s\"\"> ", "The dog eats."}},
        {"Really?12 Yes", {"Really?12 ", "Yes"}},
        {"Version 2.1 and v.2a here.", {"Version 2.1 and v.2a here."}},
        {"Yes!) Next", {"Yes!) ", "Next"}},
        {"One\tTwo", {"One\t", "Two"}},
        {"Why? \"Because.\" Then", {"Why? ", "\"Because.\" ", "Then"}},
        {"First. <pa1n1024>Second.", {"First. ", "<pa1n1024>Second."}},
        {"<sv0n0001><sZ0><pa1n1024>Text.", {"<sv0n0001><sZ0>", "<pa0n1024>Text."}},
        {"Bold <ca1l1>word<ca1l0> here. <eq0n0003>Next.",
         {"Bold <ca1l1>word<ca1l0> here. <eq0n0003>", "Next."}},
        {"a\\060b\\092c\\062d\\013e", {"a\\060b\\092c\\062d\re"}},
        {"<xq1>kept text", {"kept text"}},
        {"well-known e-mail. Yes", {"well-known e-mail. ", "Yes"}},
        {"Ends here.<pa1n1024>", {"Ends here.", "<pa1n1024>"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sentences(c.body, nullptr), c.sentences) << c.body;
    }
}

// A text run of any length is read to its end; a sentence without marks
// in it ends after the first blank past kLongSentence characters.
TEST_F(MdfWorkDocumentTest, ALongTextRunIsReadToItsEnd) {
    std::string body;
    // The only mark stands behind 70000 characters of "word ", so the earlier cuts can come from
    // the length alone.
    while (body.size() < 70000) {
        body += "word ";
    }
    body += "end. Next";
    const std::vector<std::string> sentences = Sentences(body, nullptr);
    // Guards the index size() - 2 used below.
    ASSERT_GT(sentences.size(), 2u);
    std::string read;
    // The last two sentences are left out: one is the rest of the run up to "end. ", the other is
    // "Next".
    for (std::size_t k = 0; k + 2 < sentences.size(); ++k) {
        // The blank after the word that passes the length ends it.
        EXPECT_GT(sentences[k].size(), CMdfWorkDocument::kLongSentence) << k;
        // A word and its blank are five characters, so the first blank past the limit comes at
        // most five characters later.
        EXPECT_LE(sentences[k].size(), CMdfWorkDocument::kLongSentence + 5) << k;
        EXPECT_EQ(sentences[k].back(), ' ') << k;
        read += sentences[k];
    }
    EXPECT_TRUE(sentences[sentences.size() - 2].ends_with("word end. "));
    EXPECT_EQ(sentences.back(), "Next");
    // The pieces put together must give the body again, so a character lost or doubled at a cut
    // shows here.
    EXPECT_EQ(read + sentences[sentences.size() - 2] + sentences.back(), body);
}

// Where no blank comes, a sentence ends at kMostSentenceLength characters,
// never inside an escape nor inside a code; an item of codes longer than a
// sentence is cut after a code. Nothing is lost on the way.
TEST_F(MdfWorkDocumentTest, NoSentenceGrowsPastItsBound) {
    constexpr std::size_t kMost = CMdfWorkDocument::kMostSentenceLength;
    std::string code_run;
    while (code_run.size() < 3 * kMost) {
        code_run += "<sr0n0001>";
    }
    // The code is 27 characters long. The first sentence of its case holds "word " and as many
    // whole codes as still fit below the bound, which is what the division and multiplication by
    // its size work out.
    const std::string cell = "<es0s\"cellx\"l1v+00000100l0>";
    std::string extended;
    for (int k = 0; k < 1000; ++k) {
        extended += cell;
    }
    // In the escape case, kMost - 2 letters leave room for half of the four characters of \060.
    // The sentence runs on to finish it and ends at kMost + 2. Codes are treated the other way:
    // one that does not fit goes to the next sentence, so a run of ten-character codes is cut at
    // the last multiple of ten.
    const struct {
        const char* name;
        std::string body;
        // Where the first sentence ends.
        std::size_t first;
    } cases[] = {
        {"a word", std::string(kMost + 10, 'x'), kMost},
        {"an escape on the bound", std::string(kMost - 2, 'x') + "\\060yy", kMost + 2},
        {"codes of one item", code_run, kMost - kMost % 10},
        {"codes of items of their own", "word " + extended,
         5 + (kMost - 5) / cell.size() * cell.size()},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> sentences = Sentences(c.body, nullptr);
        ASSERT_GT(sentences.size(), 1u) << c.name;
        EXPECT_EQ(sentences[0].size(), c.first) << c.name;
        std::string read;
        for (const std::string& sentence : sentences) {
            // The worst case is an escape that starts on the last allowed character and so runs
            // three past the bound.
            EXPECT_LE(sentence.size(), kMost + 3) << c.name;
            read += sentence;
        }
        EXPECT_EQ(read, c.body) << c.name;
    }
}

TEST_F(MdfWorkDocumentTest, TheHeaderGivesTheNameAndKeepsTheDocumentCodes) {
    std::unique_ptr<CMdfWorkDocument> document =
        Open("<dx0s\"MDF file\"><da0s\"RTdoc\"><db0v+00039600v+00030600>"
             "<dh0n0001s\"Arial\"s\"swiss\"n0024s\"\">Body.");
    ASSERT_TRUE(document->ReadHeaderCodes());
    EXPECT_EQ(Text(document->GetName()), "RTdoc");
    EXPECT_EQ(document->GetFontTable().GetCount(), 1u);
    CDynString sentence;
    ASSERT_TRUE(document->NextSentence(nullptr, sentence));
    EXPECT_EQ(Text(sentence), "Body.");
    // The readers are closed once the body is read; the header stays in memory and can still be
    // written.
    document->CloseReaders();

    const std::string out = dir_ / "out.mdf";
    {
        // The writer lives in its own block and is closed there, so the file is complete before it
        // is read back.
        CMdfStreamWriter writer(CDynString(out.c_str()));
        ASSERT_TRUE(document->Write(&writer));
        document->WriteStyles(&writer);
        EXPECT_EQ(writer.Close(), 0);
    }
    // Binary mode keeps line ends from being translated, so the comparison is byte for byte.
    std::ifstream file(out, std::ios::binary);
    std::ostringstream written;
    written << file.rdbuf();
    // The sentence "Body." is not in the output, as these two calls write the header and not the
    // text.
    EXPECT_EQ(written.str(), "<dx0s\"MDF file\"><da0s\"RTdoc\"><db0v+00039600v+00030600>"
                             "<dh0n0001s\"Arial\"s\"swiss\"n0024s\"\">");
}

// A header read and written is the same header when read and written again,
// whatever its items held that the written form cannot carry: every read
// takes them in as they are written.
TEST_F(MdfWorkDocumentTest, AWrittenHeaderReadsAndWritesAgainAsTheSameHeader) {
    const std::string start = "<dx0s\"MDF file\">";
    // What the written form cannot carry is changed on the first read: a bytes argument becomes a
    // string without its quotation marks, 12345 keeps its last four digits as n2345, and a style
    // that lacks its last flag gets l0.
    const struct {
        const char* name;
        std::string file;
        std::string header;
    } cases[] = {
        {"a font's text from a bytes argument holding a quotation mark",
         start + "<da0s\"RTx\"><dh0n0001s\"Arial\"s\"swiss\"n0024b00000002a\">Text.",
         start + "<da0s\"RTx\"><dh0n0001s\"Arial\"s\"swiss\"n0024s\"00000002a\">"},
        {"a font's size past four digits",
         start + "<da0s\"RTx\"><dh0n0001s\"Arial\"s\"swiss\"v+00012345s\"\">Text.",
         start + "<da0s\"RTx\"><dh0n0001s\"Arial\"s\"swiss\"n2345s\"\">"},
        {"a name from a bytes argument holding quotation marks", start + "<da0b\"RT\"x\">Text.",
         start + "<da0s\"RTx\">"},
        {"a style's name from a bytes argument holding quotation marks",
         start + "<da0s\"RTx\"><de0n1024n1024n0000b00\"N\"><ca1l1><df0>Text.",
         start + "<da0s\"RTx\"><de0n1024n1024n0000s\"00N\"l0><ca1l1><df0>"},
    };
    for (const auto& c : cases) {
        const ReadHeader first = ReadToTheEnd(c.file);
        EXPECT_EQ(first.written, c.header) << c.name;
        const ReadHeader again = ReadToTheEnd(first.written);
        EXPECT_EQ(again.written, first.written) << c.name;
        // The items are compared as well as the text. If the first read kept a quotation mark and
        // only writing dropped it, both texts would agree but the names would not.
        EXPECT_EQ(again.items, first.items) << c.name;
    }
}

TEST_F(MdfWorkDocumentTest, AMalformedCodeEndsTheSentencesWithTheStatus) {
    const struct {
        std::string body;
        std::vector<std::string> sentences;
    } cases[] = {
        {"Good. <ca2l1>rest", {"Good. "}},
        {"Good. Bad<ca1l1", {"Good. ", "Bad"}},
    };
    // Text before the bad code is still given out, as "Bad" before the code that is never closed,
    // but nothing after it is. The status is checked after the loop because the false answer alone
    // looks like the normal end.
    for (const auto& c : cases) {
        std::unique_ptr<CMdfWorkDocument> document = Open(kHeader + c.body);
        ASSERT_TRUE(document->ReadHeaderCodes());
        std::vector<std::string> sentences;
        CDynString sentence;
        while (document->NextSentence(nullptr, sentence)) {
            sentences.push_back(Text(sentence));
        }
        EXPECT_EQ(sentences, c.sentences) << c.body;
        EXPECT_EQ(document->GetStatus(), MDF_BADMDFFORMAT) << c.body;
        // Asking again after the failure does not resume behind the bad code.
        EXPECT_FALSE(document->NextSentence(nullptr, sentence));
    }
    std::unique_ptr<CMdfWorkDocument> late = Open(std::string(kHeader) + "One.<dc0l0>Two.");
    ASSERT_TRUE(late->ReadHeaderCodes());
    std::vector<std::string> sentences;
    CDynString text;
    while (late->NextSentence(nullptr, text)) {
        sentences.push_back(Text(text));
    }
    EXPECT_EQ(sentences, std::vector<std::string>{"One."})
        << "a document code in the body ends the sentences";
    EXPECT_EQ(late->GetStatus(), MDF_BADMDFFORMAT);
    EXPECT_FALSE(late->NextSentence(nullptr, text));

    // Here the bad code stands in the header, so ReadHeaderCodes already fails and the body gives
    // no sentences at all.
    std::unique_ptr<CMdfWorkDocument> broken = Open("<dx0s\"MDF file\"><dc2l0>Text.");
    EXPECT_FALSE(broken->ReadHeaderCodes());
    CDynString sentence;
    EXPECT_FALSE(broken->NextSentence(nullptr, sentence));
}

} // namespace
