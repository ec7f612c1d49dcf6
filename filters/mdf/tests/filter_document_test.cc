/*
 * Runs CFilterMdfDocument in both directions: most tests write or prepare a small MDF file in the
 * scratch directory, open it with a second document and compare what comes back. ReadHeader has to
 * run before the body is read or a block is copied, since it is what collects the block pieces.
 * Codes are compared by their text, and the last test checks that a document with a failed status
 * takes in and writes out nothing.
 */
#include "filters/mdf/filter_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/memory_stream.h"
#include "documents/mdf_reader.h"
#include "documents/mdf_status.h"
#include "documents/mdf_writer.h"
#include "documents/tests/mdf_test_support.h"
#include "filters/mdf/section_defaults.h"
#include "filters/mdf/tests/file_copy.h"

namespace {

// The factor 7 is odd, so the values 0 to 255 all occur once in every 256 bytes, in a mixed order.
std::string Every(std::size_t size) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) {
        bytes += static_cast<char>(i * 7 % 256);
    }
    return bytes;
}

class FilterMdfDocumentTest : public ScratchAreaTest {
protected:
    std::string Path(const char* name) const { return temp_ / name; }

    // Reads the header of `path`: the codes other than block pieces.
    std::vector<std::string> ReadHeader(CFilterMdfDocument& document) {
        std::vector<std::string> codes;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(document.BeginRead());
        CMdfCode code;
        // The loop ends in the same way at the end of the header and on an error; a test that must
        // tell them apart looks at the document's status afterwards.
        while (document.ReadHeaderCode(code)) {
            codes.push_back(Text(code.GetText()));
        }
        return codes;
    }

    bool CopyBlock(CFilterMdfDocument& document, std::uint16_t number, std::string& bytes) {
        return CopyThroughFile(
            CDynString(Path("block.bin").c_str()),
            [&](CStream& out) { return document.CopyBlockTo(number, out); }, bytes);
    }
};

TEST_F(FilterMdfDocumentTest, BlocksWrittenIntoTheHeaderAreReadBack) {
    const std::string picture = Every(10000);
    // The length is given because the literal holds a NUL, at which the string would otherwise
    // end.
    const std::string small = std::string("a<\r\0>", 5);
    const CDynString path(Path("blocks.mdf").c_str());
    {
        CFilterMdfDocument document(path, true);
        document.SetName("RTdoc");
        ASSERT_TRUE(document.WriteBlockFromText(Bytes(picture), 1));
        // An ordinary code stands between the two blocks, so reading has to pick it out from among
        // the pieces.
        ASSERT_TRUE(document.WriteCode(CMdfCode("ec0", CMdfValue(CDynString("kept")))));
        CMemoryStream source("xx" + small);
        // The block must begin at the stream's position, so the leading "xx" may not appear in it.
        source.Seek(2);
        ASSERT_TRUE(document.WriteBlock(source, 5, 2));
        CMemoryStream short_source("abc");
        // Four bytes are asked of a source of three. The read fails before the first piece is
        // written, so block 3 leaves no trace in the header.
        EXPECT_FALSE(document.WriteBlock(short_source, 4, 3)) << "the source ends early";
        CMdfStreamWriter writer(path);
        // Write puts out the header alone; the body is added by hand on the next line.
        ASSERT_TRUE(document.Write(&writer));
        writer.WriteString("<pa1n1024>text");
        ASSERT_EQ(writer.Close(), 0);
    }
    CFilterMdfDocument document(path, false);
    EXPECT_EQ(
        ReadHeader(document),
        (std::vector<std::string>{"<dx0s\"MDF file\">", "<da0s\"RTdoc\">", "<ec0s\"kept\">"}));
    EXPECT_EQ(document.GetStatus(), MDF_OK);
    std::string bytes;
    EXPECT_TRUE(CopyBlock(document, 1, bytes));
    EXPECT_EQ(bytes, picture);
    EXPECT_TRUE(CopyBlock(document, 2, bytes));
    EXPECT_EQ(bytes, small);
    EXPECT_FALSE(CopyBlock(document, 3, bytes)) << "its first piece was never written";
    // Reading the header must leave the body in reach: the next item is still there.
    ASSERT_TRUE(document.ReadNext());
}

