/*
 * Exercises the typed arguments of codes: how a value is built from a number, a string or raw
 * bytes, printed with its type letter, and parsed back from text. Most tests run a table of cases
 * through one path and name the failing case in the message. Parsing moves a position that the
 * caller owns, so the tests check where it stops as well as what was read. The last tests go below
 * the value to its body, which copies share and which does the hashing and converting.
 */
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "documents/mdf_status.h"
#include "documents/mdf_value.h"
#include "documents/tests/mdf_test_support.h"

namespace {

// The value parsed from `text` at position 0, with the parse's answer.
struct Parsed {
    bool ok;
    CMdfValue value;
    std::uint32_t position;
};

// Parse takes the position by reference and moves it past the argument, so it is kept in the
// result next to the answer.
Parsed ParseValue(const char* text) {
    Parsed parsed{false, CMdfValue(), 0};
    parsed.ok = parsed.value.Parse(CDynString(text), parsed.position);
    return parsed;
}

// Numbers that are too wide lose their leading digits: 12345 keeps four and prints as n2345, and
// INT32_MIN, -2147483648, keeps its sign and the last eight. A flag prints 1 for a number other
// than 0, as 5 shows.
TEST(MdfValueTest, NumbersPrintInTheirFixedWidths) {
    const struct {
        int kind;
        std::int32_t number;
        const char* code_text;
    } cases[] = {
        {kMdfValueNumber, 1024, "n1024"},
        {kMdfValueNumber, 12345, "n2345"},
        {kMdfValueNumber, 7, "n0007"},
        {kMdfValueSigned, 0, "v+00000000"},
        {kMdfValueSigned, -36, "v-00000036"},
        {kMdfValueSigned, 39600, "v+00039600"},
        {kMdfValueSigned, 123456789, "v+23456789"},
        {kMdfValueSigned, INT32_MIN, "v-47483648"},
        {kMdfValueFlag, 1, "l1"},
        {kMdfValueFlag, 5, "l1"},
        {kMdfValueFlag, 0, "l0"},
    };
    for (const auto& c : cases) {
        const CMdfValue value(c.kind, c.number);
        EXPECT_EQ(value.GetKind(), c.kind) << c.code_text;
        EXPECT_EQ(Text(value.GetCodeText()), c.code_text);
    }
    EXPECT_TRUE(CMdfValue(kMdfValueString, 3).IsEmpty()) << "strings are not made from numbers";
    EXPECT_EQ(Text(CMdfValue(CDynString("MDF file")).GetCodeText()), "s\"MDF file\"");
    EXPECT_EQ(Text(CMdfValue(CDynString("a \"b\" > c")).GetCodeText()), "s\"a b  c\"")
        << "a string cannot hold its quotation mark, nor the '>' that ends its code";
    EXPECT_EQ(Text(CMdfValue().GetCodeText()), "");
    EXPECT_EQ(CMdfValue().GetNumber(), 0);
}

// The end is the first position after the argument: 8 for s"Arial" is the letter, two quotation
// marks and five characters. A bytes argument has no closing mark of its own and runs up to the
// '>' or the end of the text, so b00000003abc> stops at 12, on the '>'.
TEST(MdfValueTest, ArgumentsParseByTheirTypeLetter) {
    const struct {
        const char* text;
        int kind;
        const char* value_text;
        std::int32_t number;
        std::uint32_t end;
    } cases[] = {
        {"n1024>", kMdfValueNumber, "1024", 1024, 5},
        {"v-00000036", kMdfValueSigned, "-00000036", -36, 10},
        {"v+00000000", kMdfValueSigned, "+00000000", 0, 10},
        {"s\"Arial\"n0001", kMdfValueString, "Arial", 0, 8},
        {"s\"\"", kMdfValueString, "", 0, 3},
        {"b00000003abc>", kMdfValueBytes, "00000003abc", 0, 12},
        {"b00000001x", kMdfValueBytes, "00000001x", 0, 10},
        {"l0", kMdfValueFlag, "0", 0, 2},
        {"l1>", kMdfValueFlag, "1", 1, 2},
    };
    for (const auto& c : cases) {
        const Parsed parsed = ParseValue(c.text);
        ASSERT_TRUE(parsed.ok) << c.text;
        EXPECT_EQ(parsed.value.GetKind(), c.kind) << c.text;
        EXPECT_EQ(Text(parsed.value.GetText()), c.value_text) << c.text;
        EXPECT_EQ(parsed.value.GetNumber(), c.number) << c.text;
        EXPECT_EQ(parsed.position, c.end) << c.text;
    }
}

// The texts miss the form in different ways: too few digits, a missing sign, an open or absent
// quotation mark, a flag other than 0 or 1, an unknown letter. Status 0 shows that bad text is
// told by the answer alone; the status is for failures such as the refused allocation in the next
// test.
TEST(MdfValueTest, MalformedArgumentsFailAndLeaveTheValueEmpty) {
    for (const char* text : {"n10x4", "n123", "v00000036", "v+0000003", "s\"open", "sopen", "l7",
                             "l", "x0001", ">", ""}) {
        const Parsed parsed = ParseValue(text);
        EXPECT_FALSE(parsed.ok) << text;
        EXPECT_TRUE(parsed.value.IsEmpty()) << text;
        EXPECT_EQ(parsed.value.GetStatus(), 0) << text;
    }
}

TEST(MdfValueTest, AValueWhoseBodyIsRefusedTakesTheStatus) {
    CMdfValue value;
    std::uint32_t position = 0;
    FailNextHeapAllocations(1);
    EXPECT_FALSE(value.Parse(CDynString("n0001"), position));
    // The count goes back to 0 before the checks, so that no allocation of theirs is refused.
    FailNextHeapAllocations(0);
    EXPECT_EQ(value.GetStatus(), MDF_MEMORYALLOCERROR);
    EXPECT_TRUE(value.IsEmpty());
}

TEST(MdfValueTest, BytesDecodeTheirEscapes) {
    // An escape is a backslash and three decimal digits. \999 is past 255 and leaves only the
    // backslash, while an escape cut short, as in a\0, stays as it is stored. The leading count
    // does not limit the result: the second case says 12 for 20 stored characters and still gives
    // five bytes. Literals with a zero byte need their length spelled out, or the string would end
    // there.
    const struct {
        const char* stored;
        std::string bytes;
    } cases[] = {
        {"00000006a\\060b", std::string("a<b")},
        {"00000012\\000\\010\\013\\062\\092", std::string("\0\n\r>\\", 5)},
        {"00000004\\999", std::string("\\")},
        {"00000002a\\0", std::string("a\\0")},
        {"00000001\\", std::string("\\")},
        {"00000000", std::string()},
        {"", std::string()},
    };
    for (const auto& c : cases) {
        std::uint32_t position = 0;
        CMdfValue value;
        // The stored text has no type letter, so it is put in front for the parse.
        ASSERT_TRUE(value.Parse(CDynString("b") + c.stored, position)) << c.stored;
        std::unique_ptr<unsigned char[]> bytes;
        const std::uint32_t count = value.GetBytes(bytes);
        ASSERT_EQ(count, c.bytes.size()) << c.stored;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.get()), count), c.bytes)
            << c.stored;
    }
    std::unique_ptr<unsigned char[]> bytes;
    EXPECT_EQ(CMdfValue(CDynString("00000001x")).GetBytes(bytes), 0u) << "a string has none";
    EXPECT_EQ(bytes, nullptr);
}

