/*
 * Checks how svl::FileDialog opens, saves, refuses and filters, with a UiDriver answering in place
 * of the user. A test queues its answers before it calls Execute, which takes them in the order
 * queued and may use several in one call when a choice is refused. Execute gives 1 and the chosen
 * file as the path, or 0 with the path left as it was.
 */
#include "platform/ui/file_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTimer>
#include <string>

#include "platform/system_name.h"
#include "platform/tests/temp_directory.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

class FileDialogTest : public ::testing::Test {
protected:
    FileDialogTest() {
        work_.Write("a.mtp", "project");
        work_.Write("b.txt", "text");
        // "año.mtp" in the system's UTF-8.
        work_.Write("a\xC3\xB1o.mtp", "project");
    }

    // A name of the directory as engine text.
    svl::String Name(const std::string& engineName) const {
        // Only the directory is converted here; the name is appended as given, so the caller must
        // pass it in engine text already.
        return svl::String(platform::EngineName(work_.Path()) + "/" + engineName);
    }

    // The path set is the directory alone, so a file name in the result can only have come from
    // the queued answer.
    void SetUpOpenDialog(svl::FileDialog& dialog) const {
        dialog.SetText("Abrir");
        dialog.AddFilter("Proyectos (*.mtp)", "*.MTP");
        dialog.AddFilter("Texto (*.txt)", "*.TXT;*.ASC");
        dialog.SetCurFilter("Proyectos (*.mtp)");
        dialog.SetPath(svl::String(platform::EngineName(work_.Path())));
    }

    // Members are built from top to bottom and destroyed in reverse, so the directory is there
    // before the application starts and until it has gone.
    TempDirectory work_;
    svl::Application application_;
    svl::testing::UiDriver driver_;
};

TEST_F(FileDialogTest, AnOpenDialogTakesTheChosenFileAndShowsItsFilters) {
    svl::FileDialog dialog(nullptr, svl::kWbOpen);
    SetUpOpenDialog(dialog);
    driver_.QueueFile(Name("año.mtp"));
    ASSERT_EQ(dialog.Execute(), 1);
    EXPECT_EQ(dialog.GetPath(), Name("año.mtp"));
    EXPECT_EQ(dialog.GetCurFilter(), svl::String("Proyectos (*.mtp)"));
    ASSERT_EQ(driver_.FileDialogs().size(), 1u);
    const svl::testing::ShownFileDialog& shown = driver_.FileDialogs()[0];
    EXPECT_EQ(shown.title, svl::String("Abrir"));
    EXPECT_EQ(shown.filters, (std::vector<svl::String>{"Proyectos (*.mtp)", "Texto (*.txt)"}));
    EXPECT_EQ(shown.current_filter, svl::String("Proyectos (*.mtp)"));
}

TEST_F(FileDialogTest, CancellingOrNoAnswerChoosesNothing) {
    svl::FileDialog dialog(nullptr, svl::kWbOpen);
    SetUpOpenDialog(dialog);
    // One cancel serves two calls: the first Execute uses it up, and the second finds nothing
    // queued and still ends with 0 instead of waiting.
    driver_.QueueFileCancel();
    EXPECT_EQ(dialog.Execute(), 0);
    EXPECT_EQ(dialog.Execute(), 0);
    EXPECT_EQ(dialog.GetPath(), svl::String(platform::EngineName(work_.Path())));
    EXPECT_EQ(driver_.FileDialogs().size(), 2u);
}

TEST_F(FileDialogTest, AnOpenDialogRefusesAMissingFileAndWaitsForAnother) {
    svl::FileDialog dialog(nullptr, svl::kWbOpen);
    SetUpOpenDialog(dialog);
    // Both answers go to the single Execute below: the missing name brings up one box that
    // mentions it, then a.mtp is accepted.
    driver_.QueueFile(Name("missing.mtp"));
    driver_.QueueFile(Name("a.mtp"));
    ASSERT_EQ(dialog.Execute(), 1);
    EXPECT_EQ(dialog.GetPath(), Name("a.mtp"));
    ASSERT_EQ(driver_.Boxes().size(), 1u);
    EXPECT_NE(driver_.Boxes()[0].text.Bytes().find("missing.mtp"), std::string::npos);
}

TEST_F(FileDialogTest, ASaveDialogAddsTheExtensionAndAsksBeforeReplacing) {
    svl::FileDialog dialog(nullptr, svl::kWbSaveAs);
    dialog.AddFilter("Proyectos (*.mtp)", "*.MTP");
    // The extension is added in the letter case given here, so "nuevo" becomes "nuevo.MTP".
    dialog.SetDefaultExt("MTP");
    dialog.SetPath(Name("a.mtp"));
    driver_.QueueFile(Name("nuevo"));
    ASSERT_EQ(dialog.Execute(), 1);
    EXPECT_EQ(dialog.GetPath(), Name("nuevo.MTP"));

    // Not replaced: the dialog stays and takes the next name.
    driver_.QueueAnswer(svl::kRetNo);
    // a.mtp exists, so the queued No sends the same Execute on to otro.mtp, which is new and needs
    // no question.
    driver_.QueueFile(Name("a.mtp"));
    driver_.QueueFile(Name("otro.mtp"));
    ASSERT_EQ(dialog.Execute(), 1);
    EXPECT_EQ(dialog.GetPath(), Name("otro.mtp"));
    driver_.QueueAnswer(svl::kRetYes);
    driver_.QueueFile(Name("a.mtp"));
    ASSERT_EQ(dialog.Execute(), 1);
    EXPECT_EQ(dialog.GetPath(), Name("a.mtp"));
    EXPECT_EQ(driver_.Boxes().size(), 2u);
}

// The dialog's list matches its masks without regard to case: "*.MTP"
// lists "a.mtp".
TEST_F(FileDialogTest, MasksMatchAnyLetterCase) {
    svl::FileDialog dialog(nullptr, svl::kWbOpen);
    SetUpOpenDialog(dialog);
    // Without this flag the test would pass even if the callback found no visible dialog to look
    // at.
    bool looked = false;
    // Execute does not return until the dialog is answered, so the look at its model is scheduled
    // beforehand and runs from the event loop while the dialog is up.
    QTimer::singleShot(0, [&looked] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* shown = qobject_cast<QFileDialog*>(widget);
            auto* model = shown != nullptr ? shown->findChild<QFileSystemModel*>() : nullptr;
            if (model != nullptr && shown->isVisible()) {
                looked = true;
                EXPECT_FALSE(model->filter().testFlag(QDir::CaseSensitive));
                EXPECT_EQ(model->nameFilters(), QStringList{QStringLiteral("*.MTP")});
            }
        }
    });
    driver_.QueueFileCancel();
    EXPECT_EQ(dialog.Execute(), 0);
    EXPECT_TRUE(looked);
}

} // namespace
