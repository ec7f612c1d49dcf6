/*
 * Calls the add-in's two exported entry points as a host would and reads the effect from the fake
 * host's menus. Opening answers 1 when it installs the menu and 0 when the menu is already
 * installed; removing it lets the next opening install it again.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "office/tests/fakehost/fake_word_host.h"

extern "C" std::int16_t wdAutoOpen(std::int16_t document_id);
extern "C" void wdAutoRemove();

namespace {

using fakeword::TheFakeWordHost;

// Searching goes on one character after each match, so overlapping matches count too. The
// ampersand in "Tra&nslate" keeps the macro names from being counted.
std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(AddinExportsTest, OpenInstallsTheMenuOnceAndRemoveTakesItAway) {
    TheFakeWordHost() = fakeword::FakeWordHost();
    EXPECT_EQ(wdAutoOpen(7), 1);
    const std::string menus = TheFakeWordHost().MenuDump();
    // One unbroken piece of the dump is compared, which also fixes the menu's place between Format
    // and Tools and the order of its items.
    EXPECT_NE(menus.find("F&ormat\n"
                         "Tra&nslate\n"
                         "  Di&rection [VRNTranslateDirection]\n"
                         "  (Separator)\n"
                         "  &Document [VRNTranslateDocument]\n"
                         "  &Selection [VRNTranslateSelection]\n"
                         "  S&entence [VRNTranslateSentence]\n"
                         "  (Separator)\n"
                         "  Se&ttings... [VRNTranslateOptions]\n"
                         "&Tools\n"),
              std::string::npos)
        << menus;
    EXPECT_EQ(TheFakeWordHost().macros.size(), 5u);

    EXPECT_EQ(wdAutoOpen(7), 0);
    EXPECT_EQ(CountOf(TheFakeWordHost().MenuDump(), "Tra&nslate"), 1u);

    wdAutoRemove();
    EXPECT_EQ(CountOf(TheFakeWordHost().MenuDump(), "Tra&nslate"), 0u);
    EXPECT_EQ(wdAutoOpen(7), 1);
    EXPECT_EQ(CountOf(TheFakeWordHost().MenuDump(), "Tra&nslate"), 1u);
    // The entry points keep their state between calls, so the menu is taken away again at the end.
    wdAutoRemove();
}

} // namespace
