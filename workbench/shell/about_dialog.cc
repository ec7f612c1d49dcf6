/*
 * Builds a tabbed dialog whose two pages share one page frame. The dialog owns the controls, and
 * the pages reach them as friends through a reference and only say where they stand. The
 * constructor loads the controls from the resource, completes the version line, lays out tabs,
 * frame and OK button in LayOut, then registers and fills both pages and selects the first. Sizes
 * come from the label texts, the credit lines' minimum sizes and the bitmaps.
 */
#include "workbench/shell/about_dialog.h"

#include <algorithm>

#include "workbench/shell/control_sizer.h"

namespace {

using A = LayoutAttachment;
using svl::ResType;

constexpr svl::ResId kDialogId{ResType::kModalDialog, AboutDialog::kResource};
constexpr std::uint8_t kDialogConstraints = 15;
constexpr std::uint8_t kPageConstraints = 16;
// The room around a tab's label.
constexpr std::int32_t kTabExtraWidth = 20;
constexpr std::int32_t kTabExtraHeight = 10;
// The texts' inset from the page frame's sides, and the gap below a
// picture.
constexpr std::uint8_t kInset = 12;
constexpr std::uint8_t kPictureGap = 10;

} // namespace

// The base gets the page's index and constraint count; about_ keeps the dialog under its own type,
// since the controls placed in Fill are its private members.
AboutVersionPage::AboutVersionPage(AboutDialog& dialog)
    : TabPage(dialog, 0, kPageConstraints), about_(dialog) {}

void AboutVersionPage::Fill() {
    svl::Window* frame = &about_.GetPageFrame();
    AddPageFrame();
    // Centred across the frame, 12 below its top. The right and bottom edges are free, so the
    // picture keeps the size its bitmap gave it.
    AddControl({&about_.picture_, 0, A::InitTo(AttachCentreOnRef, frame), A::Init(AttachFree),
                A::InitMarginTo(AttachInside, frame, kInset), A::Init(AttachFree)});
    // Attached at both sides, so the line's width follows the frame, less 12 at each side, and not
    // the length of the version text.
    AddControl({&about_.version_line_, 0, A::InitMarginTo(AttachInside, frame, kInset),
                A::InitMarginTo(AttachInside, frame, kInset),
                A::InitMarginTo(AttachNextTo, &about_.picture_, kPictureGap), A::Init(AttachFree)});
    Arrange();
}

AboutCreditsPage::AboutCreditsPage(AboutDialog& dialog)
    : TabPage(dialog, 1, kPageConstraints), about_(dialog) {}

void AboutCreditsPage::Fill() {
    svl::FixedText* lines[] = {&about_.copyright1_, &about_.copyright2_, &about_.copyright3_,
                               &about_.dictionaries_, &about_.toolkit_};
    // Collects the greatest width and the greatest height separately, perhaps from different
    // lines: 180 x 14 and 240 x 12 give 240 x 14. With one size for all, the lines stack at an
    // even pitch.
    svl::Size least;
    for (svl::FixedText* line : lines) {
        const svl::Size size = line->CalcMinimumSize();
        least = {std::max(least.width, size.width), std::max(least.height, size.height)};
    }
    for (svl::FixedText* line : lines)
        line->SetSizePixel(least);
    svl::Window* frame = &about_.GetPageFrame();
    AddPageFrame();
    AddControl({&about_.logo_, 0, A::InitTo(AttachCentreOnRef, frame), A::Init(AttachFree),
                A::InitMarginTo(AttachInside, frame, kInset), A::Init(AttachFree)});
    svl::Window* above = &about_.logo_;
    for (svl::FixedText* line : lines) {
        AddControl({line, 0, A::InitMarginTo(AttachInside, frame, kInset),
                    A::InitMarginTo(AttachInside, frame, kInset),
                    line == lines[0] ? A::InitMarginTo(AttachNextTo, above, kPictureGap)
                                     : A::InitMarginTo(AttachNextTo, above, 0),
                    A::Init(AttachFree)});
        above = line;
    }
    Arrange();
}

