#include "rulelang/compiler/rule_source.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::string Str(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// Every piece that ReadRuleSource hands out with `n`, until it gives 0.
std::vector<std::string> Pieces(std::uint32_t n) {
    std::vector<std::string> pieces;
    std::vector<char> buffer(n);
    for (;;) {
        std::uint32_t count = 99;
        ReadRuleSource(buffer.data(), count, n);
        if (count == 0) {
            return pieces;
        }
        pieces.emplace_back(buffer.data(), count);
    }
}

TEST(RuleSourceTest, EscapingWritesHighBytesAndTildesAsThreeDigitsAndDecodingUndoesIt) {
    const CDynString plain("caf\xE9 ~ \x80\xFF!");
    const CDynString escaped = PrepareRuleSource(plain);
    EXPECT_EQ(Str(escaped), "caf~233 ~126 ~128~255!");
    EXPECT_EQ(Str(DecodeRuleSourceEscapes(escaped)), Str(plain));

    const CDynString seven_bit("if { <1> ==> <1>; }");
    EXPECT_EQ(Str(PrepareRuleSource(seven_bit)), Str(seven_bit));
    EXPECT_EQ(Str(PrepareRuleSource(CDynString())), "");
}

TEST(RuleSourceTest, DecodingTakesAnyThreeCharactersModulo256AndNeverReadsPastTheText) {
    struct Case {
        const char* text;
        std::string decoded;
    };
    const Case cases[] = {
        {"a~065b", "aAb"},
        // 321 modulo 256.
        {"~321", "A"},
        // Non-digits count by their codes: 'B' is 18, so 10*100 + 18*10 + 0.
        {"~:B0", std::string(1, static_cast<char>((1000 + 180) % 256))},
        // The zero byte cannot stand in a text.
        {"x~000y", "xy"},
        // Beyond the end a character reads as the code 0 (digit -48):
        // 100 - 480 - 48 = -428, whose low byte is 84.
        {"~1", "T"},
        {"ab~", std::string("ab") + static_cast<char>((-4800 - 480 - 48) & 0xFF)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Str(DecodeRuleSourceEscapes(c.text)), c.decoded) << c.text;
    }
}

TEST(RuleSourceTest, ReadingHandsOutPiecesFromTheFrontUntilTheEnd) {
    const std::string text(300, 'x');
    SetRuleSource(text.c_str());
    const std::vector<std::string> pieces = Pieces(128);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].size(), 128u);
    EXPECT_EQ(pieces[1].size(), 128u);
    EXPECT_EQ(pieces[2].size(), 44u);
    EXPECT_TRUE(Pieces(128).empty());

    SetRuleSource("abcdefg");
    EXPECT_EQ(Pieces(3), (std::vector<std::string>{"abc", "def", "g"}));

    // A new text is read from its start even when the old one was not used
    // up.
    SetRuleSource("first");
    char buffer[2];
    std::uint32_t count = 0;
    ReadRuleSource(buffer, count, 2);
    SetRuleSource("second");
    EXPECT_EQ(Pieces(128), (std::vector<std::string>{"second"}));
}

} // namespace
