// The floating utility on an X server with a window manager, used as a
// user uses it: started with its switches while a window of another
// program is in front, its button checked on that window's title bar and
// pictured, its menu opened by a click and its items chosen by their keys.
// Every window a command opens (the direction list, a translation's
// progress and result, help, the About box) is checked with the layout
// check, pictured, has its keys pressed and is closed; in Spanish and in
// English (neither showing the other's texts), and in German, French,
// Italian and Portuguese.
#include <signal.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "office/hoverly/about_box.h"
#include "office/hoverly/clipboard_keeper.h"
#include "office/hoverly/run_dialogs.h"
#include "office/hoverly/utility_app.h"
#include "office/hoverly/utility_menu.h"
#include "office/hoverly/utility_strings.h"
#include "office/hoverly/utility_window.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/geometry.h"
#include "platform/ui/help_window.h"
#include "platform/ui/key_event.h"
#include "platform/ui/message_box.h"
#include "platform/ui/mfc/testing/menu_items.h"
#include "platform/ui/mfc/testing/window_size.h"
#include "platform/ui/mfc/win32_codes.h"
#include "platform/ui/testing/find_widget.h"
#include "platform/ui/testing/layout_check.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/testing/window_picture.h"
#include "platform/ui/testing/window_walk.h"
#include "platform/x11/key_chord.h"
#include "platform/x11/window_facts.h"
#include "platform/x11/x11_connection.h"

