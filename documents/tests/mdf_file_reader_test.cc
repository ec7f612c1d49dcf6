/*
 * Checks reading a file byte by byte through Next, Back and Rewind. The fixture provides a scratch
 * directory, and a reader opens its file on construction, so the status can be asked before the
 * first read.
 */
#include <string>

#include <gtest/gtest.h>

#include "documents/mdf_file_reader.h"
#include "documents/mdf_status.h"
#include "documents/tests/mdf_test_support.h"

namespace {

using MdfFileReaderTest = ScratchAreaTest;

TEST_F(MdfFileReaderTest, BytesComeUnchangedAndBackStopsAtTheStart) {
    temp_.Write("in.mdf", std::string("a\r\n\xE9", 4));
    CMdfFileReader reader(CDynString((temp_ / "in.mdf").c_str()));
    ASSERT_EQ(reader.GetStatus(), 0);
    EXPECT_EQ(reader.GetLength(), 4);
    EXPECT_EQ(reader.Next(), 'a');
    EXPECT_EQ(Text(reader.GetText()), "a");
    EXPECT_EQ(reader.Next(), '\r') << "binary: carriage returns stay";
    EXPECT_EQ(reader.Next(), '\n');
    // The byte comes back as 233, not as a negative char, so it stays apart from the -1 of the
    // end.
    EXPECT_EQ(reader.Next(), 0xE9);
    EXPECT_EQ(reader.Next(), -1);
    EXPECT_EQ(Text(reader.GetText()), "");
    EXPECT_EQ(reader.GetStatus(), 0) << "the end is no error";
    // The read at the end moved nothing: 4 less 2 is 2, the line feed.
    reader.Back(2);
    EXPECT_EQ(reader.Next(), '\n');
    reader.Back(100);
    EXPECT_EQ(reader.Next(), 'a');
    reader.Rewind();
    EXPECT_EQ(reader.Next(), 'a');
}

TEST_F(MdfFileReaderTest, ABareNameLiesInTheUserArea) {
    temp_.Write("user.mdf", "u");
    SetFileArea2(CDynString(temp_.Path().c_str()));
    CMdfFileReader reader("user.mdf");
    // The area is reset before the first read, so the name has to be resolved during construction.
    SetFileArea2("");
    EXPECT_EQ(reader.Next(), 'u');
}

TEST_F(MdfFileReaderTest, AMissingFileEndsAtOnceWithTheOpenStatus) {
    CMdfFileReader reader(CDynString((temp_ / "missing.mdf").c_str()));
    EXPECT_EQ(reader.GetStatus(), MDF_FILEOPENFAILED);
    EXPECT_EQ(reader.Next(), -1);
}

} // namespace
