/*
 * Checks CDynString: how texts are built, edited, compared, searched, split as paths and packed
 * into fields. Many tests run a table of inputs and expected texts and read the results back
 * through Text. Copies may share one buffer, so an edit has to give the edited string a buffer of
 * its own. Small integers select the mode of a call: in comparisons and searches 0 is exact, 1
 * ignores case and 2 ignores accents. Bytes such as \xE9 are accented letters in a single-byte
 * character set.
 */
#include "core/dyn_string.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/wide_string.h"

namespace {

// Takes the characters by length, so a zero byte inside a text or a wrong length shows up, which a
// comparison up to the terminator could miss.
std::string Text(const CDynString& s) {
    return std::string(s.GetStr(), s.GetLength());
}

TEST(DynStringTest, EmptyFormsAreAlike) {
    CDynString none;
    CDynString from_empty("");
    CDynString from_null(nullptr);
    CDynString cropped("abc");
    cropped.Crop(1, 0);
    for (const CDynString* s : {&none, &from_empty, &from_null, &cropped}) {
        EXPECT_EQ(s->GetLength(), 0u);
        EXPECT_STREQ(s->GetStr(), "");
        EXPECT_EQ(s->Compare(none, CDynString::kExact), CDynString::kEqual);
    }
    EXPECT_EQ((CDynString("") + CDynString("")).Compare(none, 0), CDynString::kEqual);
    CDynString buffer_only;
    // GetBuffer makes room but leaves the length at 0, so the string still counts as empty.
    buffer_only.GetBuffer(10);
    EXPECT_EQ(buffer_only.GetLength(), 0u);
    EXPECT_TRUE(buffer_only == none);
}

TEST(DynStringTest, AssigningCharactersAndCountedTexts) {
    CDynString zero;
    // A single assigned character counts even when it is zero, whereas the repeat constructor
    // below gives an empty text for a zero fill character.
    zero = '\0';
    EXPECT_EQ(zero.GetLength(), 1u);
    EXPECT_EQ(CDynString::FromChar('x').GetLength(), 1u);

    CDynString counted;
    // The first byte is the count, so 3 of the 6 characters are taken. The literal is split
    // because the hex escape would swallow the following letters as digits.
    EXPECT_EQ(counted.AssignCounted("\x03"
                                    "abcdef"),
              3u);
    EXPECT_EQ(Text(counted), "abc");
    EXPECT_EQ(counted.CompareCounted("\x03"
                                     "abc",
                                     0),
              CDynString::kEqual);

    EXPECT_EQ(Text(CDynString('-', 3)), "---");
    EXPECT_EQ(CDynString('\0', 3).GetLength(), 0u);
}

TEST(DynStringTest, ChangingACopyLeavesTheOriginal) {
    const CDynString original("hello");
    const char* shared = original.GetStr();

    CDynString copies[9] = {original, original, original, original, original,
                            original, original, original, original};
    EXPECT_EQ(copies[0].GetStr(), shared) << "copies share one buffer";
    copies[0].Append("!");
    copies[1].AppendChar('?');
    copies[2].Insert(1, "xx");
    copies[3].Delete(0, 2);
    copies[4].MakeUpper();
    copies[5].SetAt(0, 'j');
    copies[6].Crop(1, 2);
    copies[7].ReplaceAll("l", "L", 0, 0);
    // The write goes through the returned pointer, so GetBuffer itself has to separate the copy
    // from the shared buffer and carry its characters over.
    copies[8].GetBuffer(40)[0] = 'Y';
    const char* expected[] = {"hello!", "hello?", "hxxello", "llo",  "HELLO",
                              "jello",  "el",     "heLLo",   "Yello"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Text(copies[i]), expected[i]) << i;
    }
    EXPECT_EQ(Text(original), "hello");
    EXPECT_EQ(original.GetStr(), shared);
}

