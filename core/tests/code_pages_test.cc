/*
 * Checks the 256-entry maps between the DOS, Windows and Macintosh character sets and the function
 * that applies them to text in place. Single rows pin exact values, while the round trips join two
 * maps and so catch an entry that disagrees with its counterpart. Pairs without a map of their
 * own, including charset values out of range, must give the identity map and leave text unchanged.
 */
#include "core/code_pages.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Row = std::array<unsigned char, 16>;

// A run of 16 codes: expected[i] is the target of code first + i.
struct RowCase {
    Charset from;
    Charset to;
    int first;
    Row expected;
};

// One full row of 16 codes from each of the four maps that involve DOS.
TEST(CodePagesTest, CharsetMapSpotRows) {
    const RowCase rows[] = {
        {Charset::Dos,
         Charset::Windows,
         0xE0,
         {0x61, 0xDF, 0x47, 0x70, 0x53, 0x73, 0xB5, 0x74, 0x46, 0x54, 0x4F, 0x64, 0x38, 0x66, 0x65,
          0x6E}},
        {Charset::Windows,
         Charset::Dos,
         0xC0,
         {0x85, 0xA0, 0x83, 0x41, 0x8E, 0x8F, 0x92, 0x80, 0x8A, 0x90, 0x88, 0x89, 0x8D, 0xA1, 0x8C,
          0x8B}},
        {Charset::Macintosh,
         Charset::Dos,
         0xA0,
         {0x9E, 0xF8, 0x9B, 0x9C, 0xA9, 0xF9, 0xFD, 0xE1, 0xAB, 0xAC, 0xB0, 0xB1, 0xB2, 0xB3, 0x92,
          0xED}},
        {Charset::Dos,
         Charset::Macintosh,
         0xF0,
         {0xFA, 0xB1, 0xB3, 0xB2, 0xFB, 0xFC, 0xD6, 0xC5, 0xA1, 0xA5, 0xFD, 0xFE, 0xFF, 0xA6, 0x8B,
          0x9B}},
    };
    for (const RowCase& row : rows) {
        const auto& map = CharsetMap(row.from, row.to);
        for (int i = 0; i < 16; ++i) {
            SCOPED_TRACE(testing::Message() << "from " << int(row.from) << " to " << int(row.to)
                                            << " code 0x" << std::hex << row.first + i);
            EXPECT_EQ(map[row.first + i], row.expected[i]);
        }
    }
}

TEST(CodePagesTest, CharsetMapLowerHalvesAreIdentityExceptDosSymbols) {
    const std::pair<Charset, Charset> pairs[] = {
        {Charset::Dos, Charset::Windows},
        {Charset::Windows, Charset::Dos},
        {Charset::Macintosh, Charset::Dos},
        {Charset::Dos, Charset::Macintosh},
    };
    for (const auto& [from, to] : pairs) {
        const auto& map = CharsetMap(from, to);
        for (int c = 0; c < 0x80; ++c) {
            SCOPED_TRACE(testing::Message() << "from " << int(from) << " to " << int(to)
                                            << " code 0x" << std::hex << c);
            // The exception holds for this one direction only; from DOS to Macintosh the same four
            // codes must map to themselves.
            const bool special = from == Charset::Dos && to == Charset::Windows &&
                                 (c == 0x0F || c == 0x14 || c == 0x15 || c == 0x7F);
            if (!special) {
                EXPECT_EQ(map[c], c);
            }
        }
    }
    const auto& dos_to_windows = CharsetMap(Charset::Dos, Charset::Windows);
    EXPECT_EQ(dos_to_windows[0x0F], 0xA4);
    EXPECT_EQ(dos_to_windows[0x14], 0xB6);
    EXPECT_EQ(dos_to_windows[0x15], 0xA7);
    EXPECT_EQ(dos_to_windows[0x7F], 0xA6);
}

// Windows and Macintosh have no map between them in either direction, and a charset paired with
// itself needs none. The values 3 and -1 lie outside the enumeration on either side and must also
// end at the identity map, not at an index beyond a table.
TEST(CodePagesTest, CharsetMapIdentityPairs) {
    const std::pair<Charset, Charset> pairs[] = {
        {Charset::Windows, Charset::Macintosh},
        {Charset::Macintosh, Charset::Windows},
        {Charset::Dos, Charset::Dos},
        {Charset::Windows, Charset::Windows},
        {Charset::Macintosh, Charset::Macintosh},
        {static_cast<Charset>(3), Charset::Dos},
        {Charset::Dos, static_cast<Charset>(-1)},
    };
    for (const auto& [from, to] : pairs) {
        const auto& map = CharsetMap(from, to);
        for (int c = 0; c < 256; ++c)
            ASSERT_EQ(map[c], c) << "from " << int(from) << " to " << int(to) << " code " << c;
    }
}

