/*
 * Runs the workbench's start-up, main window, menus, project opening and tool bar from end to end,
 * with a UiDriver acting as the user and, but for one test, a fake engine. Main does not return
 * until the main window closes or the start fails, so a test sets its WhenShown handler first,
 * works inside it, copies out what it needs, closes the window and checks afterwards. The fixtures
 * build on one another: the first gives settings directory, locale and sessions, MenuTest adds Run
 * and Popup, and OpenProjectTest adds project files and recorded windows. The fake engine and the
 * list of languages belong to the fixture, so they can still be read after shutdown.
 */
#include "workbench/app/workbench_application.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "core/language_table.h"
#include "documents/project_document.h"
#include "engine/interface/tests/engine_interface_stub.h"
#include "engine/startup_sources.h"
#include "platform/speech/sound_output.h"
#include "platform/tests/temp_directory.h"
#include "platform/ui/help.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/viewer_process.h"
#include "workbench/app/main_window.h"
#include "workbench/app/tool_bar.h"
#include "workbench/shell/config_file.h"
#include "workbench/shell/language_pair_directory.h"
#include "workbench/shell/mdi_child_base.h"
#include "workbench/shell/splash_window.h"
#include "workbench/shell/translation_session.h"
#include "workbench/shell/workbench_command_line.h"

namespace {

// One engine offering English to Spanish `pairs` times; counts its closes.
class FakeEngine : public CEngineInterfaceStub {
public:
    CWideString Name(std::int32_t) override { return CWideString("Fake"); }
    CWideString Version() override { return CWideString("1.0"); }
    std::int32_t APILevel() override { return 2; }
    // Counts and frees nothing, because the engine is a member of the fixture and is handed out
    // again for further translators.
    void Close() override { ++close_count; }
    int close_count = 0;
};

// Holds references to the fixture's engine and language list and owns neither, so the fixture must
// outlive any session built on it.
class FakeDirectory : public LanguagePairDirectory {
public:
    FakeDirectory(FakeEngine& engine, std::int32_t pairs, std::vector<std::int32_t>& languages)
        : engine_(engine), pairs_(pairs), languages_(languages) {}
    // Appends instead of overwriting, so a test can check the first language set, the last one, or
    // that there was exactly one call.
    void SetInterfaceLang(std::int32_t langId) override { languages_.push_back(langId); }
    // Only English is offered as a source.
    void SetSourceFilter(std::int32_t langId) override { source_filter_ = langId; }
    // The target and level filters are ignored: the source filter alone decides whether the pairs
    // are offered.
    void SetTargetFilter(std::int32_t) override {}
    void SetMinimumLevel(std::int32_t) override {}
    // Zero stands for no filter, so after a reset the engine is offered again.
    void Reset() override { source_filter_ = 0; }
    // With pairs_ at 0 there is still one engine, but it has no pair; that is how the tests get a
    // start without a translator.
    std::int32_t EngineCount() override { return OffersSource() ? 1 : 0; }
    CWideString EngineName(std::int32_t) override { return CWideString("Fake"); }
    CWideString EngineVersion(std::int32_t) override { return CWideString("1.0"); }
    std::int32_t EngineLevel(std::int32_t) override { return 2; }
    std::int32_t PairCount(std::int32_t) override { return OffersSource() ? pairs_ : 0; }
    // Each call answers the same engine, so its close_count is the sum over all translators
    // opened.
    CEngineInterface* OpenTranslator(std::int32_t) override { return &engine_; }
    std::int32_t PairSource(std::int32_t, std::int32_t) override { return 9; }
    std::int32_t PairTarget(std::int32_t, std::int32_t) override { return 10; }
    CWideString PairName(std::int32_t, std::int32_t) override {
        return CWideString("English - Spanish");
    }

private:
    // True for filter 0 (none) and 9, the source that PairSource gives. A filter of 12, say, makes
    // both EngineCount and PairCount answer 0.
    bool OffersSource() const { return source_filter_ == 0 || source_filter_ == 9; }

    FakeEngine& engine_;
    std::int32_t pairs_;
    std::vector<std::int32_t>& languages_;
    std::int32_t source_filter_ = 0;
};

// A plain function, because start-up takes its address. It names a program inside the run
// directory in place of the test binary.
CDynString RunDirectoryProgram() {
    return CDynString((std::string(LV_RUN_DIR) + "/lvwin").c_str());
}

class WorkbenchApplicationTest : public testing::Test {
protected:
    // Runs before the first test of the suite, so the program name is in place before an
    // application is constructed.
    static void SetUpTestSuite() { StartupSources().program_file_name = &RunDirectoryProgram; }

    // The settings go to a configuration directory of the test's own.
    WorkbenchApplicationTest() { setenv("XDG_CONFIG_HOME", config_home_.Path().c_str(), 1); }
    // The members are destroyed after this body, so the variable is cleared while the directory
    // object it points to still exists.
    ~WorkbenchApplicationTest() override { unsetenv("XDG_CONFIG_HOME"); }

    // Used both to write settings by hand before a start and to read back what shutdown saved.
    std::string SettingsFile() const { return config_home_ / "varnemont/LVWIN.CFG"; }

    // The locale is read once per process, so each test sets its own first.
    static void SetLocale(const char* lang) {
        // LC_ALL and LC_MESSAGES take precedence over LANG for messages, so a value inherited from
        // the shell would hide the one set here.
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", lang, 1);
    }

    WorkbenchApplication::SessionFactory FakeSessions(std::int32_t pairs) {
        // The factory keeps a pointer to the fixture and makes a new directory at each call, while
        // engine and language list stay shared. Languages noted by several applications in one
        // test therefore add up in one list.
        return [this, pairs] {
            return std::make_unique<TranslationSession>(
                std::make_unique<FakeDirectory>(engine_, pairs, languages_));
        };
    }

    // Starts without a language pair in the locale `lang`: the splash's
    // title and the one box are in the language of its table, and the
    // session gets the table's interface language.
    void ExpectTableOfLocale(const char* lang, const char* title, const char* text,
                             std::int32_t language) {
        SetLocale(lang);
        // No pairs, so the start fails before the main window, and the splash must be the single
        // window shown.
        WorkbenchApplication application(LV_RUN_DIR, FakeSessions(0));
        svl::testing::UiDriver driver;
        EXPECT_NE(application.Main(0, nullptr), 0);
        // An ASSERT, because the next line reads element 0.
        ASSERT_EQ(driver.ShownWindows().size(), 1u);
        EXPECT_EQ(driver.ShownWindows()[0].title, svl::String(title));
        ASSERT_EQ(driver.Boxes().size(), 1u);
        EXPECT_EQ(driver.Boxes()[0].text, svl::String(text));
        // Compares the whole list: the interface language must have been set exactly once in this
        // short start.
        EXPECT_EQ(languages_, (std::vector<std::int32_t>{language}));
    }

