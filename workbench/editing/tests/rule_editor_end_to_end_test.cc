/*
 * Drives the rule editor and the translation engine together through simulated clicks, keys and
 * modal dialogs. A test prepares rule sets through session_, turns on DEVELOP where it needs it,
 * builds the editor, acts through driver_, and then compares what the editor shows with what the
 * engine stored. Dialog callbacks and box answers are set up before the action that needs them,
 * because that action runs the dialog or box to its end. The editor works in a session of its own,
 * so checks through session_ see what reached the engine, not what is still unsaved in the window.
 */
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "core/tests/reported_messages.h"
#include "core/wide_string.h"
#include "dictionary/tests/child_holding.h"
#include "documents/services/language_pair_ref.h"
#include "engine/tests/run_directory.h"
#include "engine/translation_engine.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "workbench/editing/rule_editor.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/config_file.h"
#include "workbench/shell/find_request.h"
#include "workbench/shell/workbench_command_line.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kEditor{ResType::kMDIWindow, RuleEditor::kResource};
constexpr ResId kOpenDialog{ResType::kModalDialog, 1700};
constexpr ResId kAddDialog{ResType::kModalDialog, 1600};
constexpr ResId kCompileAllDialog{ResType::kModalDialog, 1800};

// Ties a control to its window, which is needed because numbers repeat between dialogs: 5 is a
// radio button in the open dialog and the group list in the add dialog.
constexpr ResId In(ResId window, ResType type, std::uint16_t id) {
    return ResId{type, id}.In(window);
}

constexpr ResId kAdd = In(kEditor, ResType::kFixedBitmap, RuleEditor::kAddButton);
constexpr ResId kEdit = In(kEditor, ResType::kFixedBitmap, RuleEditor::kEditButton);
constexpr ResId kCompile = In(kEditor, ResType::kFixedBitmap, RuleEditor::kCompileButton);
constexpr ResId kCompileAll = In(kEditor, ResType::kFixedBitmap, RuleEditor::kCompileAllButton);
constexpr ResId kProcedures = In(kEditor, ResType::kListBox, RuleEditor::kProcedureList);
constexpr ResId kKeys = In(kEditor, ResType::kEdit, RuleEditor::kKeysField);
constexpr ResId kText = In(kEditor, ResType::kMultiLineEdit, RuleEditor::kRuleText);

constexpr ResId kByGroup = In(kOpenDialog, ResType::kRadioButton, 4);
constexpr ResId kByKey = In(kOpenDialog, ResType::kRadioButton, 5);
constexpr ResId kUpperList = In(kOpenDialog, ResType::kListBox, 7);
constexpr ResId kRuleSetList = In(kOpenDialog, ResType::kListBox, 8);
constexpr ResId kPreview = In(kOpenDialog, ResType::kMultiLineEdit, 9);
constexpr ResId kOpenOk = In(kOpenDialog, ResType::kOKButton, 1);
constexpr ResId kOpenCancel = In(kOpenDialog, ResType::kCancelButton, 2);

constexpr ResId kGroups = In(kAddDialog, ResType::kListBox, 5);
constexpr ResId kName = In(kAddDialog, ResType::kEdit, 7);
constexpr ResId kAddOk = In(kAddDialog, ResType::kOKButton, 1);
constexpr ResId kAddCancel = In(kAddDialog, ResType::kCancelButton, 2);

constexpr std::uint16_t kSelectAll = svl::kKeyA | svl::kKeyMod1;
// Counts on from A, relying on the letter key codes being consecutive: V is 21 places after A.
constexpr std::uint16_t kPaste = (svl::kKeyA + ('V' - 'A')) | svl::kKeyMod1;

CWideString W(const std::string& text) {
    return DynToWideString(CDynString(text.c_str()));
}

std::string N(const CWideString& text) {
    return WideToDynString(text).GetStr();
}

// The rule editor over the English-Spanish rule base of a writable run
// directory (groups "Sentence", "Words", "Generation" with the rule sets
// "main", "Translations", "Inflection", all compiled), with the
// workbench's resources.
class RuleEditorEndToEndTest : public testing::Test {
protected:
    // The run directory has to be laid out before the engine initializes, since the direction is
    // looked up in what the engine finds there. A negative direction means the pair was not found,
    // and the ASSERT then keeps the test body from running.
    void SetUp() override {
        run_.LayOut({{kLangEnglish, kLangSpanish}});
        engine_.Initialize(CWideString());
        direction_ = engine_.Direction(9, 10);
        ASSERT_GE(direction_, 0);
        session_ = engine_.NewSession();
        engine_.SetDirection(session_, direction_);
        application_.SetConfigFile(&settings_);
        std::string error;
        ASSERT_TRUE(svl::GetResMgr().Load(LV_RUN_DIR "/LVWIN.RES", "es", error)) << error;
    }
    // The editor goes first, while its frame, the engine and the application are still alive. The
    // application is declared before command_line_ and settings_ and so is destroyed after them;
    // clearing its pointers keeps it from holding dangling ones in between.
    void TearDown() override {
        editor_.reset();
        application_.SetCommandLine(nullptr);
        application_.SetConfigFile(nullptr);
    }

    // Starting at index 1 skips the program's name, leaving DEVELOP as the one argument read. The
    // tests call this before MakeEditor; a test that does not call it runs without a command line.
    void Develop() {
        const char* arguments[] = {"lvwin", "DEVELOP"};
        int index = 1;
        command_line_.ProcessArgs(2, arguments, index);
        application_.SetCommandLine(&command_line_);
    }

