/*
 * Builds a tab dialog with eleven tabs and eleven one-label pages from resources registered in
 * code, then drives it with simulated mouse presses while it runs modally. The fixture registers
 * the window resources before it constructs the dialog, then makes each button and page and adds
 * them in index order, so tab, page and label share one index. The test bodies sit in a callback
 * handed to the UI driver before Execute, and the callback itself ends the dialog.
 */
#include "workbench/shell/tab_dialog.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/controls.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/ui_driver.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/tab_page.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kDialog{ResType::kModalDialog, 9001};
constexpr std::uint16_t kFrame = 5;
constexpr std::uint16_t kFirstTab = 100;
constexpr std::uint16_t kFirstLabel = 200;

// A page of one label.
class LabelPage : public TabPage {
public:
    // The index goes to the base page and also picks the label's resource: page 3 takes label 203.
    // The label is a child of the dialog, not of the page.
    LabelPage(TabDialog& dialog, std::int16_t index)
        : TabPage(dialog, index, 2),
          label_(&dialog, {ResType::kFixedText, static_cast<std::uint16_t>(kFirstLabel + index)}) {}

    // The page frame is added before the label that is attached to it. Each page ends hidden, so a
    // label seen as visible later comes from a selection.
    void Fill() override {
        AddPageFrame();
        AddControl({&label_, 0, LayoutAttachment::InitTo(AttachInside, &Dialog().GetPageFrame()),
                    LayoutAttachment::Init(AttachFree),
                    LayoutAttachment::InitMarginTo(AttachInside, &Dialog().GetPageFrame(), 8),
                    LayoutAttachment::Init(AttachFree)});
        Arrange();
        Hide();
    }
    bool IsShown() const { return label_.IsVisible(); }

private:
    svl::FixedText label_;
};

class TabDialogTest : public ::testing::Test {
protected:
    TabDialogTest() {
        svl::ResMgr& resources = svl::GetResMgr();
        resources.SetWindow(kDialog, {"Pestañas", {{0, 0}, {400, 300}}});
        resources.SetWindow(ResId{ResType::kControl, kFrame}.In(kDialog),
                            {"", {{4, 30}, {380, 200}}});
        // Tab i starts at x = 4 + 30 * i and is 30 wide, so the tabs touch: tab 3 covers 94 to
        // 123. They start at y 4 and are 26 high, which ends them where the frame begins, at y 30.
        for (std::uint16_t i = 0; i < 11; ++i) {
            resources.SetWindow(
                ResId{ResType::kControl, static_cast<std::uint16_t>(kFirstTab + i)}.In(kDialog),
                {"Tab", {{4 + 30 * i, 4}, {30, 26}}});
            resources.SetWindow(
                ResId{ResType::kFixedText, static_cast<std::uint16_t>(kFirstLabel + i)}.In(kDialog),
                {"Page", {{0, 0}, {60, 14}}});
        }
        dialog_ = std::make_unique<TabDialog>(nullptr, kDialog, 4, kFrame);
        // The eleventh round goes through the same calls, although the dialog ignores that page.
        // The page still exists and is filled, so its visibility can be checked like the others.
        for (std::int16_t i = 0; i < 11; ++i) {
            tabs_.push_back(std::make_unique<TabButton>(
                dialog_.get(),
                ResId{ResType::kControl, static_cast<std::uint16_t>(kFirstTab + i)}));
            pages_.push_back(std::make_unique<LabelPage>(*dialog_, i));
            dialog_->AddPage(pages_.back().get(), tabs_.back().get());
            pages_.back()->Fill();
        }
    }

    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& page : pages_) {
            shown.push_back(page->IsShown());
        }
        return shown;
    }

    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    // Members are destroyed in reverse order, so pages and tabs go before the dialog that is their
    // parent, and the application outlives them all.
    std::unique_ptr<TabDialog> dialog_;
    std::vector<std::unique_ptr<TabButton>> tabs_;
    std::vector<std::unique_ptr<LabelPage>> pages_;
};

TEST_F(TabDialogTest, TheTabsSelectTheirPagesAndAnEleventhPageIsIgnored) {
    EXPECT_EQ(dialog_->GetPageCount(), TabDialog::kMaxPages);
    EXPECT_EQ(dialog_->GetSelectedPageIndex(), 0) << "no tab selected: the first page's";
    std::vector<bool> expected(11, false);
    // The callback must be registered before Execute, which runs the dialog. It captures locals by
    // reference, which holds because Execute is called in the same scope.
    driver_.WhenShown(kDialog, [&] {
        driver_.MouseDown(ResId{ResType::kControl, kFirstTab + 3}.In(kDialog), {4, 4});
        expected[3] = true;
        EXPECT_EQ(Shown(), expected);
        EXPECT_EQ(dialog_->GetSelectedPageIndex(), 3);
        EXPECT_TRUE(tabs_[3]->IsSelected());
        // The selected tab again leaves its page in front.
        driver_.MouseDown(ResId{ResType::kControl, kFirstTab + 3}.In(kDialog), {4, 4});
        EXPECT_EQ(Shown(), expected);
        // The eleventh tab and a tab of no page change nothing.
        driver_.MouseDown(ResId{ResType::kControl, kFirstTab + 10}.In(kDialog), {4, 4});
        EXPECT_EQ(Shown(), expected);
        // SelectPage hands back a button it could not select, and null once the page has changed,
        // as the call with tab 9 shows.
        EXPECT_EQ(dialog_->SelectPage(tabs_[10].get()), tabs_[10].get());
        EXPECT_EQ(dialog_->GetSelectedPageIndex(), 3);
        EXPECT_FALSE(tabs_[10]->IsSelected());
        EXPECT_EQ(dialog_->SelectPage(tabs_[9].get()), nullptr);
        expected[3] = false;
        expected[9] = true;
        EXPECT_EQ(Shown(), expected);
        EXPECT_FALSE(tabs_[3]->IsSelected());
        dialog_->EndDialog(0);
    });
    dialog_->Execute();
}

TEST_F(TabDialogTest, TheSelectedTabOpensIntoThePageFrame) {
    driver_.WhenShown(kDialog, [&] {
        // The selected index is 0 even with no tab selected, so tab 0 is selected explicitly to
        // get its joined outline drawn.
        dialog_->SelectPage(tabs_[0].get());
        TabPageFrame& frame = dialog_->GetPageFrame();
        // Pending painting is carried out here, since the pixels are read straight afterwards.
        frame.Update();
        // In the frame's own pixels: its top edge is open under the
        // selected tab and closed by the outline beside it.
        const std::int32_t under =
            tabs_[0]->GetPosPixel().x - frame.GetPosPixel().x + tabs_[0]->GetSizePixel().width / 2;
        const std::int32_t beside = frame.GetSizePixel().width - 10;
        EXPECT_EQ(frame.GetPixel({under, 0}).GetRgbValue(), svl::Color(kTabFace).GetRgbValue());
        // An RGB value of 0 is black, the colour of the outline.
        EXPECT_EQ(frame.GetPixel({beside, 0}).GetRgbValue(), 0u);
        dialog_->EndDialog(0);
    });
    dialog_->Execute();
}

} // namespace