TEST(DynStringTest, SelfReferencingEdits) {
    CDynString s("ab");
    // The argument is the string being changed, so its characters must still be readable while the
    // text grows.
    s.Append(s);
    EXPECT_EQ(Text(s), "abab");
    s.Insert(2, s);
    EXPECT_EQ(Text(s), "abababab");
    CDynString t("aXa");
    t.ReplaceAll(t, t, 0, 0);
    EXPECT_EQ(Text(t), "aXa");
    for (int i = 0; i < 200; ++i) {
        t.Append(t.Mid(0, 1));
    }
    EXPECT_EQ(t.GetLength(), 203u);
}

TEST(DynStringTest, ExtractionAndRemoval) {
    const CDynString s("abcdef");
    struct Case {
        const char* what;
        CDynString result;
        const char* expected;
    };
    auto deleted = [&](std::uint32_t p, std::uint32_t n) {
        CDynString c(s);
        c.Delete(p, n);
        return c;
    };
    auto cropped = [&](std::uint32_t p, std::uint32_t n) {
        CDynString c(s);
        c.Crop(p, n);
        return c;
    };
    auto cut = [&](std::uint32_t n) {
        CDynString c(s);
        c.CutEnd(n);
        return c;
    };
    // A count that reaches past the end is cut to what is there. A start at or past the end
    // differs by method: Mid and Crop give an empty text, Delete changes nothing.
    const Case cases[] = {
        {"Mid(2, rest)", s.Mid(2, CDynString::kRestOfString), "cdef"},
        {"Mid(6, 1)", s.Mid(6, 1), ""},
        {"Mid(1, 0)", s.Mid(1, 0), ""},
        {"Delete(4, 10)", deleted(4, 10), "abcd"},
        {"Delete(6, 1)", deleted(6, 1), "abcdef"},
        {"Delete(0, 6)", deleted(0, 6), ""},
        {"Crop(1, 3)", cropped(1, 3), "bcd"},
        {"Crop(9, 3)", cropped(9, 3), ""},
        {"Crop(4, 99)", cropped(4, 99), "ef"},
        {"CutEnd(2)", cut(2), "abcd"},
        {"CutEnd(99)", cut(99), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(c.result), c.expected) << c.what;
    }
}

TEST(DynStringTest, RestOfStringReachesPastSixteenBits) {
    // 0xffff as a count means the rest of the text, also of a text longer
    // than 0xffff characters (a path's file name, a dictionary dump line).
    const std::uint32_t length = 70000;
    CDynString text('x', length);
    text.SetAt(length - 1, 'y');
    EXPECT_EQ(text.Mid(2, CDynString::kRestOfString).GetLength(), length - 2);
    EXPECT_EQ(text.Mid(0, CDynString::kRestOfString).CharAt(length - 1), 'y');
    EXPECT_EQ(CDynString("c:\\dir\\" + text).GetFileName().GetLength(), length);

    CDynString cropped(text);
    cropped.Crop(1, CDynString::kRestOfString);
    EXPECT_EQ(cropped.GetLength(), length - 1);
    CDynString deleted(text);
    deleted.Delete(3, CDynString::kRestOfString);
    EXPECT_EQ(Text(deleted), "xxx");
}

TEST(DynStringTest, InsertPadAndTrim) {
    CDynString s("ac");
    s.InsertChar(1, 'b');
    s.Insert(99, "d"); // beyond the end: appends
    s.InsertChar(0, '\0');
    EXPECT_EQ(Text(s), "abcd");

    CDynString left("7");
    // The last argument 1 pads on the left and 0 on the right; a text longer than the width is not
    // cut.
    left.Pad(3, '0', 1);
    CDynString right("7");
    right.Pad(3, '.', 0);
    CDynString longer("1234");
    longer.Pad(3, '0', 1);
    EXPECT_EQ(Text(left), "007");
    EXPECT_EQ(Text(right), "7..");
    EXPECT_EQ(Text(longer), "1234");

    CDynString padded("  word  ");
    padded.TrimLeft(' ');
    EXPECT_EQ(Text(padded), "word  ");
    padded.TrimRight(' ');
    EXPECT_EQ(Text(padded), "word");
    CDynString blanks("   ");
    blanks.TrimRight(' ');
    EXPECT_EQ(blanks.GetLength(), 0u);
}