// Each DOS character that Windows-1252 also has comes back unchanged from a
// trip through Windows; a slip in either table shows up here.
TEST(CodePagesTest, CharsetMapDosSurvivesTripThroughWindows) {
    std::vector<int> codes;
    for (int c = 0x80; c <= 0xAF; ++c) {
        if (c != 0x9E && c != 0xA9) // ₧ and ⌐ have no Windows form
            codes.push_back(c);
    }
    codes.insert(codes.end(), {0xE1, 0xE6, 0xF1, 0xF6, 0xF8, 0xFA, 0xFD, 0xFF});
    const auto& there = CharsetMap(Charset::Dos, Charset::Windows);
    const auto& back = CharsetMap(Charset::Windows, Charset::Dos);
    for (const int c : codes)
        EXPECT_EQ(back[there[c]], c) << "DOS code 0x" << std::hex << c;
}

// The Macintosh and DOS maps undo each other except at the few codes that
// share a target.
TEST(CodePagesTest, CharsetMapMacintoshAndDosAreNearlyInverse) {
    const auto& mac_to_dos = CharsetMap(Charset::Macintosh, Charset::Dos);
    const auto& dos_to_mac = CharsetMap(Charset::Dos, Charset::Macintosh);
    for (int c = 0x80; c < 0x100; ++c) {
        // These three share their DOS code's way back with another character. Macintosh 0xA4
        // becomes DOS 0xA9, which leads to 0xB8; 0xD4 and 0xD5 become 0x27, which stays 0x27.
        if (c != 0xA4 && c != 0xD4 && c != 0xD5) {
            EXPECT_EQ(dos_to_mac[mac_to_dos[c]], c) << "Macintosh code 0x" << std::hex << c;
        }
        // DOS 0xA9 and 0xB4 both become Macintosh 0xB8, which can lead back to only one of them:
        // it gives 0xB4, so 0xA9 has to be skipped here. A code added to either list needs such a
        // shared target as its reason.
        if (c != 0xA9 && c != 0xC4 && c != 0xC5) {
            EXPECT_EQ(mac_to_dos[dos_to_mac[c]], c) << "DOS code 0x" << std::hex << c;
        }
    }
    EXPECT_EQ(mac_to_dos[0xD4], 0x27); // ‘ and ’ both become an apostrophe
    EXPECT_EQ(mac_to_dos[0xD5], 0x27);
    EXPECT_EQ(dos_to_mac[0xC4], 0xD4); // so DOS ─ and ┼ come back as apostrophes
    EXPECT_EQ(dos_to_mac[0xC5], 0xD5);
    EXPECT_EQ(dos_to_mac[0xA9], 0xB8);
    EXPECT_EQ(dos_to_mac[0xB4], 0xB8);
}

TEST(CodePagesTest, ConvertCharsetConvertsInPlace) {
    // Typographic punctuation that DOS lacks falls back to ASCII and does not
    // come back; letters and the guillemets and fractions DOS has do.
    std::string text = "Café «naïve» – “x” ‘y’… ½ © •™";
    // The conversion replaces byte by byte, so the length stays the same and the ellipsis becomes
    // one full stop, not three. This relies on the literal holding one byte per character in the
    // Windows set; in a multibyte encoding the expected strings would not match.
    ConvertCharset(text.data(), text.size(), Charset::Windows, Charset::Dos);
    // A hex escape takes in all hex digits that follow it, so each one here must be followed by
    // another kind of character, or the literal must be split.
    EXPECT_EQ(text, "Caf\x82 \xAEna\x8Bve\xAF - \"x\" `y'. \xAB c \x07T");
    ConvertCharset(text.data(), text.size(), Charset::Dos, Charset::Windows);
    EXPECT_EQ(text, "Café «naïve» - \"x\" `y'. ½ c \x07T");
}

TEST(CodePagesTest, ConvertCharsetTouchesOnlyTheGivenLength) {
    // Embedded zero bytes are converted like any other; bytes past the length
    // are left alone.
    std::string text("\x0F\0\x7F\x0F", 4);
    // Only the first three bytes are converted: the 0x0F at index 0 becomes 0xA4, while the same
    // value at index 3 stays.
    ConvertCharset(text.data(), 3, Charset::Dos, Charset::Windows);
    EXPECT_EQ(text, std::string("\xA4\0\xA6\x0F", 4));
}

TEST(CodePagesTest, ConvertCharsetLeavesTextAloneWhenNothingToDo) {
    // The last three bytes would change under the map from DOS to Windows, so a pair that wrongly
    // picked that map would be noticed.
    const std::string original = "Ä é ÿ \x82\x0F\x7F";
    const std::pair<Charset, Charset> pairs[] = {
        {Charset::Windows, Charset::Macintosh},
        {Charset::Macintosh, Charset::Windows},
        {Charset::Dos, Charset::Dos},
        {static_cast<Charset>(7), Charset::Windows},
        {Charset::Windows, static_cast<Charset>(7)},
    };
    for (const auto& [from, to] : pairs) {
        std::string text = original;
        ConvertCharset(text.data(), text.size(), from, to);
        EXPECT_EQ(text, original) << "from " << int(from) << " to " << int(to);
    }
    // With length 0 a null pointer is allowed, even for a pair that has a real map.
    ConvertCharset(nullptr, 0, Charset::Dos, Charset::Windows);
}

} // namespace
