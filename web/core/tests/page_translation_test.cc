// PVTranslatePage with a translation server in the process, its dialogs
// driven offscreen as a user drives them.
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/mfc/help_table.h"
#include "platform/ui/mfc/testing/list_entries.h"
#include "platform/ui/mfc/wait_cursor.h"
#include "platform/ui/testing/ui_driver.h"
#include "web/core/pv_exports.h"
#include "web/core/registry_key.h"
#include "web/core/tests/fake_translator.h"
#include "web/core/web_core_app.h"
#include "web/core/web_core_dialogs.h"

namespace {

namespace fs = std::filesystem;
using svl::ResId;
using svl::ResType;
using svl::String;

constexpr char kAddress[] = "http://example.com/dir/page.html";
constexpr char kTitle[] = "Una página";
constexpr char kPage[] = "<html><head><title>T</title></head>"
                         "<body><a href=\"next.html\">next</a></body></html>";

const ResId kPageDialog{ResType::kModalDialog, kTranslatePageDialog};
const ResId kProgressDialog{ResType::kModalDialog, kTranslateProgressDialog};

ResId InPage(ResType type, int id) {
    return ResId{type, static_cast<std::uint16_t>(id)}.In(kPageDialog);
}
ResId InProgress(ResType type, int id) {
    return ResId{type, static_cast<std::uint16_t>(id)}.In(kProgressDialog);
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), {});
}

// Runs each test against the one CWebCoreApp of the process, with a home directory, a cache and a
// fake server of its own. Handlers given to WhenShown must be set before Translate, because the
// call blocks in its modal dialogs and the handlers are what ends them.
class PageTranslationTest : public testing::Test {
protected:
    // The environment and the cache directory are set before PVInit, which reads the settings. The
    // cache directory is given outright because the application object is shared by all tests of
    // the process.
    void SetUp() override {
        home_ = fs::temp_directory_path() / ("web_core_pages-" + std::to_string(::getpid()));
        fs::remove_all(home_);
        fs::create_directories(home_);
        ::setenv("XDG_CONFIG_HOME", (home_ / "config").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (home_ / "cache").c_str(), 1);
        CWebCoreApp& core = CWebCoreApp::Get();
        core.PageCache().SetDirectory((home_ / "cache/varnemont/tpagedir/").c_str());
        fs::create_directories(home_ / "cache/varnemont/tpagedir");
        // Each connection builds a new fake from the values of progress_ and start_answer_ at that
        // moment, so a test that changes them must call PVClose and PVInit for them to count.
        core.SetConnector(
            [this] { return std::make_unique<FakeTranslator>(log_, progress_, start_answer_); });
        ASSERT_EQ(PVInit(), 0);
    }
    // PVClose ends the fake while log_ still exists; the connector is cleared next, as it holds a
    // pointer to this fixture.
    void TearDown() override {
        PVClose();
        CWebCoreApp::Get().SetConnector({});
        fs::remove_all(home_);
    }

    // Each page gets a new name (saved1.htm, saved2.htm), because a finished translation deletes
    // its saved page.
    fs::path SavePage(const std::string& text = kPage) {
        const fs::path saved = home_ / ("saved" + std::to_string(++saved_count_) + ".htm");
        std::ofstream(saved, std::ios::binary) << text;
        return saved;
    }

    // The same options_ goes into every call of a test, so the session and languages that one call
    // stores are there for the next.
    std::int32_t Translate(const fs::path& saved) {
        return PVTranslatePage(kAddress, kTitle, "text/html", saved.c_str(), &options_);
    }

    // Chooses English to Spanish in dialog 130 and presses `button`.
    void ChooseEnglishSpanishAnd(int button) {
        driver_.WhenShown(kPageDialog, [this, button] {
            // The source comes first, because choosing it refills the target list. Entry 1 of
            // Español, Inglés is Inglés; entry 0 of its targets is Español only while that pair is
            // not in the cache, since a kept pair moves behind an unmarked Francés.
            ASSERT_TRUE(driver_.SelectEntry(InPage(ResType::kListBox, kSourceList), 1));
            ASSERT_TRUE(driver_.SelectEntry(InPage(ResType::kListBox, kTargetList), 0));
            ASSERT_TRUE(driver_.Click(InPage(ResType::kPushButton, button)));
        });
    }

