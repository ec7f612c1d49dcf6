/*
 * Checks how menu captions are matched against word lists once their bytes are normalized, and how
 * copy, paste and select-all commands are picked out of menu trees built by hand. A bar is a list
 * of popups whose leaves carry command numbers, so the expectations simply name a number. The
 * second half loads a bridge library from a scratch directory and checks what a failed load leaves
 * behind.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "office/hoverly/bridge_binding.h"
#include "office/hoverly/host_menus.h"
#include "office/hoverly/menu_vocabulary.h"

namespace hoverly {
namespace {

TEST(MenuVocabularyTest, MenuTextsMatchTheirLists) {
    struct Case {
        const char* text;
        MenuWordList list;
        bool matches;
    };
    const Case cases[] = {
        {"&Edici\xF3n", MenuWordList::kEdit, true},
        {"Ausw&\xE4hlen", MenuWordList::kSelectSubmenu, true},
        {"Alles &markieren", MenuWordList::kSelectAll, true},
        {"Copy\tCtrl+C", MenuWordList::kCopy, true},
        {"Einf&\xFCgen", MenuWordList::kPaste, true},
        {"Editor", MenuWordList::kEdit, true},
        {"S\xE9lectionner &tout", MenuWordList::kSelectAll, true},
        {"&Modifica", MenuWordList::kEdit, true},
        {"&Coller", MenuWordList::kPaste, true},
        {"&File", MenuWordList::kEdit, false},
        {"Cop&y && Paste", MenuWordList::kSelectAll, false},
        {"E&dit", MenuWordList::kPaste, false},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(MenuTextMatches(text, c.list), c.matches) << c.text;
    }
    // The caller's string is rewritten in place: a single & goes, a doubled one stays as one, and
    // letters become capitals, so "Cop&y && Paste" turns into "COPY & PASTE".
    std::string marked = "Cop&y && Paste";
    MenuTextMatches(marked, MenuWordList::kCopy);
    EXPECT_EQ(marked, "COPY & PASTE");
}

TEST(MenuVocabularyTest, EveryAccentedLetterLosesItsAccent) {
    // The plain letter at the head of each run is what the bytes after it must fold to. The pieces
    // are separate literals because a hex escape swallows all hex digits that follow: \xE6
    // directly before C would become one longer escape.
    const std::string letters = "A\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xE0\xE1\xE2\xE3\xE4\xE5\xE6"
                                "C\xC7\xE7"
                                "E\xC8\xC9\xCA\xCB\xE8\xE9\xEA\xEB"
                                "I\xCC\xCD\xCE\xCF\xEC\xED\xEE\xEF"
                                "D\xD0\xF0"
                                "N\xD1\xF1"
                                "O\xD2\xD3\xD4\xD5\xD6\xD8\xF2\xF3\xF4\xF5\xF6\xF8"
                                "X\xD7\xF7"
                                "U\xD9\xDA\xDB\xDC\xF9\xFA\xFB\xFC"
                                "Y\xDD\xFD\xFF"
                                "P\xDE\xFE"
                                "B\xDF";
    char base = 0;
    for (const char c : letters) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            base = c;
            continue;
        }
        EXPECT_EQ(NormalizedMenuByte(byte), static_cast<unsigned char>(base)) << int(byte);
    }
    for (int byte = 'a'; byte <= 'z'; ++byte)
        EXPECT_EQ(NormalizedMenuByte(static_cast<unsigned char>(byte)), byte - 'a' + 'A');
    for (const int byte : {0x26, 0x31, 0x80, 0x8A, 0x9A, 0xA9, 0xBF})
        EXPECT_EQ(NormalizedMenuByte(static_cast<unsigned char>(byte)), byte);
}

HostMenuItem Popup(const char* text, std::vector<HostMenuItem> items) {
    return HostMenuItem{text, -1, std::move(items)};
}

TEST(HostMenusTest, EditCommandsAreFoundInTheFirstEditMenu) {
    // "Copy to..." under File begins with the copy word too, so getting 11 and not 5 shows that
    // the search keeps to the Edit menu.
    const HostMenuBar full = {
        Popup("&File", {{"&Copy to...", 5, {}}}),
        Popup("&Edit", {{"&Undo", 10, {}},
                        {"&Copy\tCtrl+C", 11, {}},
                        {"&Paste", 12, {}},
                        {"Select &All", 13, {}}}),
    };
    EXPECT_EQ(FindHostEditCommands(full)->copy, 11);
    EXPECT_EQ(FindHostEditCommands(full)->selectAll, 13);
    EXPECT_EQ(FindPasteCommand(full), 12);

    // Select-all is not at the top level here; it is found one level down, in the popup whose
    // caption is on the select-submenu list. With no paste item the answer is 0, not nullopt,
    // because an Edit menu was found.
    const HostMenuBar selectSubmenu = {
        Popup("&Bearbeiten", {{"&Kopieren", 21, {}},
                              Popup("Ausw&\xE4hlen", {{"&Zeile", 22, {}}, {"&Alles", 23, {}}})}),
    };
    EXPECT_EQ(FindHostEditCommands(selectSubmenu)->selectAll, 23);
    EXPECT_EQ(FindPasteCommand(selectSubmenu), 0);

    const HostMenuBar copyOnly = {Popup("&Edit", {{"&Copy", 31, {}}})};
    EXPECT_EQ(FindHostEditCommands(copyOnly)->copy, 31);
    EXPECT_EQ(FindHostEditCommands(copyOnly)->selectAll, 0);

    // A copy item that opens a submenu has no command to send, so the whole result is empty,
    // whereas a missing select-all only gives 0.
    const HostMenuBar copyOpensASubmenu = {Popup("&Edit", {Popup("&Copy", {{"Plain", 41, {}}})})};
    EXPECT_EQ(FindHostEditCommands(copyOpensASubmenu), std::nullopt);
    const HostMenuBar noEdit = {Popup("&File", {{"&Copy", 51, {}}})};
    EXPECT_EQ(FindHostEditCommands(noEdit), std::nullopt);
    EXPECT_EQ(FindPasteCommand(noEdit), std::nullopt);
    const HostMenuBar editWithoutSubmenu = {{"&Edit", 61, {}}};
    EXPECT_EQ(FindPasteCommand(editWithoutSubmenu), std::nullopt);
}

} // namespace
} // namespace hoverly

namespace hoverly {
namespace {

TEST(BridgeBindingTest, AMissingBridgeIsTriedOnceAndNeverAgain) {
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("hoverly_bridge_" + std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    const std::string path = (directory / "libdocbridge.so").string();
    BridgeBinding late(path);
    EXPECT_EQ(late.CallWithWindow("DllWord8", 1), std::nullopt);
    std::filesystem::copy_file(LV_RUN_DIRECTORY "/libdocbridge.so", path);
    EXPECT_EQ(late.Call("DllWordCopy"), std::nullopt);
    EXPECT_EQ(late.Attempts(), 2);

    // A new binding on the same path does load, so the failure is remembered by the `late` object
    // and not for the path. An unknown entry in a loaded library gives nullopt as well.
    BridgeBinding present(path);
    EXPECT_EQ(present.Call("DllWordCopy"), 1);
    EXPECT_EQ(present.Call("NoSuchEntry"), std::nullopt);
    std::filesystem::remove_all(directory);
}

} // namespace
} // namespace hoverly