TEST_F(FilterMdfDocumentTest, ADamagedBlockEndsTheHeaderWithDataIntegrity) {
    const std::string path = Path("damaged.mdf");
    // Block number 70000 is past the limit of 65534. The codes before it are delivered, while the
    // "ec0" behind it is not reached.
    temp_.Write("damaged.mdf",
                "<dx0s\"MDF file\"><da0s\"RT\"><eq0l1v+00070000n0000b00000001a><ec0s\"x\">text");
    CFilterMdfDocument document(CDynString(path.c_str()), false);
    EXPECT_EQ(ReadHeader(document),
              (std::vector<std::string>{"<dx0s\"MDF file\">", "<da0s\"RT\">"}));
    EXPECT_EQ(document.GetStatus(), MDF_DATAINTEGRITY);
    std::string bytes;
    EXPECT_FALSE(CopyBlock(document, 0, bytes));
}

TEST_F(FilterMdfDocumentTest, AHeaderWithoutBlocksMakesNoBlockFiles) {
    temp_.Write("plain.mdf", "<dx0s\"MDF file\"><da0s\"AS\"><pa1n1024>text");
    CFilterMdfDocument document(CDynString(Path("plain.mdf").c_str()), false);
    EXPECT_EQ(ReadHeader(document).size(), 2u);
    std::string bytes;
    // No piece was met, so the document has no block store and the copy is refused.
    EXPECT_FALSE(CopyBlock(document, 0, bytes));
}

// The arguments go out in the order left, right, top, bottom, as signed numbers, so that a test
// can use a negative margin.
CMdfCode Margins(std::int32_t left, std::int32_t right, std::int32_t top, std::int32_t bottom) {
    return CMdfCode("si0", CMdfValue(kMdfValueSigned, left), CMdfValue(kMdfValueSigned, right),
                    CMdfValue(kMdfValueSigned, top), CMdfValue(kMdfValueSigned, bottom));
}

std::string Text(const CMdfCode& code) {
    return Text(code.GetText());
}

// Item kinds and texts of the body, one "kind:text" each.
std::vector<std::string> ReadBody(CFilterMdfDocument& document) {
    std::vector<std::string> items;
    // Text items are listed by their text and the others by their codes. The loop also stops on a
    // read error, so the caller checks the status as well.
    while (document.ReadNext()) {
        const CDynString text = document.GetItemKind() == kMdfItemText
                                    ? document.GetItemText()
                                    : document.GetItemCodes().GetText();
        items.push_back(std::to_string(document.GetItemKind()) + ":" + Text(text));
    }
    return items;
}

