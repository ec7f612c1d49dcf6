// The web-page translator's window, driven offscreen with stand-in bridge
// and core libraries (web/tests/stub_bridge.cc, stub_core.cc) copied under
// the names the program loads.
#include <QCoreApplication>
#include <QEventLoop>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/shared_library.h"
#include "platform/ui/application.h"
#include "platform/ui/mfc/testing/list_entries.h"
#include "platform/ui/mfc/testing/menu_items.h"
#include "platform/ui/mfc/win_app.h"
#include "platform/ui/testing/ui_driver.h"
#include "web/core/registry_key.h"
#include "web/program/options_dialogs.h"
#include "web/program/translator_window.h"

namespace {

namespace fs = std::filesystem;
using svl::ResId;
using svl::ResType;

ResId Window() {
    return {ResType::kModalDialog, kTranslatorDialog};
}
ResId Control(ResType type, int id, ResId dialog = Window()) {
    return ResId{type, static_cast<std::uint16_t>(id)}.In(dialog);
}
ResId MenuButton() {
    return Control(ResType::kPushButton, kMenuButton);
}

// Whether the read succeeded is not passed on; the tests compare the text alone.
std::string Setting(const char* name) {
    std::string text;
    ReadProductSetting(platform::RegistryRoot::kCurrentUser, name, text);
    return text;
}

// A library loaded by the window, reached again for its controls.
class Stub {
public:
    // Opening a path that is already loaded gives the same copy of the library, so calls made here
    // act on the state the window sees. A Stub built before Run also keeps the library loaded
    // after the window has gone, which is what lets a test read the log afterwards.
    explicit Stub(const fs::path& path) : library_(path.string()) {}
    // Fn has to be the exact pointer type of the exported function, since the cast checks neither
    // the signature nor that the symbol was found.
    template <typename Fn> Fn Entry(const char* name) const {
        return reinterpret_cast<Fn>(library_.FindSymbol(name));
    }
    std::string Log() const { return Entry<const char* (*)()>("StubLog")(); }

private:
    platform::SharedLibrary library_;
};

class TranslatorWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // temp_directory_path reads TMPDIR, which this method later points into the test's own
        // tree. Computed once, the base stays the original one; asked for again in a second test,
        // it would name a directory that TearDown has already removed.
        static const fs::path base = fs::temp_directory_path();
        home_ = base / ("pv32e-test-" + std::to_string(::getpid()) + "-" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(home_);
        fs::create_directories(home_ / "program" / "plugins");
        fs::create_directories(home_ / "config");
        ::setenv("XDG_CONFIG_HOME", (home_ / "config").c_str(), 1);
        ::setenv("TMPDIR", (home_ / "tmp").c_str(), 1);
        fs::create_directories(home_ / "tmp");
        // The core is there for every test, while bridges are left to AddBridge. A test about a
        // missing core has to remove it again.
        fs::copy_file(STUB_CORE, home_ / "program" / "libPvSpa.so");
        paths_ = ProgramPaths{(home_ / "program").string() + "/",
                              (home_ / "program" / "plugins").string() + "/"};
    }
    void TearDown() override { fs::remove_all(home_); }

    void AddBridge(const char* name) { fs::copy_file(STUB_BRIDGE, home_ / "program" / name); }
    fs::path Program(const char* name) const { return home_ / "program" / name; }
    // Counts regular files at any depth below the test's TMPDIR; directories left there do not
    // count.
    std::vector<std::string> TempFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(home_ / "tmp"))
            if (entry.is_regular_file())
                names.push_back(entry.path().string());
        return names;
    }

    // Runs the window; `action` runs once it shows, then the window closes.
    void Run(const std::function<void(CTranslatorWindow&)>& action) {
        // A new window for each call, so the libraries must be in place before Run, and a test
        // that calls Run twice sees two separate starts.
        CTranslatorWindow window(paths_);
        // An ASSERT that fails inside the action returns from the action only. Close still
        // follows, so DoModal ends and the test does not hang.
        driver_.WhenShown(Window(), [&] {
            action(window);
            driver_.Close(Window());
        });
        window.DoModal();
    }

    fs::path home_;
    ProgramPaths paths_;
    // Members are built in this order and destroyed in reverse: the toolkit comes up before the
    // program object and the driver, and outlives both.
    svl::Application application_;
    mfc::CWinApp app_{"Pagevox"};
    svl::testing::UiDriver driver_;
};

