/*
 * Checks a stream that hands out a string's characters singly, steps back and rewinds, and feeds
 * an MDF reader.
 */
#include "documents/string_read_stream.h"

#include <string>

#include <gtest/gtest.h>

#include "documents/mdf_reader.h"
#include "documents/tests/mdf_test_support.h"

namespace {

TEST(StringReadStreamTest, CharactersComeOneByOneAndStepBack) {
    CStringReadStream stream(CDynString("a\xE9"));
    EXPECT_EQ(stream.Next(), 'a');
    EXPECT_EQ(Text(stream.GetText()), "a");
    EXPECT_EQ(stream.Next(), 0xE9);
    EXPECT_EQ(stream.Next(), -1);
    EXPECT_EQ(Text(stream.GetText()), "");
    // Reading at the end did not move the position, so one step back lands on 0xE9 again.
    stream.Back(1);
    EXPECT_EQ(stream.Next(), 0xE9);
    // Two characters have been read; stepping back five stops at the first.
    stream.Back(5);
    EXPECT_EQ(stream.Next(), 'a');
    stream.Rewind();
    EXPECT_EQ(stream.Next(), 'a');
}

TEST(StringReadStreamTest, ATextLongerThan64KiloBytesIsReadToItsEnd) {
    // A 16-bit length would wrap here: 70000 - 65536 = 4464.
    const std::string text = std::string(70000, 'x') + "<ca1l1>";
    CStringReadStream stream(CDynString(text.c_str()));
    CMdfReader reader(&stream);
    EXPECT_EQ(reader.Next(), kMdfItemText);
    EXPECT_EQ(reader.GetText().GetLength(), 70000u);
    EXPECT_EQ(reader.Next(), kMdfItemCharacter);
    EXPECT_EQ(Text(reader.GetText()), "<ca1l1>");
    EXPECT_EQ(reader.Next(), kMdfItemEnd);
}

} // namespace