TEST(MdfValueTest, RawBytesAreEscapedAfterTheirEscapedLength) {
    // The eight digits count the escaped characters, not the raw bytes: a, < and carriage return
    // make 1 + 4 + 4 = 9.
    const struct {
        std::string bytes;
        const char* text;
    } cases[] = {
        {std::string("a<\r"), "00000009a\\060\\013"},
        {std::string(""), "00000000"},
        {std::string("\0\n>\\x", 5), "00000017\\000\\010\\062\\092x"},
    };
    for (const auto& c : cases) {
        const CMdfValue value =
            CMdfValue::FromBytes(c.bytes.data(), static_cast<std::uint32_t>(c.bytes.size()));
        EXPECT_EQ(value.GetKind(), kMdfValueBytes) << c.text;
        EXPECT_EQ(Text(value.GetText()), c.text);
        std::unique_ptr<unsigned char[]> bytes;
        const std::uint32_t count = value.GetBytes(bytes);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.get()), count), c.bytes)
            << "the bytes read back: " << c.text;
    }
    // Takes all 256 byte values through the round trip, then checks that the characters which
    // could end or break a code do not appear unescaped.
    std::string every;
    for (int b = 0; b < 256; ++b) {
        every += static_cast<char>(b);
    }
    const CMdfValue value = CMdfValue::FromBytes(every.data(), 256);
    std::unique_ptr<unsigned char[]> bytes;
    ASSERT_EQ(value.GetBytes(bytes), 256u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.get()), 256), every);
    EXPECT_EQ(Text(value.GetText()).find_first_of(std::string("\0\n\r<>", 5)), std::string::npos);
}