    // Constructed before the fixture's constructor body, which needs its path for the environment
    // variable.
    TempDirectory config_home_;
    FakeEngine engine_;
    // The interface languages the sessions were given, in the order of the calls.
    std::vector<std::int32_t> languages_;
};

TEST_F(WorkbenchApplicationTest, TheRunDirectoryStartsWithTheSplashThenTheMainWindowUntilItCloses) {
    SetLocale("es_ES.UTF-8");
    // The one start here with a real session, so the pairs counted below come from the run
    // directory's own engines and not from FakeEngine.
    WorkbenchApplication application(LV_RUN_DIR,
                                     [] { return std::make_unique<TranslationSession>(); });
    svl::testing::UiDriver driver;
    bool pairs_listed = false;
    driver.WhenShown(kMainWindowId, [&] {
        // Read while the main window shows, because the session is gone once Main returns.
        pairs_listed = application.GetSession()->CountLanguagePairs() >= 2;
        driver.Close(kMainWindowId);
    });
    EXPECT_EQ(application.Main(0, nullptr), 0);
    EXPECT_TRUE(pairs_listed);
    // Exactly two windows, in order of appearance: the checks below take element 0 as the splash
    // and element 1 as the main window.
    ASSERT_EQ(driver.ShownWindows().size(), 2u);
    EXPECT_EQ(driver.ShownWindows()[0].id, kSplashWindowId);
    EXPECT_EQ(driver.ShownWindows()[0].title, svl::String("Cargando..."));
    EXPECT_EQ(driver.ShownWindows()[1].id, kMainWindowId);
    EXPECT_EQ(driver.ShownWindows()[1].title, svl::String("Varnemont Lumivox Pro"));
    EXPECT_TRUE(driver.Boxes().empty());
    EXPECT_FALSE(driver.Exists(kSplashWindowId));
    EXPECT_FALSE(driver.Exists(kMainWindowId));
    EXPECT_EQ(application.GetSession(), nullptr);
}

TEST_F(WorkbenchApplicationTest, ShutdownClosesEveryTranslatorAndTheSpanishEditionIsLanguage10) {
    SetLocale("es_ES.UTF-8");
    WorkbenchApplication application(LV_RUN_DIR, FakeSessions(2));
    svl::testing::UiDriver driver;
    std::int32_t open = 0;
    driver.WhenShown(kMainWindowId, [&] {
        // Opens a translator by hand, so that shutdown has something to close.
        EXPECT_NE(application.GetSession()->OpenPair(0), nullptr);
        open = application.GetSession()->GetOpenTranslatorCount();
        driver.Close(kMainWindowId);
    });
    EXPECT_EQ(application.Main(0, nullptr), 0);
    // Without this the next check would also pass when nothing was opened, as 0 closes equal 0
    // translators.
    EXPECT_GE(open, 1);
    EXPECT_EQ(engine_.close_count, open);
    // The settings compare engine names in English, then the edition's
    // language comes back.
    ASSERT_FALSE(languages_.empty());
    EXPECT_EQ(languages_.front(), 10);
    EXPECT_EQ(languages_.back(), 10);
}

// With session_made the factory gives a session that has no pair; without it the factory answers
// null. The two faults must show different texts.
struct FailureCase {
    bool session_made;
    const char* text;
};

TEST_F(WorkbenchApplicationTest, AStartThatCannotGoOnShowsOneBoxAndFails) {
    const FailureCase kCases[] = {
        {true, "No hay procesadores de traducción disponibles."},
        {false, "El programa no ha podido iniciarse."},
    };
    SetLocale("es_ES.UTF-8");
    for (const FailureCase& failure : kCases) {
        // A new application and driver for each case, so the box count of one case does not
        // include the box of the other.
        WorkbenchApplication application(
            LV_RUN_DIR,
            failure.session_made ? FakeSessions(0) : WorkbenchApplication::SessionFactory([] {
                return std::unique_ptr<TranslationSession>();
            }));
        svl::testing::UiDriver driver;
        EXPECT_NE(application.Main(0, nullptr), 0);
        ASSERT_EQ(driver.Boxes().size(), 1u) << failure.text;
        EXPECT_EQ(driver.Boxes()[0].text, svl::String(failure.text));
        EXPECT_EQ(driver.Boxes()[0].bits, 528);
        // The splash may have been shown before the fault was found, so the list need not be
        // empty; it just must not hold the main window.
        for (const svl::testing::ShownWindow& shown : driver.ShownWindows()) {
            EXPECT_NE(shown.id, kMainWindowId);
        }
        EXPECT_FALSE(driver.Exists(kSplashWindowId));
        EXPECT_EQ(application.GetSession(), nullptr);
    }
}

TEST_F(WorkbenchApplicationTest, AFrenchLocaleGivesTheFrenchTableAndLanguage12) {
    ExpectTableOfLocale("fr_FR.UTF-8", "Chargement...",
                        "Aucun processeur de traduction n'est disponible.", 12);
}

// "C" names no language, and the start then uses the Spanish table and language 10.
TEST_F(WorkbenchApplicationTest, TheCLocaleGivesTheSpanishTable) {
    ExpectTableOfLocale("C", "Cargando...", "No hay procesadores de traducción disponibles.", 10);
}

TEST_F(WorkbenchApplicationTest, MissingOrDamagedResourcesAreReportedAndStopTheStart) {
    SetLocale("es_ES.UTF-8");
    const std::string damaged_directory = testing::TempDir() + "damaged_resources";
    std::filesystem::create_directories(damaged_directory);
    {
        std::ifstream in(std::string(LV_RUN_DIR) + "/LVWIN.RES", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The byte at index 100 is changed next, so the file must have at least 101 bytes.
        ASSERT_GT(bytes.size(), 100u);
        // The exclusive or flips one bit, so the byte is sure to differ (0x41 becomes 0x61) while
        // the file keeps its length. What remains to give the damage away is the checksum.
        bytes[100] = static_cast<char>(bytes[100] ^ 0x20);
        std::ofstream(damaged_directory + "/LVWIN.RES", std::ios::binary) << bytes;
    }
    const std::pair<std::string, const char*> kCases[] = {
        {std::string(LV_RUN_DIR) + "/no-such-directory", "LVWIN.RES: cannot be read"},
        {damaged_directory, "LVWIN.RES: damaged: the records do not match their checksum"},
    };
    // The sessions offer two pairs here, so a failed start can be put down to the resources and
    // not to missing translators.
    for (const auto& [directory, reason] : kCases) {
        WorkbenchApplication application(directory, FakeSessions(2));
        svl::testing::UiDriver driver;
        EXPECT_NE(application.Main(0, nullptr), 0);
        ASSERT_EQ(driver.Boxes().size(), 1u);
        // Looks for the reason inside the text, so the box may say more than the reason alone.
        EXPECT_NE(driver.Boxes()[0].text.Bytes().find(reason), std::string::npos)
            << driver.Boxes()[0].text.Bytes();
        // Not even the splash may appear, unlike a start that fails for want of a translator.
        EXPECT_TRUE(driver.ShownWindows().empty());
    }
    // This is a plain directory and not a TempDirectory, so the test removes it itself.
    std::filesystem::remove_all(damaged_directory);
}

// One row: the size written to the settings file, the screen it is said to be taken on, and what
// the main window must make of them.
struct SizeCase {
    svl::Size stored;
    bool same_screen;
    bool maximised;
    // A negative value counts back from the screen: on a screen 1024 wide, -16 means 1008. It is
    // not looked at when the window is to be maximised.
    svl::Size size;
    bool centred;
};

// The size comes from the settings, taken on this screen; a size taken on
// another screen is forgotten.
TEST_F(WorkbenchApplicationTest, TheMainWindowTakesItsStoredSizeOrTheScreenLessAMargin) {
    SetLocale("es_ES.UTF-8");
    // A stored -1 by -1 means maximised. 0 by 0 gives the screen less 16 each way, centred; -1 by
    // 300 gives that same size but not the centred place. 400 by 300 is kept if it was taken on
    // this screen and dropped if taken on one of 640 by 480.
    const SizeCase kCases[] = {
        {{-1, -1}, true, true, {}, false},
        {{0, 0}, true, false, {-16, -16}, true},
        {{-1, 300}, true, false, {-16, -16}, false},
        {{400, 300}, true, false, {400, 300}, true},
        {{400, 300}, false, false, {-16, -16}, true},
    };
    for (const SizeCase& expected : kCases) {
        WorkbenchApplication application(LV_RUN_DIR, FakeSessions(1));
        const svl::Size screen = svl::GetFullScreenSize();
        const svl::Size taken_on = expected.same_screen ? screen : svl::Size{640, 480};
        std::filesystem::create_directories(config_home_ / "varnemont");
        // Written anew in each round, because the shutdown of the round before saved its own
        // settings to this path.
        std::ofstream(SettingsFile(), std::ios::binary)
            << "hand-written\r\nAPPL_WIN_SIZE:" << expected.stored.width << "x"
            << expected.stored.height << "\r\nXYFULL_SCRN_SIZE" << taken_on.width << "x"
            << taken_on.height << "\r\n";
        svl::testing::UiDriver driver;
        driver.WhenShown(kMainWindowId, [&] {
            MainWindow& window = *application.GetMainWindow();
            EXPECT_EQ(window.IsMaximized(), expected.maximised) << expected.stored.width;
            if (!expected.maximised) {
                // On a 1024 by 768 screen the -16 rows come to 1008 by 752, and the 400 by 300 row
                // stays as it is.
                const svl::Size size = expected.size.width < 0
                                           ? svl::Size{screen.width + expected.size.width,
                                                       screen.height + expected.size.height}
                                           : expected.size;
                // The size derived from the screen is that of the whole window, borders included,
                // while a stored size is that of the output area; each is compared with its own
                // measure.
                const bool whole = expected.size.width < 0;
                EXPECT_EQ(whole ? window.GetSizePixel() : window.GetOutputSizePixel(), size)
                    << expected.stored.width;
                // Half of what the size leaves free: 1008 by 752 on a 1024 by 768 screen puts the
                // corner at 8, 8.
                const svl::Point centre{(screen.width - size.width) / 2,
                                        (screen.height - size.height) / 2};
                // Compares the outcome with the flag, so a row marked false requires that the
                // window stands somewhere else.
                EXPECT_EQ(window.GetPosPixel() == centre, expected.centred)
                    << expected.stored.width;
            }
            // Also holds for the row taken on 640 by 480: the settings now carry this screen's
            // size.
            EXPECT_EQ(application.GetSettings()->GetFullScreenSize(), screen);
            driver.Close(kMainWindowId);
        });
        EXPECT_EQ(application.Main(0, nullptr), 0);
        EXPECT_EQ(application.GetSettings(), nullptr);
    }
}

// Shutdown saves the settings in the user's configuration directory.
TEST_F(WorkbenchApplicationTest, ShutdownSavesTheSettingsForTheNextStart) {
    SetLocale("es_ES.UTF-8");
    {
        // In a block of its own, so the application is gone before the file is read back.
        WorkbenchApplication application(LV_RUN_DIR, FakeSessions(1));
        svl::testing::UiDriver driver;
        driver.WhenShown(kMainWindowId, [&] {
            // Changes the settings in memory; it is the shutdown within Main that has to write
            // them out.
            application.GetSettings()->SetInitials("XYZ");
            driver.Close(kMainWindowId);
        });
        EXPECT_EQ(application.Main(0, nullptr), 0);
    }
    // A separate object loads the file, so the initials found below can have come from the disk
    // alone.
    ConfigFile read(CDynString(SettingsFile().c_str()), CDynString(), nullptr);
    read.Load();
    EXPECT_EQ(std::string(read.GetInitials().GetStr()), "XYZ");
    EXPECT_EQ(read.GetEntryCount(), 1) << "the fake engine's one pair";
    EXPECT_EQ(std::string(read.GetEngineName(0).GetStr()), "Fake");
}

// A fault on the command line is shown in its box; start-up goes on to
// the main window.
TEST_F(WorkbenchApplicationTest, AnUnknownSwitchIsShownAndTheMainWindowFollows) {
    SetLocale("es_ES.UTF-8");
    WorkbenchApplication application(LV_RUN_DIR, FakeSessions(1));
    svl::testing::UiDriver driver;
    bool main_shown = false;
    driver.WhenShown(kMainWindowId, [&] {
        main_shown = true;
        driver.Close(kMainWindowId);
    });
    // Arrays and not literals, because Main takes pointers to writable characters. The closing
    // null in argv is not counted in the 2 passed.
    char program[] = "lvwin";
    char unknown[] = "-Z";
    char* argv[] = {program, unknown, nullptr};
    // Unlike a start without translators, this one must succeed although it shows a box with the
    // same bits.
    EXPECT_EQ(application.Main(2, argv), 0);
    EXPECT_TRUE(main_shown);
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(driver.Boxes()[0].text,
              svl::String("Parámetro irreconocible en la línea de comando: Z"));
    EXPECT_EQ(driver.Boxes()[0].bits, 528);
}

// The interface language decides the "LOG" slot, whatever was typed; the
// document typed after a switch is the one start-up opens.
TEST_F(WorkbenchApplicationTest, StartupTakesTheDocumentAfterASwitchAndSetsTheLogSlot) {
    SetLocale("es_ES.UTF-8");
    WorkbenchApplication application(LV_RUN_DIR, FakeSessions(1));
    svl::testing::UiDriver driver;
    std::string log_slot;
    bool developer = false;
    driver.WhenShown(kMainWindowId, [&] {
        // Read in the handler because both command line getters answer null after Main.
        const WorkbenchCommandLine& line = *application.GetWorkbenchCommandLine();
        log_slot = line.GetArg(WorkbenchCommandLine::kLog).GetStr();
        developer =
            application.GetCommandLine() == &line && line.IsSet(WorkbenchCommandLine::kDevelop);
        driver.Close(kMainWindowId);
    });
    // The document is no project: it would be imported; the dialog that
    // asks for its pair is cancelled.
    constexpr svl::ResId kOpenDialog{svl::ResType::kModalDialog, 291};
    // The dialog comes up during start-up, after the main window, so its handler has to be in
    // place before Main is called.
    driver.WhenShown(kOpenDialog, [&] { driver.Close(kOpenDialog); });
    char program[] = "lvwin";
    char develop[] = "DEVELOP";
    char document[] = "Story.mtp";
    char* argv[] = {program, develop, document, nullptr};
    EXPECT_EQ(application.Main(3, argv), 0);
    // At least three windows: splash, main window, then the dialog at index 2.
    ASSERT_GE(driver.ShownWindows().size(), 3u);
    EXPECT_EQ(driver.ShownWindows()[2].id, kOpenDialog);
    EXPECT_EQ(driver.ShownWindows()[2].title, svl::String("Abrir: Story.mtp"));
    EXPECT_EQ(log_slot, "T");
    EXPECT_TRUE(developer);
    EXPECT_TRUE(driver.Boxes().empty());
    ASSERT_TRUE(application.GetStartupDocument().has_value());
    // The start-up document is still there after Main, unlike the command line it was taken from.
    // Its path is the full one, although a bare file name was typed.
    EXPECT_EQ(*application.GetStartupDocument(),
              (StartupDocument{kLangEnglish, GetDefaultTargetLanguage(),
                               CDynString("Story.mtp").GetFullPath()}));
    EXPECT_EQ(application.GetWorkbenchCommandLine(), nullptr);
    EXPECT_EQ(application.GetCommandLine(), nullptr);
}

TEST(StartupDocumentTest, TheDocumentArgumentComesBeforeTheImportSwitch) {
    // Arguments without the program name, and the document they must lead to; nullopt means that
    // nothing is to be opened.
    struct Row {
        std::vector<const char*> arguments;
        std::optional<StartupDocument> document;
    };
    const CDynString story = CDynString("story.mtp").GetFullPath();
    const CDynString import = CDynString("f.txt").GetFullPath();
    // In the second row the plain document wins over -I, and "FS" has no effect on its languages.
    // In the others the letters after the import file choose the pair in either case: "fs" is
    // French to Spanish, and a lone "F" leaves the target at its default.
    const Row kRows[] = {
        {{}, std::nullopt},
        {{"story.mtp", "-I", "f.txt", "FS"},
         StartupDocument{kLangEnglish, GetDefaultTargetLanguage(), story}},
        {{"-I", "f.txt", "fs"}, StartupDocument{kLangFrench, kLangSpanish, import}},
        {{"-I", "f.txt", "F"}, StartupDocument{kLangFrench, kLangDefault, import}},
    };
    for (const Row& row : kRows) {
        // A copy, so the program name that Parse expects in front does not turn up in the failure
        // message.
        std::vector<const char*> argv = row.arguments;
        argv.insert(argv.begin(), "lvwin");
        WorkbenchCommandLine line;
        line.Parse(static_cast<int>(argv.size()), argv.data(), "/opt/lv/lvwin");
        EXPECT_EQ(StartupDocumentOf(line), row.document) << testing::PrintToString(row.arguments);
    }
}

// Runs the workbench on the fake engine in `lang` with the arguments,
// calls `step` once the main window shows, then closes it.
bool NoSoundOutput() {
    return false;
}
bool SoundOutput() {
    return true;
}

// Speech is offered only when a test fakes a sound output: the speech
// library stands beside the test programs.
class MenuTest : public WorkbenchApplicationTest {
protected:
    // Setting a query answers the one it replaces, which is kept here and put back by the
    // destructor, so tests of other fixtures do not inherit the silence.
    MenuTest() : query_before_(platform::speech::SetSoundOutputQuery(&NoSoundOutput)) {}
    ~MenuTest() override { platform::speech::SetSoundOutputQuery(query_before_); }

    // The step runs inside Main, from the handler of the main window, and Main must then end with
    // 0. The arguments come by value because the program name is put in front of them.
    void Run(const char* lang, std::vector<const char*> arguments,
             const std::function<void(WorkbenchApplication&)>& step) {
        SetLocale(lang);
        WorkbenchApplication application(LV_RUN_DIR, FakeSessions(1));
        svl::testing::UiDriver driver;
        driver_ = &driver;
        driver.WhenShown(kMainWindowId, [&] {
            // The window is closed after the step, so the menu, tool bar and settings still exist
            // while the step reads them; results must be copied to variables outside.
            step(application);
            driver.Close(kMainWindowId);
        });
        arguments.insert(arguments.begin(), "lvwin");
        EXPECT_EQ(application.Main(static_cast<int>(arguments.size()),
                                   const_cast<char**>(arguments.data())),
                  0);
        // The driver is a local variable, so the pointer is cleared before it would dangle.
        driver_ = nullptr;
    }

    // The lines of the popup of bar item `barItem` in the menu tree.
    std::string Popup(std::uint16_t barItem) const {
        // Bar items start at the left edge and their popup lines are indented. For 1105 the search
        // is for "1105 ", which must be at the start of a line; if the first place found is
        // elsewhere, or there is none, the answer is empty.
        const std::string tree = driver_->MenuTree();
        const std::string head = std::to_string(barItem) + " ";
        std::size_t start = tree.find(head);
        if (start == std::string::npos || (start != 0 && tree[start - 1] != '\n'))
            return std::string();
        // Moves past the bar item's own line to the first line of its popup.
        start = tree.find('\n', start) + 1;
        // Moves on line by line while lines begin with a space, and stops at the next bar item or
        // the end of the tree. It counts on a newline after each line, the last included.
        std::size_t end = start;
        while (end < tree.size() && tree[end] == ' ')
            end = tree.find('\n', end) + 1;
        return tree.substr(start, end - start);
    }

    // Set during Run and null outside it, so Popup can be called from within a step and not after
    // it.
    svl::testing::UiDriver* driver_ = nullptr;
    platform::speech::SoundOutputQuery query_before_;
};

TEST_F(MenuTest, TheEmptyWorkspaceShowsBar512WithoutDevelopmentOrGrammarItemsInSpanish) {
    std::string tree;
    std::string translate;
    std::string help;
    Run("es_ES.UTF-8", {}, [&](WorkbenchApplication&) {
        tree = driver_->MenuTree();
        translate = Popup(1105);
        help = Popup(1109);
    });
    EXPECT_NE(tree.find("1101 ~Archivo\n"), std::string::npos);
    // The space after the number keeps it from matching the beginning of a longer one.
    EXPECT_EQ(tree.find("1102 "), std::string::npos);
    EXPECT_EQ(tree.find("1108 "), std::string::npos);
    EXPECT_NE(tree.find("1106 ~Herramientas\n"), std::string::npos);
    // Compares positions in the tree: the tools menu must stand to the left of the translation
    // menu.
    EXPECT_LT(tree.find("1106 "), tree.find("1105 "));
    EXPECT_NE(tree.find("  1201 ~Nuevo proyecto... [Ctrl+N]\n"), std::string::npos);
    // Always removed, development items, speech.
    for (const char* absent : {"1603", "1614", "1615", "1616", "1604", "1709", "1607", "1612",
                               "1221", "1711", "2002", "2003"})
        EXPECT_EQ(tree.find(std::string(" ") + absent + " "), std::string::npos) << absent;
    // Compares the popup as a whole, so an additional item, a missing one or a doubled separator
    // fails too. The accented letters are single bytes, such as F3 in "Oración".
    EXPECT_EQ(translate, "  1601 ~Documento [Ctrl+D]\n"
                         "  1602 ~Oraci\xF3n [Ctrl+K]\n"
                         "  -\n"
                         "  1618 ~Interactivo [Ctrl+I]\n"
                         "  1620 ~Conversaci\xF3n...\n"
                         "  -\n"
                         "  1606 ~Buscar palabra... [Ctrl+R]\n"
                         "  1617 Buscar infle~xi\xF3n... [Ctrl+T]\n"
                         "  -\n"
                         "  1613 ~Restablecer oraci\xF3n original [Ctrl+U]\n"
                         "  1619 Re~stablecer documento\n");
    EXPECT_EQ(help, "  2001 ~Indice\n"
                    "  2009 ~C\xF3mo utilizar Ayuda\n"
                    "  -\n"
                    "  2008 ~Acerca de Varnemont Lumivox Pro...\n");
}

// The menus speak the interface language, their accented letters whole.
TEST_F(MenuTest, TheMenusSpeakTheInterfaceLanguage) {
    // The German text is split after \xDC because the letters "be" that follow are hexadecimal
    // digits, and the compiler would take them as part of the escape.
    const struct {
        const char* locale;
        const char* bar_item;
        const char* item;
    } cases[] = {
        {"de_DE.UTF-8",
         "1105 ~\xDC"
         "bersetzen\n",
         "  1606 ~Wort nachschlagen..."},
        {"fr_FR.UTF-8", "1101 ~Fichier\n", "  1617 Rechercher une ~flexion..."},
        {"it_IT.UTF-8", "1106 ~Strumenti\n", "  1201 ~Nuovo progetto..."},
        {"pt_PT.UTF-8", "1109 A~juda\n", "  2009 ~Como usar a Ajuda"},
        {"en_GB.UTF-8", "1101 ~File\n", "  1620 C~onversation..."},
    };
    for (const auto& c : cases) {
        std::string tree;
        // Each locale gets a complete start and shutdown of its own, as the menus are wanted as
        // they stand after start-up.
        Run(c.locale, {}, [&](WorkbenchApplication&) { tree = driver_->MenuTree(); });
        EXPECT_NE(tree.find(c.bar_item), std::string::npos) << c.locale << "\n" << tree;
        EXPECT_NE(tree.find(c.item), std::string::npos) << c.locale << "\n" << tree;
    }
}

TEST_F(MenuTest, DevelopAddsTheQualityItemsAndEnglishShowsThePairsGrammars) {
    std::string translate;
    std::string help;
    // Typed in small letters here and in capitals in the start-up test; the switch works both
    // ways.
    Run("en_GB.UTF-8", {"develop"}, [&](WorkbenchApplication&) {
        translate = Popup(1105);
        help = Popup(1109);
    });
    // The text begins with 1619, the last item of the ordinary menu, so the separator and the
    // development items are shown to follow directly after it.
    EXPECT_NE(translate.find("  1619 Restore docu~ment\n"
                             "  -\n"
                             "  1607 Quality ~assurance\n"
                             "  1608 De~bug\n"
                             "  1609 QA rep~ort\n"
                             "  1611 ~New is better\n"
                             "  1612 ~All is better\n"
                             "  1221 ~Import with translation filter\n"),
              std::string::npos)
        << translate;
    // The two grammar items appear for the English interface; the Spanish one has the same popup
    // without them.
    EXPECT_EQ(help, "  2001 ~Index\n"
                    "  2002 ~English grammar\n"
                    "  2003 ~Spanish grammar\n"
                    "  2009 ~How to use Help\n"
                    "  -\n"
                    "  2008 ~About Varnemont Lumivox Pro...\n");
}

TEST_F(MenuTest, AMenuOpenedUnderADialogKeepsItsStatesAndClosingEnablesEverything) {
    std::string under_dialog;
    std::string after;
    std::string file_after;
    Run("es_ES.UTF-8", {}, [&](WorkbenchApplication& application) {
        // Switched off by hand, as a state that the opening under the dialog must leave alone.
        application.EnableMenuItem(1201, false);
        application.IncrementDialogCount();
        // Item 0 opens the popup without choosing a line, so its states are gone through but no
        // command is carried out.
        driver_->ChooseMenuItem(1101, 0);
        under_dialog = Popup(1101);
        // The count is back where it was, so the second opening updates the states that the first
        // had to keep.
        application.DecrementDialogCount();
        driver_->ChooseMenuItem(1101, 0);
        after = driver_->MenuTree();
        // The popup has closed again by now, and closing enables its items, 1201 among them,
        // although that one was switched off by hand.
        file_after = Popup(1101);
    });
    EXPECT_NE(under_dialog.find("1201 ~Nuevo proyecto... [Ctrl+N] (off)"), std::string::npos);
    EXPECT_NE(under_dialog.find("1204 ~Guardar [Ctrl+G]\n"), std::string::npos);
    // Opening without an active document window disabled its items.
    EXPECT_NE(after.find("1601 ~Documento [Ctrl+D] (off)"), std::string::npos);
    EXPECT_EQ(file_after.find("(off)"), std::string::npos);
}

TEST_F(MenuTest, RecentFilesStandBeforeExitAndLeaveNoStraySeparator) {
    std::string one;
    std::string none;
    // Added with its full path, while the menu line shows the number and the bare file name.
    const CDynString here = CDynString("recent.mtp").GetFullPath();
    Run("es_ES.UTF-8", {}, [&](WorkbenchApplication& application) {
        application.AddRecentFile(here);
        one = Popup(1101);
        application.RemoveRecentFile(here);
        none = Popup(1101);
    });
    // With an entry the list has a separator on each side; without one a single separator must
    // remain before the exit item.
    EXPECT_NE(one.find("  1213 Con~figurar impresora...\n"
                       "  -\n"
                       "  1222 ~1:  recent.mtp\n"
                       "  -\n"
                       "  1220 ~Salir\n"),
              std::string::npos)
        << one;
    EXPECT_NE(none.find("  1213 Con~figurar impresora...\n"
                        "  -\n"
                        "  1220 ~Salir\n"),
              std::string::npos)
        << none;
}

TEST_F(MenuTest, HelpIndexGoesToTheLauncherAndConverseIsStartedAndEnded) {
    TempDirectory work;
    work.Write("help/lvwin/index.html", "<html></html>");
    // The documentation directory and the launcher set below are shared by the whole process, and
    // the launcher refers to a local list, so both are reset after Run.
    svl::Help::SetDocumentationDirectory(work / "help");
    std::vector<std::string> shown;
    svl::Help::SetLauncher([&](const std::string& page) { return shown.push_back(page), true; });
    std::vector<svl::String> boxes;
    int converse = 0;
    bool ran = false;
    Run("es_ES.UTF-8", {}, [&](WorkbenchApplication& application) {
        driver_->ChooseMenuItem(1109, 2001);
        MainWindow& window = *application.GetMainWindow();
        // The directory has no converse program yet, so the first choice of the item must end in a
        // box.
        window.SetProgramDirectory(work.Path());
        driver_->ChooseMenuItem(1105, 1620);
        // Copied before the program is written, so the list holds what the failed attempt showed.
        for (const svl::testing::ShownBox& box : driver_->Boxes())
            boxes.push_back(box.text);
        // The exec puts sleep in the shell's place under the same process number, so ending that
        // process leaves no child behind.
        work.Write("converse", "#!/bin/sh\nexec sleep 30\n");
        ::chmod((work / "converse").c_str(), 0755);
        driver_->ChooseMenuItem(1105, 1620);
        converse = window.GetConverseProcess();
        ran = platform::IsProgramRunning(converse);
        // Leaves through the menu while the program still runs, so it is the workbench that has to
        // end it.
        driver_->ChooseMenuItem(1101, 1220);
    });
    svl::Help::SetLauncher({});
    svl::Help::SetDocumentationDirectory("");
    EXPECT_EQ(shown, std::vector<std::string>{work / "help/lvwin/index.html"});
    EXPECT_EQ(boxes, std::vector<svl::String>{"Imposible hallar CONVERSE.EXE"});
    EXPECT_TRUE(ran);
    bool ended = false;
    // The process may take a moment to go, so this asks up to 100 times, 20 milliseconds apart.
    // Those two seconds are far less than the 30 the script sleeps, so it cannot pass by running
    // out on its own.
    for (int i = 0; i < 100 && !ended; ++i) {
        ended = !platform::IsProgramRunning(converse);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(ended);
}

// A project window that only notes what it was made with.
class RecordedProjectWindow : public MdiChildBase {
public:
    // Takes over the document, which then lives as long as the window.
    RecordedProjectWindow(svl::WorkWindow* frame, std::unique_ptr<CProjectDocument> document)
        : MdiChildBase(frame, {svl::ResType::kMDIWindow, 3000}), document_(std::move(document)) {}
    // Gives the kind of a real project window, so the main window's search for project windows can
    // find it.
    std::uint16_t GetWindowKind() const override { return kProjectWindowKind; }
    CDynString GetDocumentPath() const override { return document_->GetName(); }
    CProjectDocument& Document() { return *document_; }

private:
    std::unique_ptr<CProjectDocument> document_;
};

class OpenProjectTest : public MenuTest {
protected:
    // Points TEMP to a directory of the test's own while the test runs; the destructor clears it
    // again.
    OpenProjectTest() { setenv("TEMP", temp_.Path().c_str(), 1); }
    ~OpenProjectTest() override { unsetenv("TEMP"); }

    // A saved project of two sentences in the languages and of the engine.
    std::string SaveProject(const char* name, std::int32_t source, std::int32_t target,
                            const char* engine) {
        CProjectDocument document;
        EXPECT_TRUE(document.AppendSentence("<pa1n1024>Hello."));
        EXPECT_TRUE(document.AppendSentence("World."));
        document.SetLanguagePair(source, target);
        // The engine is stored as an option line. "Fake" with version 1.0 matches what
        // FakeDirectory offers, and another name gives a project whose engine is not there.
        document.GetOptions().ParseLine((std::string("ENG_NAME:") + engine).c_str());
        document.GetOptions().ParseLine("ENG_VER:1.0");
        const std::string path = work_ / name;
        // An EXPECT, because a function that returns a value cannot use ASSERT, whose failure is a
        // plain return.
        EXPECT_TRUE(document.Save(path.c_str()));
        return path;
    }

    // Records every window made, with the pair's emptiness and the
    // document's languages.
    void RecordWindows(MainWindow& window) {
        window.SetProjectWindowMaker(
            [this](MainWindow& frame, const LanguagePairRef& pair,
                   std::unique_ptr<CProjectDocument> document) -> MdiChildBase* {
                std::int32_t source = 0;
                std::int32_t target = 0;
                // The languages are read before the document is moved into the window further
                // down; after the move the pointer is empty.
                document->GetLanguagePair(source, target);
                made_.push_back({pair.IsEmpty(), source, target});
                windows_.push_back(
                    std::make_unique<RecordedProjectWindow>(&frame, std::move(document)));
                // The main window gets a bare pointer, while the object stays owned by windows_.
                return windows_.back().get();
            });
    }

    struct Outcome {
        // Starts as true, so a test that expects false also fails when the step never ran.
        bool opened = true;
        std::vector<svl::String> boxes;
    };
    // Opens the project that `save` writes (it answers the path) in the
    // Spanish workbench: whether a window was made, and the texts of the
    // boxes shown.
    Outcome Open(const std::function<std::string()>& save) {
        Outcome outcome;
        Run("es_ES.UTF-8", {}, [&](WorkbenchApplication& application) {
            MainWindow& window = *application.GetMainWindow();
            RecordWindows(window);
            // The path is a temporary string that lives to the end of this statement, so its
            // characters stay valid throughout the opening.
            outcome.opened = window.OpenProject(1000, 1001, save().c_str());
            for (const svl::testing::ShownBox& box : driver_->Boxes())
                outcome.boxes.push_back(box.text);
        });
        return outcome;
    }

    struct Made {
        // True when no language pair was found for the project and the maker got an empty one.
        bool empty_pair;
        std::int32_t source;
        std::int32_t target;
        bool operator==(const Made&) const = default;
    };

    TempDirectory temp_;
    TempDirectory work_;
    std::vector<Made> made_;
    // Owns the windows made. They are children of the main window, so a test that opens one clears
    // the list while that window still exists.
    std::vector<std::unique_ptr<RecordedProjectWindow>> windows_;
};

TEST_F(OpenProjectTest, AProjectFileReachesTheMakerOnceAndIsFoundByItsPathInAnyCase) {
    bool opened = false;
    bool found = false;
    bool refound = false;
    Run("es_ES.UTF-8", {}, [&](WorkbenchApplication& application) {
        MainWindow& window = *application.GetMainWindow();
        RecordWindows(window);
        const std::string path = SaveProject("story.prj", 1000, 1001, "Fake");
        opened = window.OpenProject(1000, 1001, path.c_str());
        std::string upper = path;
        // The path on disk keeps its case; just the search text is changed. The cast to unsigned
        // char is needed because toupper is undefined for negative values, which accented bytes
        // can have.
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        found = window.FindProjectWindow(upper.c_str()) == windows_.front().get();
        refound = window.GetLastProjectWindow() == windows_.front().get();
        // Destroys the recorded window inside the step, before Run closes its parent.
        windows_.clear();
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(found);
    EXPECT_TRUE(refound);
    // One entry, so the maker was called once, with a pair that was not empty and the languages
    // saved in the project.
    EXPECT_EQ(made_, (std::vector<Made>{{false, 1000, 1001}}));
}

TEST_F(OpenProjectTest, AProjectWhoseEngineAndSourceAreGoneShows15327AndOpensNothing) {
    // Neither way to a translator is open: no engine is called "Gone", and the fake engine's one
    // source is not this project's.
    const Outcome outcome = Open([&] { return SaveProject("french.prj", 1003, 1001, "Gone"); });
    EXPECT_FALSE(outcome.opened);
    EXPECT_TRUE(made_.empty());
    EXPECT_EQ(outcome.boxes, std::vector<svl::String>{"No hay traductores compatibles con el "
                                                      "idioma origen de este proyecto."});
}

TEST_F(OpenProjectTest, AProjectWhoseMdfPieceIsDamagedShowsTheConversionErrorAndOpensNothing) {
    // The working document's header line, cut off inside its first code.
    const Outcome outcome = Open([&] {
        const std::string path = SaveProject("damaged.prj", 1000, 1001, "Fake");
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        // Closed before the same path is opened again for writing.
        in.close();
        // The header is the line that begins with H and a code; the newline in the search text
        // makes sure that the H stands first on its line.
        const std::size_t piece = bytes.find("\nH<");
        EXPECT_NE(piece, std::string::npos) << bytes;
        // Keeps the newline and the H and replaces the rest of the line. With the match at 10 and
        // the next newline at 17, the five characters from 12 on give way to "<dx", a code without
        // its end.
        if (piece != std::string::npos)
            bytes.replace(piece + 2, bytes.find('\n', piece + 1) - piece - 2, "<dx");
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    });
    EXPECT_FALSE(outcome.opened);
    EXPECT_TRUE(made_.empty());
    EXPECT_EQ(outcome.boxes, std::vector<svl::String>{"Hubo un grave error en la conversión del "
                                                      "archivo.\nError interno"});
}

TEST_F(OpenProjectTest, ARecentFileThatNoLongerOpensLeavesTheList) {
    std::string before;
    std::string after;
    Run("es_ES.UTF-8", {}, [&](WorkbenchApplication& application) {
        RecordWindows(*application.GetMainWindow());
        const std::string gone = work_ / "gone.prj";
        // The file is never written, so the entry points to nothing from the start.
        application.AddRecentFile(gone.c_str());
        before = Popup(1101);
        // The open-project dialog of a file that is no project: cancelled.
        driver_->WhenShown({svl::ResType::kModalDialog, 291}, [&] {
            driver_->Close({svl::ResType::kModalDialog, 291});
        });
        // 1222 is the line of the first recent file, the one just added.
        driver_->ChooseMenuItem(1101, 1222);
        after = Popup(1101);
    });
    EXPECT_NE(before.find("1222 ~1:  "), std::string::npos);
    EXPECT_EQ(after.find("1222 "), std::string::npos);
    EXPECT_TRUE(made_.empty());
}

// A document window that notes the commands and formats it gets.
class RecordingDocument : public MdiChildBase {
public:
    explicit RecordingDocument(svl::WorkWindow* frame)
        : MdiChildBase(frame, {svl::ResType::kMDIWindow, 3001}) {}
    std::uint16_t GetWindowKind() const override { return kProjectWindowKind; }
    // Answers true, so the command counts as handled by this window.
    bool Command(std::uint16_t id) override { return commands.push_back(id), true; }
    // A fixed font, so the tool bar has a format to work from without a real text pane.
    CharacterFormat GetFontAtCaret() const override {
        CharacterFormat format;
        format.face_name = "Serif";
        format.height = 13;
        format.weight = 2;
        return format;
    }
    bool ApplyCharacterFormat(const CharacterFormat& format) override {
        // Keeps the format together with its change flags, from which a test can tell what was
        // meant to change.
        return formats.push_back(format), true;
    }
    std::vector<std::uint16_t> commands;
    std::vector<CharacterFormat> formats;
};

using ToolBarTest = MenuTest;

TEST_F(ToolBarTest, TheControlsStandLeftToRightInTheTablesOrderWithGaps) {
    std::vector<std::pair<std::int32_t, std::int32_t>> places;
    bool say_hidden = false;
    Run("es_ES.UTF-8", {}, [&](WorkbenchApplication& application) {
        ToolBar& toolbar = application.GetMainWindow()->GetToolBar();
        // Notes the left edge and width of a control and checks that they all stand at the same
        // height.
        const auto note = [&](const svl::Window& control) {
            places.push_back({control.GetPosPixel().x, control.GetSizePixel().width});
            EXPECT_EQ(control.GetPosPixel().y, 3);
        };
        for (std::uint16_t command : {1201, 1202, 1204, 1405, 1407, 1406, 1601, 1602, 1618, 1606})
            note(*toolbar.GetButton(command));
        note(toolbar.GetFontNames());
        note(toolbar.GetFontSizes());
        // The speech button is hidden without a sound output, so it is left out of the places, and
        // no room may be kept for it.
        say_hidden = !toolbar.GetButton(1711)->IsVisible();
        note(*toolbar.GetButton(2001));
    });
    EXPECT_TRUE(say_hidden);
    // Gaps after Guardar, Siguiente, Interactivo, Buscar palabra and the two
    // lists; bold and italic (not noted) stand between the lists and Ayuda.
    const std::vector<bool> gap_after = {false, false, true, false, false, true,
                                         false, false, true, true,  true,  true};
    ASSERT_EQ(places.size(), 13u);
    EXPECT_EQ(places[0].first, 4);
    // Each control begins where the one before it ends, plus 8 where a gap follows. Siguiente is
    // at index 5, so gap_after[5] puts 8 between it and the control at 6.
    for (std::size_t i = 1; i < 12; ++i)
        EXPECT_EQ(places[i].first,
                  places[i - 1].first + places[i - 1].second + (gap_after[i - 1] ? 8 : 0))
            << i;
    // From the size list to the help button there are a gap of 8, two buttons of 24 and another
    // gap of 8, so 64 in all.
    EXPECT_EQ(places[12].first, places[11].first + places[11].second + 8 + 2 * 24 + 8);
}

TEST_F(ToolBarTest, ASoundOutputAndTheSpeechLibraryOfferDecirInTheToolsMenuAndTheToolbar) {
    // Replaces the silent query of the constructor before Run, as the menu is read as start-up
    // built it. The destructor still puts back the one from before the test.
    platform::speech::SetSoundOutputQuery(&SoundOutput);
    std::string tree;
    bool say_shown = false;
    Run("es_ES.UTF-8", {}, [&](WorkbenchApplication& application) {
        tree = driver_->MenuTree();
        say_shown = application.GetMainWindow()->GetToolBar().GetButton(1711)->IsVisible();
    });
    EXPECT_NE(tree.find("  1711 ~Decir\n"), std::string::npos) << tree;
    EXPECT_TRUE(say_shown);
}

TEST_F(ToolBarTest, AClickGivesTheCommandToTheActiveDocumentAndAReleaseOutsideNone) {
    std::vector<std::uint16_t> commands;
    Run("es_ES.UTF-8", {}, [&](WorkbenchApplication& application) {
        RecordingDocument document(application.GetMainWindow());
        application.SetActiveDocWindow(&document);
        application.SetMenuBar(2);
        const svl::ResId save = svl::ResId{svl::ResType::kPushButton, 3}.In(kToolBarId);
        driver_->MouseDown(save, {5, 5});
        // Released at x 200, outside the button that was pressed, so the save command must not be
        // sent.
        driver_->MouseUp(save, {200, 5});
        const svl::ResId translate = svl::ResId{svl::ResType::kPushButton, 4}.In(kToolBarId);
        driver_->MouseDown(translate, {5, 5});
        // Pressed and released within the button, which sends its command to the active document.
        driver_->MouseUp(translate, {6, 6});
        commands = document.commands;
        // The document is a local of this step, so the application must let go of it before it is
        // destroyed.
        application.SetActiveDocWindow(nullptr);
    });
    EXPECT_EQ(commands, std::vector<std::uint16_t>{1601});
}

TEST_F(ToolBarTest, ABubbleShowsOverAbrirWhileTheMainWindowIsActive) {
    svl::String bubble;
    bool hidden = false;
    Run("es_ES.UTF-8", {}, [&](WorkbenchApplication& application) {
        driver_->Activate(kMainWindowId);
        const svl::ResId open = svl::ResId{svl::ResType::kPushButton, 2}.In(kToolBarId);
        driver_->MouseMove(open, {5, 5});
        // Moves the driver's clock past the delay of the hint, so the test need not wait in real
        // time.
        driver_->AdvanceClock(500);
        bubble = driver_->GetBubbleText();
        application.GetMainWindow()->GetToolBar().DisableHints();
        hidden = !driver_->IsBubbleShown();
    });
    EXPECT_EQ(bubble, svl::String("Abrir"));
    EXPECT_TRUE(hidden);
}

TEST_F(ToolBarTest, AFontSizeReachesTheActiveDocumentOnlyWhenThereIsOne) {
    std::vector<CharacterFormat> formats;
    Run("es_ES.UTF-8", {}, [&](WorkbenchApplication& application) {
        ToolBar& toolbar = application.GetMainWindow()->GetToolBar();
        CharacterFormat shown;
        shown.face_name = "Serif";
        shown.height = 13;
        // Fills the list for this font; without sizes there would be no entries to choose from.
        toolbar.ShowFontSizes(shown);
        const svl::ResId sizes = svl::ResId{svl::ResType::kListBox, 12}.In(kToolBarId);
        // Chosen while no document is active, so it must reach nobody; the count of one format at
        // the end covers this too.
        driver_->SelectEntry(sizes, 1);
        RecordingDocument document(application.GetMainWindow());
        application.SetActiveDocWindow(&document);
        // Entry 2 is chosen next, a different one from before, so the list needs three entries or
        // more.
        ASSERT_GE(toolbar.GetFontSizes().GetEntryCount(), 3);
        driver_->SelectEntry(sizes, 2);
        formats = document.formats;
        application.SetActiveDocWindow(nullptr);
    });
    ASSERT_EQ(formats.size(), 1u);
    // Only the size is marked as changed, although the format carries the name of the font as
    // well.
    EXPECT_EQ(formats[0].changes, CharacterFormat::kChangeSize);
    EXPECT_EQ(formats[0].face_name, svl::String("Serif"));
    EXPECT_GT(formats[0].height, 0);
}

TEST_F(ToolBarTest, TheFontListShowsItsHintAndTheWindowMenuHidesAndShowsTheBar) {
    svl::String bubble;
    std::string hidden_menu;
    bool hidden = false;
    bool shown_again = false;
    Run("es_ES.UTF-8", {}, [&](WorkbenchApplication& application) {
        driver_->Activate(kMainWindowId);
        const svl::ResId names = svl::ResId{svl::ResType::kListBox, 11}.In(kToolBarId);
        driver_->MouseMove(names, {5, 5});
        driver_->AdvanceClock(500);
        bubble = driver_->GetBubbleText();
        // Pressing the button on the control takes the hint away at once, without the clock moving
        // on.
        driver_->MouseDown(names, {5, 5});
        EXPECT_FALSE(driver_->IsBubbleShown());
        // The bar of the empty workspace has no menu 1108, so another bar is needed before its
        // items can be chosen.
        application.SetMenuBar(1);
        driver_->ChooseMenuItem(1108, 1909);
        hidden = !driver_->IsVisible(kToolBarId);
        hidden_menu = Popup(1108);
        driver_->ChooseMenuItem(1108, 1908);
        shown_again = driver_->IsVisible(kToolBarId);
    });
    EXPECT_EQ(bubble, svl::String("Fuente"));
    EXPECT_TRUE(hidden);
    EXPECT_NE(hidden_menu.find("1908 Mostrar ~barra de herramientas"), std::string::npos);
    // The item to hide the bar gives way to the one to show it, so just one of them is in the menu
    // at a time.
    EXPECT_EQ(hidden_menu.find("1909"), std::string::npos);
    EXPECT_TRUE(shown_again);
}

TEST_F(ToolBarTest, DeactivatingTheMainWindowHidesTheBubbleAndResizingKeepsTheSize) {
    bool shown = false;
    bool hidden = false;
    svl::Size kept;
    Run("es_ES.UTF-8", {}, [&](WorkbenchApplication& application) {
        driver_->Activate(kMainWindowId);
        const svl::ResId open = svl::ResId{svl::ResType::kPushButton, 2}.In(kToolBarId);
        driver_->MouseMove(open, {5, 5});
        driver_->AdvanceClock(500);
        shown = driver_->IsBubbleShown();
        // A second top-level window, there to take the activation away from the main window.
        svl::WorkWindow other(nullptr, {svl::ResType::kWorkWindow, 730});
        other.Show();
        driver_->Activate({svl::ResType::kWorkWindow, 730});
        hidden = !driver_->IsBubbleShown();
        application.GetMainWindow()->SetOutputSizePixel({500, 400});
        // Lets the driver deal with the change of size before the settings are asked for it.
        driver_->AdvanceClock(1);
        kept = application.GetSettings()->GetWindowSize(ConfigFile::kApplicationWindow);
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(kept, (svl::Size{500, 400}));
}

TEST_F(MenuTest, TheWindowMenuListsTheOpenDocumentWindowsAndActivatesTheChosenOne) {
    std::string listed;
    bool second_active = false;
    Run("es_ES.UTF-8", {}, [&](WorkbenchApplication& application) {
        RecordingDocument first(application.GetMainWindow());
        first.SetText("uno.prj");
        RecordingDocument second(application.GetMainWindow());
        second.SetText("dos.prj");
        application.SetMenuBar(1);
        // Opened twice, so the lines checked are those left by a repeated opening and not by the
        // first.
        driver_->ChooseMenuItem(1108, 0);
        driver_->ChooseMenuItem(1108, 0);
        listed = Popup(1108);
        // Window items count up from 0x7F00, which is 32512, so adding 1 chooses 32513, the second
        // window.
        driver_->ChooseMenuItem(1108, 0x7F00 + 1);
        // Asked inside the step, because both documents are destroyed when it ends.
        second_active = second.IsActiveMdiChild();
    });
    EXPECT_NE(listed.find("  1909 Ocultar ~barra de herramientas\n"
                          "  -\n"
                          "  32512 ~1 uno.prj\n"
                          "  32513 ~2 dos.prj\n"),
              std::string::npos)
        << listed;
    EXPECT_TRUE(second_active);
}

} // namespace