// The setting and the bridge in use can differ: with the Navigator bridge alone the window works
// with Navigator, yet the stored kind read after closing is still IEXPLORE.
TEST_F(TranslatorWindowTest, OnlyTheNavigatorBridgeGivesItsTitleAndNoBrowserMenu) {
    AddBridge("libPvNNs.so");
    Run([&](CTranslatorWindow& window) {
        EXPECT_EQ(driver_.GetTitle(Window()).Bytes(), "Pagevox para Navigator");
        ASSERT_NE(window.CurrentBridge(), nullptr);
        EXPECT_EQ(window.CurrentBridge()->Kind(), 1);
        for (const mfc::testing::MenuItem& item : mfc::testing::MenuItems(MenuButton()))
            EXPECT_NE(item.text.Bytes(), "&Web Browser");
    });
    // A first start writes the Chromium bridge's kind.
    EXPECT_EQ(Setting("WebBrowser"), "IEXPLORE");
}

TEST_F(TranslatorWindowTest, BothBridgesGiveAMenuWhoseChoiceChecksItAndSetsTheTitle) {
    AddBridge("libPvIEs.so");
    AddBridge("libPvNNs.so");
    Run([&](CTranslatorWindow&) {
        EXPECT_EQ(driver_.GetTitle(Window()).Bytes(), "Pagevox para Chromium");
        std::vector<std::string> browsers;
        // Depth 1 takes the entries one level down, in the browser submenu. The list is compared
        // whole, so an entry too many or a second check mark fails.
        for (const mfc::testing::MenuItem& item : mfc::testing::MenuItems(MenuButton()))
            if (item.depth == 1)
                browsers.push_back(item.text.Bytes() + (item.checked ? " checked" : ""));
        EXPECT_EQ(browsers, (std::vector<std::string>{"Chromium checked", "Netscape Navigator"}));
        // The title and the check marks are read again in the same run: the choice must take
        // effect at once, without a new start.
        ASSERT_TRUE(mfc::testing::ChooseMenuItem(MenuButton(), 144));
        EXPECT_EQ(driver_.GetTitle(Window()).Bytes(), "Pagevox para Navigator");
        browsers.clear();
        for (const mfc::testing::MenuItem& item : mfc::testing::MenuItems(MenuButton()))
            if (item.depth == 1)
                browsers.push_back(item.text.Bytes() + (item.checked ? " checked" : ""));
        EXPECT_EQ(browsers, (std::vector<std::string>{"Chromium", "Netscape Navigator checked"}));
    });
}

TEST_F(TranslatorWindowTest, StayOnTopTwiceWritesTrueThenFalse) {
    AddBridge("libPvIEs.so");
    Run([&](CTranslatorWindow&) {
        ASSERT_TRUE(mfc::testing::ChooseMenuItem(MenuButton(), kOnTopCommand));
        // Read while the window is still open, so the setting has to be written when the command
        // is chosen and not when the window closes.
        EXPECT_EQ(Setting("OnTop"), "True");
        ASSERT_TRUE(mfc::testing::ChooseMenuItem(MenuButton(), kOnTopCommand));
        EXPECT_EQ(Setting("OnTop"), "False");
    });
}

