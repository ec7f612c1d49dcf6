/*
 * Checks a single format code: its text form, its class, letter, flag and arguments, its equality,
 * and the numbers and groups derived from its letters. Codes arise in two ways, parsed from text
 * with as many arguments as were read, or built from letters and values with six slots, and both
 * have to print and compare alike. Copies share their contents until one is changed, so the cases
 * that change a copy also look at the original. Those that expect messages construct a
 * ReportedMessages first, so that it is there when the call reports.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "core/tests/reported_messages.h"
#include "documents/mdf_code.h"
#include "documents/mdf_status.h"
#include "documents/tests/mdf_test_support.h"

namespace {

// A text that does not parse is reported but does not end the test, since a function that returns
// a value cannot use ASSERT_TRUE; the caller then goes on with whatever was read.
CMdfCode Parsed(const char* text) {
    CMdfCode code;
    EXPECT_TRUE(code.Parse(CDynString(text))) << text;
    return code;
}

TEST(MdfCodeTest, CodesParseAndPrintBackIdentically) {
    const struct {
        const char* text;
        char class_letter;
        char code_letter;
        int flag;
        std::uint32_t args;
        std::int32_t group;
    } cases[] = {
        {"<pa1n1024>", 'p', 'a', 1, 1, 3},
        {"<dx0s\"MDF file\">", 'd', 'x', 0, 1, 1},
        {"<pk1v+00000000v-00000036v+00000000>", 'p', 'k', 1, 3, 3},
        {"<cz1l1>", 'c', 'z', 1, 1, 4},
        {"<df0>", 'd', 'f', 0, 0, 1},
        {"<dh0n0001s\"Arial\"s\"swiss\"n0024s\"\">", 'd', 'h', 0, 5, 1},
        {"<eq0n0003>", 'e', 'q', 0, 1, 5},
        {"<ep0s\"keep\"l1v-00000002l0>", 'e', 'p', 0, 4, 3},
        {"<ec0b00000003a\\060b>", 'e', 'c', 0, 1, 4},
        {"<sZ0>", 's', 'Z', 0, 0, 2},
    };
    // The flag is the digit after the two letters and is not counted as an argument, so <df0> has
    // none. An empty string does count: the dh code has five arguments, the last of them s"".
    for (const auto& c : cases) {
        const CMdfCode code = Parsed(c.text);
        EXPECT_EQ(code.GetClass(), c.class_letter) << c.text;
        EXPECT_EQ(code.GetCodeLetter(), c.code_letter) << c.text;
        EXPECT_EQ(code.GetFlag(), c.flag) << c.text;
        EXPECT_EQ(code.GetArgCount(), c.args) << c.text;
        EXPECT_EQ(code.GetClassGroup(), c.group) << c.text;
        EXPECT_EQ(Text(code.GetText()), c.text);
    }
    EXPECT_EQ(Parsed("<pa1n1024>").GetArg(0).GetNumber(), 1024);
}

TEST(MdfCodeTest, BuiltCodesHaveSixSlotsThatPrintOnlyTheirValues) {
    const CMdfCode header("dx0", CMdfValue(CDynString("MDF file")));
    // Slots count even when empty, so a code built from one value reports six, while the same code
    // parsed reports one. Code that walks the arguments has to expect empty ones.
    EXPECT_EQ(header.GetArgCount(), 6u);
    EXPECT_EQ(Text(header.GetText()), "<dx0s\"MDF file\">");
    EXPECT_TRUE(header.GetArg(1).IsEmpty());
    EXPECT_TRUE(header.Equals(Parsed("<dx0s\"MDF file\">")));
    EXPECT_TRUE(Parsed("<dx0s\"MDF file\">").Equals(header));
    const CMdfCode indents("pk1", CMdfValue(kMdfValueSigned, 0), CMdfValue(kMdfValueSigned, -36),
                           CMdfValue(kMdfValueSigned, 0));
    EXPECT_EQ(Text(indents.GetText()), "<pk1v+00000000v-00000036v+00000000>");
    EXPECT_EQ(Text(CMdfCode("df0").GetText()), "<df0>");
    const CMdfValue zero(kMdfValueNumber, 0);
    // A zero is a value and prints as n0000; only an empty slot prints nothing.
    const CMdfCode structure("sv0", CMdfValue(kMdfValueNumber, 1), zero, zero, zero, zero,
                             CMdfValue(kMdfValueNumber, 55));
    EXPECT_EQ(Text(structure.GetText()), "<sv0n0001n0000n0000n0000n0000n0055>");
    EXPECT_EQ(CMdfCode("cz1").GetFlag(), 1);
    EXPECT_EQ(CMdfCode("cz0").GetFlag(), 0);
}

TEST(MdfCodeTest, MalformedCodesAnswerFalseWithWhatWasRead) {
    const struct {
        const char* text;
        std::uint32_t args;
    } cases[] = {
        {"<ca1l1", 1},           // no closing '>'
        {"<pa1n10x4>", 0},       // a letter among the digits
        {"<dx0s\"MDF file>", 0}, // an unterminated string
        {"<ca1l7>", 0},          // a flag argument other than 0 or 1
        {"<ca1l1q>", 1},         // an unknown type letter
        {"<", 0},
    };
    // Arguments completed before the fault are kept and the faulty one is not: <ca1l1q> keeps l1,
    // <pa1n10x4> keeps nothing.
    for (const auto& c : cases) {
        CMdfCode code;
        EXPECT_FALSE(code.Parse(CDynString(c.text))) << c.text;
        EXPECT_EQ(code.GetArgCount(), c.args) << c.text;
    }
    CMdfCode kept = Parsed("<cz1l1>");
    // The opening '<' is checked before the old contents are given up.
    EXPECT_FALSE(kept.Parse(CDynString("cz1l1>")));
    EXPECT_EQ(Text(kept.GetText()), "<cz1l1>") << "text without '<' leaves the code";
}

TEST(MdfCodeTest, ParsedCodesHoldAnyNumberOfArguments) {
    std::string text = "<pt0n0020";
    for (int i = 0; i < 20; ++i) {
        text += "n0100l1";
    }
    text += ">";
    const CMdfCode code = Parsed(text.c_str());
    // One leading number and 20 pairs make 41 arguments, so the six slots of a built code are no
    // limit for a parsed one.
    EXPECT_EQ(code.GetArgCount(), 41u);
    EXPECT_EQ(Text(code.GetText()), text);
}

TEST(MdfCodeTest, EqualityIgnoresTheFlagAndCountsMissingArgumentsAsEmpty) {
    const CMdfCode literal = Parsed("<cz1l1>");
    EXPECT_TRUE(literal.Equals(Parsed("<cz0l1>")));
    EXPECT_FALSE(literal.Equals(Parsed("<cz1l0>")));
    EXPECT_FALSE(literal.Equals(Parsed("<ca1l1>")));
    EXPECT_FALSE(literal.Equals(CMdfCode()));
    EXPECT_FALSE(CMdfCode().Equals(literal));
    EXPECT_TRUE(CMdfCode().Equals(CMdfCode()));
    // The comparison is not symmetric: it walks this code's arguments and takes one missing in the
    // other as empty. Here l1 meets nothing and differs; in the next line there is no argument to
    // walk, so the answer is true.
    EXPECT_FALSE(literal.Equals(Parsed("<cz1>"))) << "this code's argument is not missing";
    EXPECT_TRUE(Parsed("<cz1>").Equals(literal)) << "only this code's arguments count";
}

TEST(MdfCodeTest, AnEmptyCodeAnswersDefaults) {
    CMdfCode code;
    EXPECT_EQ(code.GetClass(), 0);
    EXPECT_EQ(code.GetCodeLetter(), 0);
    EXPECT_EQ(code.GetFlag(), 1);
    EXPECT_TRUE(code.GetArg(0).IsEmpty());
    EXPECT_EQ(Text(code.GetText()), "");
    // Gives the code a body of its own, whose defaults differ from the answers without a body: ' '
    // instead of 0 for the class and '0' instead of 0 for the letter. The flag is 1 either way.
    ASSERT_TRUE(code.MakeUnique());
    EXPECT_EQ(code.GetClass(), ' ');
    EXPECT_EQ(code.GetCodeLetter(), '0');
    EXPECT_EQ(code.GetFlag(), 1);
}

TEST(MdfCodeTest, SetFlagChangesOnlyItsOwnCopy) {
    const CMdfCode original = Parsed("<pa1n1024>");
    CMdfCode copy = original;
    copy.SetFlag(0);
    EXPECT_EQ(Text(copy.GetText()), "<pa0n1024>");
    EXPECT_EQ(Text(original.GetText()), "<pa1n1024>");
}

TEST(MdfCodeTest, ACopyTheHeapRefusesLeavesTheCodeEmptyWithAMessage) {
    ReportedMessages reports;
    const CMdfCode original = Parsed("<pa1n1024>");
    CMdfCode copy = original;
    // Set only after the copy is made, so that the refused allocation is the one SetFlag needs to
    // separate the copy from the original. The call with 0 afterwards lets later allocations
    // succeed again.
    FailNextHeapAllocations(1);
    copy.SetFlag(0);
    FailNextHeapAllocations(0);
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(copy.GetStatus(), MDF_MEMORYALLOCERROR);
    EXPECT_EQ(ReportedMessages::Texts(), std::vector<std::string>{"Out of Memory"});
    EXPECT_EQ(Text(original.GetText()), "<pa1n1024>");
}

TEST(MdfCodeTest, CodeIndexNumbersEveryValidPair) {
    ReportedMessages reports;
    const struct {
        char class_letter;
        char code_letter;
        std::int32_t index;
    } cases[] = {
        {'p', 'A', 0},   {'p', 'a', 26},  {'d', 'A', 52},  {'s', 'Z', 129},
        {'c', 'z', 207}, {'e', 'A', 208}, {'e', 'z', 259},
    };
    // The index is 52 times the place of the class in p, d, s, c, e, plus 0 to 25 for A to Z or 26
    // to 51 for a to z. For sZ that is 2 * 52 + 25 = 129, and ez gives the largest, 4 * 52 + 51 =
    // 259.
    for (const auto& c : cases) {
        EXPECT_EQ(MdfCodeIndex(c.class_letter, c.code_letter), c.index)
            << c.class_letter << c.code_letter;
    }
    EXPECT_TRUE(ReportedMessages::Texts().empty());
    // An invalid pair also answers 0, the index of the valid pair pA, so only the message tells
    // the two apart.
    EXPECT_EQ(MdfCodeIndex('x', 'a'), 0);
    EXPECT_EQ(MdfCodeIndex('c', '1'), 0);
    EXPECT_EQ(
        ReportedMessages::Texts(),
        (std::vector<std::string>{"Invalid format code: <xa...>", "Invalid format code: <c1...>"}));
}

TEST(MdfCodeTest, ClassGroupsFollowTheClassAndForExtendedCodesTheLetter) {
    const struct {
        char class_letter;
        char code_letter;
        std::int32_t group;
    } cases[] = {{'d', 'a', 1}, {'s', 'v', 2}, {'p', 'a', 3}, {'c', 'a', 4}, {'e', 'd', 1},
                 {'e', 's', 2}, {'e', 'p', 3}, {'e', 'c', 4}, {'e', 'q', 5}, {'x', 'a', 0}};
    // Class e takes its group from the second letter, where d, s, p and c stand for the groups of
    // those classes and q has group 5 to itself. A class outside the five gives 0.
    for (const auto& c : cases) {
        EXPECT_EQ(MdfClassGroup(c.class_letter, c.code_letter), c.group)
            << c.class_letter << c.code_letter;
    }
}

} // namespace
