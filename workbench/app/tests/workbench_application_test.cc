#include "workbench/app/workbench_application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/language_table.h"
#include "engine/interface/tests/engine_interface_stub.h"
#include "engine/startup_sources.h"
#include "platform/tests/temp_directory.h"
#include "platform/ui/testing/ui_driver.h"
#include "workbench/app/main_window.h"
#include "workbench/app/splash_window.h"
#include "workbench/shell/config_file.h"
#include "workbench/shell/language_pair_directory.h"
#include "workbench/shell/translation_session.h"
#include "workbench/shell/workbench_command_line.h"

namespace {

// One engine offering English to Spanish `pairs` times; counts its closes.
class FakeEngine : public CEngineInterfaceStub {
public:
    CWideString Name(std::int32_t) override { return CWideString("Fake"); }
    CWideString Version() override { return CWideString("1.0"); }
    std::int32_t APILevel() override { return 2; }
    void Close() override { ++close_count; }
    int close_count = 0;
};

class FakeDirectory : public LanguagePairDirectory {
public:
    FakeDirectory(FakeEngine& engine, std::int32_t pairs, std::vector<std::int32_t>& languages)
        : engine_(engine), pairs_(pairs), languages_(languages) {}
    void SetInterfaceLang(std::int32_t langId) override { languages_.push_back(langId); }
    void SetSourceFilter(std::int32_t) override {}
    void SetTargetFilter(std::int32_t) override {}
    void SetMinimumLevel(std::int32_t) override {}
    void Reset() override {}
    std::int32_t EngineCount() override { return 1; }
    CWideString EngineName(std::int32_t) override { return CWideString("Fake"); }
    CWideString EngineVersion(std::int32_t) override { return CWideString("1.0"); }
    std::int32_t EngineLevel(std::int32_t) override { return 2; }
    std::int32_t PairCount(std::int32_t) override { return pairs_; }
    CEngineInterface* OpenTranslator(std::int32_t) override { return &engine_; }
    std::int32_t PairSource(std::int32_t, std::int32_t) override { return 9; }
    std::int32_t PairTarget(std::int32_t, std::int32_t) override { return 10; }
    CWideString PairName(std::int32_t, std::int32_t) override {
        return CWideString("English - Spanish");
    }

private:
    FakeEngine& engine_;
    std::int32_t pairs_;
    std::vector<std::int32_t>& languages_;
};

CDynString RunDirectoryProgram() {
    return CDynString((std::string(LV_RUN_DIR) + "/lvwin").c_str());
}

class WorkbenchApplicationTest : public testing::Test {
protected:
    static void SetUpTestSuite() { StartupSources().program_file_name = &RunDirectoryProgram; }

    // The settings go to a configuration directory of the test's own.
    WorkbenchApplicationTest() { setenv("XDG_CONFIG_HOME", config_home_.Path().c_str(), 1); }
    ~WorkbenchApplicationTest() override { unsetenv("XDG_CONFIG_HOME"); }

    std::string SettingsFile() const { return config_home_ / "varnemont/LVWIN.CFG"; }

    // The locale is read once per process, so each test sets its own first.
    static void SetLocale(const char* lang) {
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", lang, 1);
    }

    WorkbenchApplication::SessionFactory FakeSessions(std::int32_t pairs) {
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
        WorkbenchApplication application(LV_RUN_DIR, FakeSessions(0));
        svl::testing::UiDriver driver;
        EXPECT_NE(application.Main(0, nullptr), 0);
        ASSERT_EQ(driver.ShownWindows().size(), 1u);
        EXPECT_EQ(driver.ShownWindows()[0].title, svl::String(title));
        ASSERT_EQ(driver.Boxes().size(), 1u);
        EXPECT_EQ(driver.Boxes()[0].text, svl::String(text));
        EXPECT_EQ(languages_, (std::vector<std::int32_t>{language}));
    }

    TempDirectory config_home_;
    FakeEngine engine_;
    std::vector<std::int32_t> languages_;
};

TEST_F(WorkbenchApplicationTest, TheRunDirectoryStartsWithTheSplashThenTheMainWindowUntilItCloses) {
    SetLocale("es_ES.UTF-8");
    WorkbenchApplication application(LV_RUN_DIR,
                                     [] { return std::make_unique<TranslationSession>(); });
    svl::testing::UiDriver driver;
    bool pairs_listed = false;
    driver.WhenShown(kMainWindowId, [&] {
        pairs_listed = application.GetSession()->CountLanguagePairs() >= 2;
        driver.Close(kMainWindowId);
    });
    EXPECT_EQ(application.Main(0, nullptr), 0);
    EXPECT_TRUE(pairs_listed);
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
        EXPECT_NE(application.GetSession()->OpenPair(0), nullptr);
        open = application.GetSession()->GetOpenTranslatorCount();
        driver.Close(kMainWindowId);
    });
    EXPECT_EQ(application.Main(0, nullptr), 0);
    EXPECT_GE(open, 1);
    EXPECT_EQ(engine_.close_count, open);
    // The settings compare engine names in English, then the edition's
    // language comes back.
    ASSERT_FALSE(languages_.empty());
    EXPECT_EQ(languages_.front(), 10);
    EXPECT_EQ(languages_.back(), 10);
}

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
        ASSERT_GT(bytes.size(), 100u);
        bytes[100] = static_cast<char>(bytes[100] ^ 0x20);
        std::ofstream(damaged_directory + "/LVWIN.RES", std::ios::binary) << bytes;
    }
    const std::pair<std::string, const char*> kCases[] = {
        {std::string(LV_RUN_DIR) + "/no-such-directory", "LVWIN.RES: cannot be read"},
        {damaged_directory, "LVWIN.RES: damaged: the records do not match their checksum"},
    };
    for (const auto& [directory, reason] : kCases) {
        WorkbenchApplication application(directory, FakeSessions(2));
        svl::testing::UiDriver driver;
        EXPECT_NE(application.Main(0, nullptr), 0);
        ASSERT_EQ(driver.Boxes().size(), 1u);
        EXPECT_NE(driver.Boxes()[0].text.Bytes().find(reason), std::string::npos)
            << driver.Boxes()[0].text.Bytes();
        EXPECT_TRUE(driver.ShownWindows().empty());
    }
    std::filesystem::remove_all(damaged_directory);
}

