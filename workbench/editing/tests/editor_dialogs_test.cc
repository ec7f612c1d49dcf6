/*
 * Opens the attributes and inflections dialogs from the editor with F6 and F5 and checks what OK
 * writes back to the entry. Each test opens "casa", installs the dialogs on the editor, registers
 * a handler for a dialog and then presses the key; the handler plays the user while the dialog is
 * up. The dialogs' windows come from the resource file, the rest of the editor from the fixture's
 * own resources.
 */
#include "workbench/editing/editor_dialogs.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/ui/key_event.h"
#include "workbench/editing/attributes_dialog.h"
#include "workbench/editing/specify_inflections_dialog.h"
#include "workbench/editing/tests/editor_fixture.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kAttributes{ResType::kModalDialog, AttributesDialog::kResource};
constexpr ResId kInflections{ResType::kModalDialog, SpecifyInflectionsDialog::kResource};

// The editor's fixture with the two dialogs' windows from the workbench's
// resource file.
class EditorDialogsTest : public EditorTest {
protected:
    EditorDialogsTest() {
        // The file is loaded into a manager of its own, and just the two dialogs and their direct
        // children are copied over, so the windows and texts that the base fixture set in the
        // shared manager stay as they are.
        svl::ResMgr file;
        std::string error;
        EXPECT_TRUE(file.Load(LV_RUN_DIR "/LVWIN.RES", "es", error)) << error;
        for (const ResId& id : file.GetWindowIds()) {
            if (id == kAttributes || id == kInflections || id.Parent() == kAttributes ||
                id.Parent() == kInflections) {
                svl::GetResMgr().SetWindow(id, *file.FindWindow(id));
            }
        }
    }
};

TEST_F(EditorDialogsTest, F6AndF5OpenTheAttributesAndInflectionsDialogsOfTheCurrentLine) {
    using namespace editor_ids;
    OpenCasa();
    InstallEditorDialogs(*editor_);
    driver_.WhenShown(kAttributes, [&] {
        driver_.TypeText(ResId{ResType::kMultiLineEdit, 1}.In(kAttributes), "Plural");
        driver_.Click(ResId{ResType::kOKButton, 1}.In(kAttributes));
    });
    ASSERT_TRUE(Press(kLineField, svl::FunctionKey(6)));
    EXPECT_EQ(LineAt(2).attributes.ToString().View(), "+Plural");
    EXPECT_TRUE(editor_->IsModified());

    ASSERT_TRUE(Press(kLineField, svl::kKeyShift | svl::kKeyTab));
    ASSERT_EQ(editor_->GetCurrentLine(), 1);
    // Class 4 comes from the fixture's sense, so the 0 expected at the end shows that OK wrote to
    // the section.
    ASSERT_EQ(SectionAt(1).inflectionClass, 4);
    std::vector<svl::String> models;
    driver_.WhenShown(kInflections, [&] {
        models = driver_.GetEntries(ResId{ResType::kListBox, 5}.In(kInflections));
        driver_.Click(ResId{ResType::kOKButton, 1}.In(kInflections));
    });
    ASSERT_TRUE(Press(kParts, svl::FunctionKey(5)));
    EXPECT_EQ(models.size(), 1u) << "the one model the engine offers for \"casa\"";
    EXPECT_EQ(SectionAt(1).inflectionClass, 0) << "that model's code, taken on OK";
}

TEST_F(EditorDialogsTest, F6OnASectionSetsTheAttributesOfAllItsLines) {
    using namespace editor_ids;
    engine_.Put(
        0, "casa",
        ListOf({Sense("casa", kNounCode, 4, "house"), Sense("casa", kNounCode, 4, "home")}));
    OpenCasa(4);
    InstallEditorDialogs(*editor_);
    // Set on the node directly, so the two lines differ before the dialog opens and "Animate"
    // belongs to one of them.
    LineAt(2).attributes.Parse("+Animate");
    ASSERT_TRUE(Press(kLineField, svl::kKeyShift | svl::kKeyTab));
    ASSERT_EQ(editor_->GetCurrentLine(), 1);
    std::string varied;
    driver_.WhenShown(kAttributes, [&] {
        varied = driver_.GetText(ResId{ResType::kMultiLineEdit, 2}.In(kAttributes)).Bytes();
        driver_.TypeText(ResId{ResType::kMultiLineEdit, 1}.In(kAttributes), "Human");
        driver_.Click(ResId{ResType::kOKButton, 1}.In(kAttributes));
    });
    ASSERT_TRUE(Press(kParts, svl::FunctionKey(6)));
    EXPECT_NE(varied.find("Animate"), std::string::npos) << "only one line has it: " << varied;
    EXPECT_EQ(LineAt(2).attributes.ToString().View(), "+Animate+Human");
    EXPECT_EQ(LineAt(3).attributes.ToString().View(), "+Human");
    EXPECT_TRUE(editor_->IsModified());
}

} // namespace