    // Moves the clock while the progress dialog shows, noting its progress
    // text after each step; presses "Cancelar" after `cancel_after` steps.
    void RunProgress(int cancel_after = -1) {
        driver_.WhenShown(kProgressDialog, [this, cancel_after] {
            progress_title_ = driver_.GetTitle(kProgressDialog).Bytes();
            // The limit of 20 steps keeps a dialog that does not close from holding the loop
            // forever. With -1 for cancel_after no step matches, so nothing is cancelled.
            for (int step = 0; step < 20 && driver_.IsVisible(kProgressDialog); ++step) {
                if (step == cancel_after)
                    driver_.Click(InProgress(ResType::kPushButton, mfc::IDCANCEL));
                driver_.AdvanceClock(200);
                // The step may have closed the dialog, so its text is read only if it still shows.
                // For the script 50, 100 this notes 0% and 50%, and nothing for the step that ends
                // the run.
                if (driver_.IsVisible(kProgressDialog))
                    progress_texts_.push_back(
                        driver_.GetText(InProgress(ResType::kFixedText, kProgressText)).Bytes());
            }
        });
    }

    // Selects by name prefix, so other files in the directory do not matter. Both prefixes count:
    // a leftover tmpx file fails a test just as a second cche file would.
    std::vector<fs::path> CacheFiles() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(home_ / "cache/varnemont/tpagedir")) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("cche", 0) == 0 || name.rfind("tmpx", 0) == 0)
                files.push_back(entry.path());
        }
        return files;
    }

    std::string PageUrl() const {
        char buffer[512];
        PVGetPageURL(buffer, sizeof buffer);
        return buffer;
    }

    fs::path home_;
    int saved_count_ = 0;
    // All fakes of one test write here, so counts add up over a PVClose and PVInit.
    FakeTranslator::Log log_;
    std::deque<std::int32_t> progress_{50, 100};
    std::int32_t start_answer_ = 0;
    svl::Application application_;
    svl::testing::UiDriver driver_;
    TranslatePageOptions options_;
    std::vector<std::string> progress_texts_;
    std::string progress_title_;
};

TEST_F(PageTranslationTest, NotConnectedFailsAtOnceAndKeepsTheSavedPage) {
    PVClose();
    const fs::path saved = SavePage();
    const std::size_t windows = driver_.ShownWindows().size();
    EXPECT_EQ(Translate(saved), 102);
    EXPECT_TRUE(fs::exists(saved));
    EXPECT_EQ(driver_.ShownWindows().size(), windows);
    EXPECT_TRUE(driver_.Boxes().empty());
}

TEST_F(PageTranslationTest, DialogListsThePairsAndTranslatesIntoTheCache) {
    const fs::path saved = SavePage();
    driver_.WhenShown(kPageDialog, [this] {
        EXPECT_EQ(driver_.GetTitle(kPageDialog), String("Traducir página"));
        EXPECT_EQ(driver_.GetText(InPage(ResType::kFixedText, kPageTitleText)), String(kTitle));
        EXPECT_EQ(driver_.GetText(InPage(ResType::kFixedText, kPageAddressText)), String(kAddress));
        // The page declares no language, so the first source, Español, is selected and its one
        // target is listed; choosing Inglés replaces the target list.
        EXPECT_EQ(mfc::testing::ListEntries(InPage(ResType::kListBox, kSourceList)),
                  (std::vector<String>{"Español", "Inglés"}));
        EXPECT_EQ(mfc::testing::ListEntries(InPage(ResType::kListBox, kTargetList)),
                  (std::vector<String>{"  Inglés"}));
        ASSERT_TRUE(driver_.SelectEntry(InPage(ResType::kListBox, kSourceList), 1));
        EXPECT_EQ(mfc::testing::ListEntries(InPage(ResType::kListBox, kTargetList)),
                  (std::vector<String>{"  Español", "  Francés"}));
        // Two leading spaces mark a pair without a kept translation, for which there is nothing to
        // translate again.
        EXPECT_FALSE(driver_.IsEnabled(InPage(ResType::kPushButton, kRetranslateButton)));
        ASSERT_TRUE(driver_.SelectEntry(InPage(ResType::kListBox, kTargetList), 0));
        ASSERT_TRUE(driver_.Click(InPage(ResType::kPushButton, kTranslateButton)));
    });
    RunProgress();
    ASSERT_EQ(Translate(saved), 101);
    EXPECT_EQ(progress_texts_, (std::vector<std::string>{"0%", "50%"}));
    EXPECT_EQ(progress_title_, "Traducción en curso de la página Web");
    EXPECT_FALSE(fs::exists(saved));
    const std::string result = PageUrl();
    ASSERT_FALSE(result.empty());
    EXPECT_EQ(CWebCoreApp::Get().PageCache().Lookup(kAddress, 9, 10).GetStr(), result);
    const std::string translated = ReadFile(result);
    EXPECT_EQ(translated.rfind("<!-- translated -->", 0), 0u);
    EXPECT_NE(translated.find("\"http://example.com/dir/next.html\""), std::string::npos);
    EXPECT_EQ(options_.sourceLanguage, 9);
    EXPECT_EQ(options_.targetLanguage, 10);
    EXPECT_EQ(log_.CountOf("SetDirection 0"), 1u);
    // Only the translation is left in the cache directory.
    EXPECT_EQ(CacheFiles().size(), 1u);
}

