/*
 * Checks the conversion of single characters and of text between Windows-1252 and the OEM code
 * pages 850 and 437, and the setting that picks the page.
 */
#include <gtest/gtest.h>

#include "core/oem_code_page.h"

namespace {

// Every Windows-1252 character of 0xA0 to 0xFF has a place in code page
// 850, so each goes there and comes back; the letters with accents that
// code page 437 has come back through it too.
TEST(OemCodePageTest, LettersComeBackThroughTheOemPage) {
    // The counter is an int because an unsigned char wraps from 0xFF to 0 and the loop would not
    // end.
    for (int byte = 0xA0; byte <= 0xFF; ++byte) {
        const auto windows = static_cast<unsigned char>(byte);
        EXPECT_EQ(OemToWindows(WindowsToOem(windows, OemCodePage::Cp850), OemCodePage::Cp850),
                  windows)
            << byte;
    }
    for (const unsigned char letter : {0xE9, 0xFC, 0xE7, 0xF1, 0xD1, 0xC4, 0xE0, 0xBF}) {
        EXPECT_EQ(OemToWindows(WindowsToOem(letter, OemCodePage::Cp437), OemCodePage::Cp437),
                  letter)
            << int(letter);
    }
}

TEST(OemCodePageTest, KnownCharactersOfBothPages) {
    struct Case {
        OemCodePage page;
        unsigned char oem;
        unsigned char windows;
    };
    // Each pair must hold in both directions. Byte 0x9B shows why the page matters: it is 0xF8 in
    // page 850 and 0xA2 in page 437.
    const Case cases[] = {
        {OemCodePage::Cp850, 130, 233},   {OemCodePage::Cp437, 130, 233},
        {OemCodePage::Cp850, 0x9B, 0xF8}, {OemCodePage::Cp437, 0x9B, 0xA2},
        {OemCodePage::Cp850, 0xE1, 0xDF}, {OemCodePage::Cp850, 0xB5, 0xC1},
        {OemCodePage::Cp850, 'a', 'a'},   {OemCodePage::Cp437, 0x15, 0x15},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OemToWindows(c.oem, c.page), c.windows) << int(c.page) << " " << int(c.oem);
        EXPECT_EQ(WindowsToOem(c.windows, c.page), c.oem) << int(c.page) << " " << int(c.windows);
    }
    EXPECT_EQ(OemToWindows(0xC4, OemCodePage::Cp850), '-') << "box drawing becomes a look-alike";
}

TEST(OemCodePageTest, TheSettingChoosesThePage) {
    // Blanks around the number are ignored, and an empty or unknown setting falls back to page
    // 850.
    EXPECT_EQ(OemCodePageFromSetting(""), OemCodePage::Cp850);
    EXPECT_EQ(OemCodePageFromSetting("850"), OemCodePage::Cp850);
    EXPECT_EQ(OemCodePageFromSetting(" 437 "), OemCodePage::Cp437);
    EXPECT_EQ(OemCodePageFromSetting("1252"), OemCodePage::Cp850);
}

TEST(OemCodePageTest, ConvertsTextInPlace) {
    char text[] = "caf\x82";
    // The length of 4 leaves out the closing NUL. Byte 0x82 is the same letter in both pages, so
    // text read with 850 may return through 437.
    OemToWindowsInPlace(text, 4, OemCodePage::Cp850);
    EXPECT_STREQ(text, "caf\xE9");
    WindowsToOemInPlace(text, 4, OemCodePage::Cp437);
    EXPECT_STREQ(text, "caf\x82");
}

} // namespace