namespace hoverly {
namespace {

using svl::KeyCode;
using svl::ResId;
using svl::ResType;

const ResId kButton{ResType::kPushButton, UtilityWindow::kButtonId};
const ResId kDirection{ResType::kModalDialog, kDirectionBoxDialog};
const ResId kProgress{ResType::kModelessDialog, kProgressBoxDialog};
const ResId kResult{ResType::kModalDialog, kTranslationBoxDialog};
const ResId kAbout{ResType::kModalDialog, kAboutBoxDialog};
const ResId kWait{ResType::kModelessDialog, kWaitBoxDialog};
const ResId kAbort{ResType::kModelessDialog, kAbortDialog};

constexpr char kTranslation[] = "La casa es roja.";

ResId Control(ResId window, ResType type, int id) {
    return ResId{type, static_cast<std::uint16_t>(id)}.In(window);
}

// A server of the two directions between English and Spanish, named in
// the interface language, that has every text translated at its first poll.
class QuickServer : public TranslationServer {
public:
    std::int32_t DirectionCount() override { return 2; }
    std::int32_t SourceLang(std::int32_t direction) override { return direction == 0 ? 9 : 10; }
    std::int32_t TargetLang(std::int32_t direction) override { return direction == 0 ? 10 : 9; }
    std::string LangName(std::int32_t language, std::int32_t interfaceLanguage) override {
        if (interfaceLanguage == 10)
            return language == 9 ? "Ingl\xE9s" : "Espa\xF1ol";
        return language == 9 ? "English" : "Spanish";
    }
    std::int32_t NewSession() override { return 1; }
    void SetDirection(std::int32_t, std::int32_t) override {}
    std::int32_t TransDocStart(std::int32_t, const std::string&,
                               const std::string& resultPath) override {
        result_ = resultPath;
        return 0;
    }
    std::int32_t TransDocContinue(std::int32_t) override {
        std::FILE* file = std::fopen(result_.c_str(), "wb");
        if (file == nullptr)
            return -1;
        std::fputs(kTranslation, file);
        std::fclose(file);
        return 100;
    }
    std::int32_t TransDocAbort(std::int32_t) override { return 0; }
    void CloseSession(std::int32_t) override {}
    void Close() override {}

private:
    std::string result_;
};

// What the test expects of one interface language.
struct Interface {
    const char* code;
    const char* languageSwitch;
    std::int32_t language;
    // The language the menu's Language submenu switches to.
    int otherLanguageCommand;
    const char* aboutTitle;
    const char* helpTitle;
    // The Direction item after the second direction was chosen.
    const char* chosenDirection;
    // The Direction item after a change to the other language.
    const char* otherDirection;
};

const Interface kInterfaces[] = {
    {"es", "/SPANISH", 10, kEnglishCommand, "Acerca de Hoverly", "Ayuda de Hoverly",
     "Direcci\xF3n : Espa\xF1ol\\Ingl\xE9s", "Direction"},
    {"en", "/ENGLISH", 9, kSpanishCommand, "About Hoverly", "Hoverly Help",
     "Direction: Spanish\\English", "Direcci\xF3n "},
    {"de", "/GERMAN", 7, kEnglishCommand, "Produktinformation", "Hoverly-Hilfe",
     "Richtung: Spanish\\English", "Direction"},
    {"fr", "/FRENCH", 12, kEnglishCommand, "Au sujet de Hoverly", "Aide de Hoverly",
     "Direction : Spanish\\English", "Direction"},
    {"it", "/ITALIAN", 16, kEnglishCommand, "Su Hoverly", "Guida di Hoverly",
     "Direzione : Spanish\\English", "Direction"},
    {"pt", "/PORTUGUESE", 22, kEnglishCommand, "Sobre Hoverly", "Ajuda do Hoverly",
     "Dire\xE7\xE3o : Spanish\\English", "Direction"},
};

// The key of an item's mnemonic letter; 0 when it has none.
KeyCode MnemonicKey(const svl::String& text) {
    const std::string bytes = text.Bytes();
    const std::size_t mark = bytes.find('&');
    if (mark == std::string::npos || mark + 1 >= bytes.size() ||
        !std::isalpha(static_cast<unsigned char>(bytes[mark + 1])))
        return KeyCode(0);
    return KeyCode(svl::LetterKey(
        static_cast<char>(std::toupper(static_cast<unsigned char>(bytes[mark + 1])))));
}

// The key of the mnemonic of the button of `id`, as its caption marks it.
KeyCode ButtonMnemonicKey(ResId id) {
    const auto* button = qobject_cast<const QAbstractButton*>(svl::testing::FindWidget(id));
    return button == nullptr ? KeyCode(0)
                             : MnemonicKey(svl::String(button->text().toStdString().c_str()));
}

// The texts of the windows one run showed, by window.
using ShownTexts = std::map<std::string, std::set<std::string>>;

class UtilityDisplayTest : public ::testing::Test {
protected:
    UtilityDisplayTest() {
        const std::string command =
            "exec " + std::string(TEST_HOST) + " 'The house is red.' " + dump_;
        hostProgram_ = popen(command.c_str(), "r");
        unsigned long long window = 0;
        if (hostProgram_ != nullptr &&
            std::fscanf(hostProgram_, "%llu %d", &window, &hostProcess_) == 2)
            host_ = static_cast<platform::x11::WindowId>(window);
    }
    ~UtilityDisplayTest() override {
        if (hostProcess_ > 0)
            kill(hostProcess_, SIGTERM);
        if (hostProgram_ != nullptr)
            pclose(hostProgram_);
        std::filesystem::remove(dump_);
        std::filesystem::remove_all(printed_);
    }

    // Brings the host to the front and lets the button's timer run until
    // the button rides on it.
    bool ButtonShowsOnTheHost() {
        platform::x11::RequestActivation(*display_, host_);
        for (int tries = 0; tries < 50; ++tries) {
            driver_.AdvanceClock(UtilityWindow::kFollowInterval);
            RunEventsFor(20);
            if (driver_.IsVisible(kButton))
                return true;
        }
        return false;
    }