TEST_F(PageTranslationTest, ThePagesOwnLanguageIsTheFirstSource) {
    // The sources are sorted by name: "Español" comes first unless the page
    // declares another language the server translates from.
    struct Case {
        const char* page;
        std::vector<String> targets;
    };
    // The target list reveals which source was selected: two entries mean Inglés, the single entry
    // Inglés means Español. The page in "de" declares a language that is no source of the fake, so
    // it ends at the first source, like the page that declares none.
    const Case cases[] = {
        {"<html lang=\"en-GB\"><head><title>T</title></head><body></body></html>",
         {"  Español", "  Francés"}},
        {"<html><head><meta http-equiv=\"Content-Language\" content=\"en\"><title>T</title>"
         "</head><body></body></html>",
         {"  Español", "  Francés"}},
        {"<html lang=\"de\"><head><title>T</title></head><body></body></html>", {"  Inglés"}},
        {kPage, {"  Inglés"}},
    };
    for (const Case& row : cases) {
        driver_.WhenShown(kPageDialog, [this, &row] {
            EXPECT_EQ(mfc::testing::ListEntries(InPage(ResType::kListBox, kTargetList)),
                      row.targets)
                << row.page;
            ASSERT_TRUE(driver_.Click(InPage(ResType::kPushButton, kCancelButton)));
        });
        EXPECT_EQ(Translate(SavePage(row.page)), 100);
    }
}

TEST_F(PageTranslationTest, CancelOrEscapeDeletesTheSavedPage) {
    for (int way = 0; way < 2; ++way) {
        const fs::path saved = SavePage();
        // Way 0 is the button and way 1 the Escape key; both must close the session that the
        // dialog opened, as the open set is checked after each.
        driver_.WhenShown(kPageDialog, [this, way] {
            if (way == 0)
                driver_.Click(InPage(ResType::kPushButton, kCancelButton));
            else
                driver_.PressKey(kPageDialog, svl::KeyCode(svl::kKeyEscape));
        });
        EXPECT_EQ(Translate(saved), 100) << way;
        EXPECT_FALSE(fs::exists(saved)) << way;
        EXPECT_TRUE(log_.open_sessions.empty()) << way;
    }
    EXPECT_EQ(log_.CountOf("TransDocStart"), 0u);
}

