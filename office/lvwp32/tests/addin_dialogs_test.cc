/*
 * Drives the add-in's dialogs through a UI driver, with a fake Word host and a scripted translator
 * in place of the real ones. AddinDialogsTest builds a complete add-in state, and UseStore decides
 * which translators its directory finds; the tests then run a menu command and check the dialog,
 * the context and the translator's call log. The post-edit dialog is tested without any run, by
 * sending it the run's commands by hand. Two further tests check the plain functions AcceptedText
 * and DialogPosition.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "office/lvwp32/addin_services.h"
#include "office/lvwp32/addin_state.h"
#include "office/lvwp32/addin_strings.h"
#include "office/lvwp32/dialog_placement.h"
#include "office/lvwp32/postedit_dialog.h"
#include "office/lvwp32/tests/scripted_translator.h"
#include "office/lvwp32/translator_backends.h"
#include "office/tests/fakehost/fake_word_host.h"
#include "office/word_link/word_link.h"
#include "platform/registry_store.h"
#include "platform/ui/application.h"
#include "platform/ui/key_event.h"
#include "platform/ui/mfc/win_app.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

using svl::ResId;
using svl::ResType;
using Store = std::vector<std::pair<std::string, std::string>>;

// One store line per key under HKEY_CLASSES_ROOT\MTAPI\Translators, or
// under the classes root for a key starting with '/'.
std::string StoreText(const Store& values) {
    // The pair {"/CLSID\\{L}\\LocalServer32", "/opt/lumivox"} loses its leading slash and becomes
    // the section [HKEY_CLASSES_ROOT\CLSID\{L}\LocalServer32] with the path as its default value.
    // Values are written without escaping, so a quote or backslash in one would reach the parser
    // as it stands.
    std::string text;
    for (const auto& [key, value] : values) {
        const std::string path = key[0] == '/' ? key.substr(1) : "MTAPI\\Translators\\" + key;
        text += "[HKEY_CLASSES_ROOT\\" + path + "]\n@=\"" + value + "\"\n";
    }
    return text;
}

const Store kOneTranslator = {
    {"Tessaline\\9to10", "English/Spanish"},
    {"Tessaline\\10to9", "Spanish/English"},
    {"Tessaline\\Version", "2.0.0, VC5.0, 0, 0"},
};

// Four pairs under two names, so the choice needs rows that show the name and version as well as
// the languages.
const Store kTwoTranslators = {
    {"Tessaline\\9to10", "English/Spanish"},
    {"Tessaline\\10to9", "Spanish/English"},
    {"Tessaline\\9to12", "English/French"},
    {"Tessaline\\Version", "2.0.0, VC5.0, 0, 0"},
    {"Lumivox\\9to7", "English/German"},
    {"Lumivox\\Version", "1.5"},
    {"/Lumivox\\CLSID", "{L}"},
    {"/CLSID\\{L}\\LocalServer32", "/opt/lumivox"},
};

ResId Dialog(int id) {
    return {ResType::kModalDialog, static_cast<std::uint16_t>(id)};
}
// Addresses a control by its own type and number inside a dialog. The dialog counts as modal
// unless `kind` says otherwise; the post-edit tests have to pass kModelessDialog.
ResId In(int dialog, ResType type, int id, ResType kind = ResType::kModalDialog) {
    return ResId{type, static_cast<std::uint16_t>(id)}.In(
        {kind, static_cast<std::uint16_t>(dialog)});
}

// The order of the members matters: the application objects, the log and the strings are declared
// before `link` and `state`, so they are built earlier and are still alive when those two are
// destroyed.
class AddinDialogsTest : public ::testing::Test {
protected:
    AddinDialogsTest() {
        // The fake host is shared by all tests of the program, so it is replaced before the link
        // is made; menus left by an earlier test would otherwise still be there.
        fakeword::TheFakeWordHost() = fakeword::FakeWordHost();
        link = std::make_unique<word::WordLink>(7, AddinLinkServices(strings));
        state = std::make_unique<AddinState>(link.get(), &strings);
        EXPECT_EQ(state->InstallMenus(), 0);
    }
    // The backends are set outside the fixture and their connect function holds `this`, so they
    // are cleared before the fixture is gone.
    ~AddinDialogsTest() override { SetTranslatorBackends({}); }

    // Replaces the directory and the connection that the add-in's commands use. Call it before the
    // command under test.
    void UseStore(const Store& values) {
        TranslatorBackends backends;
        const std::string text = StoreText(values);
        // The store's text is captured by value because the function is called after UseStore has
        // returned. Each call parses a fresh store, which the directory then owns.
        backends.open_directory = [text](std::int32_t language) {
            auto store = std::make_unique<platform::RegistryStore>();
            EXPECT_EQ(store->Parse(text), platform::RegistryStatus::kOk);
            return DirectoryHandle(TranslatorDirectory::Create(std::move(store), language));
        };
        // Keeps the number of each record connected to, so that a test can tell a new connection
        // from a reused one. All the translators made here write to the same log.
        backends.connect = [this](TranslatorDirectory&, std::int32_t record) {
            connected.push_back(record);
            return std::make_unique<ScriptedTranslator>(log);
        };
        SetTranslatorBackends(std::move(backends));
    }

    svl::Application application;
    mfc::CWinApp app{"Lvwp32"};
    svl::testing::UiDriver driver;
    ScriptedTranslator::Log log;
    std::vector<std::int32_t> connected;
    AddinStrings strings;
    std::unique_ptr<word::WordLink> link;
    std::unique_ptr<AddinState> state;
};

TEST_F(AddinDialogsTest, OneTranslatorWithTwoPairsGetsTheTwoButtonChoice) {
    UseStore(kOneTranslator);
    // The callback is registered before the command, because the command returns only after the
    // dialog has closed; the clicks that close it must already be waiting.
    driver.WhenShown(Dialog(108), [&] {
        EXPECT_EQ(driver.GetTitle(Dialog(108)), svl::String("Select Translator"));
        EXPECT_EQ(driver.GetText(In(108, ResType::kRadioButton, 1000)),
                  svl::String("English/Spanish"));
        EXPECT_TRUE(driver.IsChecked(In(108, ResType::kRadioButton, 1000)));
        // The second button stands for the second pair, hence direction 1 and the Spanish/English
        // label below.
        driver.Click(In(108, ResType::kRadioButton, 1001));
        driver.Click(In(108, ResType::kPushButton, 1));
    });
    EXPECT_EQ(state->DirectionCommand(), 0);
    EXPECT_FALSE(driver.Exists(Dialog(1062)));
    EXPECT_EQ(connected, (std::vector<std::int32_t>{0}));
    TranslationContext& context = state->Context();
    EXPECT_EQ(context.direction, 1);
    EXPECT_EQ(context.list_position, 1);
    EXPECT_EQ(context.direction_label, "Spanish/English");
    EXPECT_EQ(state->DirectionItem(), "Di&rection : Spanish/English");
    EXPECT_EQ(log.calls,
              (std::vector<std::string>{"NewSession", "SetInterfaceLang 9", "SetDirection 1"}));

    // The same translator again: no new connection, only the direction.
    driver.WhenShown(Dialog(108), [&] {
        driver.Click(In(108, ResType::kRadioButton, 1000));
        driver.Click(In(108, ResType::kPushButton, 1));
    });
    EXPECT_EQ(state->DirectionCommand(), 0);
    EXPECT_EQ(connected.size(), 1u);
    EXPECT_EQ(context.direction, 0);
}

TEST_F(AddinDialogsTest, DifferentlyNamedTranslatorsAreListedWithNameAndVersion) {
    UseStore(kTwoTranslators);
    std::vector<svl::String> rows;
    driver.WhenShown(Dialog(107), [&] {
        // The rows are copied out here, since the list no longer exists once the command has
        // returned.
        rows = driver.GetEntries(In(107, ResType::kListBox, 1002));
        driver.SelectEntry(In(107, ResType::kListBox, 1002), 3);
        driver.Click(In(107, ResType::kPushButton, 1));
    });
    EXPECT_EQ(state->DirectionCommand(), 0);
    ASSERT_EQ(rows.size(), 4u);
    // The records and their pairs in the directory's order.
    EXPECT_EQ(rows[0].Bytes(), "English/German - Lumivox Ver 1.5");
    EXPECT_EQ(rows[2].Bytes(), "English/Spanish - Tessaline Ver 2.0.0, VC5.0, 0, 0");
    // The German pair belongs to record 0 and the other three rows to record 1, so choosing a row
    // of the second translator connects to record 1.
    EXPECT_EQ(connected, (std::vector<std::int32_t>{1}));

    // OK without a selected row ends with 0 and keeps the translator.
    state->Context().list_position = 99;
    driver.WhenShown(Dialog(107), [&] { driver.Click(In(107, ResType::kPushButton, 1)); });
    EXPECT_EQ(state->DirectionCommand(), 0);
    EXPECT_EQ(connected.size(), 1u);
    EXPECT_EQ(state->Context().record, 1);
}

TEST_F(AddinDialogsTest, NoTranslatorSaysTheServerIsNotFound) {
    UseStore({});
    // The answer is queued first, because the message box appears while the command is still
    // running.
    driver.QueueAnswer(mfc::IDOK);
    EXPECT_EQ(state->DirectionCommand(), 112);
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(driver.Boxes()[0].text, svl::String("Translation server not found"));
    EXPECT_EQ(driver.Boxes()[0].title, svl::String("Translator"));
}

TEST_F(AddinDialogsTest, TheSettingsSetEveryOptionByNameAndTheFlags) {
    UseStore(kOneTranslator);
    // Two dialogs are expected. No translator has been chosen yet, and the settings list options
    // only with a session, so the translator choice is answered first.
    driver.WhenShown(Dialog(108), [&] { driver.Click(In(108, ResType::kPushButton, 1)); });
    driver.WhenShown(Dialog(110), [&] {
        EXPECT_EQ(driver.GetEntries(In(110, ResType::kListBox, 1069)),
                  (std::vector<svl::String>{"Formality", "Unfound Word Marker"}));
        EXPECT_EQ(driver.GetText(In(110, ResType::kComboBox, 1070)), svl::String("Familiar"));
        driver.Click(In(110, ResType::kCheckBox, 1072));
        driver.Click(In(110, ResType::kPushButton, 1));
    });
    EXPECT_EQ(state->OptionsCommand(), 0);
    EXPECT_TRUE(state->Context().postedit);
    EXPECT_FALSE(state->Context().new_window);
    // OK sends both options although neither was changed, and these are the last two calls in the
    // log.
    EXPECT_EQ(
        std::vector<std::string>(log.calls.end() - 2, log.calls.end()),
        (std::vector<std::string>{"SetOptionValueName 0 Familiar", "SetOptionValueName 1 None"}));
}

TEST(AcceptedTextTest, TheAlternativeThenTheProposalThenTheOriginal) {
    struct Case {
        const char* original;
        const char* proposed;
        const char* alternative;
        const char* accepted;
    };
    // The cases go through the order of preference and the closing mark. "La casa  " for "The
    // house.  " is trimmed and gets a full stop, "La casa" for "The house" gets none, and a text
    // that already ends in '!' keeps its own mark even though the original ends in '?'.
    const Case cases[] = {
        {"The house.", "La casa.", "Una casa.", "Una casa."},
        {"The house.", "La casa.", "", "La casa."},
        {"The house.", "", "", "The house."}, // never a sentence replaced by "."
        {"Is it?", "\xa1Lo es!", "", "\xa1Lo es!"},
        {"The house.  ", "La casa  ", "", "La casa."},
        {"The house", "La casa", "", "La casa"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            ScriptedTranslator::Text(AcceptedText(CWideString(c.original), CWideString(c.proposed),
                                                  CWideString(c.alternative))),
            c.accepted)
            << c.original << "|" << c.proposed << "|" << c.alternative;
    }
}

TEST(DialogPlacementTest, OverTheOwnerWhenItHasRoomElseOverTheDesktop) {
    const svl::Rectangle desktop{{0, 0}, {1000, 800}};
    // Centred on the desktop: (1000 - 200) / 2 = 400 and (800 - 100) / 2 = 350.
    EXPECT_EQ(DialogPosition(std::nullopt, desktop, {200, 100}), (svl::Point{400, 350}));
    // Centred on the owner: 100 + (400 - 200) / 2 = 200 across and 100 + (300 - 100) / 2 = 200
    // down.
    EXPECT_EQ(DialogPosition(svl::Rectangle{{100, 100}, {400, 300}}, desktop, {200, 100}),
              (svl::Point{200, 200}));
    // An owner too small: the desktop.
    EXPECT_EQ(DialogPosition(svl::Rectangle{{100, 100}, {150, 300}}, desktop, {200, 100}),
              (svl::Point{400, 350}));
    // An owner off the desktop counts the desktop's size; never left of 0.
    EXPECT_EQ(DialogPosition(svl::Rectangle{{-2000, 10}, {100, 50}}, desktop, {200, 100}),
              (svl::Point{0, 0}));
}

// Needs only a context with the strings, no host or translator, because the dialog works on the
// context's source, result and flags.
class PosteditDialogTest : public ::testing::Test {
protected:
    svl::Application application;
    mfc::CWinApp app{"Lvwp32"};
    svl::testing::UiDriver driver;
    AddinStrings strings;
    TranslationContext context{&strings};
};

TEST_F(PosteditDialogTest, AcceptTakesTheAlternativeAndAltKSkips) {
    const ResId shown{ResType::kModelessDialog, 114};
    PosteditDialog dialog(context);
    dialog.Open();
    EXPECT_TRUE(driver.IsVisible(shown));
    EXPECT_TRUE(context.waiting);

    // The order is that of a run: the source is set before kNextSentence shows it, and the result
    // before kReady shows it and lets the user choose.
    context.source = CWideString("The house is red.");
    dialog.Send(PosteditDialog::kNextSentence);
    context.result = CWideString("La casa es roja.");
    dialog.Send(PosteditDialog::kReady);
    EXPECT_EQ(driver.GetText(In(114, ResType::kMultiLineEdit, 1023, ResType::kModelessDialog)),
              svl::String("La casa es roja."));
    EXPECT_EQ(driver.GetText(In(114, ResType::kFixedText, 1031, ResType::kModelessDialog)),
              svl::String("Ready for translated sentence editing"));
    driver.TypeText(In(114, ResType::kMultiLineEdit, 1024, ResType::kModelessDialog),
                    "La casa es colorada");
    driver.Click(In(114, ResType::kPushButton, PosteditDialog::kAccept, ResType::kModelessDialog));
    // The typed text has no closing mark and the source ends in '.', so a full stop is added.
    EXPECT_EQ(ScriptedTranslator::Text(context.result), "La casa es colorada.");
    EXPECT_FALSE(context.waiting);
    EXPECT_EQ(driver.GetText(In(114, ResType::kMultiLineEdit, 1022, ResType::kModelessDialog)),
              svl::String(""));

    // The first choice cleared the flag. No run is there to set it again, so the test does, or the
    // later check that it is false would prove nothing.
    context.waiting = true;
    context.source = CWideString("The car is blue.");
    dialog.Send(PosteditDialog::kNextSentence);
    context.result = CWideString("El coche es azul.");
    dialog.Send(PosteditDialog::kReady);
    // 'k' - 'a' is 10, which counts from the A key to the K key; kKeyMod2 adds Alt.
    driver.PressKey(shown, svl::KeyCode(svl::kKeyA + ('k' - 'a') + svl::kKeyMod2));
    EXPECT_EQ(ScriptedTranslator::Text(context.result), "The car is blue.");
    EXPECT_FALSE(context.waiting);
    EXPECT_EQ(dialog.SentenceCount(), 2);

    // Both flags are set beforehand so that the checks show Stop clearing them. The key command is
    // sent directly, without a key press.
    context.running = true;
    context.postedit = true;
    dialog.Send(PosteditDialog::kKeyCommand, 's');
    EXPECT_FALSE(context.running);
    EXPECT_FALSE(context.postedit);
    EXPECT_FALSE(driver.IsVisible(shown));
}

} // namespace
