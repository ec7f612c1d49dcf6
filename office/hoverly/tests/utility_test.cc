/*
 * Tests the utility's parts in one process: fixed inputs go to the functions behind switches,
 * strings, placement, menus and version values, and a real UtilityWindow is driven with no host
 * program. The window tests share a fixture that gives the window its state, noting actions and
 * bridges whose library paths do not exist. A test there sets the state or the offer, has the menu
 * prepared, chooses an item and then reads the noted calls, the state or the menu prepared anew.
 * The start test at the end uses no fixture, because it needs the whole utility to start without a
 * display.
 */
#include <stdlib.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "office/hoverly/about_box.h"
#include "office/hoverly/button_layout.h"
#include "office/hoverly/utility_app.h"
#include "office/hoverly/utility_menu.h"
#include "office/hoverly/utility_settings.h"
#include "office/hoverly/utility_strings.h"
#include "office/hoverly/utility_window.h"
#include "platform/ui/application.h"
#include "platform/ui/mfc/testing/menu_items.h"
#include "platform/ui/testing/layout_check.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/testing/window_picture.h"
#include "platform/version_note/version_note.h"

namespace hoverly {
namespace {

// When several languages are given, the place on the command line does not decide: Spanish beats
// English though it comes first, and French beats German though it comes last. Switches are
// case-sensitive, need no blank between them, and unknown ones are passed over.
TEST(UtilitySwitchesTest, LanguageSwitchesGoInTheirFixedOrder) {
    struct Case {
        const char* commandLine;
        std::int32_t language;
        bool showLanguageMenu;
    };
    const Case cases[] = {
        {"hoverly", 16, false},
        {"hoverly /GERMAN /FRENCH", 12, false},
        {"hoverly /ENGLISH /PORTUGUESE", 22, false},
        {"hoverly /SPANISH /ENGLISH", 10, false},
        {"hoverly /german", 16, false},
        {"hoverly /showlang /GERMAN", 7, false},
        {"hoverly /SHOWLANG", 16, true},
        {"hoverly/SHOWLANG/ITALIAN/XYZ", 16, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        // Fresh options for each case, so no switch carries over. A switch that is not recognised
        // leaves these values standing, as /german leaves 16.
        StartOptions options{16, false};
        ApplySwitches(c.commandLine, options);
        EXPECT_EQ(options.language, c.language);
        EXPECT_EQ(options.showLanguageMenu, c.showLanguageMenu);
    }
}

TEST(UtilityStringsTest, EachLanguageHasItsBlockAndOthersGetEnglish) {
    EXPECT_EQ(UiString(9, kDirectionString), "Direction");
    EXPECT_EQ(UiString(10, kDirectionString), "Direcci\xF3n ");
    EXPECT_EQ(UiString(7, kTranslationOfString), "\xDC"
                                                 "bersetzung von ");
    EXPECT_EQ(UiString(12, kAlreadyRunningString), "Hoverly est d\xE9j\xE0 en cours.");
    EXPECT_EQ(UiString(16, kLanguageNameString), "Italiano");
    EXPECT_EQ(UiString(22, kLanguageMenuString), "&Idioma");
    // Japanese, or any language outside the six, reads the English block.
    EXPECT_EQ(UiString(17, kNoHelpString), "Unable to display Help.");
    // The template name is the base name plus a language letter; 17 has no block of its own and
    // takes the English E.
    EXPECT_EQ(DialogTemplateName("WaitBox", 17), "WaitBoxE");
    EXPECT_EQ(DialogTemplateName("DirectionBox", 10), "DirectionBoxS");
    EXPECT_EQ(DialogTemplateName("AboutBox", 7), "AboutBoxG");
    // These two strings must read the same in all six blocks, while the others are translated.
    for (std::int32_t language : {9, 10, 7, 12, 16, 22}) {
        EXPECT_EQ(UiString(language, kClassNameString), "HOVERLY");
        EXPECT_EQ(UiString(language, kSpanishItemString), "E&spa\xF1ol");
        // Strings are numbered from 1 within a block, and all six blocks must fill 1 to 28. A gap
        // would reach the user as the error text that the next test checks.
        for (int n = 1; n <= 28; ++n)
            EXPECT_TRUE(StringResource(StringBase(language) + n).has_value()) << language << n;
    }
}

// The return value is the number of characters copied, without the terminator, and 0 for a missing
// string even though the buffer then holds error text. A caller must therefore test the count and
// not the buffer.
TEST(UtilityStringsTest, AMissingStringReadsGetStringErrorCutToTheBuffer) {
    // Eight bytes hold seven characters of "Get String Error" and the terminator, which gives "Get
    // Str". The x filling shows that the call really wrote.
    char buffer[8] = "xxxxxxx";
    EXPECT_EQ(LoadUiString(9, 29, buffer, sizeof buffer), 0u);
    EXPECT_STREQ(buffer, "Get Str");
    EXPECT_EQ(UiString(10, 400), "Get String Error");
    // A size of 0 leaves no room even for the terminator, so the count is 0 although the string
    // exists; a size of 5 gives four characters.
    EXPECT_EQ(LoadUiString(9, kDirectionString, buffer, 0), 0u);
    EXPECT_EQ(LoadUiString(9, kDirectionString, buffer, 5), 4u);
    EXPECT_STREQ(buffer, "Dire");
}

TEST(UtilityLayoutTest, ButtonSitsOnTheHostsTitleBar) {
    // Width, height, distance from the host's top and distance from its right edge: left is 500 -
    // 76 = 424, top is 50 + 4 = 54, and adding 18 to each gives 442 and 72.
    const ButtonMeasures measures{18, 18, 4, 76};
    EXPECT_EQ(ButtonPlacement(ScreenRect{100, 50, 500, 350}, measures),
              (ScreenRect{424, 54, 442, 72}));
}

// The window's centre goes onto the centre of the reference, then the result is moved, never
// shrunk, to fit the screen. In the first case the centre is (300, 250), so a 200 by 100 window
// starts at (200, 200). In the second it would start at (-200, -150) and is moved to 0, 0. In the
// third it would start at (900, 700) and is held at 1024 - 200 = 824 and 768 - 100 = 668.
TEST(UtilityLayoutTest, CenterWindowOverClampsToTheScreen) {
    struct Case {
        ScreenRect reference;
        ScreenRect expected;
    };
    const ScreenRect window{0, 0, 200, 100};
    const Case cases[] = {
        {{100, 100, 500, 400}, {200, 200, 400, 300}},
        {{-300, -300, 100, 100}, {0, 0, 200, 100}},
        {{900, 700, 1100, 800}, {824, 668, 1024, 768}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CenterWindowOver(window, c.reference, 1024, 768), c.expected);
    // Larger than the screen: it starts at 0.
    EXPECT_EQ(CenterWindowOver(ScreenRect{0, 0, 2000, 100}, ScreenRect{0, 0, 100, 100}, 1024, 768),
              (ScreenRect{0, 0, 2000, 100}));
}

// The dump gives one line per item with its command number, and indents the submenu by two blanks.
// The submenu's title has no number, since it opens a list and carries out nothing. Both
// translation items start grayed until UpdateUtilityMenu sees an offer.
TEST(UtilityMenuTest, SpanishMenuWithTheLanguageSubmenu) {
    UtilityMenu menu = LoadUtilityMenu(10);
    AddLanguageMenu(menu, 10);
    EXPECT_EQ(DumpMenu(menu), "1001 Di&recci\xF3n\n"
                              "---\n"
                              "1002 &Documento (grayed)\n"
                              "1003 &Selecci\xF3n (grayed)\n"
                              "---\n"
                              "&Idioma\n"
                              "  1012 &English\n"
                              "  1014 E&spa\xF1ol\n"
                              "  1013 &Fran\xE7"
                              "ais\n"
                              "  1015 &Deutsch\n"
                              "  1016 &Italiano\n"
                              "  1017 &Portugu\xEAs\n"
                              "---\n"
                              "1006 A&yuda...\n"
                              "1005 &Acerca de...\n"
                              "---\n"
                              "1004 Sa&lir\n");
    EXPECT_EQ(DumpMenu(LoadUtilityMenu(17)), DumpMenu(LoadUtilityMenu(9)));
    EXPECT_EQ(MenuResourceNumber(7), 1008);
}

// With copy on offer the host's edit menu alone decides: copy enables the selection, and the whole
// document needs select all as well. The bridges count only without copy; the word window then
// enables both items, the mail window just the document. So {true, false, true, true} leaves the
// document grayed, though the word window alone would enable it.
TEST(UtilityMenuTest, HostCommandsAndBridgesEnableTheTranslationItems) {
    const UtilityTexts texts = LoadUtilityStrings(9);
    struct Case {
        const char* name;
        HostOffer offer;
        bool document;
        bool selection;
    };
    const Case cases[] = {
        {"nothing", {}, false, false},
        {"copy only", {true, false, false, false}, false, true},
        {"copy and select all", {true, true, false, false}, true, true},
        {"edit menu wins over the bridges", {true, false, true, true}, false, true},
        {"word window", {false, false, true, false}, true, true},
        {"mail window", {false, false, false, true}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UtilityMenu menu = LoadUtilityMenu(9);
        UpdateUtilityMenu(menu, texts, c.offer);
        // Separators count as entries: 0 is the direction, 1 a separator, 2 the document and 3 the
        // selection.
        EXPECT_EQ(menu[2].grayed, !c.document);
        EXPECT_EQ(menu[3].grayed, !c.selection);
        // The update replaces the resource's caption, mnemonic mark included, with the caption
        // from the texts.
        EXPECT_EQ(menu[0].text, "Direction");
    }
}

// The actions of the tests: no host exchange, each call noted.
class NotingActions : public UtilityActions {
public:
    HostOffer HostEditCommands(platform::x11::WindowId) override { return offer; }
    void TranslateHostText(UtilityWindow&, platform::x11::WindowId, bool whole) override {
        calls.push_back(whole ? "document" : "selection");
    }
    // Changes the state as a finished choice would, so a test can see the new caption arrive in
    // the next prepared menu.
    void ChooseDirection(UtilityWindow& owner) override {
        calls.push_back("direction");
        owner.State().currentDirection = 2;
        owner.State().texts.directionCaption = "Direction: English\\Spanish";
    }
    void Release() override { calls.push_back("release"); }

    HostOffer offer;
    std::vector<std::string> calls;
};

// Members are built in the order they are declared and destroyed in reverse. The application must
// come first, as widgets need it, and the window last, as it is built from the state, the bridges
// and the actions.
class UtilityWindowTest : public ::testing::Test {
protected:
    // This body runs after window_ has been built, so the language and texts set here reach the
    // window only because it reads the state later. The true adds the Language submenu.
    UtilityWindowTest() {
        state_.options = {9, true};
        state_.texts = LoadUtilityStrings(9);
    }

    // Prepares the menu on each call, so changes to the state or the offer since the last call are
    // in the items returned.
    std::vector<mfc::testing::MenuItem> ShownMenu() {
        window_.PrepareMenu();
        return mfc::testing::MenuItems({svl::ResType::kPushButton, UtilityWindow::kButtonId});
    }

    svl::Application application_;
    svl::testing::UiDriver driver_;
    UtilityState state_;
    std::unique_ptr<OfficeBridges> bridges_ = std::unique_ptr<OfficeBridges>(
        new OfficeBridges{BridgeBinding("/nonexistent/libdocbridge.so"),
                          BridgeBinding("/nonexistent/libmailbridge.so")});
    NotingActions actions_;
    UtilityWindow window_{state_, nullptr, *bridges_, actions_};
};

TEST_F(UtilityWindowTest, TheShownMenuCarriesOutItsCommands) {
    // Must be set before the menu is prepared, because the offer decides which items are enabled.
    actions_.offer = {true, true, false, false};
    const std::vector<mfc::testing::MenuItem> items = ShownMenu();
    // 17 counts the separators, the Language title and its six entries.
    ASSERT_EQ(items.size(), 17u);
    EXPECT_EQ(items[0].text.Bytes(), "Direction");
    EXPECT_TRUE(items[2].enabled);
    EXPECT_EQ(items[5].text.Bytes(), "&Language");
    EXPECT_EQ(items[6].depth, 1);

    const svl::ResId button{svl::ResType::kPushButton, UtilityWindow::kButtonId};
    EXPECT_TRUE(mfc::testing::ChooseMenuItem(button, kDocumentCommand));
    EXPECT_TRUE(mfc::testing::ChooseMenuItem(button, kSelectionCommand));
    EXPECT_TRUE(mfc::testing::ChooseMenuItem(button, kDirectionCommand));
    EXPECT_EQ(actions_.calls, (std::vector<std::string>{"document", "selection", "direction"}));
    // The menu has to be prepared again here: the direction choice changed the caption in the
    // state after the first one was made.
    EXPECT_EQ(ShownMenu()[0].text.Bytes(), "Direction: English\\Spanish");
}

TEST_F(UtilityWindowTest, ExitEndsTheProgramsMessageLoop) {
    const svl::ResId button{svl::ResType::kPushButton, UtilityWindow::kButtonId};
    window_.PrepareMenu();
    // The zero timer fires once exec() runs. Choosing Exit before that would have no effect, as
    // there would be no loop to end yet.
    QTimer::singleShot(0, [&button] { mfc::testing::ChooseMenuItem(button, kExitCommand); });
    // Should the loop go on, it ends with another code after five seconds.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(QApplication::exec(), 0);
}

// The caption set below is English wording, so the change replaces it with the plain German word.
// The chosen direction is a number that does not depend on the interface language, and it stays 2.
TEST_F(UtilityWindowTest, ALanguageChangeResetsTheDirectionItemAndKeepsTheDirection) {
    state_.currentDirection = 2;
    state_.texts.directionCaption = "Direction: English\\Spanish";
    const svl::ResId button{svl::ResType::kPushButton, UtilityWindow::kButtonId};
    ShownMenu();
    EXPECT_TRUE(mfc::testing::ChooseMenuItem(button, kGermanCommand));
    EXPECT_EQ(state_.options.language, 7);
    EXPECT_EQ(state_.currentDirection, 2);
    const std::vector<mfc::testing::MenuItem> items = ShownMenu();
    EXPECT_EQ(items[0].text.Bytes(), "Richtung");
    EXPECT_FALSE(items[2].enabled);
    EXPECT_EQ(items.back().text.Bytes(), "&Beenden");
    // No bridge library: one load attempt, however often it is asked.
    EXPECT_EQ(bridges_->word.Attempts(), 0);
}

TEST_F(UtilityWindowTest, HelpWithoutAPageSaysSo) {
    window_.OnCommand(kHelpCommand, 0);
    ASSERT_EQ(driver_.Boxes().size(), 1u);
    EXPECT_EQ(driver_.Boxes()[0].text.Bytes(), "Unable to display Help.");
}

TEST_F(UtilityWindowTest, AboutWithoutANoteShowsTheKeys) {
    // This test program carries no version note.
    const svl::ResId about{svl::ResType::kModalDialog, kAboutBoxDialog};
    std::vector<std::string> texts;
    std::string title;
    std::vector<std::string> faults;
    // The handler is registered before the command is sent, because the About box is modal:
    // OnCommand returns once the box is closed, and the click on OK in here is what closes it. The
    // results are therefore copied out while the box still stands.
    driver_.WhenShown(about, [&] {
        title = driver_.GetTitle(about).Bytes();
        faults = svl::testing::LayoutFaults(about);
        svl::testing::SaveWindowPicture(about, "hoverly-about-box");
        for (int id = kFirstVersionStatic; id <= kLastVersionStatic; ++id)
            texts.push_back(
                driver_
                    .GetText(
                        svl::ResId{svl::ResType::kFixedText, static_cast<std::uint16_t>(id)}.In(
                            about))
                    .Bytes());
        driver_.Click(svl::ResId{svl::ResType::kPushButton, mfc::IDOK}.In(about));
    });
    window_.OnCommand(kAboutCommand, 0);
    EXPECT_EQ(texts, (std::vector<std::string>{"CompanyName", "FileDescription", "FileVersion",
                                               "LegalCopyright", "LegalTrademarks"}));
    EXPECT_EQ(title, "About Hoverly");
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// The block is picked by interface language and the value by the static's number. The key's own
// name appears when the value is empty, when the block lacks it, or when there is no note at all,
// so a static is not left blank.
TEST(AboutBoxTest, VersionStaticsShowTheNotesValuesOrTheirKeys) {
    platform::VersionNote note;
    note.blocks.push_back(
        {"040904E4", {{"FileVersion", "1.0.0"}, {"CompanyName", ""}, {"LegalCopyright", "(C)"}}});
    note.blocks.push_back({"041104E4", {{"FileVersion", "1.0.0 ja"}}});
    EXPECT_EQ(AboutStaticText(note, AboutBlockKey("en"), 102), "1.0.0");
    EXPECT_EQ(AboutStaticText(note, AboutBlockKey("ja"), 102), "1.0.0 ja");
    EXPECT_EQ(AboutStaticText(note, AboutBlockKey("en"), 100), "CompanyName");
    EXPECT_EQ(AboutStaticText(note, AboutBlockKey("en"), 104), "LegalTrademarks");
    EXPECT_EQ(AboutStaticText(std::nullopt, AboutBlockKey("en"), 102), "FileVersion");
}

// Reads the note from the built program's file, since this test program has none of its own.
TEST(AboutBoxTest, TheBuiltProgramCarriesItsNote) {
    const std::optional<platform::VersionNote> note =
        platform::ReadVersionNoteOfFile(LV_HOVERLY_FOR_NOTE);
    ASSERT_TRUE(note.has_value());
    EXPECT_EQ(AboutStaticText(note, "040904E4", 102), "1.0.0");
    EXPECT_EQ(AboutStaticText(note, "040904E4", 101), "Hoverly floating translation utility");
}

TEST(UtilityStartTest, WithoutAnX11DisplayItSaysSoAndEndsWithOne) {
    const char* display = getenv("DISPLAY");
    // A copy is taken because the pointer from getenv may no longer be valid once the environment
    // changes.
    const std::string saved = display == nullptr ? "" : display;
    unsetenv("DISPLAY");
    // A Wayland display is announced so that the test shows it is no substitute: the utility must
    // still refuse to start.
    setenv("WAYLAND_DISPLAY", "wayland-0", 1);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunUtility({"hoverly"}), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "hoverly needs an X11 display\n");
    // DISPLAY is put back only if it was set before, since an empty value is not the same as none.
    if (display != nullptr)
        setenv("DISPLAY", saved.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
}

} // namespace
} // namespace hoverly
