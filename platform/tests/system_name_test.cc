/*
 * Pins down the conversions between Windows-1252, the engine's form of names and texts, and UTF-8,
 * the system's form. SystemName and EngineName are the lenient pair for file names, and SystemName
 * also turns backslashes into slashes. The text functions leave backslashes alone and differ in
 * how they treat what cannot be converted: they refuse it, set it aside, replace it or read it as
 * Windows-1252. Where a conversion is refused, the output arguments must keep their old contents.
 */
#include "platform/system_name.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::EngineName;
using platform::FoldedName;
using platform::SameNameIgnoringCase;
using platform::SystemName;
using platform::SystemText;
using platform::Windows1252Text;

TEST(SystemNameTest, ConvertsSeparatorsAndCharacters) {
    // The byte 80 is the euro sign, U+20AC, and so takes three bytes in UTF-8. Windows-1252 has no
    // character for 81, which passes through as the code point of the same value, U+0081.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"LVWIN.MNU", "LVWIN.MNU"},
        {"dir\\sub/name", "dir/sub/name"},
        {"c:\\data\\x", "c:/data/x"},
        {"caf\xE9", "caf\xC3\xA9"},
        {"\x80", "\xE2\x82\xAC"},
        {"\x9F", "\xC5\xB8"},
        {"\x81", "\xC2\x81"},
    };
    for (const auto& [engine, system] : cases) {
        EXPECT_EQ(SystemName(engine), system) << engine;
    }
}

TEST(SystemNameTest, TextsKeepTheirBackslashes) {
    EXPECT_EQ(platform::SystemText("a\\b caf\xE9 \x80"), "a\\b caf\xC3\xA9 \xE2\x82\xAC");
}

TEST(SystemNameTest, EveryByteComesBackUnchanged) {
    for (int byte = 1; byte < 256; ++byte) {
        // SystemName turns a backslash into a slash, and the way back cannot tell the two apart,
        // so this byte does not survive the round trip.
        if (byte == '\\') {
            continue;
        }
        const std::string name = std::string("a") + static_cast<char>(byte) + "z";
        EXPECT_EQ(EngineName(SystemName(name)), name) << "byte " << byte;
    }
}

TEST(SystemNameTest, NamesWithoutAnEngineFormStayAsTheyAre) {
    // When a name cannot be converted as a whole, EngineName hands it back byte for byte and
    // reports no error.
    const std::string cases[] = {
        "\xFF\xFE",                 // not UTF-8
        "\xC0\xAF",                 // overlong
        "\xE6\x97\xA5\xE6\x9C\xAC", // characters that Windows-1252 lacks
        "a\xC3",                    // cut short
    };
    for (const std::string& name : cases) {
        EXPECT_EQ(EngineName(name), name);
    }
    EXPECT_EQ(EngineName("\xC3\x89T\xC3\x89"), "\xC9T\xC9");
}

TEST(SystemNameTest, TextConvertsStrictlyBetweenUtf8AndWindows1252) {
    for (int byte = 1; byte < 256; ++byte) {
        const std::string text(1, static_cast<char>(byte));
        std::string back = "unchanged";
        // These five bytes have no character in Windows-1252. SystemText still gives them a code
        // point, but Windows1252Text refuses to turn it back, whereas EngineName restores the same
        // bytes in the round trip above.
        const bool undefined =
            byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
        EXPECT_EQ(Windows1252Text(SystemText(text), back), !undefined) << "byte " << byte;
        EXPECT_EQ(back, undefined ? "unchanged" : text) << "byte " << byte;
    }
    std::string out = "unchanged";
    for (const std::string bad : {"\xFF\xFE", "\xC0\xAF", "\xE6\x97\xA5", "a\xC3"}) {
        EXPECT_FALSE(Windows1252Text(bad, out));
    }
    EXPECT_EQ(out, "unchanged");
    // The first success after the refusals replaces the old contents of the output and does not
    // append to them.
    EXPECT_TRUE(Windows1252Text("\xE2\x82\xAC\xC3\x9F", out));
    EXPECT_EQ(out, "\x80\xDF");
}

