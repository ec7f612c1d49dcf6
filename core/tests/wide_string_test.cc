/*
 * Checks a string of 16-bit characters whose copies share one buffer until one of them is changed.
 * The tests see sharing by comparing GetData pointers, and see content through Text, which copies
 * the characters into a standard string. An empty string may have no buffer or a zero-length one,
 * and both must compare alike. Tables of cases cover widening, changing, comparing and searching,
 * and forced allocation failures show that a string ends up empty without harming the one it
 * shared with.
 */
#include "core/wide_string.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/ansi_string.h"
#include "core/heap_seam.h"

namespace {

// Takes exactly GetLength characters and does not stop at a terminator, so a wrong stored length
// shows up in the comparison.
std::u16string Text(const CWideString& s) {
    return std::u16string(s.GetData(), s.GetLength());
}

// The empty string without a buffer hands out the one static empty text, so
// comparing with it tells "no buffer" apart from "zero-length buffer".
bool HasNoBuffer(const CWideString& s) {
    return s.GetData() == CWideString().GetData();
}

TEST(WideStringTest, WidensEachByteToTheSameValue) {
    struct Case {
        const char* bytes;
        std::u16string expected;
    };
    // A byte becomes the character of the same value with no code page applied: 0x80 gives U+0080,
    // not the euro sign that Windows-1252 has there.
    const std::vector<Case> cases = {
        {nullptr, u""},
        {"", u""},
        {"\xE9\x41", u"\u00E9A"},
        {"\x80\x9F\xFF", u"\u0080\u009F\u00FF"}, // not sign-extended
    };
    for (const Case& c : cases) {
        const CWideString s(c.bytes);
        EXPECT_EQ(Text(s), c.expected);
        EXPECT_EQ(s.GetData()[s.GetLength()], u'\0');
    }
    EXPECT_TRUE(HasNoBuffer(CWideString(static_cast<const char*>(nullptr))));
    EXPECT_TRUE(HasNoBuffer(CWideString("")));
}

TEST(WideStringTest, CopiesAndAssignmentShareTheBuffer) {
    const CWideString original("abc");
    CWideString copy(original);
    EXPECT_EQ(copy.GetData(), original.GetData());

    CWideString assigned("xyz");
    assigned = original;
    EXPECT_EQ(assigned.GetData(), original.GetData());

    // Both names stand for one object, so the assignment must not let go of the buffer before it
    // has taken it again.
    const CWideString& alias = assigned;
    assigned = alias;
    EXPECT_EQ(Text(assigned), u"abc");

    // The move hands over the buffer itself: the new string gets the same pointer, and the source
    // is left without a buffer.
    CWideString moved(std::move(copy));
    EXPECT_EQ(moved.GetData(), original.GetData());
    EXPECT_TRUE(HasNoBuffer(copy));

    // Release gives up one string's share and not the text, so the original keeps its content
    // after two sharers have let go.
    moved.Release();
    assigned.Release();
    EXPECT_TRUE(HasNoBuffer(moved));
    EXPECT_EQ(Text(original), u"abc");
}

// Each change is made to a copy; the string copied from must not see it.
TEST(WideStringTest, ChangingACopyLeavesTheOriginalUnchanged) {
    struct Case {
        const char* name;
        std::function<void(CWideString&)> change;
        std::u16string expected;
    };
    // Delete takes a start and a count, so (1, 2) removes "bc". In AppendSelf the source and the
    // target are one object, and its text must survive the change of buffer.
    const std::vector<Case> cases = {
        {"Append", [](CWideString& s) { s.Append(CWideString("gh")); }, u"abcdefgh"},
        {"AppendSelf", [](CWideString& s) { s.Append(s); }, u"abcdefabcdef"},
        {"DeleteMiddle", [](CWideString& s) { s.Delete(1, 2); }, u"adef"},
        {"DeleteToEnd", [](CWideString& s) { s.Delete(2, 4); }, u"ab"},
        {"DropRight", [](CWideString& s) { s.DropRight(2); }, u"abcd"},
        {"DropRightAll", [](CWideString& s) { s.DropRight(6); }, u""},
        {"Reserve", [](CWideString& s) { s.Reserve(100); }, u"abcdef"},
        {"Release", [](CWideString& s) { s.Release(); }, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CWideString original("abcdef");
        CWideString copy(original);
        c.change(copy);
        EXPECT_EQ(Text(copy), c.expected);
        EXPECT_EQ(Text(original), u"abcdef");
    }
}

TEST(WideStringTest, ReserveMakesThePrivateBufferLargeEnough) {
    CWideString s;
    // A new buffer gets 32 characters more than asked for: 10 gives 42, and 43 gives 75 further
    // down. The return value is the capacity, not the length.
    EXPECT_EQ(s.Reserve(10), 42u);
    EXPECT_FALSE(HasNoBuffer(s));
    EXPECT_EQ(s.GetLength(), 0u);

    s.Append(CWideString("abc"));
    const char16_t* const before = s.GetData();
    EXPECT_EQ(s.Reserve(42), 42u); // private and large enough: kept
    EXPECT_EQ(s.GetData(), before);

    EXPECT_EQ(s.Reserve(43), 75u);
    EXPECT_EQ(Text(s), u"abc");

    // A shared buffer is copied whole even when asked for less than its text.
    const CWideString longer(std::u16string(100, u'x').c_str());
    CWideString copy(longer);
    EXPECT_GE(copy.Reserve(1), 100u);
    EXPECT_NE(copy.GetData(), longer.GetData());
    EXPECT_EQ(Text(copy), Text(longer));
}

TEST(WideStringTest, AppendGrowsPastEveryCapacity) {
    CWideString s;
    std::u16string expected;
    const CWideString piece(u"\u20AC\u00E9z");
    // Three characters a round make 600 in the end, so the text has to be carried over into larger
    // buffers along the way.
    for (int i = 0; i < 200; ++i) {
        s.Append(piece);
        expected += u"\u20AC\u00E9z";
    }
    EXPECT_EQ(Text(s), expected);
    EXPECT_EQ(s.GetData()[s.GetLength()], u'\0');

    EXPECT_EQ(Text(CWideString("ab") + CWideString("cd")), u"abcd");
    EXPECT_EQ(Text(CWideString() + CWideString("cd")), u"cd");
    EXPECT_EQ(Text(CWideString("ab") + CWideString()), u"ab");
}

TEST(WideStringTest, CompareWideOrdersUnsignedWithPrefixFirst) {
    struct Case {
        const char16_t* left;
        const char16_t* right;
        int expected;
    };
    const std::vector<Case> cases = {
        {u"", u"", 0},
        {u"abc", u"abc", 0},
        {u"ab", u"abc", -1},
        {u"abc", u"ab", 1},
        {u"", u"a", -1},
        {u"abd", u"abc", 1},
        {u"a", u"\u8000", -1}, // 0x8000 is not negative
        {u"\uFFFF", u"\u7FFF", 1},
        {nullptr, u"", 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // The result must be exactly -1, 0 or 1. A plain difference of characters would fail, as
        // 0xFFFF against 0x7FFF would give 32768.
        EXPECT_EQ(CWideString::CompareWide(cases[i].left, cases[i].right), cases[i].expected);
    }
}

TEST(WideStringTest, EqualityTreatsEveryEmptyStringAlike) {
    CWideString zeroLength;
    // Reserving nothing still allocates, which is how the test gets an empty string that owns a
    // buffer.
    zeroLength.Reserve(0);
    ASSERT_FALSE(HasNoBuffer(zeroLength));
    const CWideString noBuffer;

    EXPECT_TRUE(noBuffer == zeroLength);
    EXPECT_TRUE(zeroLength == noBuffer);
    EXPECT_FALSE(noBuffer != zeroLength);

    const CWideString a("a");
    EXPECT_FALSE(a == noBuffer);
    EXPECT_FALSE(zeroLength == a);
    EXPECT_TRUE(a != zeroLength);

    EXPECT_TRUE(CWideString("ab") == CWideString(u"ab"));
    EXPECT_FALSE(CWideString("ab") == CWideString("abc"));
    EXPECT_TRUE(CWideString("abc") != CWideString("ab"));
}

TEST(WideStringTest, FindReportsTheFirstFullMatchFromStart) {
    struct Case {
        const char* haystack;
        const char* needle;
        std::size_t start;
        bool found;
        std::size_t position;
    };
    // The position counts from the beginning of the text and not from start: looking for "bc" in
    // "abcabc" from 2 answers 4.
    const std::vector<Case> cases = {
        {"abcabc", "bc", 0, true, 1},  {"abcabc", "bc", 2, true, 4},
        {"abcabc", "abc", 3, true, 3}, {"abcabc", "abcabc", 0, true, 0},
        {"abcab", "abc", 1, false, 0}, // the later "ab" runs into the end
        {"ab", "abc", 0, false, 0},    // needle longer than the text
        {"abc", "", 0, false, 0},      // empty needle
        {"", "a", 0, false, 0},        // empty text
        {"abc", "c", 3, false, 0},     // start at the end
        {"abc", "a", 7, false, 0},     // start past the end
        {"abc", "x", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.haystack) + " / " + c.needle);
        // No case expects 99, so this value shows that Find also writes the position when it
        // fails, and sets it to 0.
        std::size_t position = 99;
        EXPECT_EQ(CWideString(c.haystack).Find(CWideString(c.needle), position, c.start), c.found);
        EXPECT_EQ(position, c.position);
    }
}

TEST(WideStringTest, DropRightAndDeleteShortenTheText) {
    struct Case {
        const char* name;
        std::function<void(CWideString&)> change;
        std::u16string expected;
        bool noBuffer;
    };
    // Removing the last remaining character also gives up the buffer. A count beyond the end is
    // cut, so Delete(2, 100) removes four of the six characters, and a start at or past the end
    // removes nothing.
    const std::vector<Case> cases = {
        {"DropRightOne", [](CWideString& s) { s.DropRight(1); }, u"abcde", false},
        {"DropRightAll", [](CWideString& s) { s.DropRight(6); }, u"", true},
        {"DropRightMore", [](CWideString& s) { s.DropRight(50); }, u"", true},
        {"DropRightNone", [](CWideString& s) { s.DropRight(0); }, u"abcdef", false},
        {"DeleteMiddle", [](CWideString& s) { s.Delete(2, 2); }, u"abef", false},
        {"DeleteFront", [](CWideString& s) { s.Delete(0, 1); }, u"bcdef", false},
        {"DeleteToEnd", [](CWideString& s) { s.Delete(2, 4); }, u"ab", false},
        {"DeletePastEnd", [](CWideString& s) { s.Delete(2, 100); }, u"ab", false},
        {"DeleteAll", [](CWideString& s) { s.Delete(0, 6); }, u"", true},
        {"DeleteAtEnd", [](CWideString& s) { s.Delete(6, 1); }, u"abcdef", false},
        {"DeleteFromPastEnd", [](CWideString& s) { s.Delete(9, 1); }, u"abcdef", false},
        {"DeleteNothing", [](CWideString& s) { s.Delete(3, 0); }, u"abcdef", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CWideString s("abcdef");
        c.change(s);
        EXPECT_EQ(Text(s), c.expected);
        EXPECT_EQ(s.GetData()[s.GetLength()], u'\0');
        EXPECT_EQ(HasNoBuffer(s), c.noBuffer);
    }

    // Shortening a string that has no buffer must not give it one.
    CWideString empty;
    empty.Delete(0, 1);
    empty.DropRight(1);
    EXPECT_TRUE(HasNoBuffer(empty));
}

TEST(WideStringTest, ARefusedBufferLeavesTheStringEmpty) {
    CWideString fresh;
    FailNextHeapAllocations(1);
    // A capacity of 0 is how Reserve reports a refused allocation.
    EXPECT_EQ(fresh.Reserve(10), 0u);
    EXPECT_EQ(fresh.GetLength(), 0u);

    const CWideString original("abc");
    CWideString copy(original);
    // The failure is armed only after both strings exist, because building them could use it up.
    FailNextHeapAllocations(1);
    EXPECT_EQ(copy.Reserve(10), 0u);
    EXPECT_EQ(copy.GetLength(), 0u);
    // Even after the failure GetData must point to a readable, terminated text.
    EXPECT_EQ(copy.GetData()[0], 0);
    EXPECT_EQ(Text(original), u"abc") << "the shared buffer is left alone";
    // Takes back a failure that was not used, so that it cannot reach a later test.
    FailNextHeapAllocations(0);
}

TEST(WideStringTest, WidensAnAnsiStringByteForByte) {
    EXPECT_EQ(Text(CWideString(CAnsiString("a\xE9\xFF"))), u"a\u00E9\u00FF");
    EXPECT_TRUE(HasNoBuffer(CWideString(CAnsiString())));
}

TEST(WideStringTest, GetAtAnswersZeroOutsideTheText) {
    const CWideString text(u"ab");
    EXPECT_EQ(text.GetAt(0), u'a');
    EXPECT_EQ(text.GetAt(1), u'b');
    // Index 2 equals the length and already counts as outside.
    EXPECT_EQ(text.GetAt(2), 0);
    EXPECT_EQ(CWideString().GetAt(0), 0);
}

TEST(WideStringTest, AppendCharAddsOneCharacterToACopyOnly) {
    CWideString text;
    text.AppendChar(u'x');
    const CWideString copy(text);
    // The buffer is shared with the copy at this moment, so the text has to move to one of its own
    // before it grows.
    text.AppendChar(u'\u20AC');
    EXPECT_EQ(Text(text), u"x\u20AC");
    EXPECT_EQ(Text(copy), u"x");
}

TEST(WideStringTest, MidTakesAtMostCountFromStart) {
    const CWideString text(u"abcdef");
    struct Case {
        std::size_t start;
        std::size_t count;
        std::u16string expected;
    };
    // The count is cut to what is left: from 4, a count of 10 gives the two characters "ef". A
    // start at or past the end gives an empty string.
    const std::vector<Case> cases = {
        {0, 3, u"abc"}, {2, 2, u"cd"}, {4, 10, u"ef"}, {6, 1, u""}, {9, 1, u""}, {1, 0, u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(text.Mid(c.start, c.count)), c.expected) << c.start << "," << c.count;
    }
}

TEST(WideStringTest, EqualsTextTakesAMissingTextAsEmpty) {
    EXPECT_TRUE(CWideString().EqualsText(nullptr));
    EXPECT_TRUE(CWideString().EqualsText(u""));
    EXPECT_TRUE(CWideString(u"ab").EqualsText(u"ab"));
    EXPECT_FALSE(CWideString(u"ab").EqualsText(u"abc"));
    // A null text stands for an empty one, so it differs from a string with content.
    EXPECT_FALSE(CWideString(u"ab").EqualsText(nullptr));
}

} // namespace