struct SizeCase {
    svl::Size stored;
    bool same_screen;
    bool maximised;
    svl::Size size;
    bool centred;
};

// The size comes from the settings, taken on this screen; a size taken on
// another screen is forgotten.
TEST_F(WorkbenchApplicationTest, TheMainWindowTakesItsStoredSizeOrTheScreenLessAMargin) {
    SetLocale("es_ES.UTF-8");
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
        std::ofstream(SettingsFile(), std::ios::binary)
            << "hand-written\r\nAPPL_WIN_SIZE:" << expected.stored.width << "x"
            << expected.stored.height << "\r\nXYFULL_SCRN_SIZE" << taken_on.width << "x"
            << taken_on.height << "\r\n";
        svl::testing::UiDriver driver;
        driver.WhenShown(kMainWindowId, [&] {
            MainWindow& window = *application.GetMainWindow();
            EXPECT_EQ(window.IsMaximized(), expected.maximised) << expected.stored.width;
            if (!expected.maximised) {
                const svl::Size size = expected.size.width < 0
                                           ? svl::Size{screen.width + expected.size.width,
                                                       screen.height + expected.size.height}
                                           : expected.size;
                const bool whole = expected.size.width < 0;
                EXPECT_EQ(whole ? window.GetSizePixel() : window.GetOutputSizePixel(), size)
                    << expected.stored.width;
                const svl::Point centre{(screen.width - size.width) / 2,
                                        (screen.height - size.height) / 2};
                EXPECT_EQ(window.GetPosPixel() == centre, expected.centred)
                    << expected.stored.width;
            }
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
        WorkbenchApplication application(LV_RUN_DIR, FakeSessions(1));
        svl::testing::UiDriver driver;
        driver.WhenShown(kMainWindowId, [&] {
            application.GetSettings()->SetInitials("XYZ");
            driver.Close(kMainWindowId);
        });
        EXPECT_EQ(application.Main(0, nullptr), 0);
    }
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
    char program[] = "lvwin";
    char unknown[] = "-Z";
    char* argv[] = {program, unknown, nullptr};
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
        const WorkbenchCommandLine& line = *application.GetWorkbenchCommandLine();
        log_slot = line.GetArg(WorkbenchCommandLine::kLog).GetStr();
        developer =
            application.GetCommandLine() == &line && line.IsSet(WorkbenchCommandLine::kDevelop);
        driver.Close(kMainWindowId);
    });
    char program[] = "lvwin";
    char develop[] = "DEVELOP";
    char document[] = "Story.mtp";
    char* argv[] = {program, develop, document, nullptr};
    EXPECT_EQ(application.Main(3, argv), 0);
    EXPECT_EQ(log_slot, "T");
    EXPECT_TRUE(developer);
    EXPECT_TRUE(driver.Boxes().empty());
    ASSERT_TRUE(application.GetStartupDocument().has_value());
    EXPECT_EQ(*application.GetStartupDocument(),
              (StartupDocument{kLangEnglish, GetDefaultTargetLanguage(),
                               CDynString("Story.mtp").GetFullPath()}));
    EXPECT_EQ(application.GetWorkbenchCommandLine(), nullptr);
    EXPECT_EQ(application.GetCommandLine(), nullptr);
}

TEST(StartupDocumentTest, TheDocumentArgumentComesBeforeTheImportSwitch) {
    struct Row {
        std::vector<const char*> arguments;
        std::optional<StartupDocument> document;
    };
    const CDynString story = CDynString("story.mtp").GetFullPath();
    const CDynString import = CDynString("f.txt").GetFullPath();
    const Row kRows[] = {
        {{}, std::nullopt},
        {{"story.mtp", "-I", "f.txt", "FS"},
         StartupDocument{kLangEnglish, GetDefaultTargetLanguage(), story}},
        {{"-I", "f.txt", "fs"}, StartupDocument{kLangFrench, kLangSpanish, import}},
        {{"-I", "f.txt", "F"}, StartupDocument{kLangFrench, kLangDefault, import}},
    };
    for (const Row& row : kRows) {
        std::vector<const char*> argv = row.arguments;
        argv.insert(argv.begin(), "lvwin");
        WorkbenchCommandLine line;
        line.Parse(static_cast<int>(argv.size()), argv.data(), "/opt/lv/lvwin");
        EXPECT_EQ(StartupDocumentOf(line), row.document) << testing::PrintToString(row.arguments);
    }
}

} // namespace
