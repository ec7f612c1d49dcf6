/*
 * Checks that ReadFileImage turns an open file into a stream that answers from memory. It takes
 * over the file, reads it whole whatever its position, and returns a stream standing at the start.
 * A null file gives a null image, so the result of a failed open can be passed straight in.
 */
#include "core/memory_stream.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/file_open.h"
#include "platform/tests/temp_directory.h"

namespace {

// Sizes the buffer from the stream's length and rewinds first, so the result does not depend on
// where the stream stood. An empty stream is never asked to read.
std::string ReadAll(CStream& stream) {
    std::string bytes(static_cast<std::size_t>(stream.GetLength()), '\0');
    stream.Seek(0);
    if (!bytes.empty()) {
        stream.Read(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }
    return bytes;
}

class FileImageTest : public ::testing::Test {
protected:
    void SetUp() override { InitFileAreas((dir_.Path() + "/").c_str()); }
    // Clears the home area, so that it does not go on naming this test's directory.
    void TearDown() override { InitFileAreas(""); }

    TempDirectory dir_;
};

TEST_F(FileImageTest, HoldsTheWholeFileAsItWasRead) {
    // The line break shows that bytes arrive untranslated, 10005 in all.
    const std::string content = std::string(10000, 'a') + "\r\nend";
    dir_.Write("data.bin", content);
    std::unique_ptr<CStream> file = OpenFile(AREA_HOME, "data.bin");
    ASSERT_NE(file, nullptr);
    file->Seek(17);
    std::unique_ptr<CStream> image = ReadFileImage(std::move(file));
    ASSERT_NE(image, nullptr);
    // The file is rewritten before the image is read, so an image that still went to the disk
    // would return "changed".
    dir_.Write("data.bin", "changed");
    EXPECT_EQ(image->Tell(), 0) << "from the start, wherever the file stood";
    EXPECT_EQ(ReadAll(*image), content) << "the file was read once, whole";
    EXPECT_EQ(image->GetError(), FILE_OK);
}

TEST_F(FileImageTest, AnEmptyFileGivesAnEmptyImageAndNoFileNone) {
    dir_.Write("empty.bin", "");
    std::unique_ptr<CStream> image = ReadFileImage(OpenFile(AREA_HOME, "empty.bin"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetLength(), 0);
    EXPECT_EQ(ReadFileImage(nullptr), nullptr);
}

} // namespace