TEST(DynStringTest, NumberTexts) {
    struct Case {
        CDynString result;
        const char* expected;
    };
    // The arguments are value, width, format and fill: format 0 is decimal, 1 upper-case hex and 2
    // lower-case hex, and width 0 adds no fill. The fill goes in front of the sign, so -42 in
    // width 6 gives 000-42. A short is widened with its sign, so -1 in hex has eight digits.
    const Case cases[] = {
        {CDynString::FromLong(-42, 6, 0, '0'), "000-42"},
        {CDynString::FromULong(255, 4, 1, ' '), "  FF"},
        {CDynString::FromULong(255, 0, 2, ' '), "ff"},
        {CDynString::FromShort(-1, 0, 2, ' '), "ffffffff"},
        {CDynString::FromShort(-32768, 0, 0, ' '), "-32768"},
        {CDynString::FromUShort(65535, 0, 0, ' '), "65535"},
        {CDynString::FromLong(INT32_MIN, 0, 0, ' '), "-2147483648"},
        {CDynString::FromULong(0, 3, 0, ' '), "  0"},
        {CDynString::FromULong(UINT32_MAX, 0, 1, ' '), "FFFFFFFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(c.result), c.expected);
    }
}

TEST(DynStringTest, ParseDecimal) {
    // A blank or a byte such as \xE9 is skipped between digits, while a letter or a second sign
    // ends the number: "-1 2x3" reads -1, skips the blank, takes 2 and stops at x. Values wrap at
    // 32 bits, so the last case gives 99999999999 - 23 * 4294967296 = 1215752191.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"-1 2x3", -12},
        {"+7", 7},
        {"x7", 0},
        {"", 0},
        {"4\xE9"
         "2",
         42},
        {"\t12\n", 12},
        {"1-2", 1},
        {"--3", 0},
        {"2147483647", INT32_MAX},
        {"4294967296", 0},
        {"99999999999", 1215752191},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ParseDecimal(text), value) << text;
    }
    EXPECT_EQ(ParseDecimal(nullptr), 0);
    EXPECT_EQ(CDynString("12").ToInt(), 12);
}

TEST(DynStringTest, CheckedConversions) {
    std::int32_t l = 5;
    // With flag 0 the answer tells whether the value is nonzero, so a text of 0 stores 0 and
    // answers false.
    EXPECT_FALSE(CDynString("0").ToLongChecked(l, 0));
    EXPECT_EQ(l, 0);
    EXPECT_TRUE(CDynString("-9").ToLongChecked(l, 0));
    EXPECT_EQ(l, -9);
    EXPECT_FALSE(CDynString("9").ToLongChecked(l, 1)) << "a nonzero flag fails";
    EXPECT_FALSE(CDynString().ToLongChecked(l, 0));

    std::int16_t s = 1;
    // 65536 is 0x10000, whose low 16 bits are 0. The signed version tests the full value and
    // answers true, the unsigned one tests the cut value and answers false.
    EXPECT_TRUE(CDynString("65536").ToShortChecked(s, 0)) << "tested before the cut";
    EXPECT_EQ(s, 0);
    std::uint16_t us = 1;
    EXPECT_FALSE(CDynString("65536").ToUShortChecked(us, 0)) << "tested after the cut";
    std::uint32_t ul = 0;
    EXPECT_TRUE(CDynString("-1").ToULongChecked(ul, 0));
    EXPECT_EQ(ul, UINT32_MAX);

    // An expected -1 marks a text that is refused. Blanks around the digits are accepted, but one
    // character that is not a hex digit refuses the whole text.
    const std::pair<const char*, int> hex[] = {
        {"1f", 0x1F}, {" a ", 0x0A}, {"FF", 0xFF}, {"G1", -1}, {"", -1}, {"7z", -1},
    };
    for (const auto& [text, expected] : hex) {
        unsigned char value = 0;
        EXPECT_EQ(CDynString(text).ToHexByte(value), expected >= 0) << text;
        if (expected >= 0) {
            EXPECT_EQ(value, expected) << text;
        }
    }
}

