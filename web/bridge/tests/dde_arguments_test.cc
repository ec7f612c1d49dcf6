/*
 * Checks the argument texts and binary replies against literal bytes, in both directions. One
 * table of cases drives writing and reading, and the other tests cover fields that are absent,
 * malformed or of the wrong kind.
 */
#include "web/bridge/dde_arguments.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Values = std::vector<DdeValue>;

TEST(DdeArgumentsTest, ArgumentListsRoundTrip) {
    struct Case {
        const char* format;
        Values values;
        std::string text;
    };
    // The third case leaves out values between present ones, which keeps their commas, and has the
    // largest 32-bit number; the fourth writes an empty text as two quotes.
    const Case cases[] = {
        {"DW,QCS,BL", {7u, std::string("a \"b\", c"), true}, "7,\"a \\\"b\\\", c\",TRUE"},
        {"QCS,QCS",
         {std::string("http://h/p.htm"), std::string("Title")},
         "\"http://h/p.htm\",\"Title\""},
        {"QCS,QCS,DW,DW,QCS,QCS,CS",
         {std::string("file:///tmp/x.htm"), DdeValue(), 4294967295u, 0u, DdeValue(), DdeValue(),
          std::string("IETEST1")},
         "\"file:///tmp/x.htm\",,4294967295,0,,,IETEST1"},
        {"QCS", {std::string()}, "\"\""},
        {"DW,BL", {0u, false}, "0,FALSE"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BuildDdeArguments(c.format, c.values), c.text) << c.format;
        const auto read = ReadDdeArguments(c.format, c.text);
        ASSERT_TRUE(read.has_value()) << c.text;
        ASSERT_EQ(read->size(), c.values.size()) << c.text;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            // Absent values are not compared, since reading gives the default of the code's kind,
            // such as 0 or an empty text, and not an absent value.
            if (!std::holds_alternative<std::monostate>(c.values[i])) {
                EXPECT_EQ((*read)[i], c.values[i]) << c.text << " field " << i;
            }
        }
    }
}

TEST(DdeArgumentsTest, AbsentAndOddFieldsReadAsTheirDefaults) {
    const auto read = ReadDdeArguments("DW,QCS,CS,BL,BL,DW", ",,,true,TRUE,12x");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, (Values{0u, std::string(), std::string(), false, true, 0u}));
    // One field for three codes: the comma inside the quotes does not split it, and the other two
    // codes read their defaults.
    const auto short_text = ReadDdeArguments("QCS,DW,BL", "\"only, one\"");
    ASSERT_TRUE(short_text.has_value());
    EXPECT_EQ(*short_text, (Values{std::string("only, one"), 0u, false}));
    // The text does not fit "DW" and the other two values are missing, so only the commas remain.
    EXPECT_EQ(BuildDdeArguments("DW,QCS,DW", {std::string("wrong kind")}), ",,");
    EXPECT_FALSE(ReadDdeArguments("DW,XX", "1,2").has_value());
}

TEST(DdeArgumentsTest, NumberAndTruthRepliesAreBinary) {
    const std::string number = BuildDdeReply("DW", {0x01020304u});
    EXPECT_EQ(number, std::string("\x04\x03\x02\x01", 4));
    EXPECT_EQ(ReadDdeReply("DW", number), (Values{0x01020304u}));
    // The length is given because a literal without it would end at its first zero byte.
    EXPECT_EQ(BuildDdeReply("BL", {true}), std::string("\x01\x00", 2));
    EXPECT_EQ(BuildDdeReply("BL", {false}), std::string("\x00\x00", 2));
    EXPECT_EQ(ReadDdeReply("BL", std::string("\x01\x00", 2)), (Values{true}));
    EXPECT_FALSE(ReadDdeReply("DW", "123").has_value());
    EXPECT_EQ(BuildDdeReply("QCS", {std::string("x")}), "\"x\"");
}

} // namespace
