#include "filters/mdf/filter_document.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/memory_stream.h"
#include "documents/mdf_status.h"
#include "documents/mdf_writer.h"
#include "documents/tests/mdf_test_support.h"
#include "filters/mdf/tests/file_copy.h"

namespace {

std::string Every(std::size_t size) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) {
        bytes += static_cast<char>(i * 7 % 256);
    }
    return bytes;
}

CDynString Bytes(const std::string& bytes) {
    CDynString text;
    std::memcpy(text.GetBuffer(static_cast<std::uint32_t>(bytes.size())), bytes.data(),
                bytes.size());
    text.SetLength(static_cast<std::uint32_t>(bytes.size()));
    return text;
}

class FilterMdfDocumentTest : public ScratchAreaTest {
protected:
    std::string Path(const char* name) const { return temp_ / name; }

    // Reads the header of `path`: the codes other than block pieces.
    std::vector<std::string> ReadHeader(CFilterMdfDocument& document) {
        std::vector<std::string> codes;
        EXPECT_TRUE(document.BeginRead());
        CMdfCode code;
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
    const std::string small = std::string("a<\r\0>", 5);
    const CDynString path(Path("blocks.mdf").c_str());
    {
        CFilterMdfDocument document(path, true);
        document.SetName("RTdoc");
        ASSERT_TRUE(document.WriteBlockFromText(Bytes(picture), 1));
        ASSERT_TRUE(document.WriteCode(CMdfCode("ec0", CMdfValue(CDynString("kept")))));
        CMemoryStream source("xx" + small);
        source.Seek(2);
        ASSERT_TRUE(document.WriteBlock(source, 5, 2));
        CMemoryStream short_source("abc");
        EXPECT_FALSE(document.WriteBlock(short_source, 4, 3)) << "the source ends early";
        CMdfStreamWriter writer(path);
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
    ASSERT_TRUE(document.ReadNext());
}

TEST_F(FilterMdfDocumentTest, ADamagedBlockEndsTheHeaderWithDataIntegrity) {
    const std::string path = Path("damaged.mdf");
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
    EXPECT_FALSE(CopyBlock(document, 0, bytes));
}

} // namespace