TEST(DynStringTest, CompareModes) {
    struct Case {
        const char* a;
        const char* b;
        int mode;
        int expected;
    };
    // Results are 1 for less, 2 for greater, 3 for equal and 0 for an unknown mode such as 3 or
    // -1. In mode 0 the letter decides first, so apple comes before Banana; for the same letter
    // the lower case comes before the upper case, and e before \xE9.
    const Case cases[] = {
        {"abc", "abd", 0, 1},
        {"ab", "abc", 0, 1},
        {"a", "A", 0, 1},
        {"A", "a", 0, 2},
        {"\xE9", "e", 0, 2},
        {"e", "\xE9", 0, 1},
        {"apple", "Banana", 0, 1},
        {"abc", "abc", 0, 3},
        {"", "a", 0, 1},
        {"a", "", 0, 2},
        {"", "", 0, 3},
        {"a", "A", 1, 3},
        {"\xE9", "e", 1, 2},
        {"\xE9", "e", 2, 3},
        {"a", "A", 2, 1},
        {"\xC9t\xE9", "\xE9T\xC9", 1, 3},
        {"abc", "abc", 3, 0},
        {"abc", "abc", -1, 0},
        {"\xDF", "s", 0, 2},
        {"Zebra", "\xE1rbol", 0, 2},
        {"\xE1rbol", "Arbol", 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CDynString(c.a).Compare(c.b, c.mode), c.expected)
            << c.a << " vs " << c.b << " mode " << c.mode;
    }
}

TEST(DynStringTest, FindAndFindChar) {
    const CDynString s("hello world");
    // Both start and end are indexes; end is inclusive, and -1 means the end of the text. The word
    // world fills 6 to 10, so end 9 misses it and end 10 finds it. A search that is not forward
    // finds the last match: o at index 7 rather than 4.
    struct Case {
        const char* pattern;
        int mode;
        std::uint32_t start;
        std::int32_t end;
        bool forward;
        int expected; // offset from start, -1 when not found
    };
    const Case cases[] = {
        {"lo", 0, 0, -1, true, 3},
        {"lo", 0, 0, -1, false, 3},
        {"lo", 0, 4, -1, true, -1},
        {"o", 0, 0, -1, false, 7},
        {"o", 0, 5, -1, true, 2},
        {"LO", 1, 0, -1, true, 3},
        {"LO", 0, 0, -1, true, -1},
        {"world", 0, 0, 9, true, -1},
        {"world", 0, 0, 10, true, 6},
        {"world", 0, 0, 500, true, 6},
        {"", 0, 0, -1, true, -1},
        {"d", 0, 11, -1, true, -1},
        {"hello world!", 0, 0, -1, true, -1},
        {"l", 0, 3, 2, true, -1},
    };
    for (const Case& c : cases) {
        std::uint16_t position = 0xBEEF;
        const bool found = s.Find(c.pattern, position, c.mode, c.start, c.end, c.forward);
        EXPECT_EQ(found, c.expected >= 0) << c.pattern << " from " << c.start;
        if (found) {
            EXPECT_EQ(position, c.expected) << c.pattern << " from " << c.start;
        }
    }
    // Ignoring accents keeps the case: \xE9 folds to 'e', \xC9 to 'E'.
    std::uint16_t position = 0xBEEF;
    EXPECT_TRUE(CDynString("caf\xE9").Find("cafe", position, 2, 0, -1, true));
    EXPECT_EQ(position, 0);
    EXPECT_FALSE(CDynString("caf\xC9").Find("cafe", position, 2, 0, -1, true));
    EXPECT_TRUE(CDynString("caf\xC9").Find("cafE", position, 2, 0, -1, true));

    const CDynString accented("Ni\xF1o");
    EXPECT_TRUE(accented.FindChar('o', position, 0, 1));
    EXPECT_EQ(position, 2);
    EXPECT_FALSE(accented.FindChar('N', position, 0, 1));
    EXPECT_TRUE(accented.FindChar('\xD1', position, 1, 0));
    EXPECT_EQ(position, 2);
    EXPECT_TRUE(accented.FindChar('n', position, 2, 1));
    EXPECT_EQ(position, 1);
    EXPECT_FALSE(accented.FindChar('o', position, 0, 9));
    EXPECT_TRUE(CDynString(".,;").ContainsChar(',', 0, 0));
}