TEST(MdfValueTest, EqualityNeedsTheSameKindAndContent) {
    const CMdfValue empty;
    const CMdfValue one(kMdfValueNumber, 1);
    EXPECT_TRUE(empty.Equals(CMdfValue()));
    EXPECT_FALSE(empty.Equals(one));
    EXPECT_FALSE(one.Equals(empty));
    // 65537 is 0x10001, and its low 16 bits are 1.
    EXPECT_TRUE(one.Equals(CMdfValue(kMdfValueNumber, 65537))) << "16 bits, then compared";
    EXPECT_FALSE(one.Equals(CMdfValue(kMdfValueFlag, 1))) << "kinds differ";
    EXPECT_FALSE(one.Equals(CMdfValue(kMdfValueNumber, 2)));
    EXPECT_TRUE(CMdfValue(CDynString("Arial")).Equals(CMdfValue(CDynString("Arial"))));
    EXPECT_FALSE(CMdfValue(CDynString("Arial")).Equals(CMdfValue(CDynString("arial"))));
    const CMdfValue copy = one;
    EXPECT_EQ(copy.GetBody(), one.GetBody()) << "copies share the body";
}

TEST(MdfValueTest, BodiesHashAsTheirKindSays) {
    // For strings and bytes the expected sums are a base for the kind plus the characters. 0xE9
    // counts as -23, which gives 82 + 65 - 23 = 124. For bytes the eight count digits are summed
    // too, hence the seven '0' and the '1' before the 'A'.
    EXPECT_EQ(CMdfValue(kMdfValueNumber, 1).GetBody()->Hash(), 50);
    EXPECT_EQ(CMdfValue(kMdfValueSigned, -43).GetBody()->Hash(), 0);
    EXPECT_EQ(CMdfValue(kMdfValueFlag, 1).GetBody()->Hash(), 228);
    EXPECT_EQ(CMdfValue(CDynString("A\xE9")).GetBody()->Hash(), 82 + 65 - 23)
        << "characters count as signed bytes";
    std::uint32_t position = 0;
    CMdfValue bytes;
    ASSERT_TRUE(bytes.Parse(CDynString("b00000001A"), position));
    EXPECT_EQ(bytes.GetBody()->Hash(), 140 + 7 * '0' + '1' + 'A');
}

TEST(MdfValueTest, BodiesConvertBetweenTextAndNumber) {
    CMdfStringValue text;
    // The two directions differ for a string: a number set becomes the character with that code,
    // but a text read as a number is taken as decimal digits.
    text.SetNumber('A');
    EXPECT_EQ(Text(text.GetText()), "A");
    text.SetText("42");
    EXPECT_EQ(text.GetNumber(), 42);
    CMdfFlagValue flag;
    // Empty text sets the flag; of the two texts tried here only "0" clears it.
    flag.SetText("");
    EXPECT_EQ(flag.GetNumber(), 1);
    flag.SetText("0");
    EXPECT_EQ(flag.GetNumber(), 0);
    CMdfNumberValue number;
    number.SetText("70000");
    // 70000 does not fit in 16 bits and comes back as 4464.
    EXPECT_EQ(number.GetNumber(), 70000 & 0xffff);
    CMdfBytesValue bytes;
    bytes.SetNumber(5);
    EXPECT_EQ(Text(bytes.GetText()), "");
}

} // namespace