TEST_F(PageTranslationTest, CachedPairIsShownWithoutTheServerAndRetranslatingReplacesIt) {
    ChooseEnglishSpanishAnd(kTranslateButton);
    RunProgress();
    ASSERT_EQ(Translate(SavePage()), 101);
    const std::string first = PageUrl();

    // The pair is marked now: "&Traducir" shows the kept translation.
    const fs::path saved = SavePage();
    driver_.WhenShown(kPageDialog, [this] {
        ASSERT_TRUE(driver_.SelectEntry(InPage(ResType::kListBox, kSourceList), 1));
        // A kept pair is marked with an asterisk and listed after the unmarked one, so Español has
        // moved from entry 0 to entry 1.
        EXPECT_EQ(mfc::testing::ListEntries(InPage(ResType::kListBox, kTargetList)),
                  (std::vector<String>{"  Francés", "* Español"}));
        ASSERT_TRUE(driver_.SelectEntry(InPage(ResType::kListBox, kTargetList), 1));
        EXPECT_TRUE(driver_.IsEnabled(InPage(ResType::kPushButton, kRetranslateButton)));
        ASSERT_TRUE(driver_.Click(InPage(ResType::kPushButton, kTranslateButton)));
    });
    EXPECT_EQ(Translate(saved), 101);
    EXPECT_EQ(log_.CountOf("TransDocStart"), 1u);
    EXPECT_EQ(PageUrl(), first);
    EXPECT_FALSE(fs::exists(saved));

    driver_.WhenShown(kPageDialog, [this] {
        ASSERT_TRUE(driver_.SelectEntry(InPage(ResType::kListBox, kSourceList), 1));
        ASSERT_TRUE(driver_.SelectEntry(InPage(ResType::kListBox, kTargetList), 1));
        ASSERT_TRUE(driver_.Click(InPage(ResType::kPushButton, kRetranslateButton)));
    });
    RunProgress();
    EXPECT_EQ(Translate(SavePage()), 101);
    EXPECT_EQ(log_.CountOf("TransDocStart"), 2u);
    const std::string second = PageUrl();
    // The new translation gets a file of its own and the old one is deleted, so the entry is
    // replaced and the directory still holds one file.
    EXPECT_NE(second, first);
    EXPECT_FALSE(fs::exists(first));
    EXPECT_EQ(CWebCoreApp::Get().PageCache().Lookup(kAddress, 9, 10).GetStr(), second);
    EXPECT_EQ(CacheFiles().size(), 1u);
}

TEST_F(PageTranslationTest, FailedOrCancelledRunLeavesNoEntryAndNoPartialPage) {
    struct Case {
        const char* name;
        std::deque<std::int32_t> progress;
        std::int32_t start_answer;
        int cancel_after;
        std::int32_t result;
        const char* box;
    };
    // The second row is refused at the start and never reaches a script. The 7501 of the third
    // lies above 100 and counts as an error like -1. The last row has four answers and is
    // cancelled at step 2, so its script cannot have run out by then.
    const Case cases[] = {
        {"server error",
         {40, -1},
         0,
         -1,
         102,
         "El servidor de traducción ha indicado un error durante la traducción"},
        {"start refused",
         {},
         1,
         -1,
         102,
         "Error de servidor de traducción.  Imposible iniciar la traducción."},
        {"error code",
         {30, 7501},
         0,
         -1,
         102,
         "El servidor de traducción ha indicado un error durante la traducción"},
        {"cancelled", {10, 20, 30, 40}, 0, 2, 100, nullptr},
    };
    for (const Case& row : cases) {
        // Reconnecting gives the row a fake with its own script and start answer.
        PVClose();
        progress_ = row.progress;
        start_answer_ = row.start_answer;
        ASSERT_EQ(PVInit(), 0);
        const std::size_t boxes = driver_.Boxes().size();
        // Entry 0 is Español in each turn only because no earlier row left a kept pair.
        ChooseEnglishSpanishAnd(kTranslateButton);
        RunProgress(row.cancel_after);
        EXPECT_EQ(Translate(SavePage()), row.result) << row.name;
        EXPECT_EQ(PageUrl(), "") << row.name;
        EXPECT_EQ(CWebCoreApp::Get().PageCache().Lookup(kAddress, 9, 10).GetLength(), 0u)
            << row.name;
        // The fake writes its whole output at the start, so for the rows that do start, an empty
        // list proves that the output was deleted.
        EXPECT_TRUE(CacheFiles().empty()) << row.name;
        if (row.box != nullptr) {
            ASSERT_EQ(driver_.Boxes().size(), boxes + 1) << row.name;
            EXPECT_EQ(driver_.Boxes().back().text, String(row.box)) << row.name;
            EXPECT_EQ(driver_.Boxes().back().title, String("Pagevox")) << row.name;
        } else {
            EXPECT_EQ(driver_.Boxes().size(), boxes) << row.name;
            // The log spans all rows, so a count of 1 also shows that the three failed runs before
            // this one sent no abort.
            EXPECT_EQ(log_.CountOf("TransDocAbort"), 1u) << row.name;
        }
    }
}

