/*
 * Writes one code, one string and one raw block through the line writer into a temporary file,
 * flushes it and compares the stored bytes, line ends included.
 */
#include "documents/project_line_writer.h"

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "core/buffered_file.h"
#include "core/file_area.h"
#include "documents/mdf_code.h"
#include "platform/tests/temp_directory.h"

namespace {

TEST(ProjectLineWriterTest, EveryPieceIsALineBeginningWithH) {
    const TempDirectory directory;
    const std::string path = directory / "project.txt";
    {
        std::unique_ptr<CBufferedFile> file =
            OpenBufferedWrite(AREA_AS_GIVEN, CDynString(path.c_str()), 'b');
        ASSERT_NE(file, nullptr);
        {
            CProjectLineWriter writer(*file);
            writer.WriteCode(CMdfCode("pa1", CMdfValue(kMdfValueNumber, 1024)));
            writer.WriteString(CDynString("text"));
            // The block holds four bytes, as the array gets no closing null. The expected lines
            // show the null cutting it: ab is written and the c behind it is not.
            const char cut[] = {'a', 'b', '\0', 'c'};
            writer.PutBytes(cut, sizeof cut);
        }
        file->Flush();
    }
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              "H<pa1n1024>\nHtext\nHab\nH\n");
}

} // namespace