// Each run of characters without a Windows-1252 byte becomes one stand-in
// (here "#"), its UTF-8 kept in order.
TEST(SystemNameTest, TextKeepsWhatWindows1252Lacks) {
    // In the fourth case two neighbouring characters share one "#", while the comma ends the run
    // and the arrow starts another. U+0081 and U+009D count as lacking too. The literal is split
    // before "b" because b is a hexadecimal digit and would otherwise be read as part of the
    // escape.
    const struct {
        const char* utf8;
        const char* text;
        std::vector<std::string> runs;
    } cases[] = {
        {"", "", {}},
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xE9 \x80", {}},
        {"The cat \xF0\x9F\x90\x88 sleeps.", "The cat # sleeps.", {"\xF0\x9F\x90\x88"}},
        {"\xE4\xBD\xA0\xE5\xA5\xBD, \xE2\x86\x92x",
         "#, #x",
         {"\xE4\xBD\xA0\xE5\xA5\xBD", "\xE2\x86\x92"}},
        {"a\xC2\x81"
         "b\xE2\x86\x92\xC2\x9D",
         "a#b#",
         {"\xC2\x81", "\xE2\x86\x92\xC2\x9D"}},
    };
    for (const auto& c : cases) {
        std::string text;
        std::vector<std::string> runs;
        ASSERT_TRUE(platform::Windows1252TextKeeping(c.utf8, '#', text, runs)) << c.utf8;
        EXPECT_EQ(text, c.text) << c.utf8;
        EXPECT_EQ(runs, c.runs) << c.utf8;
    }
    std::string text = "unchanged";
    std::vector<std::string> runs = {"unchanged"};
    // The last text encodes the surrogate U+D800, which UTF-8 does not allow even though its bytes
    // have the right shape.
    for (const std::string bad : {"caf\xE9", "\xC0\xAF", "a\xF0\x9F", "\xED\xA0\x80"}) {
        EXPECT_FALSE(platform::Windows1252TextKeeping(bad, '#', text, runs)) << bad;
    }
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(runs, std::vector<std::string>{"unchanged"});
}

TEST(SystemNameTest, BytesOutsideUtf8AreReadAsWindows1252) {
    // The output is filled in either case, and the result only tells whether the input was valid
    // UTF-8. Valid sequences are kept even in a mixed text: in the fourth case C3 A9 stays, while
    // the lone E9 and 80 are converted. A sequence cut short, such as F0 9F, is converted byte by
    // byte.
    const struct {
        const char* text;
        const char* utf8;
        bool valid;
    } cases[] = {
        {"", "", true},
        {"caf\xC3\xA9 \xF0\x9F\x90\x88", "caf\xC3\xA9 \xF0\x9F\x90\x88", true},
        {"caf\xE9", "caf\xC3\xA9", false},
        {"\xE9t\xC3\xA9 \x80\x81", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC\xC2\x81", false},
        {"\xC0\xAF", "\xC3\x80\xC2\xAF", false},
        {"a\xF0\x9F", "a\xC3\xB0\xC5\xB8", false},
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC", false},
    };
    for (const auto& c : cases) {
        std::string utf8 = "unchanged";
        EXPECT_EQ(platform::Utf8OrWindows1252(c.text, utf8), c.valid) << c.text;
        EXPECT_EQ(utf8, c.utf8) << c.text;
    }
}

TEST(SystemNameTest, LackingCharactersAreReplacedByTheirCodePoints) {
    // Called with the code point of each lacking character, not once for a whole run: U+03B1 gives
    // 945, U+0081 gives 129 and U+1F600 gives 128512.
    const auto reference = [](std::uint32_t code_point) {
        return "&#" + std::to_string(code_point) + ";";
    };
    std::string out = "unchanged";
    // e acute, euro sign, a Greek alpha, U+0081 (an undefined byte) and a
    // four-byte character.
    ASSERT_TRUE(platform::Windows1252TextReplacing(
        "caf\xC3\xA9 \xE2\x82\xAC \xCE\xB1\xC2\x81\xF0\x9F\x98\x80", reference, out));
    EXPECT_EQ(out, "caf\xE9 \x80 &#945;&#129;&#128512;");
    EXPECT_FALSE(platform::Windows1252TextReplacing("a\xC3", reference, out));
    EXPECT_EQ(out, "caf\xE9 \x80 &#945;&#129;&#128512;") << "a refused text leaves out alone";
    // Most bytes from 80 to 9F have a code point unlike their value, as the euro sign shows; 81 is
    // undefined and E9 agrees with Latin-1, so both keep their value.
    EXPECT_EQ(platform::CodePointOfWindows1252(0x80), 0x20ACu);
    EXPECT_EQ(platform::CodePointOfWindows1252(0x81), 0x81u);
    EXPECT_EQ(platform::CodePointOfWindows1252(0xE9), 0xE9u);
}

TEST(SystemNameTest, FoldsWindows1252LettersToUpperCase) {
    EXPECT_EQ(FoldedName("lvwin.mnu"), "LVWIN.MNU");
    // The distance to the capital varies: E9 to C9 is 20 in hexadecimal, 9A to 8A is 10, and FF to
    // 9F is 60. A single subtraction cannot fold them all, and it would turn the division sign F7
    // into the multiplication sign D7.
    EXPECT_EQ(FoldedName("\xE9\x9A\x9C\x9E\xFF"), "\xC9\x8A\x8C\x8E\x9F");
    EXPECT_EQ(FoldedName("\xF7\xDF"), "\xF7\xDF") << "division sign and sharp s have no upper case";
    EXPECT_TRUE(SameNameIgnoringCase("Caf\xE9.TXT", "CAF\xC9.txt"));
    // Folding removes case but keeps accents, so e and e acute remain different letters.
    EXPECT_FALSE(SameNameIgnoringCase("cafe", "caf\xE9"));
    EXPECT_FALSE(SameNameIgnoringCase("a", "ab"));
}

} // namespace