TEST(DynStringTest, StartsEndsContainsAndReplace) {
    const CDynString s("Banana");
    EXPECT_TRUE(s.StartsWith("ban", 1));
    EXPECT_FALSE(s.StartsWith("ban", 0));
    EXPECT_FALSE(s.StartsWith("ana", 0)) << "found later, not at the start";
    EXPECT_TRUE(s.StartsWith("Banana", 0));
    EXPECT_FALSE(s.StartsWith("Bananas", 0));
    EXPECT_FALSE(s.StartsWith("", 0));
    EXPECT_TRUE(s.EndsWith("ana", 0));
    EXPECT_FALSE(s.EndsWith("xBanana", 0));
    EXPECT_TRUE(s.Contains("nan", 0, 2));
    EXPECT_FALSE(s.Contains("Ban", 0, 1));

    struct Case {
        const char* text;
        const char* pattern;
        const char* replacement;
        int mode;
        std::uint32_t start;
        const char* expected;
        bool replaced;
    };
    // Replaced text is not searched again, so a to aa ends after three replacements. The answer
    // reports a match, not a change: aaa with a replaced by a gives true.
    const Case cases[] = {
        {"banana", "a", "aa", 0, 0, "baanaanaa", true}, {"banana", "an", "", 0, 0, "ba", true},
        {"banana", "A", "o", 1, 0, "bonono", true},     {"banana", "a", "o", 0, 3, "banono", true},
        {"banana", "x", "y", 0, 0, "banana", false},    {"banana", "", "y", 0, 0, "banana", false},
        {"aaa", "a", "a", 0, 0, "aaa", true},
    };
    for (const Case& c : cases) {
        CDynString text(c.text);
        EXPECT_EQ(text.ReplaceAll(c.pattern, c.replacement, c.mode, c.start), c.replaced)
            << c.pattern;
        EXPECT_EQ(Text(text), c.expected) << c.pattern;
    }
}

TEST(DynStringTest, CaseAndAccents) {
    CDynString s("\xE9t\xE9 \xDF\xFF");
    // Upper returns a new text and leaves s as it was, which the RemoveAccents check below relies
    // on. The byte \xDF stays as it is, and \xFF becomes \x9F.
    EXPECT_EQ(Text(s.Upper()), "\xC9T\xC9 \xDF\x9F");
    EXPECT_EQ(Text(CDynString("\xC0Z").Lower()), "\xE0z");
    s.RemoveAccents();
    EXPECT_EQ(Text(s), "ete sy");
    CDynString first("\xF1"
                     "and\xFA");
    first.CapitalizeFirst();
    EXPECT_EQ(Text(first), "\xD1"
                           "and\xFA");
}

TEST(DynStringTest, Paths) {
    struct Case {
        const char* path;
        const char* file_name;
        const char* directory;
        const char* extension;
    };
    // A backslash, a slash and a colon all end the directory part, which is returned without the
    // separator. A dot before the last separator belongs to the directory, so c:\a.b\name has no
    // extension; with several dots the last one counts.
    const Case cases[] = {
        {"c:\\dir\\name.txt", "name.txt", "c:\\dir", "txt"},
        {"\\name", "name", "", ""},
        {"name", "name", "", ""},
        {"c:\\a.b\\name", "name", "c:\\a.b", ""},
        {"c:name.x", "name.x", "c", "x"},
        {"dir/sub/file.tar.gz", "file.tar.gz", "dir/sub", "gz"},
    };
    for (const Case& c : cases) {
        const CDynString path(c.path);
        EXPECT_EQ(Text(path.GetFileName()), c.file_name) << c.path;
        EXPECT_EQ(Text(path.GetDirectory()), c.directory) << c.path;
        EXPECT_EQ(Text(path.GetExtension()), c.extension) << c.path;
    }
    EXPECT_EQ(Text(CDynString("a.txt").ChangeExtension("MDF")), "a.MDF");
    EXPECT_EQ(Text(CDynString("a").ChangeExtension("MDF")), "a.MDF");
    EXPECT_EQ(Text(CDynString("x.y\\a").ChangeExtension("MDF")), "x.y\\a.MDF");

    const std::pair<const char*, const char*> backslashes[] = {
        {"", ""}, {"dir", "dir\\"}, {"dir\\", "dir\\"}, {"dir/", "dir/"}};
    for (const auto& [before, after] : backslashes) {
        CDynString s(before);
        s.AddBackslash();
        EXPECT_EQ(Text(s), after);
    }
}