// The pages are declared after the controls, so they are built last and destroyed first, while the
// controls they refer to still exist. Keep that order when adding members.
AboutDialog::AboutDialog(svl::Window* parent, const svl::String& version)
    : TabDialog(parent, kDialogId, kDialogConstraints, kFrameId),
      version_tab_(this, {ResType::kControl, kVersionTabId}),
      credits_tab_(this, {ResType::kControl, kCreditsTabId}),
      ok_(this, {ResType::kOKButton, kOkId}),
      picture_(this, {ResType::kFixedBitmap, kPictureId}, kPictureBitmap),
      logo_(this, {ResType::kFixedBitmap, kLogoId}, kLogoBitmap),
      version_line_(this, {ResType::kFixedText, kVersionLineId}),
      copyright1_(this, {ResType::kFixedText, kCreditLineIds[0]}),
      copyright2_(this, {ResType::kFixedText, kCreditLineIds[1]}),
      copyright3_(this, {ResType::kFixedText, kCreditLineIds[2]}),
      dictionaries_(this, {ResType::kFixedText, kCreditLineIds[3]}),
      toolkit_(this, {ResType::kFixedText, kCreditLineIds[4]}), version_page_(*this),
      credits_page_(*this) {
    // The resource text is the label and the version is appended to it, so this runs once per
    // dialog.
    version_line_.SetText(svl::String(version_line_.GetText().Bytes() + version.Bytes()));
    LayOut();
    AddPage(&version_page_, &version_tab_);
    AddPage(&credits_page_, &credits_tab_);
    version_page_.Fill();
    credits_page_.Fill();
    // Both pages occupy the same frame, so the second is hidden until its tab is selected.
    credits_page_.Hide();
    version_tab_.Enable();
    SelectPage(&version_tab_);
    // The keyboard starts on the tabs: Tab goes on to the credits.
    version_tab_.GrabFocus();
}

void AboutDialog::LayOut() {
    // Both tabs get the size of the larger label plus its room: texts of 60 x 16 and 75 x 16 make
    // both tabs 95 x 26.
    svl::Size tab;
    for (TabButton* button : {&version_tab_, &credits_tab_}) {
        const svl::Size text = button->GetCtrlTextSize(button->GetText());
        tab.width = std::max(tab.width, text.width + kTabExtraWidth);
        tab.height = std::max(tab.height, text.height + kTabExtraHeight);
    }
    for (TabButton* button : {&version_tab_, &credits_tab_})
        button->SetSizePixel(tab);
    SizeControlToText(&ok_);
    TabPageFrame& frame = GetPageFrame();
    LayoutManager& layout = Layout();
    layout.Add({&version_tab_, 0, A::Init(AttachOwner), A::Init(AttachFree), A::Init(AttachOwner),
                A::Init(AttachFree)});
    layout.Add({&credits_tab_, 0, A::InitMarginTo(AttachNextTo, &version_tab_, 0),
                A::Init(AttachFree), A::InitTo(AttachAlign, &version_tab_), A::Init(AttachFree)});
    layout.Add({&frame, 0, A::InitTo(AttachAlign, &version_tab_), A::Init(AttachFree),
                A::InitMarginTo(AttachNextTo, &version_tab_, 0), A::Init(AttachFree)});
    layout.Add({&ok_, 0, A::InitTo(AttachCentreOnRef, &frame), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &frame), A::Init(AttachFree)});
    // The attachments name other controls, so links are resolved after all four have been added.
    layout.ResolveLinks();
    layout.Arrange();
    layout.ComputeMinSize();
    // The first arrangement yields the extent that the dialog is sized to; the second places the
    // controls again within that final size.
    SetOutputSizePixel(layout.GetExtent());
    layout.Arrange();
}
