// The dictionary editor's start-up: its early ends, the language-pair
// dialog and the first dictionary window.

#include "editorapp/editor_application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "editorapp/tests/editor_fixture.h"
#include "platform/ui/resource.h"
#include "workbench/editing/lookup_content.h"

namespace {

// One engine offering English to Spanish `pairs` times.
class FakeEngine : public CEngineInterfaceStub {
public:
    CWideString Name(std::int32_t) override { return CWideString("Fake"); }
    CWideString Version() override { return CWideString("1.0"); }
    std::int32_t APILevel() override { return 2; }
};

// Lets a session be made over a fixed list of pairs. The filters are ignored, so the number of
// pairs is exactly the one passed in. SetInterfaceLang notes each language in a vector owned by
// the fixture, which a test can still read when the session and this directory are gone.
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
    // 9 and 10 go with PairName: English as the source, Spanish as the target.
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

class EditorApplicationTest : public EditorFixture {
protected:
    // Sessions over the fake engine; the edition letter becomes `letter`
    // when given (the resources are loaded by then).
    EditorApplication::SessionFactory FakeSessions(std::int32_t pairs,
                                                   const char* letter = nullptr) {
        // Nothing happens until the application calls the factory. It keeps `this` and the bare
        // letter pointer, so it must not outlive the fixture, and the letter has to be a lasting
        // string such as a literal.
        return [this, pairs, letter] {
            if (letter != nullptr)
                svl::GetResMgr().SetString(15312, svl::String(letter));
            return std::make_unique<TranslationSession>(
                std::make_unique<FakeDirectory>(engine_, pairs, languages_));
        };
    }

