#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "documents/mdf_status.h"
#include "filters/mdf/filter_document.h"
#include "filters/mdf/tests/file_copy.h"
#include "filters/rtf_reader/tests/rtf_conversion.h"

namespace {

namespace fs = std::filesystem;

// Every RTF document of the test data converts into its MDF file, byte for
// byte: the reader writes no time or other varying data.
TEST_F(RtfConversionTest, DocumentsConvertIntoTheirGoldenFiles) {
    std::size_t documents = 0;
    for (const auto& entry : fs::directory_iterator(LV_RTF_GOLDEN_DIR)) {
        if (entry.path().extension() != ".rtf") {
            continue;
        }
        ++documents;
        const std::string name = entry.path().stem().string();
        EXPECT_EQ(Convert(ReadWholeFile(entry.path().string())), MDF_OK) << name;
        fs::path golden = entry.path();
        golden.replace_extension(".mdf");
        EXPECT_EQ(mdf_, ReadWholeFile(golden.string())) << name;
    }
    EXPECT_GE(documents, 2u);
}

// What the reader writes reads back whole, and a stored group copies back
// as the bytes of the source.
TEST_F(RtfConversionTest, AConvertedDocumentReadsBackWithItsStoredGroups) {
    const std::string source = ReadWholeFile(std::string(LV_RTF_GOLDEN_DIR) + "/table_groups.rtf");
    ASSERT_EQ(Convert(source), MDF_OK);
    CFilterMdfDocument document(CDynString(Target().c_str()), false);
    ASSERT_TRUE(document.BeginRead());
    CMdfCode code;
    std::size_t codes = 0;
    while (document.ReadHeaderCode(code)) {
        ++codes;
    }
    std::size_t items = 0;
    while (document.ReadNext()) {
        ++items;
    }
    EXPECT_EQ(document.GetStatus(), MDF_OK);
    EXPECT_GT(codes, 5u);
    EXPECT_GT(items, 20u);
    const std::string picture = "{\\pict\\wmetafile8\\bin4 }{}{}";
    ASSERT_NE(source.find(picture), std::string::npos);
    std::string bytes;
    EXPECT_TRUE(CopyThroughFile(
        CDynString((temp_ / "block.bin").c_str()),
        [&](CStream& out) { return document.CopyBlockTo(3, out); }, bytes));
    EXPECT_EQ(bytes, picture);
}

} // namespace
