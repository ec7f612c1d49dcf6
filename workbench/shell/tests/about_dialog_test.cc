/*
 * Tests the about dialog against the program's real resource file. One test runs the dialog
 * modally and drives it from a callback, changing pages by keyboard; the other only constructs it
 * and checks the geometry of its pictures. Controls are addressed by resource ids nested in the
 * dialog's id, so the tests depend on the numbers the dialog class publishes.
 */
#include "workbench/shell/about_dialog.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/ui/bitmap.h"
#include "platform/ui/key_event.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/ui_driver.h"
#include "workbench/shell/application_base.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kDialog{ResType::kModalDialog, AboutDialog::kResource};
constexpr ResId kVersionTab = ResId{ResType::kControl, AboutDialog::kVersionTabId}.In(kDialog);
constexpr ResId kCreditsTab = ResId{ResType::kControl, AboutDialog::kCreditsTabId}.In(kDialog);
constexpr ResId kFrame = ResId{ResType::kControl, AboutDialog::kFrameId}.In(kDialog);
constexpr ResId kOk = ResId{ResType::kOKButton, AboutDialog::kOkId}.In(kDialog);
constexpr ResId kPicture = ResId{ResType::kFixedBitmap, AboutDialog::kPictureId}.In(kDialog);
constexpr ResId kLogo = ResId{ResType::kFixedBitmap, AboutDialog::kLogoId}.In(kDialog);
constexpr ResId kVersionLine = ResId{ResType::kFixedText, AboutDialog::kVersionLineId}.In(kDialog);
// This line has its number written out here, so it must follow the resource if that changes.
constexpr ResId kToolkitLine = ResId{ResType::kFixedText, 11}.In(kDialog);

class AboutDialogTest : public ::testing::Test {
protected:
    AboutDialogTest() {
        std::string error;
        // Loads the Spanish texts, which the expected strings below are written in. The
        // application and the driver are members, so they already exist when this runs.
        EXPECT_TRUE(svl::GetResMgr().Load(LV_RUN_DIR "/LVWIN.RES", "es", error)) << error;
    }

    ApplicationBase application_;
    svl::testing::UiDriver driver_;
};

// Which of the two pages is in front.
struct PagesShown {
    // Two controls stand for each page: the version line and picture for the first, the logo and
    // credits for the second.
    bool version_line = false;
    bool picture = false;
    bool logo = false;
    bool credits = false;
};

TEST_F(AboutDialogTest, OpensOnTheVersionAndTabbingOntoCopyrightsBringsTheCreditsForward) {
    AboutDialog dialog(nullptr, "2.0.0, VC5.0, 0, 0");
    // Declared outside the callback, which fills them while the dialog is up; the checks follow
    // after it has closed.
    PagesShown first;
    PagesShown second;
    std::string title;
    std::string version;
    std::string toolkit;
    svl::Size frame_before;
    svl::Size frame_after;
    // Reads the driver anew at each call, so the same lambda serves before and after the change of
    // page.
    const auto shown = [&] {
        return PagesShown{driver_.IsVisible(kVersionLine), driver_.IsVisible(kPicture),
                          driver_.IsVisible(kLogo), driver_.IsVisible(kToolkitLine)};
    };
    // Registered before Execute, which does not return until the dialog ends.
    driver_.WhenShown(kDialog, [&] {
        title = driver_.GetTitle(kDialog).Bytes();
        version = driver_.GetText(kVersionLine).Bytes();
        toolkit = driver_.GetText(kToolkitLine).Bytes();
        first = shown();
        frame_before = dialog.GetPageSize();
        // Tab from the first tab reaches the second, which takes its page
        // to the front without a click.
        driver_.PressKey(kVersionTab, svl::KeyCode(svl::kKeyTab));
        second = shown();
        frame_after = dialog.GetPageSize();
        // Ends the modal loop; without it Execute would keep waiting.
        driver_.Click(kOk);
    });
    EXPECT_EQ(dialog.Execute(), 1);
    EXPECT_EQ(title, "Acerca de Varnemont Lumivox Pro");
    EXPECT_EQ(version, "Versión: 2.0.0, VC5.0, 0, 0");
    EXPECT_EQ(toolkit, "Creado con la utilización de Qt");
    // Each state is checked both ways, because a page that failed to hide would pass a check of
    // the visible controls alone.
    EXPECT_TRUE(first.version_line && first.picture);
    EXPECT_FALSE(first.logo || first.credits);
    EXPECT_FALSE(second.version_line || second.picture);
    EXPECT_TRUE(second.logo && second.credits);
    // Changing the page must not resize the area that the pages share.
    EXPECT_EQ(frame_before, frame_after);
}

TEST_F(AboutDialogTest, ThePicturesKeepTheirBitmapSizesAndLieInsideThePageFrame) {
    // The dialog is never executed here, so the sizes and places checked are those its constructor
    // leaves.
    AboutDialog dialog(nullptr, "2.0.0");
    const svl::Bitmap picture({ResType::kBitmap, AboutDialog::kPictureBitmap});
    const svl::Bitmap logo({ResType::kBitmap, AboutDialog::kLogoBitmap});
    // Stops the test if a bitmap did not load, since comparing two empty sizes would prove
    // nothing.
    ASSERT_FALSE(picture.IsEmpty());
    ASSERT_FALSE(logo.IsEmpty());
    EXPECT_EQ(dialog.GetPicture().GetSizePixel(), picture.GetSizePixel());
    EXPECT_EQ(dialog.GetLogo().GetSizePixel(), logo.GetSizePixel());
    const svl::Rectangle frame = dialog.GetPageArea();
    for (const BitmapView* view : {&dialog.GetPicture(), &dialog.GetLogo()}) {
        const svl::Point at = view->GetPosPixel();
        const svl::Size size = view->GetSizePixel();
        EXPECT_GE(at.x, frame.position.x);
        EXPECT_GE(at.y, frame.position.y);
        // Both sides are one past the last pixel, so touching the edge passes: a picture at 110,
        // 100 wide, fits a frame at 10, 200 wide, as 210 <= 210.
        EXPECT_LE(at.x + size.width, frame.position.x + frame.size.width);
        EXPECT_LE(at.y + size.height, frame.position.y + frame.size.height);
    }
}

} // namespace