TEST_F(FilterMdfDocumentTest, AWrittenBodyReadsBackAfterItsStylesAndFonts) {
    const CDynString path(Path("body.mdf").c_str());
    const CMdfCodeList normal = List("<cg1n0001><pH1n600>");
    {
        CFilterMdfDocument document(path, true);
        document.SetName("AS");
        ASSERT_TRUE(document.WriteFontDefinition(1, CMdfFontEntry("Courier", "modern", 20, "")));
        // The first style added gets number 1024; the paragraph format registered below becomes
        // 1025.
        ASSERT_TRUE(document.AddStyle(7, 7, "Heading", List("<pH1n800>")));
        // Only the code written while this is set joins the header; the margins written after it
        // is cleared go into the body.
        document.CollectHeaderText(true);
        ASSERT_TRUE(document.WriteCodeText(Code("<ed0s\"header\">")));
        document.CollectHeaderText(false);
        ASSERT_TRUE(document.WriteCodeText(Margins(3600, 3600, 23400, 32400)));
        ASSERT_TRUE(document.WriteParagraphStart("", normal, 0));
        ASSERT_TRUE(document.AddPendingText("line one"));
        ASSERT_TRUE(document.AddPendingChar('!'));
        // Format and output number equal those of the first paragraph, so no third style is made
        // and the count below stays 2.
        ASSERT_TRUE(document.WriteParagraphStart("", normal, 0)) << "the same style again";
        ASSERT_TRUE(document.AddPendingText("last"));
        // Comes after the last paragraph start, which may add a style, and before WriteDocument,
        // which writes the header out.
        ASSERT_TRUE(document.WriteStyleTable());
        CMdfStreamWriter writer(path);
        ASSERT_TRUE(document.WriteDocument(&writer));
        ASSERT_EQ(writer.Close(), 0);
        EXPECT_EQ(document.GetStyleTable().GetCount(), 2u);
    }
    CFilterMdfDocument document(path, false);
    // The font and style definitions do not appear among the codes returned; they are found in the
    // document's tables instead.
    EXPECT_EQ(ReadHeader(document),
              (std::vector<std::string>{"<dx0s\"MDF file\">", "<da0s\"AS\">", "<ed0s\"header\">"}));
    EXPECT_EQ(document.GetFontTable().GetByIndex(1), CMdfFontEntry("Courier", "modern", 20, ""));
    ASSERT_EQ(document.GetStyleTable().GetCount(), 2u);
    EXPECT_EQ(Text(document.GetStyleTable().GetName(1024)), "Heading");
    EXPECT_TRUE(document.GetStyleTable().GetOwnDefinition(1025).Equals(normal));
    // The number before each colon is the item's kind: 2 for the section code, 3 for a paragraph
    // start, 0 for text. The first paragraph start reads back as "pa0" although "pa1" was written,
    // and the two pieces of pending text come back as one run.
    EXPECT_EQ(ReadBody(document), (std::vector<std::string>{
                                      "2:" + Text(Margins(3600, 3600, 23400, 32400)),
                                      "3:<pa0n1025>",
                                      "0:line one!",
                                      "3:<pa1n1025>",
                                      "0:last",
                                  }));
    EXPECT_EQ(document.GetStatus(), MDF_OK);
}

TEST_F(FilterMdfDocumentTest, TheParagraphCodesAreTheSectionCodesInForce) {
    CFilterMdfDocument written(CDynString(Path("unused.mdf").c_str()), true);
    EXPECT_EQ(written.GetParagraphCodes().GetCount(), 0u);
    const CMdfCode start = DefaultSectionCodes().GetItem(0);
    ASSERT_TRUE(written.WriteCodeText(start));
    ASSERT_TRUE(written.WriteCodeText(Margins(1, 2, 3, 4)));
    // This code is not of class "s", so it goes into the body without joining the section codes.
    ASSERT_TRUE(written.WriteCodeText(Code("<ec0s\"x\">")));
    // Replaces the margins 1, 2, 3, 4 at their place behind "sv0", so two codes remain.
    ASSERT_TRUE(written.WriteCodeText(Margins(-5, 6, 7, 8)));
    EXPECT_EQ(Text(written.GetParagraphCodes().GetText()),
              Text(start) + Text(Margins(-5, 6, 7, 8)));

    const std::string margins = Text(Margins(9, 9, 9, 9));
    temp_.Write("read.mdf", "<dx0s\"MDF file\"><da0s\"AS\">" + margins + "<pa1n1024>text");
    CFilterMdfDocument read(CDynString(Path("read.mdf").c_str()), false);
    ReadHeader(read);
    // The margins belong to the body, so they are in force only once its first item has been read.
    ASSERT_TRUE(read.ReadNext());
    EXPECT_EQ(Text(read.GetParagraphCodes().GetText()), margins);
}

TEST_F(FilterMdfDocumentTest, AFailedDocumentWritesNoMore) {
    CFilterMdfDocument document(CDynString(Path("failed.mdf").c_str()), true);
    document.SetStatus(MDF_DATAINTEGRITY);
    EXPECT_FALSE(document.WriteCodeText(Margins(1, 2, 3, 4)));
    EXPECT_FALSE(document.AddPendingText("text"));
    EXPECT_FALSE(document.WriteParagraphStart("", List("<pH1n600>"), 0));
    // The status is checked before the style table is asked, so the refused paragraph leaves no
    // style behind.
    EXPECT_EQ(document.GetStyleTable().GetCount(), 0u);
    StringWriter writer;
    EXPECT_FALSE(document.WriteDocument(&writer));
    // Not even the header goes out, because the status is looked at before anything is written.
    EXPECT_EQ(writer.text, "");
    EXPECT_EQ(document.GetStatus(), MDF_DATAINTEGRITY);
}

} // namespace