TEST_F(PageTranslationTest, DialogRunsLeaveAtMostOneSessionOpen) {
    // Runs 2, 5 and 8 are cancelled, 0, 3, 6 and 9 press the translate button and the rest
    // retranslate. The last run is not a cancelled one, so a session is still open for the checks
    // at the end.
    for (int run = 0; run < 10; ++run) {
        if (run % 3 == 2) {
            driver_.WhenShown(kPageDialog, [this] {
                driver_.Click(InPage(ResType::kPushButton, kCancelButton));
            });
        } else if (run % 3 == 0) {
            // Only the number of sessions counts here: by run 3 Español is marked and stands last,
            // so entry 0 is then Francés.
            ChooseEnglishSpanishAnd(kTranslateButton);
            RunProgress();
        } else {
            // The pair is kept since the first run: "* Español" sorts last.
            driver_.WhenShown(kPageDialog, [this] {
                driver_.SelectEntry(InPage(ResType::kListBox, kSourceList), 1);
                driver_.SelectEntry(InPage(ResType::kListBox, kTargetList), 1);
                driver_.Click(InPage(ResType::kPushButton, kRetranslateButton));
            });
            RunProgress();
        }
        Translate(SavePage());
        EXPECT_LE(log_.open_sessions.size(), 1u) << run;
    }
    EXPECT_EQ(log_.CountOf("NewSession"), 10u);
    // The session kept is the record's, for the page's frames.
    ASSERT_EQ(log_.open_sessions.size(), 1u);
    EXPECT_EQ(*log_.open_sessions.begin(), options_.session);
}

TEST_F(PageTranslationTest, SecondCallWhileOneRunsIsRefusedAndTouchesNothing) {
    const fs::path other = SavePage();
    ChooseEnglishSpanishAnd(kTranslateButton);
    std::int32_t nested = 0;
    driver_.WhenShown(kProgressDialog, [&] {
        // Called from inside the first call's progress dialog, so the first call is still on the
        // stack. The five steps afterwards let that outer run finish, which takes three with the
        // script 50, 100.
        nested = Translate(other);
        for (int step = 0; step < 5; ++step)
            driver_.AdvanceClock(200);
    });
    EXPECT_EQ(Translate(SavePage()), 101);
    EXPECT_EQ(nested, 102);
    EXPECT_TRUE(fs::exists(other));
    EXPECT_EQ(log_.CountOf("TransDocStart"), 1u);
}

TEST_F(PageTranslationTest, NonInteractiveCallWritesTheTargetPathWithoutDialogOrEntry) {
    options_.nonInteractive = 1;
    // The fake accepts a session number it did not hand out, so 4 staying in the record with no
    // NewSession shows that the caller's session is used.
    options_.session = 4;
    options_.sourceLanguage = 9;
    options_.targetLanguage = 12;
    const fs::path target = home_ / "frame-out.htm";
    std::strcpy(options_.targetPath, target.c_str());
    RunProgress();
    const std::size_t windows = driver_.ShownWindows().size();
    ASSERT_EQ(Translate(SavePage()), 101);
    EXPECT_EQ(PageUrl(), target.string());
    EXPECT_NE(ReadFile(target).find("http://example.com/dir/next.html"), std::string::npos);
    EXPECT_EQ(log_.CountOf("NewSession"), 0u);
    EXPECT_EQ(log_.CountOf("SetDirection 1"), 1u);
    EXPECT_EQ(options_.session, 4);
    EXPECT_EQ(CWebCoreApp::Get().PageCache().Lookup(kAddress, 9, 12).GetLength(), 0u);
    // Only the progress dialog showed.
    ASSERT_EQ(driver_.ShownWindows().size(), windows + 1);
    EXPECT_EQ(driver_.ShownWindows().back().id, kProgressDialog);

    // A failed run deletes its partial output, but never a file that was
    // there before.
    progress_ = {-1};
    PVClose();
    ASSERT_EQ(PVInit(), 0);
    RunProgress();
    EXPECT_EQ(Translate(SavePage()), 102);
    // The file is left from the successful run above, so the failed run must not delete it.
    EXPECT_TRUE(fs::exists(target));
    // With the file gone, the next failing run creates it itself and must remove it.
    fs::remove(target);
    progress_ = {-1};
    // The last fake has used up its -1 and would answer 100 from now on, so a new one is needed
    // for the second failure.
    PVClose();
    ASSERT_EQ(PVInit(), 0);
    RunProgress();
    EXPECT_EQ(Translate(SavePage()), 102);
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(PageTranslationTest, PageThatIsNotHtmlIsRefusedAndKept) {
    const fs::path saved = SavePage(std::string(5000, 'x'));
    // No progress handler is set, as the page is refused before that dialog would show. Dialog 130
    // has run by then, so its session must be closed again, which the last check confirms.
    ChooseEnglishSpanishAnd(kTranslateButton);
    EXPECT_EQ(Translate(saved), 102);
    ASSERT_FALSE(driver_.Boxes().empty());
    EXPECT_EQ(driver_.Boxes().back().text, String("This file is not a valid HTML file."));
    EXPECT_EQ(driver_.Boxes().back().title, String("Error"));
    EXPECT_TRUE(fs::exists(saved));
    EXPECT_TRUE(CacheFiles().empty());
    EXPECT_TRUE(log_.open_sessions.empty());
}

TEST_F(PageTranslationTest, HelpShowsTheTranslatePageOfTheDocumentation) {
    std::vector<std::string> pages;
    // Takes the place of the real viewer and answers true, as if the page had been shown. It holds
    // a reference to pages, so it is removed before pages goes out of scope.
    mfc::SetHelpViewer([&](const std::string& page) {
        pages.push_back(page);
        return true;
    });
    driver_.WhenShown(kPageDialog, [this] {
        driver_.Click(InPage(ResType::kPushButton, kHelpButton));
        driver_.Click(InPage(ResType::kPushButton, kCancelButton));
    });
    EXPECT_EQ(Translate(SavePage()), 100);
    mfc::SetHelpViewer({});
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find("/share/doc/pagevox/translate-page.html"), std::string::npos);
    EXPECT_NE(CWebCoreApp::Get().GetHelpFilePath().find("/PVHELPS.HLP"), std::string::npos);
}