    // Each call opens a new session on the same engine and direction. The tests also use it to
    // probe locks: an unlock through such a new session reaches a lock taken through the editor's
    // session, so its result tells whether the rule set was locked at all.
    LanguagePairRef Pair() {
        const std::int32_t session = engine_.NewSession();
        engine_.SetDirection(session, direction_);
        return LanguagePairRef(&engine_, session);
    }

    void MakeEditor() {
        frame_.Show();
        editor_ = std::make_unique<RuleEditor>(&frame_, Pair());
        editor_->Show();
    }

    // Opens the dialog with the Edit button, lets `choose` work in it, and
    // answers the dialog's answer.
    void InOpenDialog(const std::function<void()>& choose) {
        // The callback is registered before the click because the click does not return until the
        // modal dialog has ended. The callers' callbacks therefore finish with OK or Cancel.
        driver_.WhenShown(kOpenDialog, choose);
        ASSERT_TRUE(driver_.Click(kEdit));
    }

    // Opens `ruleSet` of `group` through the open dialog (DEVELOP lists
    // every group).
    void OpenByGroup(const std::string& group, const std::string& ruleSet) {
        InOpenDialog([&] {
            ASSERT_TRUE(driver_.SelectEntry(kUpperList, EntryOf(kUpperList, group)));
            ASSERT_TRUE(driver_.SelectEntry(kRuleSetList, EntryOf(kRuleSetList, ruleSet)));
            ASSERT_TRUE(driver_.Click(kOpenOk));
        });
        // A failed ASSERT inside the lambda leaves only the lambda, and one here leaves only this
        // helper. The opened name is therefore checked on the editor itself, after the dialog is
        // gone.
        ASSERT_EQ(N(editor_->GetRuleSetName()), ruleSet);
    }

    // The position of `text` in the list, by the texts the dialog shows.
    int EntryOf(ResId list, const std::string& text) {
        // The first match wins if a text is listed twice. A missing text records a failure and
        // gives -1, which the caller passes on as the entry to select.
        const std::vector<std::string> entries = Entries(list);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i] == text) {
                return static_cast<int>(i);
            }
        }
        ADD_FAILURE() << text << " is not listed";
        return -1;
    }

    std::vector<std::string> Entries(ResId list) const {
        std::vector<std::string> entries;
        for (const svl::String& entry : driver_.GetEntries(list)) {
            entries.push_back(entry.Bytes());
        }
        return entries;
    }

    // Walks the engine's keys by handing each one back to get its successor. An empty key ends the
    // walk, so a rule set without keys gives an empty vector. The order is the engine's; nothing
    // is sorted here.
    std::vector<std::string> Keys(const std::string& ruleSet) {
        std::vector<std::string> keys;
        for (CWideString key = engine_.FirstKeyOfRuleSet(session_, W(ruleSet));
             key.GetLength() != 0; key = engine_.NextKeyOfRuleSet(session_, W(ruleSet), key)) {
            keys.push_back(N(key));
        }
        return keys;
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const svl::testing::ShownBox& box : driver_.Boxes()) {
            texts.push_back(box.text.Bytes());
        }
        return texts;
    }

    // Replaces the rule text as the user does: everything selected and
    // the text pasted over it.
    void TypeRuleText(const std::string& text) {
        // The clipboard has to be filled before the paste key is pressed. Pasting over the
        // selection leaves the caret at the end of the new text, and the Tab and Enter tests count
        // on that; the find tests move it back to the start themselves.
        driver_.SetClipboardText(text);
        ASSERT_TRUE(driver_.PressKey(kText, svl::KeyCode(kSelectAll)));
        ASSERT_TRUE(driver_.PressKey(kText, svl::KeyCode(kPaste)));
    }

    // Members are destroyed in reverse order of declaration. The run directory thus outlives the
    // engine that works in it, and the frame outlives the editor it is the parent of.
    ReportedMessages reports_;
    RunDirectory run_;
    CTranslationEngine engine_;
    std::int32_t direction_ = -1;
    std::int32_t session_ = -1;
    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    ConfigFile settings_;
    WorkbenchCommandLine command_line_;
    svl::WorkWindow frame_{nullptr, {ResType::kWorkWindow, 1}};
    std::unique_ptr<RuleEditor> editor_;
};