    // Clicks the button and, once its menu shows, runs `inMenu` in it.
    void WithMenuOpen(const std::function<void()>& inMenu) {
        ASSERT_TRUE(ButtonShowsOnTheHost());
        QTimer poll;
        int tries = 0;
        bool opened = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (mfc::testing::IsMenuShown(kButton)) {
                poll.stop();
                opened = true;
                shownMenu_ = mfc::testing::MenuItems(kButton);
                inMenu();
            } else if (++tries > 200) {
                poll.stop();
            }
        });
        poll.start(10);
        // The pointer on the button, as a user's is when the click comes:
        // left elsewhere, it may rest on an item of the menu and open it.
        const QWidget* button = svl::testing::FindWidget(kButton);
        EXPECT_TRUE(
            driver_.MouseMove(kButton, svl::Point{button->width() / 2, button->height() / 2}));
        EXPECT_TRUE(driver_.Click(kButton));
        poll.stop();
        EXPECT_TRUE(opened) << "the click opened no menu";
    }

    // Opens the menu by a click and chooses the item of `command` by its
    // mnemonic; in the submenu that holds it, after the submenu's own.
    void Choose(int command) {
        WithMenuOpen([this, command] {
            const std::vector<mfc::testing::MenuItem> items = mfc::testing::MenuItems(kButton);
            for (std::size_t at = 0; at < items.size(); ++at) {
                if (items[at].command != command)
                    continue;
                if (items[at].depth > 0) {
                    std::size_t title = at;
                    while (title > 0 && items[title].depth > 0)
                        --title;
                    EXPECT_TRUE(
                        mfc::testing::PressMenuKey(kButton, MnemonicKey(items[title].text)));
                }
                EXPECT_TRUE(mfc::testing::PressMenuKey(kButton, MnemonicKey(items[at].text)))
                    << command;
                return;
            }
            ADD_FAILURE() << "no item " << command;
        });
    }

    // The walk of one interface language: every command of the menu, then
    // Exit. Answers the texts the windows showed.
    // `name` names the pictures ("hoverly-<name>-...").
    ShownTexts Walk(const Interface& interface, const std::string& name);

    svl::Application application_;
    svl::testing::UiDriver driver_;
    const std::unique_ptr<platform::x11::Connection> display_ = platform::x11::Connection::Open();
    const std::string dump_ =
        (std::filesystem::temp_directory_path() / ("hoverly_display_" + std::to_string(getpid())))
            .string();
    const std::string printed_ = dump_ + ".printed";
    FILE* hostProgram_ = nullptr;
    int hostProcess_ = 0;
    platform::x11::WindowId host_ = 0;
    // The items of the menu as it last opened.
    std::vector<mfc::testing::MenuItem> shownMenu_;
};