TEST_F(PageTranslationTest, InitShowsTheWaitBoxAndReportsAMissingServer) {
    PVClose();
    // A connector that gives a null pointer stands for a server that cannot be reached.
    CWebCoreApp::Get().SetConnector([] { return std::unique_ptr<MTDocApi>(); });
    const std::size_t boxes = driver_.Boxes().size();
    EXPECT_EQ(PVInit(), -1);
    ASSERT_EQ(driver_.Boxes().size(), boxes + 1);
    const std::string text = driver_.Boxes().back().text.Bytes();
    // Only the first line is compared in full, because ServerNotFoundText builds the text with the
    // program's directory.
    EXPECT_EQ(text.substr(0, text.find('\n')), "MTAPI Server not found");
    EXPECT_NE(text.find("lexsrv /install"), std::string::npos) << text;
    EXPECT_EQ(driver_.Boxes().back().title, String("Error"));
    bool wait_box_shown = false;
    // ShownWindows also lists windows that have closed since, which is how the wait box can be
    // found after PVInit has returned.
    for (const svl::testing::ShownWindow& window : driver_.ShownWindows())
        wait_box_shown =
            wait_box_shown || window.id == ResId{ResType::kModelessDialog, kWaitDialog};
    EXPECT_TRUE(wait_box_shown);
    EXPECT_FALSE(driver_.IsVisible(ResId{ResType::kModelessDialog, kWaitDialog}));
    EXPECT_FALSE(mfc::IsWaitCursorShown());
}

TEST_F(PageTranslationTest, SecondInitKeepsTheConnectionAndRereadsTheSettings) {
    const std::size_t windows = driver_.ShownWindows().size();
    // Written straight to the store; the value reaches the running core only through the
    // LoadCoreSettings at the start of PVInit.
    ASSERT_TRUE(WriteProductSetting(platform::RegistryRoot::kLocalMachine, "CacheCount", "5"));
    EXPECT_EQ(PVInit(), 0);
    EXPECT_EQ(driver_.ShownWindows().size(), windows);
    EXPECT_EQ(CPageCache::GetCacheCount(), 5);
    // The count is static and outlasts the fixture, so it is put back for the tests that follow.
    CPageCache::SetCacheCount(CPageCache::kDefaultCacheCount);
}

TEST_F(PageTranslationTest, AboutBoxShowsTheVersionUntilAceptar) {
    const ResId about{ResType::kModalDialog, kAboutDialog};
    String title;
    driver_.WhenShown(about, [&] {
        title = driver_.GetTitle(about);
        driver_.Click(ResId{ResType::kPushButton, mfc::IDOK}.In(about));
    });
    EXPECT_EQ(PVAbout(), 0);
    EXPECT_EQ(title, String("Diálogo"));
    EXPECT_FALSE(driver_.IsVisible(about));
}

} // namespace