    // Every directory made in a test refers to these two, so they must outlive the applications,
    // which are local to the test bodies.
    FakeEngine engine_;
    std::vector<std::int32_t> languages_;
};

TEST_F(EditorApplicationTest, StartsThatEndEarlyShowTheirBoxAndLeaveTheSettingsAlone) {
    struct Case {
        const char* what;
        bool session_made;
        std::int32_t pairs;
        bool cancel;
        int status;
        const char* box;
    };
    // A start that fails ends with status 1 and one box. Cancelling is the user's own choice, so
    // it ends with 0 and no box; its two pairs are what makes the dialog appear.
    const Case kCases[] = {
        {"no session", false, 1, false, 1, "El programa no ha podido iniciarse."},
        {"no language pair", true, 0, false, 1,
         "No hay procesadores de traducci\xF3n disponibles."},
        {"the dialog cancelled", true, 2, true, 0, nullptr},
    };
    // Saving would turn this into four scrambled lines, so finding the same bytes afterwards shows
    // that nothing was written.
    const std::string stored = "DICT_WIN_POS:1x2\r\n\r\nnot a setting\r\n";
    for (const Case& test : kCases) {
        // Written anew for each case, so that no case depends on what the one before left behind.
        WriteSettings(stored);
        EditorApplication application(
            LV_RUN_DIR,
            test.session_made ? FakeSessions(test.pairs) : EditorApplication::SessionFactory([] {
                return std::unique_ptr<TranslationSession>();
            }));
        svl::testing::UiDriver driver;
        bool dialog_shown = false;
        // Main returns only when the program has ended, so the click on the dialog has to be
        // arranged before it is called.
        driver.WhenShown(kPairDialog, [&] {
            dialog_shown = true;
            driver.Click(kPairCancel);
        });
        EXPECT_EQ(application.Main(0, nullptr), test.status) << test.what;
        // Checks both directions: the dialog must appear in the cancelled case and must stay away
        // in the others.
        EXPECT_EQ(dialog_shown, test.cancel) << test.what;
        if (test.box != nullptr) {
            // An assertion rather than an expectation, because the next line reads the first box.
            ASSERT_EQ(driver.Boxes().size(), 1u) << test.what;
            EXPECT_EQ(driver.Boxes()[0].text, svl::String(test.box)) << test.what;
        } else {
            EXPECT_TRUE(driver.Boxes().empty()) << test.what;
        }
        // The cancelled case does show a window, its dialog, so the lookup window is ruled out by
        // its id instead of expecting an empty list.
        for (const svl::testing::ShownWindow& shown : driver.ShownWindows())
            EXPECT_NE(shown.id, kLookup) << test.what;
        EXPECT_EQ(SettingsBytes(), stored) << test.what;
        EXPECT_EQ(application.GetSession(), nullptr) << test.what;
    }
}

TEST_F(EditorApplicationTest, AMissingOrDamagedResourceFileIsReportedAndEndsTheProgram) {
    TempDirectory program;
    program.Write("damaged/LVWIN.RES", "not a resource file");
    // The first directory has no LVWIN.RES at all; the second has one with unusable content. The
    // sessions offer one pair, so the resource file is the only obstacle to the start.
    for (const std::string directory : {program.Path(), program / "damaged"}) {
        EditorApplication application(directory, FakeSessions(1));
        svl::testing::UiDriver driver;
        EXPECT_EQ(application.Main(0, nullptr), 1) << directory;
        ASSERT_EQ(driver.Boxes().size(), 1u) << directory;
        // Looks for the file's name alone, so the test doesn't depend on the wording around it.
        EXPECT_NE(driver.Boxes()[0].text.Bytes().find("LVWIN.RES"), std::string::npos)
            << driver.Boxes()[0].text.Bytes();
        EXPECT_TRUE(driver.ShownWindows().empty()) << directory;
    }
}

TEST_F(EditorApplicationTest, TheEditionLetterGivesTheInterfaceLanguage) {
    const std::pair<const char*, std::int32_t> kCases[] = {{"X", 9}, {"S", 10}, {"G", 7}};
    for (const auto& [letter, language] : kCases) {
        languages_.clear();
        // With no pairs Main ends by itself after the session has been given its language, so no
        // window has to be driven.
        EditorApplication application(LV_RUN_DIR, FakeSessions(0, letter));
        svl::testing::UiDriver driver;
        EXPECT_EQ(application.Main(0, nullptr), 1);
        // front() on an empty vector is undefined, so the test stops here if no language was set.
        // Only the first one set is compared.
        ASSERT_FALSE(languages_.empty()) << letter;
        EXPECT_EQ(languages_.front(), language) << letter;
    }
}

TEST_F(EditorApplicationTest, AKeyWithNoEditorWindowActiveIsNotHandled) {
    // Main is not run, so no window has been opened that could take the key.
    EditorApplication application(LV_RUN_DIR, FakeSessions(1));
    EXPECT_FALSE(application.OnAccelerator(kLookupReturnCommand));
}

// The size its resource designs (600 by 420 pixels), or more where its
// controls need more.
TEST_F(EditorApplicationTest,
       WithoutASettingsFileTheDictionaryWindowOpensInTheCornerAtItsDesignedSize) {
    // The starting values differ from the expected ones, -1 against 0 and 1 against 0, so the test
    // fails if the callback is never run.
    svl::Point position{-1, -1};
    svl::Size size;
    svl::Size layout;
    std::string title;
    int splash_left = 1;
    const int status = RunEditor([&](EditorApplication&, EditorLookupWindow& window) {
        // The values are copied out here because the window is gone once the editor has ended; the
        // checks follow after that.
        position = window.GetPosPixel();
        size = window.GetOutputSizePixel();
        layout = window.GetMinimumSize();
        title = window.GetText().Bytes();
        splash_left = driver_->Exists({svl::ResType::kWorkWindow, 256});
    });
    EXPECT_EQ(status, 0);
    // With no file read, the stored position is 0, 0, and the lookup window uses it even when no
    // size is stored.
    EXPECT_EQ(position, (svl::Point{0, 0}));
    // The same rule as in OpeningSize, applied to width and height separately: a layout needing
    // 640 x 300 would give 640 x 420.
    EXPECT_EQ(size, (svl::Size{std::max(600, layout.width), std::max(420, layout.height)}));
    EXPECT_TRUE(title.starts_with("Diccionario ")) << title;
    EXPECT_EQ(splash_left, 0);
    EXPECT_EQ(boxes_, 0u);
    EXPECT_FALSE(SettingsBytes().empty()) << "a normal end writes the settings";
}

} // namespace