ShownTexts UtilityDisplayTest::Walk(const Interface& interface, const std::string& name) {
    SCOPED_TRACE(interface.code);
    const std::string code = name;
    ShownTexts texts;
    const std::size_t boxes = driver_.Boxes().size();
    svl::testing::WindowWalk walk("hoverly-" + code, [](ResId id) { return id == kButton; });
    walk.VisitEach([&texts](ResId id) {
        for (const svl::String& text : svl::testing::ShownTexts(id))
            texts[svl::ResIdName(id)].insert(text.Bytes());
    });
    int aboutVisits = 0;
    walk.VisitWith(kAbout, [&](ResId id) {
        EXPECT_EQ(driver_.GetTitle(id).Bytes(), interface.aboutTitle);
        ASSERT_TRUE(driver_.Activate(id));
        EXPECT_TRUE(driver_.PressKeyAtFocus(id, KeyCode(svl::kKeyTab)));
        // Return takes its OK, and Escape closes it as well.
        const KeyCode key(aboutVisits++ == 0 ? svl::kKeyReturn : svl::kKeyEscape);
        EXPECT_TRUE(driver_.PressKeyAtFocus(id, key));
        EXPECT_FALSE(driver_.IsVisible(id)) << "a key left the About box open";
    });
    std::string helpTitle;
    walk.VisitWith(svl::kHelpWindow, [&](ResId id) {
        helpTitle = driver_.GetTitle(id).Bytes();
        EXPECT_TRUE(driver_.PressKey(id, KeyCode(svl::kKeyEscape)));
        EXPECT_FALSE(driver_.IsVisible(id)) << "Escape left help open";
    });
    std::vector<svl::String> directions;
    int directionVisits = 0;
    walk.VisitWith(kDirection, [&](ResId id) {
        if (directionVisits++ > 0) {
            // Escape leaves the direction chosen before.
            ASSERT_TRUE(driver_.Activate(id));
            EXPECT_TRUE(driver_.PressKeyAtFocus(id, KeyCode(svl::kKeyEscape)));
            EXPECT_FALSE(driver_.IsVisible(id)) << "Escape left the direction list open";
            return;
        }
        const ResId list = Control(id, ResType::kListBox, kDirectionList);
        directions = driver_.GetEntries(list);
        EXPECT_EQ(driver_.GetSelectedEntry(list), 0);
        ASSERT_TRUE(driver_.Activate(id));
        ResId focus;
        EXPECT_TRUE(driver_.GetFocus(focus));
        EXPECT_EQ(svl::ResIdName(focus), svl::ResIdName(list));
        // The second direction, and Return on the OK that Tab reaches.
        EXPECT_TRUE(driver_.PressKeyAtFocus(id, KeyCode(svl::kKeyDown)));
        EXPECT_TRUE(driver_.PressKeyAtFocus(id, KeyCode(svl::kKeyTab)));
        EXPECT_TRUE(driver_.PressKeyAtFocus(id, KeyCode(svl::kKeyReturn)));
        EXPECT_FALSE(driver_.IsVisible(id)) << "Return left the direction list open";
    });
    // The progress of a run: the clock moved on to its end, or Escape.
    bool cancelRun = false;
    walk.VisitWith(kProgress, [&](ResId id) {
        ASSERT_TRUE(driver_.Activate(id));
        if (cancelRun)
            EXPECT_TRUE(driver_.PressKeyAtFocus(id, KeyCode(svl::kKeyEscape)));
        else
            driver_.AdvanceClock(100);
        EXPECT_FALSE(driver_.IsVisible(id));
    });
    // The box while the result prints: the walk's close box leaves the
    // first print going to its end, Escape stops the second.
    int abortVisits = 0;
    walk.VisitWith(kAbort, [&](ResId id) {
        EXPECT_FALSE(driver_.IsEnabled(kResult)) << "the result took input while it printed";
        if (abortVisits++ == 0)
            return;
        ASSERT_TRUE(driver_.Activate(id));
        EXPECT_TRUE(driver_.PressKeyAtFocus(id, KeyCode(svl::kKeyEscape)));
    });
    // The result: printed twice by its mnemonic and closed by Escape the
    // first time, copied by its mnemonic the second.
    int resultVisits = 0;
    std::string resultText;
    std::string resultTitle;
    walk.VisitWith(kResult, [&](ResId id) {
        resultText = driver_.GetText(Control(id, ResType::kMultiLineEdit, kResultText)).Bytes();
        resultTitle = driver_.GetTitle(id).Bytes();
        ASSERT_TRUE(driver_.Activate(id));
        EXPECT_TRUE(driver_.PressKeyAtFocus(id, KeyCode(svl::kKeyTab)));
        if (resultVisits == 0) {
            // Dragged larger, the text takes the room; dragged small, the
            // dialog keeps room for every control.
            const QWidget* text =
                svl::testing::FindWidget(Control(id, ResType::kMultiLineEdit, kResultText));
            const int designed = text->width();
            int width = 0, height = 0;
            ASSERT_TRUE(mfc::testing::WindowSize(id, width, height));
            ASSERT_TRUE(mfc::testing::ResizeWindow(id, width + 200, height + 100));
            EXPECT_EQ(text->width(), designed + 200);
            EXPECT_EQ(svl::testing::FaultLines(svl::testing::LayoutFaults(id)), "");
            ASSERT_TRUE(mfc::testing::ResizeWindow(id, 40, 40));
            EXPECT_EQ(svl::testing::FaultLines(svl::testing::LayoutFaults(id)), "");
            ASSERT_TRUE(mfc::testing::ResizeWindow(id, width, height));
        }
        const int visit = resultVisits++;
        if (visit == 0) {
            const KeyCode print =
                ButtonMnemonicKey(Control(id, ResType::kPushButton, kPrintButton));
            for (int print_run = 0; print_run < 2; ++print_run) {
                EXPECT_TRUE(driver_.PressKey(
                    id, KeyCode(static_cast<std::uint16_t>(svl::kKeyMod2 | print.GetCode()))));
                EXPECT_TRUE(driver_.IsVisible(id)) << "printing closed the result";
                EXPECT_TRUE(driver_.IsEnabled(id)) << "the result stayed without input";
                EXPECT_FALSE(driver_.IsVisible(kAbort)) << "the print left its box";
            }
            EXPECT_TRUE(driver_.PressKeyAtFocus(id, KeyCode(svl::kKeyEscape)));
        } else {
            // The second result is copied, the third put back into the host.
            const int button = visit == 1 ? kCopyButton : kReplaceButton;
            const KeyCode key = ButtonMnemonicKey(Control(id, ResType::kPushButton, button));
            EXPECT_TRUE(driver_.PressKey(
                id, KeyCode(static_cast<std::uint16_t>(svl::kKeyMod2 | key.GetCode()))));
        }
        EXPECT_FALSE(driver_.IsVisible(id)) << "a key left the result open";
    });

    std::vector<mfc::testing::MenuItem> firstMenu;
    std::vector<mfc::testing::MenuItem> otherMenu;
    QTimer::singleShot(0, [&] {
        // The button on the host's title bar.
        if (!ButtonShowsOnTheHost()) {
            ADD_FAILURE() << "the button did not show on the window in front";
            QApplication::exit(1);
            return;
        }
        // The window manager may place the host after the button first
        // followed it: the button follows on the next ticks.
        const QWidget* button = svl::testing::FindWidget(kButton);
        QRect place;
        std::optional<platform::x11::WindowFacts> facts;
        const auto onTitleBar = [&] {
            place = button->frameGeometry();
            facts = platform::x11::DescribeWindow(*display_, host_);
            return facts.has_value() && place.left() >= facts->frame.left &&
                   place.right() <= facts->frame.right && place.top() >= facts->frame.top &&
                   place.bottom() <= facts->frame.top + 40;
        };
        for (int tries = 0; tries < 20 && !onTitleBar(); ++tries) {
            driver_.AdvanceClock(UtilityWindow::kFollowInterval);
            RunEventsFor(50);
        }
        EXPECT_TRUE(onTitleBar()) << place.left() << "," << place.top() << " on "
                                  << (facts ? facts->frame.left : -1) << ","
                                  << (facts ? facts->frame.top : -1);
        EXPECT_TRUE(button->screen()->geometry().contains(place));
        EXPECT_EQ(svl::testing::FaultLines(svl::testing::LayoutFaults(kButton)), "");
        svl::testing::SaveWindowPicture(kButton, "hoverly-" + code + "-button");
        walk.Start(driver_);

        // The menu, pictured; Escape closes it.
        WithMenuOpen([&] {
            firstMenu = mfc::testing::MenuItems(kButton);
            svl::testing::SaveMenuPicture(kButton, "hoverly-" + code + "-menu");
            EXPECT_TRUE(mfc::testing::PressMenuKey(kButton, KeyCode(svl::kKeyEscape)));
        });
        EXPECT_FALSE(mfc::testing::IsMenuShown(kButton));

        Choose(kAboutCommand);
        Choose(kAboutCommand);
        // Down and Return reach the first item, Direction.
        WithMenuOpen([] {
            EXPECT_TRUE(mfc::testing::PressMenuKey(kButton, KeyCode(svl::kKeyDown)));
            EXPECT_TRUE(mfc::testing::PressMenuKey(kButton, KeyCode(svl::kKeyReturn)));
        });
        WithMenuOpen([] {
            EXPECT_TRUE(mfc::testing::PressMenuKey(kButton, KeyCode(svl::kKeyDown)));
            EXPECT_TRUE(mfc::testing::PressMenuKey(kButton, KeyCode(svl::kKeyReturn)));
        });
        std::filesystem::create_directories(printed_);
        driver_.UsePdfPrinter(printed_);
        driver_.QueuePrintAnswer(svl::kRetOk);
        driver_.QueuePrintAnswer(svl::kRetOk);
        const std::size_t jobs = driver_.RecordedJobs().size();
        Choose(kDocumentCommand);
        EXPECT_EQ(shownMenu_.empty() ? "" : shownMenu_[0].text.Bytes(), interface.chosenDirection);
        EXPECT_EQ(resultText, kTranslation);
        EXPECT_EQ(resultTitle.rfind(UiString(interface.language, kTranslationOfString), 0), 0u)
            << resultTitle;
        ASSERT_EQ(driver_.RecordedJobs().size(), jobs + 2);
        EXPECT_TRUE(driver_.RecordedJobs()[jobs].ended);
        EXPECT_FALSE(driver_.RecordedJobs()[jobs].aborted);
        EXPECT_EQ(driver_.RecordedJobs()[jobs].name, resultTitle);
        EXPECT_TRUE(driver_.RecordedJobs().back().aborted);
        // The selection: the host's text selected first.
        platform::x11::RequestActivation(*display_, host_);
        RunEventsFor(200);
        EXPECT_TRUE(platform::x11::SendControlChord(*display_, 'a'));
        RunEventsFor(100);
        Choose(kSelectionCommand);
        EXPECT_EQ(resultVisits, 2);
        EXPECT_EQ(svl::Clipboard::PasteString().Bytes(), kTranslation);
        // A run cancelled shows no result.
        cancelRun = true;
        Choose(kDocumentCommand);
        EXPECT_EQ(resultVisits, 2);
        // Replace puts the translation into the host's field.
        cancelRun = false;
        Choose(kDocumentCommand);
        EXPECT_EQ(resultVisits, 3);
        std::string hostText;
        for (int tries = 0; tries < 50 && hostText.find(kTranslation) == std::string::npos;
             ++tries) {
            RunEventsFor(20);
            std::ifstream file(dump_, std::ios::binary);
            hostText.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
        EXPECT_NE(hostText.find(kTranslation), std::string::npos) << hostText;

        Choose(kHelpCommand);
        const std::string help = svl::ResIdName(svl::kHelpWindow);
        for (int tries = 0;
             tries < 100 && std::count(walk.Opened().begin(), walk.Opened().end(), help) == 0;
             ++tries)
            RunEventsFor(20);

        Choose(interface.otherLanguageCommand);
        WithMenuOpen([&] {
            otherMenu = mfc::testing::MenuItems(kButton);
            EXPECT_TRUE(mfc::testing::PressMenuKey(kButton, KeyCode(svl::kKeyEscape)));
        });
        walk.Stop();
        // Up and Return reach the last item, Exit.
        WithMenuOpen([] {
            EXPECT_TRUE(mfc::testing::PressMenuKey(kButton, KeyCode(svl::kKeyUp)));
            EXPECT_TRUE(mfc::testing::PressMenuKey(kButton, KeyCode(svl::kKeyReturn)));
        });
    });
    // Should the walk stop short, the loop ends after a minute.
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QApplication::exit(2); });
    limit.start(60000);
    EXPECT_EQ(RunUtility({"hoverly", interface.languageSwitch, "/SHOWLANG"},
                         [] { return std::make_unique<QuickServer>(); }),
              0);
    walk.Stop();

    EXPECT_FALSE(firstMenu.empty());
    // Each item of the menu has a letter of its own.
    std::map<std::uint16_t, std::string> mnemonics;
    for (const mfc::testing::MenuItem& item : firstMenu) {
        const KeyCode key = MnemonicKey(item.text);
        if (item.depth > 0 || key.GetCode() == 0)
            continue;
        const auto [other, added] = mnemonics.emplace(key.GetCode(), item.text.Bytes());
        EXPECT_TRUE(added) << item.text.Bytes() << " has the letter of " << other->second;
    }
    for (const mfc::testing::MenuItem& item : firstMenu)
        texts["menu"].insert(item.text.Bytes());
    EXPECT_EQ(otherMenu.empty() ? "" : otherMenu[0].text.Bytes(), interface.otherDirection);
    EXPECT_EQ(directions.size(), 2u);
    EXPECT_EQ(helpTitle, interface.helpTitle);
    const std::vector<std::string> expected = {
        svl::ResIdName(kAbout),     svl::ResIdName(kAbout),     svl::ResIdName(kWait),
        svl::ResIdName(kDirection), svl::ResIdName(kDirection), svl::ResIdName(kProgress),
        svl::ResIdName(kResult),    svl::ResIdName(kAbort),     svl::ResIdName(kAbort),
        svl::ResIdName(kProgress),  svl::ResIdName(kResult),    svl::ResIdName(kProgress),
        svl::ResIdName(kProgress),  svl::ResIdName(kResult),    svl::ResIdName(svl::kHelpWindow)};
    std::vector<std::string> opened = walk.Opened();
    EXPECT_EQ(opened, expected);
    for (const auto& [name, faults] : walk.Faults())
        ADD_FAILURE() << name << ":\n" << svl::testing::FaultLines(faults);
    for (std::size_t box = boxes; box < driver_.Boxes().size(); ++box)
        ADD_FAILURE() << "message box: " << driver_.Boxes()[box].text.Bytes();
    return texts;
}