TEST(DynStringTest, FullPathResolvesAgainstTheCurrentDirectory) {
    const std::string current = std::filesystem::current_path().string() + "/";
    // A path is complete when it starts with a slash or backslash, or has a backslash after the
    // drive. A drive without one, as in c:name, is dropped and the rest is joined to the current
    // directory. Backslashes inside a name are kept.
    const std::pair<const char*, std::string> cases[] = {
        {"name.txt", current + "name.txt"}, {"sub\\name", current + "sub\\name"},
        {"c:name", current + "name"},       {"/abs/name", "/abs/name"},
        {"\\abs\\name", "\\abs\\name"},     {"c:\\abs", "c:\\abs"},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(Text(CDynString(path).GetFullPath()), expected) << path;
    }
}

TEST(DynStringTest, LengthTaggedFields) {
    CDynString record;
    record.AppendField("hello");
    EXPECT_EQ(Text(record), "~5#hello");
    record.AppendField("");
    // This text looks like a field itself; PopField goes by the stored length of 6, so it comes
    // back whole.
    record.AppendField("~3#abc");
    EXPECT_TRUE(record.IsField());
    EXPECT_EQ(Text(record.PopField()), "hello");
    EXPECT_EQ(Text(record.PopField()), "");
    EXPECT_EQ(Text(record.PopField()), "~3#abc");
    EXPECT_EQ(record.GetLength(), 0u);

    CDynString rest("~5#helloabc");
    EXPECT_EQ(Text(rest.PopField()), "hello");
    EXPECT_EQ(Text(rest), "abc");

    // The prefix must be complete and at the start, and the length must not exceed the text that
    // follows: ~9#abc promises 9 characters and has 3. On failure nothing is taken off.
    for (const char* malformed : {"x~5#a", "~#a", "~5a", "~9#abc", "~99999999999999#a", "~", ""}) {
        CDynString text(malformed);
        EXPECT_EQ(text.PopField().GetLength(), 0u) << malformed;
        EXPECT_EQ(Text(text), malformed) << "unchanged";
    }
    EXPECT_FALSE(CDynString("~x#").IsField());
}

TEST(DynStringTest, CharsetsAndWideText) {
    CDynString s("\xE9t\xE9");
    // Swapping the two numbers converts back, as the next check shows. The pairs with 2 and 7
    // leave the bytes alone.
    s.ConvertCharset(1, 0);
    EXPECT_EQ(Text(s), "\x82t\x82");
    EXPECT_EQ(Text(s.Converted(0, 1)), "\xE9t\xE9");
    EXPECT_EQ(Text(s.Converted(1, 2)), Text(s));
    EXPECT_EQ(Text(s.Converted(0, 7)), Text(s));

    const char16_t wide_text[] = {0x00E9, 0x20AC, 0x0041, 0};
    EXPECT_EQ(Text(WideToDynString(CWideString(wide_text))), "\xE9.A");
    const CWideString widened = DynToWideString("\xE9"
                                                "A");
    ASSERT_EQ(widened.GetLength(), 2u);
    EXPECT_EQ(widened.GetData()[0], 0x00E9);
}

TEST(DynStringTest, BuffersWrittenByCallers) {
    CDynString s;
    char* chars = s.GetBuffer(5);
    // Five characters are written without a terminator; SetLength must follow, because GetBuffer
    // does not set the length.
    std::memcpy(chars, "abcde", 5);
    s.SetLength(5);
    EXPECT_EQ(Text(s), "abcde");
    EXPECT_EQ(s.CharAt(4), 'e');
    // Index 5 equals the length: reading there gives zero, and the write to index 9 below is
    // ignored.
    EXPECT_EQ(s.CharAt(5), '\0');
    s.SetAt(9, 'x');
    EXPECT_EQ(Text(s), "abcde");
}

} // namespace
