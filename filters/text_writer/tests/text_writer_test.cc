#include <string>

#include "documents/mdf_status.h"
#include "filters/text_reader/tests/text_conversion.h"
#include "filters/text_writer/run_text_writer.h"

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

    std::string text_;
};

TEST_F(TextWriterTest, ShortLinesComeBack) {
    ASSERT_EQ(Import("one\r\ntwo\r\n\r\nthree\r\n"), MDF_OK);
    ASSERT_EQ(Export(), MDF_OK);
    EXPECT_EQ(text_, "one \r\ntwo \r\n\r\nthree ");
}

} // namespace