TEST_F(UtilityDisplayTest, EveryWindowOfTheMenuOpensWholeAndTakesItsKeys) {
    ASSERT_NE(display_, nullptr);
    ASSERT_NE(host_, 0u);
    std::map<std::string, ShownTexts> shown;
    for (const Interface& interface : kInterfaces)
        shown[interface.code] = Walk(interface, interface.code);
    // The longest texts, in the desktop's fixed-pitch font too.
    {
        const svl::testing::ScopedLayoutFont font(svl::testing::LayoutFont::kFixedPitch);
        for (const Interface& interface : kInterfaces) {
            if (std::string(interface.code) == "fr" || std::string(interface.code) == "de")
                Walk(interface, std::string(interface.code) + "-fixed-pitch");
        }
    }
    // Neither language shows a text of the other, but for names that are
    // the same in both: the program's, the version's, the languages' own
    // in the Language submenu, a percentage, the translation.
    const std::set<std::string> shared = {"",
                                          "Hoverly",
                                          "CompanyName",
                                          "FileDescription",
                                          "FileVersion",
                                          "LegalCopyright",
                                          "LegalTrademarks",
                                          " 0%",
                                          "&English",
                                          "E&spa\xF1ol",
                                          "&Fran\xE7"
                                          "ais",
                                          "&Deutsch",
                                          "&Italiano",
                                          "&Portugu\xEAs",
                                          kTranslation};
    for (const auto& [window, texts] : shown["es"]) {
        for (const std::string& text : texts) {
            if (shared.count(text) == 0 && shown["en"][window].count(text) != 0)
                ADD_FAILURE() << window << " shows \"" << text << "\" in both languages";
        }
    }
}

} // namespace
} // namespace hoverly
