/*
 * Checks the 8-bit string class: copying from narrow and wide text, shared buffers that separate
 * on change, reserved room, refused allocations, comparison and access from the end. Sharing is
 * observed by comparing data pointers, contents by comparing std::string copies. Tests that make
 * the heap refuse an allocation set a counter outside the string, which has to be back at zero
 * before other tests run.
 */
#include "core/ansi_string.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"

#include "core/wide_string.h"

namespace {

// Built from pointer and length, so a wrong length shows up even where the terminating zero is in
// the right place.
std::string Text(const CAnsiString& s) {
    return std::string(s.GetData(), s.GetLength());
}

TEST(AnsiStringTest, CopiesAZeroTerminatedText) {
    EXPECT_EQ(Text(CAnsiString(static_cast<const char*>(nullptr))), "");
    // Equal pointers show that a null text ends up in the same state as a default-made string, not
    // in a buffer of its own.
    EXPECT_EQ(CAnsiString(static_cast<const char*>(nullptr)).GetData(), CAnsiString().GetData());
    EXPECT_EQ(Text(CAnsiString("")), "");
    EXPECT_EQ(Text(CAnsiString("a\xE9\xFF")), "a\xE9\xFF");
}

TEST(AnsiStringTest, NarrowsWideCharactersBeyond255ToDots) {
    struct Case {
        const char16_t* wide;
        std::string expected;
    };
    // A code up to 0xFF keeps its value as one byte and anything above becomes a dot: U+00E9 gives
    // 0xE9, U+20AC gives '.'.
    const std::vector<Case> cases = {
        {u"\u00E9\u20ACA", "\xE9.A"},
        {u"\u00FF\u0100", "\xFF."},
        {u"\u0080\uFFFF", "\x80."},
        {u"", ""},
    };
    for (const Case& c : cases) {
        const CAnsiString s{CWideString(c.wide)};
        EXPECT_EQ(Text(s), c.expected);
        EXPECT_EQ(s.GetData()[s.GetLength()], '\0');
    }
    // Widening and narrowing again gives back every byte.
    std::string all;
    // Starts at 1 because a zero byte would end the text that c_str hands over.
    for (int b = 1; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    EXPECT_EQ(Text(CAnsiString(CWideString(all.c_str()))), all);
}

TEST(AnsiStringTest, AppendGrowsAndLeavesCopiesAlone) {
    const CAnsiString original("abc");
    CAnsiString copy(original);
    EXPECT_EQ(copy.GetData(), original.GetData());
    copy.Append(CAnsiString("de"));
    EXPECT_EQ(Text(copy), "abcde");
    EXPECT_EQ(Text(original), "abc");

    copy = original;
    // Source and target are the same string, and its buffer is also shared with `original`; the
    // three characters must survive the move to a larger buffer and be read only once.
    copy.Append(copy);
    EXPECT_EQ(Text(copy), "abcabc");
    EXPECT_EQ(Text(original), "abc");

    CAnsiString grown;
    std::string expected;
    // A hundred rounds of four bytes reach 400 characters, so the buffer has to be replaced along
    // the way without losing earlier text.
    for (int i = 0; i < 100; ++i) {
        grown.Append(CAnsiString("xyz\xE9"));
        expected += "xyz\xE9";
    }
    EXPECT_EQ(Text(grown), expected);
    EXPECT_EQ(grown.GetData()[grown.GetLength()], '\0');
}

TEST(AnsiStringTest, ReserveAndReleaseKeepTheOriginalIntact) {
    CAnsiString s;
    // The expected room is the present length plus the request plus 32: 0 + 5 + 32 here, and 3 + 0
    // + 32 for the copy of "abc" below.
    EXPECT_EQ(s.Reserve(5), 37u);
    EXPECT_EQ(s.GetLength(), 0u);

    const CAnsiString original("abc");
    CAnsiString copy(original);
    // Even a request for no extra room must end the sharing, since the caller may write to the
    // buffer afterwards.
    EXPECT_EQ(copy.Reserve(0), 35u);
    EXPECT_NE(copy.GetData(), original.GetData());
    EXPECT_EQ(Text(copy), "abc");

    copy = original;
    const CAnsiString& alias = copy;
    // Assigning a string to itself through a reference must not drop the buffer before taking it
    // again.
    copy = alias;
    EXPECT_EQ(Text(copy), "abc");
    copy.Release();
    EXPECT_EQ(copy.GetData(), CAnsiString().GetData());
    EXPECT_EQ(Text(original), "abc");

    CAnsiString source("xy");
    CAnsiString moved(std::move(source));
    EXPECT_EQ(source.GetLength(), 0u);
    CAnsiString target;
    target = std::move(moved);
    EXPECT_EQ(Text(target), "xy");
    EXPECT_EQ(moved.GetLength(), 0u);
}

TEST(AnsiStringTest, ARefusedBufferLeavesTheStringEmpty) {
    CAnsiString fresh;
    FailNextHeapAllocations(1);
    EXPECT_EQ(fresh.Reserve(10), 0u);
    EXPECT_EQ(fresh.GetLength(), 0u);

    const CAnsiString original("abc");
    CAnsiString copy(original);
    FailNextHeapAllocations(1);
    // The copy shares its buffer, so it needs a new one; when that is refused it loses its text
    // instead of writing into the shared one.
    EXPECT_EQ(copy.Reserve(10), 0u);
    EXPECT_EQ(copy.GetLength(), 0u);
    EXPECT_EQ(copy.GetData()[0], 0);
    EXPECT_EQ(Text(original), "abc") << "the shared buffer is left alone";
    // Clears any refusal still pending, so that it cannot hit a later test.
    FailNextHeapAllocations(0);
}

TEST(AnsiStringTest, IsEqualTellsAMissingTextFromAnEmptyOne) {
    // Reserve(0) gives a string of length 0 that owns a buffer, which IsEqual must tell from a
    // string that has none.
    CAnsiString emptyBuffer;
    emptyBuffer.Reserve(0);
    CAnsiString otherEmptyBuffer;
    otherEmptyBuffer.Reserve(4);
    struct Case {
        CAnsiString left;
        CAnsiString right;
        bool equal;
    };
    // The rows hold copies of these strings, so copying must also preserve whether there is a
    // buffer, or the second and third rows would fail.
    const std::vector<Case> cases = {
        {CAnsiString(), CAnsiString(), true},
        {CAnsiString(), emptyBuffer, false},
        {emptyBuffer, CAnsiString(), false},
        {emptyBuffer, otherEmptyBuffer, true},
        {CAnsiString("a\xE9"), CAnsiString("a\xE9"), true},
        {CAnsiString("ab"), CAnsiString("aB"), false},
        {CAnsiString("ab"), CAnsiString("abc"), false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].left.IsEqual(cases[i].right), cases[i].equal) << "case " << i;
    }
}

TEST(AnsiStringTest, CharFromEndCountsBackFromTheLastCharacter) {
    // The text has 11 characters, so 10 is the largest valid distance from the end and 11 must
    // give a zero character.
    const CAnsiString text("Tessaline.1");
    EXPECT_EQ(text.CharFromEnd(0), '1');
    EXPECT_EQ(text.CharFromEnd(1), '.');
    EXPECT_EQ(text.CharFromEnd(10), 'T');
    EXPECT_EQ(text.CharFromEnd(11), '\0');
    EXPECT_EQ(CAnsiString().CharFromEnd(0), '\0');
}

} // namespace
