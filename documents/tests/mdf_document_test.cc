/*
 * Checks the document as a whole: header codes, font table, style table and body, read from a file
 * and written to one. Reading runs BeginRead, then ReadHeaderItem until it answers false, then
 * ReadNext until it does; fonts and styles met in the header land in tables instead of being
 * handed out. Writing collects header codes and tables in the document, then sends them through a
 * writer with Write and WriteStyles before the body follows directly on the writer. Further cases
 * cover malformed input, the partial file a stream writer uses until it is closed, and failures to
 * create files.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/tests/reported_messages.h"
#include "documents/mdf_document.h"
#include "documents/mdf_status.h"
#include "documents/tests/mdf_test_support.h"

namespace fs = std::filesystem;

namespace {

// Opened in binary mode so that the bytes, "\r\n" included, are compared as they lie in the file.
std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Keeps the length of every piece it is given.
class RecordingWriter : public CMdfWriter {
public:
    // Keeping the bytes as well as the lengths lets a test check both where the output was split
    // and that nothing was lost at the joins.
    void PutBytes(const char* bytes, std::uint16_t length) override {
        pieces.push_back(length);
        text.append(bytes, length);
    }
    std::vector<std::uint16_t> pieces;
    std::string text;
};

// What reading a document gives: its header codes, fonts, styles and body
// items.
struct ReadBack {
    bool began = false;
    std::vector<std::string> header;
    std::vector<std::string> fonts;
    std::vector<std::string> styles;
    // The kind of each item with its text, or with its codes printed when it is not a text item.
    std::vector<std::pair<int, std::string>> body;
    std::int32_t status = 0;
};

ReadBack Read(CMdfDocument& document) {
    ReadBack read;
    // Reading goes on even if this answers false, so that the other fields show what a failed
    // start leaves.
    read.began = document.BeginRead();
    CMdfCode code;
    // The header has to be read to its end first: the loop also fills the font and style tables,
    // and the body starts where it stops.
    while (document.ReadHeaderItem(code)) {
        read.header.push_back(Text(code.GetText()));
    }
    while (document.ReadNext()) {
        const bool text = document.GetItemKind() == kMdfItemText;
        read.body.emplace_back(document.GetItemKind(), text ? Text(document.GetText())
                                                            : Text(document.GetCodes().GetText()));
    }
    for (std::uint32_t k = 0; k < document.GetFontTable().GetCount(); ++k) {
        read.fonts.push_back(Text(document.GetFontTable().GetFontCode(k).GetText()));
    }
    for (std::uint32_t k = 0; k < document.GetStyleTable().GetCount(); ++k) {
        read.styles.push_back(Text(document.GetStyleTable().GetAt(k).GetText()));
    }
    // Taken after both loops, because either can stop at the proper end or at a fault, and only
    // the status tells which.
    read.status = document.GetStatus();
    return read;
}

// The exact bytes WriteSample has to produce: the signature and name, the two document codes, the
// font, the style closed by <df0>, then the body. The font gets number 4096 and the style number
// 1024, the first that FindOrAdd and Add hand out here.
const char kGolden[] = "<dx0s\"MDF file\"><da0s\"RT\"><db0v+00039600v+00030600><dc0l0>"
                       "<dh0n4096s\"Arial\"s\"swiss\"n0020s\"\">"
                       "<de0n1024n1024n0000s\"Normal\"l1><ca1l0><pv0n0001><df0>"
                       "<pa1n1024>Hello \\060world\\062.<ca1l1>Bold<ca1l0>\r\n";

class MdfDocumentTest : public ScratchAreaTest {
protected:
    // Reads the document in the file holding `text`.
    ReadBack ReadText(const std::string& text) {
        dir_.Write("in.mdf", text);
        CMdfDocument document(CDynString((dir_ / "in.mdf").c_str()), false);
        return Read(document);
    }

    // A document named "RT" with two document codes, a font, a style and a
    // body, written to `path`.
    static void WriteSample(const std::string& path) {
        CMdfDocument document(CDynString(path.c_str()), true);
        document.SetName("RT");
        // Document codes only gather in the document here; they reach the file when Write runs.
        ASSERT_TRUE(document.WriteCode(
            CMdfCode("db0", CMdfValue(kMdfValueSigned, 39600), CMdfValue(kMdfValueSigned, 30600))));
        ASSERT_TRUE(document.WriteCode(CMdfCode("dc0", CMdfValue(kMdfValueFlag, 0))));
        document.GetFontTable().FindOrAdd(
            CMdfFontEntry(CDynString("Arial"), CDynString("swiss"), 20, CDynString()));
        CMdfCodeList normal;
        normal.Parse("<ca1l0><pv0n0001>");
        document.GetStyleTable().Add("Normal", 0, normal);
        CMdfStreamWriter writer(CDynString(path.c_str()));
        // Write has to come before WriteStyles and both before the body, since the writer puts out
        // its input in the order of the calls.
        ASSERT_TRUE(document.Write(&writer));
        EXPECT_EQ(document.WriteStyles(&writer), 1);
        writer.WriteCode(CMdfCode("pa1", CMdfValue(kMdfValueNumber, 1024)));
        writer.WriteString("Hello \\060world\\062.");
        writer.WriteCode(CMdfCode("ca1", CMdfValue(kMdfValueFlag, 1)));
        writer.WriteString("Bold");
        writer.WriteCode(CMdfCode("ca1", CMdfValue(kMdfValueFlag, 0)));
        writer.WriteChar('\r');
        writer.WriteChar('\n');
        // The file appears under its own name only now, so the result is checked before a caller
        // reads it.
        EXPECT_EQ(writer.Close(), 0);
    }

    TempDirectory dir_;
};

TEST_F(MdfDocumentTest, TheHeaderEndsAtTheFirstText) {
    const ReadBack read = ReadText("<dx0s\"MDF file\"><da0s\"ASnotes\">Some text.");
    EXPECT_TRUE(read.began);
    EXPECT_EQ(read.header, (std::vector<std::string>{"<dx0s\"MDF file\">", "<da0s\"ASnotes\">"}));
    EXPECT_EQ(read.body, (std::vector<std::pair<int, std::string>>{{0, "Some text."}}));
    EXPECT_EQ(read.status, 0);

    // The line break is text and already ends the header, so the da code behind it counts as part
    // of the body and is refused there. "Some text." is not reached.
    const ReadBack broken = ReadText("<dx0s\"MDF file\">\r\n<da0s\"ASnotes\">Some text.");
    EXPECT_EQ(broken.header, std::vector<std::string>{"<dx0s\"MDF file\">"});
    EXPECT_EQ(broken.body, (std::vector<std::pair<int, std::string>>{{0, "\r\n"}}))
        << "a document code in the body ends reading";
    EXPECT_EQ(broken.status, MDF_BADMDFFORMAT);
}

TEST_F(MdfDocumentTest, FontsAndStylesOfTheHeaderGoIntoTheTables) {
    const ReadBack read = ReadText(kGolden);
    EXPECT_EQ(read.header, (std::vector<std::string>{"<dx0s\"MDF file\">", "<da0s\"RT\">",
                                                     "<db0v+00039600v+00030600>", "<dc0l0>"}));
    EXPECT_EQ(read.fonts, std::vector<std::string>{"<dh0n4096s\"Arial\"s\"swiss\"n0020s\"\">"});
    // A style is one table entry, from its de code through the codes it sets to the closing <df0>.
    EXPECT_EQ(read.styles,
              std::vector<std::string>{"<de0n1024n1024n0000s\"Normal\"l1><ca1l0><pv0n0001><df0>"});
    // The header also ends at a code that belongs to the body, here <pa1n1024>, and that code is
    // kept as the first body item.
    EXPECT_EQ(read.body, (std::vector<std::pair<int, std::string>>{{3, "<pa1n1024>"},
                                                                   {0, "Hello \\060world\\062."},
                                                                   {6, "<ca1l1>"},
                                                                   {0, "Bold"},
                                                                   {6, "<ca1l0>"},
                                                                   {0, "\r\n"}}));
    EXPECT_EQ(read.status, 0);
}

TEST_F(MdfDocumentTest, BodyItemsFollowTheirKinds) {
    const ReadBack read = ReadText("<dx0s\"MDF file\"><da0s\"RT\">"
                                   "<sv0n0001><sZ0><pa1n1025><pa1n1024>a<ca1l1><cb1l1>"
                                   "<eq0n0003>b");
    // Neighbouring style codes form one item, as do neighbouring character codes, while each
    // paragraph code is an item of its own. Only the paragraph directly after the style codes
    // changes, from <pa1n1025> to <pa0n1025>; the next keeps its flag.
    EXPECT_EQ(read.body, (std::vector<std::pair<int, std::string>>{{2, "<sv0n0001><sZ0>"},
                                                                   {3, "<pa0n1025>"},
                                                                   {3, "<pa1n1024>"},
                                                                   {0, "a"},
                                                                   {6, "<ca1l1><cb1l1>"},
                                                                   {4, "<eq0n0003>"},
                                                                   {0, "b"}}))
        << "the paragraph after style codes has its flag cleared";
}

TEST_F(MdfDocumentTest, MalformedInputEndsReadingAndKeepsWhatWasRead) {
    ReportedMessages reports;
    const struct {
        std::string text;
        std::size_t header;
        std::size_t body;
        std::int32_t status;
    } cases[] = {
        {"<dx0s\"MDF file\"><da0s\"RT\">one<ca2l1>two", 2, 1, MDF_BADMDFFORMAT},
        {"<dx0s\"MDF file\"><da0s\"RT\">one<ca1l1", 2, 1, MDF_BADMDFFORMAT},
        {"<dx0s\"MDF file\"><dc2l0>", 1, 0, MDF_BADMDFFORMAT},
        {"<dx0s\"MDF file\"><de0n1024n1024n0000s\"A\"l1><ca1l0>text<df0>", 1, 0, MDF_BADMDFFORMAT},
        {"<dx0s\"MDF file\"><de0n1024n1024n0000s\"A\"l1><ca1l0>", 1, 0, MDF_BADMDFFORMAT},
        {"<dx0s\"MDF file\"><de0v-00000001n1024n0000s\"A\"l1><df0>", 1, 0, MDF_MEMORYALLOCERROR},
    };
    // The counts show how far reading came: "one" is kept in the first two cases, and an
    // unfinished or faulty style adds nothing to the header count. A style number given as a
    // signed value ends with the memory status, not the format one.
    for (const auto& c : cases) {
        const ReadBack read = ReadText(c.text);
        EXPECT_EQ(read.header.size(), c.header) << c.text;
        EXPECT_EQ(read.body.size(), c.body) << c.text;
        EXPECT_EQ(read.status, c.status) << c.text;
    }
    // The messages of all the cases gather in one list, so exactly one of the six may report.
    EXPECT_EQ(ReportedMessages::Texts(),
              std::vector<std::string>{"begin style not terminated with an end style"});
}

TEST_F(MdfDocumentTest, AMissingFileLeavesTheMemoryStatus) {
    CMdfDocument document(CDynString((dir_ / "missing.mdf").c_str()), false);
    // A file that cannot be opened gives the same status as a refused allocation, so the status
    // alone does not tell them apart.
    EXPECT_EQ(document.GetStatus(), MDF_MEMORYALLOCERROR);
    EXPECT_FALSE(document.BeginRead());
    EXPECT_FALSE(document.ReadNext());
}

TEST_F(MdfDocumentTest, AWrittenDocumentMatchesTheGoldenFileAndReadsBack) {
    const std::string path = dir_ / "out.mdf";
    WriteSample(path);
    const std::string written = FileText(path);
    EXPECT_EQ(written, kGolden);
    EXPECT_EQ(written.rfind("<dx0s\"MDF file\"><da0s\"RT", 0), 0u);

    // Read into a document made for writing, whose header and tables are
    // written again: the file comes back byte for byte.
    CMdfDocument copy(CDynString((dir_ / "copy.mdf").c_str()), true);
    ASSERT_TRUE(copy.OpenRead(CDynString(path.c_str())));
    ASSERT_TRUE(copy.BeginRead());
    CMdfCode code;
    while (copy.ReadHeaderItem(code)) {
        // Write puts out the dx and da codes itself, so passing them to WriteCode would double
        // them. The name goes in through SetName and dx is skipped; fonts and styles need nothing
        // here, as reading has put them into the tables.
        if (code.Is('d', 'a')) {
            copy.SetName(code.GetArg(0).GetText());
        } else if (!code.Is('d', 'x')) {
            ASSERT_TRUE(copy.WriteCode(code));
        }
    }
    CMdfStreamWriter writer(CDynString((dir_ / "copy.mdf").c_str()));
    // Stands after the header loop, because the codes and tables it writes are complete only then.
    ASSERT_TRUE(copy.Write(&writer));
    copy.WriteStyles(&writer);
    // The body is not held in the document but passed on item by item, codes as their printed
    // text.
    while (copy.ReadNext()) {
        writer.WriteString(copy.GetItemKind() == kMdfItemText ? copy.GetText()
                                                              : copy.GetCodes().GetText());
    }
    copy.CloseReaders();
    EXPECT_EQ(writer.Close(), 0);
    EXPECT_EQ(FileText(dir_ / "copy.mdf"), kGolden);
}

TEST_F(MdfDocumentTest, AProgrammaticDocumentReadsBackWithEverythingItHeld) {
    const std::string path = dir_ / "many.mdf";
    std::vector<std::string> codes;
    {
        CMdfDocument document(CDynString(path.c_str()), true);
        document.SetName("HTpage");
        for (int i = 0; i < 100; ++i) {
            // The values change with `i` so that a lost or misplaced code shows: number 3 prints
            // as <ec0s"word3"l1v-00000003l0>.
            const CMdfCode code("ec0", CMdfValue(CDynString(("word" + std::to_string(i)).c_str())),
                                CMdfValue(kMdfValueFlag, i % 2), CMdfValue(kMdfValueSigned, -i),
                                CMdfValue(kMdfValueFlag, 0));
            ASSERT_TRUE(document.WriteCode(code));
            codes.push_back(Text(code.GetText()));
        }
        for (int i = 0; i < 3; ++i) {
            document.GetFontTable().SetAt(
                static_cast<std::uint16_t>(i),
                CMdfFontEntry(CDynString(("F" + std::to_string(i)).c_str())));
        }
        // The three fonts before have set indexes 0 to 2; this one is given its number by the
        // table and gets 4096, not 3.
        document.GetFontTable().FindOrAdd(CMdfFontEntry(CDynString("Added")));
        CMdfCodeList bold;
        bold.Parse("<ca1l1>");
        document.GetStyleTable().Add("Normal", 0, CMdfCodeList());
        // The second argument is the number of the style it derives from and comes out as the
        // third value of its de code: n1024 here, n0000 for "Normal". The new style itself gets
        // the next number, 1025.
        document.GetStyleTable().FindOrAddDerived("Strong", 1024, bold);
        CMdfStreamWriter writer(CDynString(path.c_str()));
        ASSERT_TRUE(document.Write(&writer));
        document.WriteStyles(&writer);
        writer.WriteString("<pa1n1025>text");
        EXPECT_EQ(writer.Close(), 0);
    }
    // The writing document and its writer have ended by now, so what is read comes from the file
    // alone.
    CMdfDocument document(CDynString(path.c_str()), false);
    const ReadBack read = Read(document);
    std::vector<std::string> header = {"<dx0s\"MDF file\">", "<da0s\"HTpage\">"};
    header.insert(header.end(), codes.begin(), codes.end());
    EXPECT_EQ(read.header, header);
    EXPECT_EQ(read.fonts, (std::vector<std::string>{"<dh0n0000s\"F0\"s\"\"n0024s\"\">",
                                                    "<dh0n0001s\"F1\"s\"\"n0024s\"\">",
                                                    "<dh0n0002s\"F2\"s\"\"n0024s\"\">",
                                                    "<dh0n4096s\"Added\"s\"\"n0024s\"\">"}))
        << "fonts keep their indexes; each read puts the last one first";
    EXPECT_EQ(read.styles,
              (std::vector<std::string>{"<de0n1024n1024n0000s\"Normal\"l1><df0>",
                                        "<de0n1025n1025n1024s\"Strong\"l0><ca1l1><df0>"}));
    EXPECT_EQ(read.body,
              (std::vector<std::pair<int, std::string>>{{3, "<pa1n1025>"}, {0, "text"}}));
    // The number follows the paragraph codes of the body; the last one read was <pa1n1025>.
    EXPECT_EQ(document.GetStyleNumber(), 1025);
}

TEST_F(MdfDocumentTest, HeaderChunksReachTheWriterInPiecesOfAtMost4095Bytes) {
    CMdfDocument document(CDynString((dir_ / "big.mdf").c_str()), true);
    // The 9992 letters, the six characters <ec0s" in front and the two behind make exactly 10000.
    const CMdfCode big("ec0", CMdfValue(CDynString(std::string(9992, 'x').c_str())));
    ASSERT_EQ(big.GetText().GetLength(), 10000u);
    ASSERT_TRUE(document.WriteCode(big));
    RecordingWriter writer;
    ASSERT_TRUE(document.Write(&writer));
    ASSERT_EQ(writer.pieces.size(), 5u);
    // The first two pieces are the dx and da codes. The big code follows as 4095 + 4095 + 1810 =
    // 10000 bytes, so a writer has to accept a code cut at any place.
    EXPECT_EQ(std::vector<std::uint16_t>(writer.pieces.begin() + 2, writer.pieces.end()),
              (std::vector<std::uint16_t>{4095, 4095, 1810}));
    EXPECT_EQ(writer.text.substr(writer.text.size() - 10000), Text(big.GetText()));
    // A null writer is refused, and the status records it even though the call before succeeded.
    EXPECT_FALSE(document.Write(nullptr));
    EXPECT_EQ(document.GetStatus(), MDF_MEMORYALLOCERROR);
}

TEST_F(MdfDocumentTest, AWrittenFileTakesItsPlaceOnlyWhenClosed) {
    const std::string path = dir_ / "out.mdf";
    dir_.Write("out.mdf", "the file that was there");
    {
        CMdfStreamWriter writer(CDynString(path.c_str()));
        writer.WriteString("<dx0s\"MDF file\">");
        // While the writer is open its output lies in the partial file, so a reader still finds
        // the old contents.
        EXPECT_EQ(FileText(path), "the file that was there");
    }
    EXPECT_EQ(FileText(path), "<dx0s\"MDF file\">") << "destruction closes the writer";
    EXPECT_FALSE(fs::exists(path + ".part"));
}

// Whatever lies under the partial name when the writer starts (a leftover,
// a link to a file elsewhere, a second name of such a file) is never
// written through: the partial file is made new.
TEST_F(MdfDocumentTest, AnEntryUnderThePartialNameIsNeverWrittenThrough) {
    const std::string path = dir_ / "out.mdf";
    const std::string outside = dir_ / "outside.txt";
    const struct {
        const char* what;
        void (*put)(const std::string& outside, const std::string& partial);
    } cases[] = {
        {"leftover",
         [](const std::string&, const std::string& partial) {
             // The temporary stream is closed at the end of this statement, so the leftover is
             // complete before the writer starts.
             std::ofstream(partial) << "left by a killed writer";
         }},
        {"link", [](const std::string& outside,
                    const std::string& partial) { fs::create_symlink(outside, partial); }},
        {"hard link", [](const std::string& outside,
                         const std::string& partial) { fs::create_hard_link(outside, partial); }},
    };
    for (const auto& test : cases) {
        // Written afresh for each case, so that a change made by one case cannot hide in the next.
        dir_.Write("outside.txt", "kept");
        test.put(outside, path + ".part");
        {
            CMdfStreamWriter writer(CDynString(path.c_str()));
            writer.WriteString("<dx0s\"MDF file\">");
            EXPECT_EQ(writer.Close(), 0) << test.what;
        }
        // Opening the partial name for writing as it stood would have changed this file, through
        // the symbolic link or through the shared contents of the hard link.
        EXPECT_EQ(FileText(outside), "kept") << test.what;
        EXPECT_EQ(FileText(path), "<dx0s\"MDF file\">") << test.what;
        // symlink_status looks at the entry itself; a plain exists would follow a link and miss
        // one whose target is gone.
        EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".part"))) << test.what;
        // Each case starts without an output file, so the contents checked are those of its own
        // writer.
        fs::remove(path);
    }
}

TEST_F(MdfDocumentTest, AnAbandonedWriterLeavesTheFileThatWasThere) {
    const std::string path = dir_ / "out.mdf";
    dir_.Write("out.mdf", "the file that was there");
    {
        CMdfStreamWriter writer(CDynString(path.c_str()));
        writer.WriteString("<dx0s\"MDF file\">");
        // Gives up the output for good: the Close after it answers 0 but puts nothing in place,
        // and the destructor does not either.
        writer.Abandon();
        EXPECT_EQ(writer.Close(), 0);
    }
    EXPECT_EQ(FileText(path), "the file that was there");
    EXPECT_FALSE(fs::exists(path + ".part"));
}

TEST_F(MdfDocumentTest, AWriterOverAMissingDirectoryWritesNothing) {
    const std::string path = dir_ / "missing/out.mdf";
    CMdfStreamWriter writer(CDynString(path.c_str()));
    EXPECT_EQ(writer.GetStatus(), 3);
    writer.WriteString("text");
    // Close gives the status of the failed opening again, so a caller that checks only here still
    // learns of it, and writes in between are harmless.
    EXPECT_EQ(writer.Close(), 3);
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(MdfDocumentTest, ADocumentWithoutItsChunkStoreDoesNotClaimAWholeHeader) {
    ::setenv("TEMP", (temp_ / "missing").c_str(), 1);
    InitFileAreas(home_.Path().c_str());
    CMdfDocument document(CDynString((dir_ / "out.mdf").c_str()), true);
    EXPECT_EQ(document.GetStatus(), MDF_ERRORCREATINGOUTPUTFILE);
    // Header codes go through the chunk store, so without one they are refused one by one.
    EXPECT_FALSE(document.WriteCode(CMdfCode("dc0", CMdfValue(kMdfValueFlag, 0))));
    RecordingWriter writer;
    // The writer itself works, yet Write answers false: a header that lost its codes must not pass
    // as whole. The status keeps the first cause.
    EXPECT_FALSE(document.Write(&writer));
    EXPECT_EQ(document.GetStatus(), MDF_ERRORCREATINGOUTPUTFILE);
}

TEST_F(MdfDocumentTest, DocumentsWrittenAtOnceKeepTheirOwnChunkFiles) {
    const std::size_t before =
        std::distance(fs::directory_iterator(temp_.Path()), fs::directory_iterator());
    {
        // Both documents stay open while their codes are written in turn, so chunk files in common
        // would mix <dc0l1> and <dc0l0> in the output.
        CMdfDocument one(CDynString((dir_ / "one.mdf").c_str()), true);
        CMdfDocument two(CDynString((dir_ / "two.mdf").c_str()), true);
        one.SetName("ASone");
        two.SetName("AStwo");
        ASSERT_TRUE(one.WriteCode(CMdfCode("dc0", CMdfValue(kMdfValueFlag, 1))));
        ASSERT_TRUE(two.WriteCode(CMdfCode("dc0", CMdfValue(kMdfValueFlag, 0))));
        RecordingWriter first;
        RecordingWriter second;
        ASSERT_TRUE(one.Write(&first));
        ASSERT_TRUE(two.Write(&second));
        EXPECT_EQ(first.text, "<dx0s\"MDF file\"><da0s\"ASone\"><dc0l1>");
        EXPECT_EQ(second.text, "<dx0s\"MDF file\"><da0s\"AStwo\"><dc0l0>");
    }
    // Runs after both documents have ended. Only regular files count as left behind; a directory
    // may remain.
    for (const auto& entry : fs::recursive_directory_iterator(temp_.Path())) {
        EXPECT_FALSE(entry.is_regular_file()) << entry.path() << " is left behind";
    }
    // Confirms that the temporary area was empty at the start, so that a file found above could
    // only come from these documents.
    EXPECT_EQ(before, 0u);
}

} // namespace