TEST_F(RuleEditorEndToEndTest, ARuleSetOpenedByGroupIsEditedSavedWithItsKeysAndCompiled) {
    Develop();
    MakeEditor();
    EXPECT_TRUE(IsRuleEditorOpen());
    InOpenDialog([&] {
        EXPECT_TRUE(driver_.IsChecked(kByGroup));
        // By group is the preselected way of listing, but OK stays disabled until a rule set, not
        // just a group, has been picked.
        EXPECT_FALSE(driver_.IsEnabled(kOpenOk)) << "no rule set chosen yet";
        ASSERT_TRUE(driver_.SelectEntry(kUpperList, EntryOf(kUpperList, "Words")));
        EXPECT_EQ(Entries(kRuleSetList), std::vector<std::string>{"Translations"});
        ASSERT_TRUE(driver_.SelectEntry(kRuleSetList, 0));
        EXPECT_TRUE(driver_.IsEnabled(kOpenOk));
        EXPECT_EQ(driver_.GetText(kPreview).Bytes(), "<NodeType WordNode> ==> <1 Disambiguate>;\n");
        ASSERT_TRUE(driver_.Click(kOpenOk));
    });
    ASSERT_EQ(N(editor_->GetRuleSetName()), "Translations");
    EXPECT_EQ(N(editor_->GetGroup()), "Words");
    EXPECT_EQ(driver_.GetText(kText).Bytes(), "<NodeType WordNode> ==> <1 Disambiguate>;\n");
    EXPECT_FALSE(editor_->IsModified());

    TypeRuleText("<NodeType WordNode> ==> <1 Disambiguate>;\n// kept\n");
    // The field is split at commas, blanks around a key are trimmed and empty pieces dropped, so
    // this input gives the three keys a, b and c that are read back below.
    ASSERT_TRUE(driver_.TypeText(kKeys, " a , ,b,c "));
    EXPECT_TRUE(editor_->IsModified());
    EXPECT_EQ(driver_.GetTitle(kEditor).Bytes().back(), '*');
    // There is no separate save in this test: the click on Compile also stores the text and the
    // keys, which is why both can be read from the engine afterwards and the title loses its
    // asterisk.
    ASSERT_TRUE(driver_.Click(kCompile));

    // The message after << is evaluated only when the check fails, and then there is at least one
    // box, so front() is not called on an empty vector.
    EXPECT_TRUE(driver_.Boxes().empty()) << BoxTexts().front();
    // The compile state reads 101 here after a clean compile. Elsewhere in these tests it is 100
    // for a text that failed or was passed over, and 102 after Compile All with Optimize down.
    EXPECT_EQ(engine_.GetCompileState(session_, W("Translations")), 101);
    EXPECT_EQ(N(engine_.GetRuleSetText(session_, W("Translations"))),
              "<NodeType WordNode> ==> <1 Disambiguate>;\n// kept\n");
    EXPECT_EQ(Keys("Translations"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(engine_.GetRuleSetKind(session_, W("Translations")), 12);
    EXPECT_FALSE(editor_->IsModified());
    EXPECT_NE(driver_.GetTitle(kEditor).Bytes().back(), '*');
}

TEST_F(RuleEditorEndToEndTest, TheButtonsStandInOneRowWithTheirHints) {
    // Develop is not called here, and the hidden Optimize button checked below depends on that.
    MakeEditor();
    const std::uint16_t row[] = {RuleEditor::kAddButton, RuleEditor::kEditButton,
                                 RuleEditor::kCompileButton, RuleEditor::kCompileAllButton,
                                 RuleEditor::kDeleteButton};
    for (std::size_t index = 1; index < std::size(row); ++index) {
        const BitmapButton& left = editor_->GetButton(row[index - 1]);
        const BitmapButton& right = editor_->GetButton(row[index]);
        // Neighbours share one pixel column: a button 20 pixels wide at x 100 would have the next
        // one at 119, not 120.
        EXPECT_EQ(right.GetPosPixel().x, left.GetPosPixel().x + left.GetSizePixel().width - 1)
            << "button " << row[index] << " overlaps the one before it by a pixel";
        EXPECT_EQ(right.GetPosPixel().y, left.GetPosPixel().y);
    }
    EXPECT_EQ(editor_->GetButton(RuleEditor::kAddButton).GetHint().Bytes(),
              "Agregar conjunto de reglas");
    EXPECT_EQ(editor_->GetButton(RuleEditor::kCompileAllButton).GetHint().Bytes(), "Compilar todo");
    EXPECT_FALSE(editor_->GetButton(RuleEditor::kOptimizeButton).IsVisible())
        << "a developer's switch";
    EXPECT_EQ(editor_->GetButton(RuleEditor::kCompileButton).GetButtonState(), kButtonDisabled)
        << "nothing to compile yet";

    // Hints follow the activation of the window, so both directions are checked on the same
    // button.
    editor_->Activate();
    EXPECT_TRUE(editor_->GetButton(RuleEditor::kEditButton).IsHintEnabled());
    editor_->Deactivate();
    EXPECT_FALSE(editor_->GetButton(RuleEditor::kEditButton).IsHintEnabled());
}

TEST_F(RuleEditorEndToEndTest, ACompileErrorShowsItsLineAndPutsTheCaretOnIt) {
    Develop();
    MakeEditor();
    OpenByGroup("Words", "Translations");
    const struct {
        const char* source;
        const char* line;
        // Where a letter typed after the box lands; -1: the caret stayed.
        int caret;
    } cases[] = {
        {"<NodeType WordNode> ==> <1>;\n==> <1>;\n", "2", 29},
        {"==> <1>;\n<NodeType WordNode> ==> <1>;\n", "1", 0},
        // An unclosed comment runs past the text's end.
        {"/* open", "3", -1},
    };
    for (const auto& row : cases) {
        // Boxes pile up over the rows, so each row checks that exactly one was added and reads the
        // last.
        const std::size_t seen = driver_.Boxes().size();
        TypeRuleText(row.source);
        // Read back from the control after the paste, so the comparison below is with what the
        // control held just before compiling.
        const std::string typed = driver_.GetText(kText).Bytes();
        ASSERT_TRUE(driver_.Click(kCompile)) << row.source;
        ASSERT_EQ(driver_.Boxes().size(), seen + 1) << row.source;
        const std::string box = driver_.Boxes().back().text.Bytes();
        // rfind with start position 0 can match only at the beginning, which makes this a prefix
        // test; the rest of the message is left unchecked.
        EXPECT_EQ(box.rfind(std::string("Error en la línea ") + row.line + ".\n", 0), 0u) << box;
        EXPECT_EQ(engine_.GetCompileState(session_, W("Translations")), 100)
            << "an error is never taken for a clean compile";
        // The typed letter makes the caret visible to the test: where Q turns up is where the
        // caret was. The next row's TypeRuleText replaces the whole text, Q included.
        ASSERT_TRUE(driver_.TypeText(kText, "Q"));
        const std::string after = driver_.GetText(kText).Bytes();
        if (row.caret >= 0) {
            EXPECT_EQ(after.find('Q'), static_cast<std::size_t>(row.caret)) << row.source;
        } else {
            EXPECT_EQ(after, typed + "Q") << "the caret stays at the end of the typing";
        }
    }
}

TEST_F(RuleEditorEndToEndTest, ProcedureCodeElevenShowsAsDepthTraverseAndSavesAsTwelve) {
    Develop();
    // Set through the engine before the editor exists, so that the editor meets code 11 when it
    // opens the rule set.
    ASSERT_EQ(engine_.SetRuleSetKind(session_, W("Inflection"), 11), 0);
    MakeEditor();
    OpenByGroup("Generation", "Inflection");
    EXPECT_EQ(driver_.GetEntries(kProcedures).at(driver_.GetSelectedEntry(kProcedures)).Bytes(),
              "Depth Traverse");
    EXPECT_EQ(Entries(kProcedures).back(), "Template") << "offered to developers";
    // Editing the keys gives the save a change to store, without touching the procedure list.
    ASSERT_TRUE(driver_.TypeText(kKeys, "x"));
    // Queued ahead, so that a question raised during the save is answered No.
    driver_.QueueAnswer(svl::kRetNo);
    ASSERT_TRUE(editor_->SaveRuleSet());
    // The test has picked no procedure, so the change from 11 to 12 comes from loading and saving
    // alone.
    EXPECT_EQ(engine_.GetRuleSetKind(session_, W("Inflection")), 12);
}

TEST_F(RuleEditorEndToEndTest, TabAndEnterIndentTheRuleText) {
    Develop();
    MakeEditor();
    ASSERT_TRUE(driver_.TypeText(kText, "x"));
    EXPECT_EQ(driver_.GetText(kText).Bytes(), "") << "no typing before a rule set is open";
    OpenByGroup("Words", "Translations");
    TypeRuleText("abcde");
    // Tab inserts blanks up to the next multiple of four. After the five letters of "abcde" it
    // fills columns 5 to 7 and stops at 8; from column 8, already a multiple, it goes a full four
    // on to 12. The Q typed next shows where the caret came to rest.
    ASSERT_TRUE(driver_.PressKey(kText, svl::KeyCode(svl::kKeyTab)));
    ASSERT_TRUE(driver_.TypeText(kText, "Q"));
    EXPECT_EQ(driver_.GetText(kText).Bytes(), "abcde   Q") << "column 5: three blanks";
    TypeRuleText("abcdefgh");
    ASSERT_TRUE(driver_.PressKey(kText, svl::KeyCode(svl::kKeyTab)));
    ASSERT_TRUE(driver_.TypeText(kText, "Q"));
    EXPECT_EQ(driver_.GetText(kText).Bytes(), "abcdefgh    Q") << "column 8: four blanks";

    // The caret ends on a line of three blanks that follows an empty line. Neither counts as a
    // model for the indentation, so Enter copies the two blanks in front of "a" and not the three
    // it stands behind.
    TypeRuleText("  a\n\n   ");
    ASSERT_TRUE(driver_.PressKey(kText, svl::KeyCode(svl::kKeyReturn)));
    ASSERT_TRUE(driver_.TypeText(kText, "b"));
    EXPECT_EQ(driver_.GetText(kText).Bytes(), "  a\n\n   \n  b")
        << "a blank line takes the last non-blank line's indentation";
}

TEST_F(RuleEditorEndToEndTest, NewRuleSetNamesAreCheckedInTheirGroup) {
    // Without DEVELOP the group is "User Keyed Rules".
    ASSERT_EQ(engine_.StoreRuleSet(session_, W("User Keyed Rules"), W("Mine"), W(""), 17), 0);
    MakeEditor();
    // 38 characters is the longest name accepted. The callback below first tries 39, which is
    // refused, and then removes one.
    const std::string longest(38, 'n');
    driver_.WhenShown(kAddDialog, [&] {
        EXPECT_FALSE(driver_.IsVisible(kGroups));
        EXPECT_FALSE(driver_.IsEnabled(kAddOk));
        ASSERT_TRUE(driver_.TypeText(kName, "Mine"));
        EXPECT_TRUE(driver_.IsEnabled(kAddOk));
        // The name is taken, so a box appears and the dialog stays open with the text still in the
        // field; four backspaces then remove its four letters.
        ASSERT_TRUE(driver_.Click(kAddOk));
        // An emptied name disables OK again.
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(driver_.PressKey(kName, svl::KeyCode(svl::kKeyBackspace)));
        }
        EXPECT_FALSE(driver_.IsEnabled(kAddOk));
        ASSERT_TRUE(driver_.TypeText(kName, longest + "n"));
        ASSERT_TRUE(driver_.Click(kAddOk));
        ASSERT_TRUE(driver_.PressKey(kName, svl::KeyCode(svl::kKeyBackspace)));
        ASSERT_TRUE(driver_.Click(kAddOk));
    });
    ASSERT_TRUE(driver_.Click(kAdd));
    // Both refusals happened inside one run of the dialog, in the order tried: the duplicate name
    // first, then the name that was too long.
    ASSERT_EQ(driver_.Boxes().size(), 2u);
    EXPECT_EQ(driver_.Boxes()[0].text.Bytes(), "Ya existe un conjunto de reglas con ese nombre.");
    EXPECT_EQ(
        driver_.Boxes()[1].text.Bytes().rfind("Nombre de conjunto de reglas demasiado largo", 0),
        0u);
    EXPECT_EQ(N(editor_->GetRuleSetName()), longest);
    EXPECT_EQ(N(editor_->GetGroup()), "User Keyed Rules");

    // Case counts: "mine" is a new name beside "Mine".
    driver_.WhenShown(kAddDialog, [&] {
        ASSERT_TRUE(driver_.TypeText(kName, "mine"));
        ASSERT_TRUE(driver_.Click(kAddOk));
    });
    ASSERT_TRUE(driver_.Click(kAdd));
    EXPECT_EQ(driver_.Boxes().size(), 2u) << "no new box";
    EXPECT_EQ(N(editor_->GetRuleSetName()), "mine");
    TypeRuleText("Translations();\n");
    // The new rule set reaches the engine through this click, so its group and compile state can
    // be read there afterwards.
    ASSERT_TRUE(driver_.Click(kCompile));
    EXPECT_EQ(N(engine_.GetRuleSetGroup(session_, W("mine"))), "User Keyed Rules");
    EXPECT_EQ(engine_.GetCompileState(session_, W("mine")), 101);
}

TEST_F(RuleEditorEndToEndTest, WithoutDevelopOnlyTheUsersGroupAndItsKeysAreOffered) {
    ASSERT_EQ(engine_.StoreRuleSet(session_, W("User Keyed Rules"), W("First"), W(""), 17), 0);
    ASSERT_EQ(engine_.StoreRuleSet(session_, W("User Keyed Rules"), W("Second"), W(""), 17), 0);
    for (const char* ruleSet : {"First", "Second"}) {
        // Both rule sets get the key "shared", which has to show up once in the key list and lead
        // to two rule sets. The key "elsewhere" belongs to "main", outside the user's group, and
        // must not be listed.
        ASSERT_EQ(engine_.AddKeyEntry(session_, W(ruleSet), W("shared"), 1), 0);
    }
    ASSERT_EQ(engine_.AddKeyEntry(session_, W("First"), W("own"), 1), 0);
    ASSERT_EQ(engine_.AddKeyEntry(session_, W("main"), W("elsewhere"), 1), 0);
    MakeEditor();
    InOpenDialog([&] {
        EXPECT_EQ(Entries(kUpperList), std::vector<std::string>{"User Keyed Rules"});
        ASSERT_TRUE(driver_.Click(kByKey));
        std::vector<std::string> keys = Entries(kUpperList);
        // Sorted because the order of the list is not part of what is checked.
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(keys, (std::vector<std::string>{"own", "shared"})) << "each key once";
        ASSERT_TRUE(driver_.SelectEntry(kUpperList, EntryOf(kUpperList, "shared")));
        EXPECT_EQ(Entries(kRuleSetList).size(), 2u);
        ASSERT_TRUE(driver_.SelectEntry(kRuleSetList, 0));
        EXPECT_TRUE(driver_.IsEnabled(kOpenOk));
        // Clicking a radio button again starts over.
        ASSERT_TRUE(driver_.Click(kByKey));
        EXPECT_TRUE(Entries(kRuleSetList).empty());
        EXPECT_EQ(driver_.GetText(kPreview).Bytes(), "");
        EXPECT_FALSE(driver_.IsEnabled(kOpenOk));
        EXPECT_EQ(Entries(kUpperList).size(), 2u);
        ASSERT_TRUE(driver_.Click(kOpenCancel));
    });
    // Cancel leaves the editor as it was before the dialog, with no rule set open.
    EXPECT_EQ(N(editor_->GetRuleSetName()), "");
}

TEST_F(RuleEditorEndToEndTest, ThePhraseAssistantsGroupsAndRuleSetsAreNeverListed) {
    Develop();
    // The marks sit inside the names: "~PWGrp#" in a group's name and "~PWRule#" in a rule set's.
    // The second rule set is put into the ordinary group "Words", so it can be hidden only by its
    // own name and not by its group's.
    ASSERT_EQ(engine_.StoreRuleSet(session_, W("x~PWGrp#1"), W("hidden"), W(""), 17), 0);
    ASSERT_EQ(engine_.StoreRuleSet(session_, W("Words"), W("r~PWRule#1"), W(""), 17), 0);
    // Hidden and visible rule set share the key "k". The key is therefore listed, but choosing it
    // must lead to "Translations" alone.
    ASSERT_EQ(engine_.AddKeyEntry(session_, W("r~PWRule#1"), W("k"), 1), 0);
    ASSERT_EQ(engine_.AddKeyEntry(session_, W("Translations"), W("k"), 1), 0);
    MakeEditor();
    InOpenDialog([&] {
        std::vector<std::string> groups = Entries(kUpperList);
        std::sort(groups.begin(), groups.end());
        EXPECT_EQ(groups, (std::vector<std::string>{"Generation", "Sentence", "Words"}));
        ASSERT_TRUE(driver_.Click(kByKey));
        ASSERT_TRUE(driver_.SelectEntry(kUpperList, EntryOf(kUpperList, "k")));
        EXPECT_EQ(Entries(kRuleSetList), std::vector<std::string>{"Translations"});
        ASSERT_TRUE(driver_.Click(kOpenCancel));
    });
}

TEST_F(RuleEditorEndToEndTest, ClosingWithUncompiledRuleSetsAsksAndNoKeepsTheLock) {
    Develop();
    MakeEditor();
    OpenByGroup("Words", "Translations");
    TypeRuleText("<NodeType WordNode> ==> <1 Disambiguate>;\n");
    // Saved but not compiled: the text is in the engine and AllRuleSetsCompiled drops to 0, the
    // condition that makes closing ask.
    ASSERT_TRUE(editor_->SaveRuleSet());
    ASSERT_EQ(engine_.AllRuleSetsCompiled(session_), 0);

    // The answer has to be waiting before Close raises its question. With No, Close returns false
    // and the window stays visible.
    driver_.QueueAnswer(svl::kRetNo);
    EXPECT_FALSE(editor_->Close());
    ASSERT_EQ(driver_.Boxes().size(), 1u);
    EXPECT_EQ(driver_.Boxes()[0].text.Bytes(),
              "No todos los conjuntos de reglas han sido compilados.\n¿Desea salir?");
    EXPECT_TRUE(driver_.IsVisible(kEditor));
    // Only a held lock can be released; it is taken again at once.
    EXPECT_EQ(Pair().UnlockRuleSet(W("Translations")), 0) << "the editor keeps its lock";
    // The probe above took the editor's lock away. Without this line the last check would pass
    // even if closing released nothing.
    ASSERT_EQ(Pair().LockRuleSet(W("Translations")), 0);

    driver_.QueueAnswer(svl::kRetYes);
    EXPECT_TRUE(editor_->Close());
    EXPECT_NE(Pair().UnlockRuleSet(W("Translations")), 0) << "released on closing";
}

TEST_F(RuleEditorEndToEndTest, ARuleSetLockedElsewhereIsRefusedAndLeftAsItWas) {
    Develop();
    // Declared outside the lambda, so that the second engine, and with it the lock, lives on after
    // the lambda returns.
    std::unique_ptr<CTranslationEngine> holder;
    ChildHolding other([&] {
        holder = std::make_unique<CTranslationEngine>();
        holder->Initialize(CWideString());
        const std::int32_t session = holder->NewSession();
        holder->SetDirection(session, direction_);
        return holder->LockRuleSet(session, W("Translations")) == 0;
    });
    // Unless the lock was really taken, the refusal checked below would say nothing about locking.
    ASSERT_TRUE(other.Succeeded());
    MakeEditor();
    InOpenDialog([&] {
        ASSERT_TRUE(driver_.SelectEntry(kUpperList, EntryOf(kUpperList, "Words")));
        ASSERT_TRUE(driver_.SelectEntry(kRuleSetList, 0));
        ASSERT_TRUE(driver_.Click(kOpenOk));
    });
    // The refusal comes after OK in the dialog, as one box, and the editor stays empty instead of
    // showing the text read-only.
    ASSERT_EQ(driver_.Boxes().size(), 1u);
    EXPECT_EQ(driver_.Boxes()[0].text.Bytes(),
              "El conjunto de reglas elegido está siendo editado en este momento.");
    EXPECT_EQ(N(editor_->GetRuleSetName()), "");
    EXPECT_EQ(driver_.GetText(kText).Bytes(), "");
    ASSERT_TRUE(driver_.TypeText(kText, "x"));
    EXPECT_EQ(driver_.GetText(kText).Bytes(), "") << "nothing to edit";
}

TEST_F(RuleEditorEndToEndTest, CompileAllCompilesWhatIsNotCompiledAndPassesOverTemplates) {
    Develop();
    // Its text is no valid rule, so an attempt to compile it would raise a box. The absence of
    // boxes and the state 100 together show that it was skipped because of the "~PWRlTmpl#" in its
    // name.
    ASSERT_EQ(engine_.StoreRuleSet(session_, W("Words"), W("t~PWRlTmpl#1"), W("not rules"), 12), 0);
    ASSERT_EQ(engine_.StoreRuleSet(session_, W("Words"), W("Extra"), W("Translations();\n"), 10),
              0);
    MakeEditor();
    // Watching starts before the dialog exists, so the first text it shows is recorded along with
    // the later ones.
    driver_.WatchText(In(kCompileAllDialog, ResType::kFixedText, 1));
    // No button is pressed in this dialog. The callback only moves the driver's clock on by 100,
    // and the click on Compile All then returns with the work done.
    driver_.WhenShown(kCompileAllDialog, [&] { driver_.AdvanceClock(100); });
    ASSERT_TRUE(driver_.Click(kCompileAll));
    EXPECT_TRUE(driver_.Boxes().empty()) << BoxTexts().front();
    EXPECT_EQ(engine_.GetCompileState(session_, W("Extra")), 101);
    EXPECT_EQ(engine_.GetCompileState(session_, W("t~PWRlTmpl#1")), 100) << "passed over";
    std::vector<std::string> shown;
    for (const svl::String& text :
         driver_.WatchedTexts(In(kCompileAllDialog, ResType::kFixedText, 1))) {
        shown.push_back(text.Bytes());
    }
    // The rule sets laid out by the fixture are compiled already, so "Extra" is the only name to
    // appear.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Procesando. Por favor, espere.", "Compilando Extra"}));

    // Everything compiled but the template: with Optimize up only the end
    // is told.
    ASSERT_EQ(engine_.DeleteRuleSet(session_, W("t~PWRlTmpl#1")), 0);
    // With the template deleted, nothing uncompiled is left, and the second run has only its
    // closing message to show.
    ASSERT_EQ(engine_.AllRuleSetsCompiled(session_), 1);
    driver_.WhenShown(kCompileAllDialog, [&] { driver_.AdvanceClock(100); });
    ASSERT_TRUE(driver_.Click(kCompileAll));
    // Only the last text is compared, so texts recorded during the first run do not disturb the
    // check.
    EXPECT_EQ(driver_.WatchedTexts(In(kCompileAllDialog, ResType::kFixedText, 1)).back().Bytes(),
              "La compilación de todos los conjuntos de reglas ha terminado.");
}

TEST_F(RuleEditorEndToEndTest, FindSelectsTheNextMatchWithoutAccentsOrCase) {
    Develop();
    MakeEditor();
    OpenByGroup("Words", "Translations");
    // The byte F3 is o with an acute accent in Latin-1, so the first line differs from the pattern
    // in accent and case and the second line in case alone.
    TypeRuleText("// Canci\xF3n\n// cancion\n");
    // Pasting left the caret at the end of the text, and FindPattern searches forward from the
    // caret; without this key press there would be nothing left to find.
    ASSERT_TRUE(driver_.PressKey(kText, svl::KeyCode(svl::kKeyHome | svl::kKeyMod1)));
    EXPECT_TRUE(editor_->FindPattern("CANCION"));
    // Typing replaces the selection, so the text that disappears is exactly the text that was
    // matched.
    ASSERT_TRUE(driver_.TypeText(kText, "Q"));
    EXPECT_EQ(driver_.GetText(kText).Bytes(), "// Q\n// cancion\n") << "the match was selected";
    EXPECT_TRUE(editor_->FindPattern("cancion"));
    // FindPattern does not start again from the top; the search passing over the end belongs to
    // FindText.
    EXPECT_FALSE(editor_->FindPattern("cancion")) << "no match after the last one";
}

TEST_F(RuleEditorEndToEndTest, DeletingAsksAndEmptiesTheEditor) {
    Develop();
    ASSERT_EQ(engine_.StoreRuleSet(session_, W("Words"), W("Spare"), W("Return;\n"), 10), 0);
    MakeEditor();
    OpenByGroup("Words", "Spare");
    // Cancel is tried first, on the same rule set, so the second click shows that only the answer
    // decides. Both boxes stay recorded, which is why the second is read at index 1.
    driver_.QueueAnswer(svl::kRetCancel);
    ASSERT_TRUE(driver_.Click(In(kEditor, ResType::kFixedBitmap, RuleEditor::kDeleteButton)));
    EXPECT_EQ(engine_.RuleSetExists(session_, W("Spare")), 1) << "kept on Cancel";
    driver_.QueueAnswer(svl::kRetOk);
    ASSERT_TRUE(driver_.Click(In(kEditor, ResType::kFixedBitmap, RuleEditor::kDeleteButton)));
    ASSERT_EQ(driver_.Boxes().size(), 2u);
    EXPECT_EQ(driver_.Boxes()[1].text.Bytes(),
              "Borrando conjunto de reglas: Spare.\n¿Está seguro?");
    EXPECT_EQ(driver_.Boxes()[1].title.Bytes(), "Borrar conjunto de reglas");
    EXPECT_EQ(engine_.RuleSetExists(session_, W("Spare")), 0);
    EXPECT_EQ(N(editor_->GetRuleSetName()), "");
    EXPECT_EQ(driver_.GetText(kText).Bytes(), "");
    // With no rule set open there is nothing to compile, the same state as in a newly made editor.
    EXPECT_EQ(editor_->GetButton(RuleEditor::kCompileButton).GetButtonState(), kButtonDisabled);
}

TEST_F(RuleEditorEndToEndTest, WithOptimizeDownCompileAllRecompilesEveryRuleSet) {
    Develop();
    MakeEditor();
    // The button is visible only under DEVELOP. The three rule sets are compiled from the start,
    // so without this click Compile All would pass them over; the state 102 shows that they were
    // compiled again.
    ASSERT_TRUE(driver_.Click(In(kEditor, ResType::kFixedBitmap, RuleEditor::kOptimizeButton)));
    driver_.WhenShown(kCompileAllDialog, [&] { driver_.AdvanceClock(100); });
    ASSERT_TRUE(driver_.Click(kCompileAll));
    EXPECT_TRUE(driver_.Boxes().empty());
    for (const char* ruleSet : {"main", "Translations", "Inflection"}) {
        EXPECT_EQ(engine_.GetCompileState(session_, W(ruleSet)), 102) << ruleSet;
    }
}

TEST_F(RuleEditorEndToEndTest, ANewRuleSetsGroupIsMadeWhenItIsFirstSaved) {
    // The fixture's rule base has no such group, so finding it at the end means that saving the
    // new rule set created it.
    ASSERT_EQ(engine_.RuleGroupExists(session_, W("User Keyed Rules")), 0);
    MakeEditor();
    driver_.WhenShown(kAddDialog, [&] {
        ASSERT_TRUE(driver_.TypeText(kName, "Fresh"));
        ASSERT_TRUE(driver_.Click(kAddOk));
    });
    // Adding a name opens an empty rule set in the editor; the text and the key still have to be
    // entered and stored by the click on Compile.
    ASSERT_TRUE(driver_.Click(kAdd));
    TypeRuleText("Translations();\n");
    ASSERT_TRUE(driver_.TypeText(kKeys, "fresh"));
    ASSERT_TRUE(driver_.Click(kCompile));
    EXPECT_TRUE(driver_.Boxes().empty());
    EXPECT_EQ(engine_.RuleGroupExists(session_, W("User Keyed Rules")), 1);
    EXPECT_EQ(N(engine_.GetRuleSetGroup(session_, W("Fresh"))), "User Keyed Rules");
    EXPECT_EQ(engine_.GetCompileState(session_, W("Fresh")), 101);
    EXPECT_EQ(Keys("Fresh"), std::vector<std::string>{"fresh"});
    EXPECT_EQ(Pair().UnlockRuleSet(W("Fresh")), 0)
        << "the stored rule set is edited under its lock";
}

TEST_F(RuleEditorEndToEndTest, CompileAllStopsAtAnErrorAndOpensItsRuleSet) {
    Develop();
    ASSERT_EQ(engine_.StoreRuleSet(session_, W("Words"), W("Broken"), W("// fine\n==> <1>;\n"), 12),
              0);
    MakeEditor();
    // Opened first so that the editor already holds a lock when Compile All stops and has to
    // change to another rule set.
    OpenByGroup("Generation", "Inflection");
    driver_.WhenShown(kCompileAllDialog, [&] { driver_.AdvanceClock(100); });
    ASSERT_TRUE(driver_.Click(kCompileAll));
    ASSERT_EQ(driver_.Boxes().size(), 1u);
    EXPECT_EQ(driver_.Boxes()[0].text.Bytes().rfind("Error en la línea 2.\n", 0), 0u);
    EXPECT_EQ(N(editor_->GetRuleSetName()), "Broken");
    EXPECT_EQ(N(editor_->GetGroup()), "Words");
    EXPECT_EQ(driver_.GetText(kText).Bytes(), "// fine\n==> <1>;\n");
    // These probes release what they find, so they come after the checks on the editor's contents.
    // The first succeeds because "Broken" is locked, the second fails because "Inflection" no
    // longer is.
    EXPECT_EQ(Pair().UnlockRuleSet(W("Broken")), 0) << "the failing rule set is held";
    EXPECT_NE(Pair().UnlockRuleSet(W("Inflection")), 0) << "the old lock was released";
}

// The find dialog's step: a new search may find the match at the caret,
// the next one goes past it, and a search passing over the end starts
// again at the text's start. Accents and case do not count.
TEST_F(RuleEditorEndToEndTest, TheFindDialogsStepFindsFromTheCaretWithoutAccentsOrCase) {
    Develop();
    MakeEditor();
    OpenByGroup("Words", "Translations");
    // The literals are split after the hex escapes because the following A and a are hex digits
    // themselves and would be read as part of the escape.
    TypeRuleText("A\xD1"
                 "ADIR uno\n// a\xF1"
                 "adir\n");
    ASSERT_TRUE(driver_.PressKey(kText, svl::KeyCode(svl::kKeyHome | svl::kKeyMod1)));
    FindRequest request;
    request.find_text = "anadir";
    struct Step {
        bool new_search;
        std::int32_t from;
        std::int32_t found_at;
    };
    // The second line starts at offset 11, after ten characters and a line break, and its match at
    // 14, after the two slashes and a blank. The steps go from the match at the caret to the one
    // at 14, then past the last match, and then from the start of the text to 0 again.
    const Step steps[] = {{true, kFindStartNear, 0},
                          {false, kFindSelectionFar, 14},
                          {false, kFindSelectionFar, -1},
                          {false, kFindTextBegin, 0}};
    for (const Step& step : steps) {
        request.new_search = step.new_search;
        request.from = step.from;
        // Made anew for each step, so a match reported earlier cannot be mistaken for one from
        // this step.
        SearchAreaNames report;
        EXPECT_EQ(editor_->FindText(request, report), step.found_at < 0 ? 0 : 1) << step.from;
        EXPECT_EQ(report.found, step.found_at >= 0);
        if (report.found)
            EXPECT_EQ(report.found_range.start.offset, step.found_at);
    }
    SearchAreaNames unused;
    EXPECT_EQ(editor_->ReplaceText(request, unused), -1) << "replacing is not offered";
    // The last step selected the six letters at offset 0, and the refused replace left text and
    // selection alone, so Q takes the place of that word.
    ASSERT_TRUE(driver_.TypeText(kText, "Q"));
    EXPECT_EQ(driver_.GetText(kText).Bytes(), "Q uno\n// a\xF1"
                                              "adir\n")
        << "the match is selected";
}

// After passing the end, the search runs from the text's start to where
// it began, and no further.
TEST_F(RuleEditorEndToEndTest, TheFindDialogsStepStopsWhereTheSearchBeganAfterTheEnd) {
    Develop();
    MakeEditor();
    OpenByGroup("Words", "Translations");
    TypeRuleText("anadir uno\n// anadir\n");
    ASSERT_TRUE(driver_.PressKey(kText, svl::KeyCode(svl::kKeyHome | svl::kKeyMod1)));
    // One line down from the start puts the caret at offset 11, between the two matches at 0 and
    // 14.
    ASSERT_TRUE(driver_.PressKey(kText, svl::KeyCode(svl::kKeyDown)));
    FindRequest request;
    request.find_text = "ANADIR";
    // Holds the place where the search began, offset 11, the same as the caret's; it is the limit
    // once the search has passed the end.
    request.saved = CTextRange::At({0, 11});
    struct Step {
        bool new_search;
        bool wrapped;
        std::int32_t from;
        std::int32_t found_at;
    };
    // Before the wrap, the search finds 14 and then reaches the end. After it, the search finds 0,
    // and the next step stops at 11 without answering 14 a second time.
    const Step steps[] = {{true, false, kFindStartNear, 14},
                          {false, false, kFindSelectionFar, -1},
                          {false, true, kFindTextBegin, 0},
                          {false, true, kFindSelectionFar, -1}};
    for (const Step& step : steps) {
        request.new_search = step.new_search;
        request.wrapped = step.wrapped;
        request.from = step.from;
        // The limit changes with the wrap: first the end of the text, then the near side of the
        // saved starting place.
        request.to = step.wrapped ? kFindStartNear : kFindTextEnd;
        SearchAreaNames report;
        EXPECT_EQ(editor_->FindText(request, report), step.found_at < 0 ? 0 : 1) << step.from;
        EXPECT_EQ(report.found ? report.found_range.start.offset : -1, step.found_at);
    }
}

} // namespace