TEST_F(TranslatorWindowTest, CacheCountReachesTheCoreOnlyAboveTwo) {
    AddBridge("libPvIEs.so");
    // Held across both runs, so that one log collects the calls of both windows.
    const Stub core(Program("libPvSpa.so"));
    for (const char* typed : {"1000", "2"}) {
        Run([&](CTranslatorWindow&) {
            const ResId options{ResType::kModalDialog, kCacheOptionsDialog};
            // Registered before the click below, because the dialog is answered while it is open.
            driver_.WhenShown(options, [&] {
                const ResId edit = Control(ResType::kEdit, kCacheCountEdit, options);
                EXPECT_EQ(driver_.GetText(edit).Bytes(), "10");
                // End and two Backspaces delete the two digits of "10", so the field holds just
                // "1000" or "2" when OK is clicked. The second run finds "10" again, whatever the
                // first one typed.
                driver_.PressKey(edit, svl::KeyCode(svl::kKeyEnd));
                for (int count = 0; count < 2; ++count)
                    driver_.PressKey(edit, svl::KeyCode(svl::kKeyBackspace));
                driver_.TypeText(edit, typed);
                driver_.Click(Control(ResType::kPushButton, mfc::IDOK, options));
            });
            driver_.Click(Control(ResType::kPushButton, kOptionsButton));
        });
    }
    const std::string log = core.Entry<const char* (*)()>("StubCoreLog")();
    // The line end makes the match cover the whole number: without it, a count that merely begins
    // with the same digits would match as well.
    EXPECT_NE(log.find("PVSetCacheCount 1000\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("PVSetCacheCount 2\n"), std::string::npos) << log;
}

TEST_F(TranslatorWindowTest, LexWithoutTheEditorSaysItIsNotInstalled) {
    AddBridge("libPvIEs.so");
    Run([&](CTranslatorWindow&) { driver_.Click(Control(ResType::kPushButton, kLexButton)); });
    // The driver belongs to the fixture, so its boxes can still be read after the window has
    // closed.
    ASSERT_FALSE(driver_.Boxes().empty());
    EXPECT_EQ(driver_.Boxes().back().text.Bytes(),
              "El archivo especificado no fue encontrado: lexedit\n\n"
              "El editor de diccionarios no est\xE1 instalado.");
}

TEST_F(TranslatorWindowTest, SaveFlowCutsTheFragmentRefusesASecondPressAndGivesUpOnSilence) {
    AddBridge("libPvNNs.so");
    Run([&](CTranslatorWindow& window) {
        const Stub bridge(Program("libPvNNs.so"));
        bridge.Entry<void (*)(const char*, const char*)>("StubAddWindow")(
            "http://example.org/a.htm#part", "A page");
        driver_.Click(Control(ResType::kPushButton, kTranslateButton));
        EXPECT_EQ(window.GetSaveState(), CTranslatorWindow::kSaveRequested);
        // The blank and slash right after "a.htm" prove that "#part" is gone: the next thing in
        // the call is the path of the file to save into.
        EXPECT_NE(bridge.Log().find("WBSaveFile http://example.org/a.htm /"), std::string::npos)
            << bridge.Log();
        EXPECT_EQ(TempFiles().size(), 1u);
        // The first save is still waiting for the bridge, so this press brings up a box instead of
        // a second save.
        driver_.Click(Control(ResType::kPushButton, kTranslateButton));
        ASSERT_FALSE(driver_.Boxes().empty());
        EXPECT_EQ(driver_.Boxes().back().text.Bytes(),
                  "El menu Translate ha sido llamado dos veces");
        // The bridge begins and then falls silent: the question comes after
        // 21 seconds, and "No" gives the save up.
        bridge.Entry<void (*)(std::int32_t)>("StubNotify")(kBridgeBegin);
        EXPECT_EQ(window.GetSaveState(), CTranslatorWindow::kSaving);
        const std::size_t boxes = driver_.Boxes().size();
        // The clock stands at 20.5 seconds of silence here, still without a box; the further
        // second below takes it to 21.5, past the limit.
        driver_.AdvanceClock(20500);
        EXPECT_EQ(driver_.Boxes().size(), boxes);
        // Queued beforehand, because the question comes up during the AdvanceClock call and needs
        // its answer there.
        driver_.QueueAnswer(mfc::IDNO);
        driver_.AdvanceClock(1000);
        ASSERT_EQ(driver_.Boxes().size(), boxes + 1);
        EXPECT_EQ(driver_.Boxes().back().text.Bytes().substr(0, 20), "Explorer no ha respo");
        EXPECT_EQ(window.GetSaveState(), CTranslatorWindow::kIdle);
        EXPECT_TRUE(TempFiles().empty());
        // A stray end is refused with its message.
        bridge.Entry<void (*)(std::int32_t)>("StubNotify")(kBridgeEnd);
        // The literal is split after \xA1 because a hex escape takes in every hex digit that
        // follows, and the E of "Error" is one. The 28 bytes compared are that one and the 27
        // after it.
        EXPECT_EQ(driver_.Boxes().back().text.Bytes().substr(0, 28), "\xA1"
                                                                     "Error, un mensaje de EndPro");
    });
}

TEST_F(TranslatorWindowTest, SavedPageIsTranslatedAndShown) {
    AddBridge("libPvNNs.so");
    // Opened before Run so that the core's log outlives the window and can be read at the end.
    const Stub core(Program("libPvSpa.so"));
    Run([&](CTranslatorWindow& window) {
        const Stub bridge(Program("libPvNNs.so"));
        bridge.Entry<void (*)(const char*, const char*)>("StubAddWindow")("http://example.org/",
                                                                          "Home");
        driver_.Click(Control(ResType::kPushButton, kTranslateButton));
        bridge.Entry<void (*)(std::int32_t)>("StubNotify")(kBridgeBegin);
        bridge.Entry<void (*)(std::int32_t)>("StubNotify")(kBridgeProgress);
        bridge.Entry<void (*)(std::int32_t)>("StubNotify")(kBridgeEnd);
        // The end notification leaves the page merely saved. Translating and showing it wait for
        // the driver's clock, so without this step the state would not get back to idle.
        driver_.AdvanceClock(500);
        EXPECT_EQ(window.GetSaveState(), CTranslatorWindow::kIdle);
        EXPECT_NE(bridge.Log().find("WBShowFile /translated/page.htm 1\n"), std::string::npos)
            << bridge.Log();
        // The temporary page is gone once the translation shows, just as it is after a save given
        // up.
        EXPECT_TRUE(TempFiles().empty());
    });
    const std::string log = core.Entry<const char* (*)()>("StubCoreLog")();
    EXPECT_NE(log.find("PVTranslatePage http://example.org/ Home /"), std::string::npos) << log;
}

TEST_F(TranslatorWindowTest, NotificationsOfABridgeTheLoopServesArriveFromTheLoop) {
    AddBridge("libPvNNs.so");
    Run([&](CTranslatorWindow& window) {
        const Stub bridge(Program("libPvNNs.so"));
        bridge.Entry<void (*)(const char*, const char*)>("StubAddWindow")("http://example.org/",
                                                                          "Home");
        driver_.Click(Control(ResType::kPushButton, kTranslateButton));
        auto queue = bridge.Entry<void (*)(std::int32_t)>("StubQueueNotification");
        queue(kBridgeBegin);
        queue(kBridgeEnd);
        // Queued notifications change nothing until the event loop runs, unlike those of
        // StubNotify, which act within the call.
        EXPECT_EQ(window.GetSaveState(), CTranslatorWindow::kSaveRequested);
        // Stops as soon as the save is done, and after 200 rounds at the latest, so a lost
        // notification fails the check below and does not hang. The driver's clock stands still
        // here, which keeps the state at kSaved and the translation from starting.
        for (int round = 0; round < 200 && window.GetSaveState() != CTranslatorWindow::kSaved;
             ++round)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(window.GetSaveState(), CTranslatorWindow::kSaved) << bridge.Log();
    });
}

TEST_F(TranslatorWindowTest, FramesAreSavedAndTranslatedInOrderBeforeThePageShows) {
    AddBridge("libPvNNs.so");
    const Stub core(Program("libPvSpa.so"));
    Run([&](CTranslatorWindow& window) {
        const Stub bridge(Program("libPvNNs.so"));
        bridge.Entry<void (*)(const char*, const char*)>("StubAddWindow")(
            "http://example.org/frames.htm", "Frames");
        auto notify = bridge.Entry<void (*)(std::int32_t)>("StubNotify");
        driver_.Click(Control(ResType::kPushButton, kTranslateButton));
        // Four saves: the frame page itself, then f1, f2 and f3. Each advance of the clock has to
        // lead to the next request, which the assertion at the top of the next turn checks; after
        // the fourth the window is idle.
        for (int save = 0; save < 4; ++save) {
            ASSERT_EQ(window.GetSaveState(), CTranslatorWindow::kSaveRequested) << save;
            notify(kBridgeBegin);
            notify(kBridgeEnd);
            driver_.AdvanceClock(500);
        }
        EXPECT_EQ(window.GetSaveState(), CTranslatorWindow::kIdle);
        const std::string log = bridge.Log();
        const std::size_t f1 = log.find("WBSaveFile http://example.org/f1.htm ");
        const std::size_t f2 = log.find("WBSaveFile http://example.org/f2.htm ");
        const std::size_t f3 = log.find("WBSaveFile http://example.org/f3.htm ");
        const std::size_t shown = log.find("WBShowFile /translated/page.htm");
        // A call that is missing gives npos, the largest value, which breaks the comparison with
        // whatever should follow it. Only the last position could be npos with the order intact,
        // so it is checked by itself.
        EXPECT_TRUE(f1 < f2 && f2 < f3 && f3 < shown && shown != std::string::npos) << log;
        EXPECT_EQ(log.find("/etc/f4.htm"), std::string::npos) << log;
        EXPECT_TRUE(TempFiles().empty());
    });
    const std::string log = core.Entry<const char* (*)()>("StubCoreLog")();
    // Every frame is translated under its own address but with the title of the browser's window,
    // "Frames".
    for (const char* frame : {"f1", "f2", "f3"}) {
        EXPECT_NE(
            log.find(std::string("PVTranslatePage http://example.org/") + frame + ".htm Frames "),
            std::string::npos)
            << log;
        EXPECT_NE(log.find(std::string(" /cache/") + frame + ".htm 1\n"), std::string::npos) << log;
    }
}

TEST_F(TranslatorWindowTest, ABrowserThatDoesNotRunOrRunsTwiceIsNamedByItsKind) {
    struct Case {
        const char* library;
        bool running;
        const char* box;
    };
    const Case cases[] = {
        {"libPvNNs.so", false,
         "No hay ninguna versi\xF3n de Netscape Navigator funcionando.  Ejecute Navigator e "
         "intente de nuevo."},
        {"libPvIEs.so", false,
         "No hay ninguna versi\xF3n de Chromium funcionando.  Ejecute Chromium e intente de "
         "nuevo."},
        // Chromium's bridge saves the last window's page after the message.
        {"libPvIEs.so", true,
         "Instancias multiplas de Internet Explorer est\xE1n ejecut\xE1ndose. Se traducir\xE1 "
         "la p\xE1gina Web que se muestra en la \xFAltima instancia de Explorer."},
    };
    for (const Case& row : cases) {
        // Leaves just the row's bridge in the directory. fs::remove accepts a file that is not
        // there, as in the first round.
        fs::remove(Program("libPvNNs.so"));
        fs::remove(Program("libPvIEs.so"));
        AddBridge(row.library);
        Run([&](CTranslatorWindow&) {
            const Stub bridge(Program(row.library));
            // Two windows are added in every row, even where the browser does not run. The first
            // two rows thus show that a browser not running is reported ahead of the number of its
            // windows.
            bridge.Entry<void (*)(int)>("StubSetRunning")(row.running ? 1 : 0);
            auto add = bridge.Entry<void (*)(const char*, const char*)>("StubAddWindow");
            add("http://one.example/", "One");
            add("http://two.example/", "Two");
            driver_.Click(Control(ResType::kPushButton, kTranslateButton));
            ASSERT_FALSE(driver_.Boxes().empty()) << row.library;
            EXPECT_EQ(driver_.Boxes().back().text.Bytes(), row.box) << row.library;
            // Only the running browser's row may reach a save: there the box is a notice, while in
            // the other two it ends the command.
            EXPECT_EQ(bridge.Log().find("WBSaveFile") != std::string::npos, row.running)
                << bridge.Log();
        });
    }
}

TEST_F(TranslatorWindowTest, WithoutTheCoreTheWindowSaysSoAndCannotTranslate) {
    AddBridge("libPvIEs.so");
    fs::remove(Program("libPvSpa.so"));
    Run([&](CTranslatorWindow&) {
        EXPECT_FALSE(driver_.IsEnabled(Control(ResType::kPushButton, kTranslateButton)));
    });
    // One box and no more: the window opens all the same, since the action above needs it shown,
    // and merely has its Translate button disabled.
    ASSERT_EQ(driver_.Boxes().size(), 1u);
    EXPECT_EQ(driver_.Boxes()[0].text.Bytes(), "No se ha encontrado este DLL:  libPvSpa.so");
}

// With Navigator's bridge several windows bring up a list to choose from, where Chromium's bridge
// shows a message and takes the last window.
TEST_F(TranslatorWindowTest, SeveralWindowsAreOfferedWithTheCurrentOneSelected) {
    AddBridge("libPvNNs.so");
    Run([&](CTranslatorWindow&) {
        const Stub bridge(Program("libPvNNs.so"));
        auto add = bridge.Entry<void (*)(const char*, const char*)>("StubAddWindow");
        add("http://one.example/", "One");
        add("http://two.example/", "Two");
        const ResId choice{ResType::kModalDialog, kSelectWindowDialog};
        // Cancel comes first, so a save that it wrongly began would stand in the log next to the
        // one from OK.
        for (const int answer : {mfc::IDCANCEL, mfc::IDOK}) {
            driver_.WhenShown(choice, [&] {
                const ResId list = Control(ResType::kListBox, kWindowList, choice);
                std::vector<std::string> rows;
                for (const svl::String& row : mfc::testing::ListEntries(list))
                    rows.push_back(row.Bytes());
                EXPECT_EQ(rows, (std::vector<std::string>{"One\thttp://one.example/",
                                                          "Two\thttp://two.example/"}));
                driver_.Click(Control(ResType::kPushButton, answer, choice));
            });
            driver_.Click(Control(ResType::kPushButton, kTranslateButton));
        }
        // The browser's current page is the last window's: it was selected.
        const std::string log = bridge.Log();
        // The first and last match being the same means no more than one save. Both would also be
        // npos with no save at all, which the next check rules out.
        EXPECT_EQ(log.find("WBSaveFile"), log.rfind("WBSaveFile")) << log;
        EXPECT_NE(log.find("WBSaveFile http://two.example/ "), std::string::npos) << log;
    });
}

} // namespace
