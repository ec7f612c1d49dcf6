/*
 * Checks the text MdfTablesText makes of a project's style and font tables, and the modal
 * MdfDebugView that shows it. Two tests compare the text directly; the other two open the dialog.
 * Execute does not return until the dialog closes, so those tests first hand WhenShown a callback
 * that reads or resizes the view and then closes it, and compare what it stored after Execute
 * returns. The fixture supplies the document and a visible application frame as the dialog's
 * parent.
 */
#include "workbench/workspace/mdf_debug_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "documents/tests/project_document_fixture.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/ui_driver.h"
#include "workbench/shell/application_base.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kFrame{ResType::kWorkWindow, 701};
constexpr ResId kView{ResType::kModalDialog, MdfDebugView::kResource};
const ResId kField = ResId{ResType::kMultiLineEdit, MdfDebugView::kTextField}.In(kView);

class MdfDebugViewTest : public ProjectDocumentTest {
protected:
    void SetUp() override {
        ProjectDocumentTest::SetUp();
        // The resource stands before the window that is built from its id.
        svl::GetResMgr().SetWindow(kFrame, {"Lumivox", {{30, 20}, {900, 600}}});
        frame_ = std::make_unique<svl::WorkWindow>(nullptr, kFrame);
        application_.SetAppWindow(frame_.get());
        frame_->Show();
    }
    void TearDown() override {
        // The application lets go of its pointer before the frame it points to is destroyed.
        application_.SetAppWindow(nullptr);
        frame_.reset();
        ProjectDocumentTest::TearDown();
    }

    CMdfDocument& Tables() { return *document().GetWorkDocument(); }

    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    std::unique_ptr<svl::WorkWindow> frame_;
};

TEST_F(MdfDebugViewTest, ANewProjectListsItsNormalStyleAndItsFont) {
    // The same codes are expected twice: inside the definition on the [RAW] line and alone on the
    // [FULL] line.
    const std::string normal = "<cg1n4096><ca1l0><cb1l0><cc1l0><cd1l0><cf1l0><ce1l0><ci1n0000>"
                               "<ck1n0000n0000><pb1n0000><pi0n0000>"
                               "<pk1v+00000000v+00000000v+00000000><pl0n0000><pm0n0000><pn0l0>"
                               "<pv0n0001><pH0n0000><pS0n0256>";
    EXPECT_EQ(std::string(MdfTablesText(Tables()).GetStr()),
              "Style Table\r\n"
              "[RAW] <de0n1024n1024n0000s\"Normal\"l1>" +
                  normal +
                  "<df0>\r\n"
                  "[FULL]" +
                  normal +
                  "\r\n"
                  "\r\n"
                  "\r\n"
                  "Font Table\r\n"
                  "[RAW] <dh0n4096s\"Arial\"s\"\"n0020s\"\">\r\n");
}

TEST_F(MdfDebugViewTest, StylesListTheirFullDefinitionInTableOrder) {
    CMdfCodeList heading;
    heading.Parse("<ca1l1>");
    CMdfStyleTable& styles = Tables().GetStyleTable();
    const std::uint16_t base = styles.GetAt(0).GetNumber();
    ASSERT_TRUE(styles.Define("Heading", 0, 1030, base, heading, 1));
    const std::string text = MdfTablesText(Tables()).GetStr();
    // The expected definition comes from the table itself, so this checks where it is printed, not
    // how the base style and the heading's own codes combine.
    const std::string full = "[FULL]" + std::string(styles.GetDefinition(1030).GetText().GetStr());
    EXPECT_NE(
        text.find(std::string(styles.GetAt(1).GetText().GetStr()) + "\r\n" + full + "\r\n\r\n"),
        std::string::npos)
        << text;
    EXPECT_LT(text.find("Normal"), text.find("Heading"));
}

TEST_F(MdfDebugViewTest, EmptyTablesShowTheTwoHeadingsOnly) {
    Tables().GetStyleTable().Clear();
    Tables().GetFontTable().Clear();
    std::string shown;
    driver_.WhenShown(kView, [&] {
        shown = driver_.GetText(kField).Bytes();
        driver_.Close(kView);
    });
    MdfDebugView view(frame_.get(), &Tables());
    view.Execute();
    // The text is built with \r\n, but the field gives its lines back with \n.
    EXPECT_EQ(shown, "Style Table\n\nFont Table\n");
}

TEST_F(MdfDebugViewTest, TheViewStandsInTheRightThirdOfTheFrameAndItsFieldFollowsItsSize) {
    svl::String title;
    svl::Point position;
    svl::Size size;
    svl::Size field_before;
    svl::Size field_after;
    std::string shown;
    // Without a document the view still opens, with an empty field.
    MdfDebugView view(frame_.get(), nullptr);
    driver_.WhenShown(kView, [&] {
        title = driver_.GetTitle(kView);
        position = view.GetPosPixel();
        size = view.GetSizePixel();
        shown = driver_.GetText(kField).Bytes();
        field_before = view.GetField().GetSizePixel();
        view.SetOutputSizePixel(
            {view.GetOutputSizePixel().width + 40, view.GetOutputSizePixel().height + 30});
        // Pending events run here, so that the field is measured after the view has handled its
        // new size.
        svl::GetpApp()->Reschedule();
        field_after = view.GetField().GetSizePixel();
        driver_.Close(kView);
    });
    view.Execute();
    const svl::Point frame_position = frame_->GetPosPixel();
    const svl::Size frame_size = frame_->GetSizePixel();
    EXPECT_EQ(title, svl::String("MDF Tables"));
    // A frame of 900 by 600 at (30, 20) puts the view at (630, 20), 300 wide and 400 high.
    EXPECT_EQ(position.x, frame_position.x + frame_size.width * 2 / 3);
    EXPECT_EQ(position.y, frame_position.y);
    EXPECT_EQ(size.width, frame_size.width / 3);
    EXPECT_EQ(size.height, frame_size.height * 2 / 3);
    EXPECT_EQ(shown, "");
    EXPECT_GT(field_before.width, 0);
    EXPECT_EQ(field_after.width, field_before.width + 40);
    EXPECT_EQ(field_after.height, field_before.height + 30);
}

} // namespace
