/*
 * Checks how the add-in picks its language and builds its menu in a fake Word host. Each test
 * first alters the host or the text table, then calls Install, and reads the outcome from the menu
 * dump, the link's string block and the message boxes that were recorded. A last test goes through
 * the text table itself.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "office/lvwp32/addin_state.h"
#include "office/lvwp32/addin_strings.h"
#include "office/tests/fakehost/fake_word_host.h"
#include "office/word_link/word_link.h"

namespace {

using fakeword::TheFakeWordHost;

// The add-in's table with some texts changed or taken out.
class EditedStrings : public word::LinkStrings {
public:
    // Texts by number that replace those of the table. An empty text makes Load fail, as if the
    // table had no such entry; numbers not in the map come from the table.
    std::map<int, std::string> changed;

    bool Load(int number, std::string& text) const override {
        if (const auto found = changed.find(number); found != changed.end()) {
            if (found->second.empty()) {
                return false;
            }
            text = found->second;
            return true;
        }
        return table_.Load(number, text);
    }

private:
    AddinStrings table_;
};

// The strings and boxes are declared before `link` and `state`, which use them, and so outlive
// both.
class AddinMenusTest : public ::testing::Test {
protected:
    AddinMenusTest() { TheFakeWordHost() = fakeword::FakeWordHost(); }

    // Starts the add-in's state over the host as it is set up now; answers
    // the installation's status.
    std::int16_t Install() {
        word::LinkServices services;
        services.strings = &strings;
        // Boxes are recorded instead of shown, and each is answered with 1 at once, so no test
        // waits for a user.
        services.show_box = [this](const std::string& text, const std::string&, std::uint32_t,
                                   std::int32_t) {
            boxes.push_back(text);
            return 1;
        };
        link = std::make_unique<word::WordLink>(7, services);
        state = std::make_unique<AddinState>(link.get(), &strings);
        // Separates a failure in starting the state from one in installing the menus, whose status
        // is the return value.
        EXPECT_EQ(state->Status(), 0);
        return state->InstallMenus();
    }
    std::string Menus() const { return TheFakeWordHost().MenuDump(); }

    EditedStrings strings;
    std::vector<std::string> boxes;
    std::unique_ptr<word::WordLink> link;
    std::unique_ptr<AddinState> state;
};

TEST_F(AddinMenusTest, AnEditMenuInSpanishChoosesTheSpanishTexts) {
    TheFakeWordHost().SetInterfaceLanguage("Espa\xf1ol");
    // The name alone would not lead to a block, so the Spanish result has to come from the menus.
    TheFakeWordHost().interface_name = "Catal\xe0"; // no texts: the menus decide
    EXPECT_EQ(Install(), 0);
    EXPECT_EQ(link->StringBlock(), word::kSpanishBlock);
    EXPECT_EQ(state->Context().interface_language, 10);
    EXPECT_NE(Menus().find("&Formato\nTra&ducir\n  Di&recci\xf3n [VRNTranslateDirection]\n"
                           "  (Separador)\n"),
              std::string::npos)
        << Menus();
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AddinMenusTest, TheHostsLanguageNameChoosesWithoutLookingAtTheMenus) {
    TheFakeWordHost().interface_name = "Portugu\xeas (BR)"; // over English menus
    EXPECT_EQ(Install(), 0);
    EXPECT_EQ(link->StringBlock(), word::kPortugueseBlock);
    EXPECT_EQ(state->Context().interface_language, 22);
    EXPECT_NE(Menus().find("Tra&duzir\n  Di&re\xe7\xe3o [VRNTranslateDirection]"),
              std::string::npos)
        << Menus();
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AddinMenusTest, AnUnknownLanguageTakesEnglishAfterSayingSo) {
    TheFakeWordHost().interface_name = "Klingon";
    // Neither the host's language name nor its Edit menu can be recognised now, which leaves
    // English as the last choice.
    TheFakeWordHost().menus[1].text = "&Xedit";
    EXPECT_EQ(Install(), 0);
    EXPECT_EQ(link->StringBlock(), word::kEnglishBlock);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Invalid or unsupported language"}));
    EXPECT_NE(Menus().find("Tra&nslate\n"), std::string::npos);
}

TEST_F(AddinMenusTest, ToolsFoundUnderTheSecondNameIsNotRenamed) {
    // Text 2017 is changed to a name that this host's menus do not have, so the search has to go
    // on to the second name.
    strings.changed[2017] = "&Extras";
    TheFakeWordHost().menus[5].text = "&Tools"; // only the second name is there
    EXPECT_EQ(Install(), 0);
    const std::vector<std::string>& log = TheFakeWordHost().Log();
    for (const std::string& line : log) {
        // rfind with position 0 can match only at the start of the line, so this says that no
        // logged line begins with 0x8149.
        EXPECT_NE(line.rfind("0x8149", 0), 0u) << line;
    }
    EXPECT_NE(Menus().find("F&ormat\nTra&nslate\n"), std::string::npos) << Menus();
}

TEST_F(AddinMenusTest, AMissingHelpTextStopsTheItemsAfterItButNotTheDirection) {
    // Items are added in menu order: the selection item is in place before the missing text is
    // met, while the sentence item and the settings after it are not added.
    strings.changed[2021] = ""; // the sentence item's help
    EXPECT_EQ(Install(), AddinState::kMissingText);
    const std::string menus = Menus();
    EXPECT_NE(menus.find("&Selection [VRNTranslateSelection]"), std::string::npos) << menus;
    EXPECT_EQ(menus.find("VRNTranslateSentence"), std::string::npos) << menus;
    EXPECT_EQ(menus.find("VRNTranslateOptions"), std::string::npos) << menus;

    // Both the host and the changed texts are reset. Items left from the first installation could
    // satisfy the searches below, and the missing text 2021 would stop this one as well.
    TheFakeWordHost() = fakeword::FakeWordHost();
    strings.changed.clear();
    strings.changed[2019] = ""; // the direction item's help
    EXPECT_EQ(Install(), 0);
    EXPECT_NE(Menus().find("Di&rection [VRNTranslateDirection]"), std::string::npos);
    EXPECT_NE(Menus().find("VRNTranslateOptions"), std::string::npos);
}

TEST_F(AddinMenusTest, RemovalTakesTheMenuAway) {
    EXPECT_EQ(Install(), 0);
    state->Remove();
    EXPECT_EQ(Menus().find("Tra&nslate"), std::string::npos);
}

// The English block is the measure: a number it lacks is skipped, and a number it has must load
// with some text from each listed block. Text 10 is thus looked up as 2010, 3010, 4010 and so on.
TEST(AddinStringsTest, EveryBlockHoldsEveryTextInWindows1252) {
    const AddinStrings strings;
    std::string english;
    std::string text;
    for (const int block : {2000, 3000, 4000, 6000, 7000, 8000}) {
        for (int number = 10; number < 535; ++number) {
            if (strings.Load(2000 + number, english)) {
                EXPECT_TRUE(strings.Load(block + number, text)) << block + number << " " << english;
                EXPECT_FALSE(text.empty()) << block + number;
            }
        }
    }
    ASSERT_TRUE(strings.Load(3010, text));
    EXPECT_EQ(text, "Di&recci\xf3n");
    ASSERT_TRUE(strings.Load(7015, text));
    EXPECT_EQ(text, "\xdc&bstz");
    // A number without a text has to fail, while 120 shows that the table also holds texts below
    // the language blocks.
    EXPECT_FALSE(strings.Load(2532, text));
    ASSERT_TRUE(strings.Load(120, text));
    EXPECT_EQ(text, "A text of the add-in is missing");
}

} // namespace
