#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "documents/mdf_status.h"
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

} // namespace
