/*
 * Builds a dialog with a search column at the left, three tab pages beside it and a row of buttons
 * beneath, all placed by constraints between controls. The constructor fixes the order: sample
 * slots first, then the dialog's own layout, then the pages, which hang their controls on the page
 * frame that this layout has placed. The pages' controls are children of the dialog itself, so
 * changing pages means showing one set and hiding another, and the first page also passes this on
 * to its two template panes.
 */
#include "workbench/editing/phrase_assistant.h"

#include <algorithm>
#include <functional>

#include "workbench/shell/control_sizer.h"

namespace {

using A = LayoutAttachment;
using svl::ResType;

// LayOut adds fifteen constraints to the dialog, and each page adds three or four besides its
// frame, so both counts leave room.
constexpr std::uint8_t kDialogConstraints = 30;
constexpr std::uint8_t kPageConstraints = 12;
constexpr std::int32_t kTabExtraWidth = 20;
constexpr std::int32_t kTabExtraHeight = 10;
constexpr std::uint8_t kInset = 12;

void SizeToText(svl::Control& control) {
    // Only ever enlarges: a control of 60 by 14 whose text needs 80 by 12 becomes 80 by 14.
    const svl::Size least = control.CalcMinimumSize();
    const svl::Size now = control.GetSizePixel();
    control.SetSizePixel({std::max(least.width, now.width), std::max(least.height, now.height)});
}

// The model's label at the frame's top left, the model beside it.
void AddModelRow(TabDialog& dialog, svl::FixedText& label, svl::Window& model,
                 const std::function<void(const LayoutConstraint&)>& add) {
    svl::Window* frame = &dialog.GetPageFrame();
    SizeToText(label);
    // The two controls refer to each other, but on different axes: the label takes its vertical
    // position from the model, and the model its left edge from the label. The label's left and
    // the model's top come from the frame, so there is no circle.
    add({&label, 0, A::InitMarginTo(AttachInside, frame, kInset), A::Init(AttachFree),
         A::InitTo(AttachRefMiddle, &model), A::Init(AttachFree)});
    add({&model, 0, A::InitTo(AttachNextTo, &label), A::Init(AttachFree),
         A::InitMarginTo(AttachInside, frame, kInset), A::Init(AttachFree)});
}

} // namespace

PhraseAssistantPage1::PhraseAssistantPage1(PhraseAssistant& dialog)
    : TabPage(dialog, 0, kPageConstraints), model_label_(&dialog, {ResType::kFixedText, 16}),
      model_(&dialog, {ResType::kComboBox, 17}),
      source_group_(&dialog, {ResType::kGroupBox, PhraseAssistant::kSourceGroupId}),
      target_group_(&dialog, {ResType::kGroupBox, PhraseAssistant::kTargetGroupId}),
      source_(&dialog, source_group_, PhraseAssistant::kFirstSourceSlotId),
      target_(&dialog, target_group_, PhraseAssistant::kFirstTargetSlotId) {}

void PhraseAssistantPage1::Fill() {
    // The group boxes' right and bottom edges are left free below, so their sizes must be settled
    // before the layout. The panes place their slots only after Arrange has positioned the boxes.
    source_.FitGroup();
    target_.FitGroup();
    AddPageFrame();
    const auto add = [this](const LayoutConstraint& constraint) { AddControl(constraint); };
    AddModelRow(Dialog(), model_label_, model_, add);
    svl::Window* frame = &Dialog().GetPageFrame();
    AddControl({&source_group_, 0, A::InitMarginTo(AttachInside, frame, kInset),
                A::Init(AttachFree), A::InitMarginTo(AttachNextTo, &model_, kInset),
                A::Init(AttachFree)});
    AddControl({&target_group_, 0, A::InitTo(AttachAlign, &source_group_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &source_group_), A::Init(AttachFree)});
    Arrange();
    source_.Arrange();
    target_.Arrange();
}

void PhraseAssistantPage1::Show() {
    TabPage::Show();
    // The page itself was given only the group boxes, not the slots inside them, so the panes have
    // to be shown separately.
    source_.Show();
    target_.Show();
}

void PhraseAssistantPage1::Hide() {
    TabPage::Hide();
    source_.Hide();
    target_.Hide();
}

PhraseAssistantPage2::PhraseAssistantPage2(PhraseAssistant& dialog)
    : TabPage(dialog, 1, kPageConstraints), model_label_(&dialog, {ResType::kFixedText, 20}),
      models_(&dialog, {ResType::kListBox, 21}), area_(&dialog, {ResType::kControl, 22}) {}

void PhraseAssistantPage2::Fill() {
    AddPageFrame();
    const auto add = [this](const LayoutConstraint& constraint) { AddControl(constraint); };
    AddModelRow(Dialog(), model_label_, models_, add);
    svl::Window* frame = &Dialog().GetPageFrame();
    // Attached on all four sides, the area takes whatever space the model row leaves in the frame,
    // less a margin of 12.
    AddControl({&area_, 0, A::InitMarginTo(AttachInside, frame, kInset),
                A::InitMarginTo(AttachInside, frame, kInset),
                A::InitMarginTo(AttachNextTo, &models_, kInset),
                A::InitMarginTo(AttachInside, frame, kInset)});
    Arrange();
}

PhraseAssistantPage3::PhraseAssistantPage3(PhraseAssistant& dialog)
    : TabPage(dialog, 2, kPageConstraints), model_label_(&dialog, {ResType::kFixedText, 25}),
      model_(&dialog, {ResType::kComboBox, 24}), area_(&dialog, {ResType::kControl, 23}) {}

void PhraseAssistantPage3::Fill() {
    AddPageFrame();
    const auto add = [this](const LayoutConstraint& constraint) { AddControl(constraint); };
    AddModelRow(Dialog(), model_label_, model_, add);
    svl::Window* frame = &Dialog().GetPageFrame();
    // The area again fills the rest of the frame, here below a combo box instead of a list.
    AddControl({&area_, 0, A::InitMarginTo(AttachInside, frame, kInset),
                A::InitMarginTo(AttachInside, frame, kInset),
                A::InitMarginTo(AttachNextTo, &model_, kInset),
                A::InitMarginTo(AttachInside, frame, kInset)});
    Arrange();
}

PhraseAssistant::PhraseAssistant(svl::Window* parent, svl::ResId id)
    : TabDialog(parent, id, kDialogConstraints, kFrameId),
      direction_(this, {ResType::kFixedBitmap, 1}, 509, 510, 511),
      edit_(this, {ResType::kFixedBitmap, 2}, 512, 513, 514),
      add_(this, {ResType::kFixedBitmap, 3}, 572, 573, 574),
      erase_(this, {ResType::kFixedBitmap, 4}, 576, 577, 578),
      help_(this, {ResType::kFixedBitmap, 5}, 588, 589, 590),
      search_label_(this, {ResType::kFixedText, 12}), search_(this, {ResType::kComboBox, 14}),
      phrases_label_(this, {ResType::kFixedText, 13}), phrases_(this, {ResType::kListBox, 15}),
      ok_(this, {ResType::kOKButton, kOkId}), cancel_(this, {ResType::kCancelButton, kCancelId}),
      template_tab_(this, {ResType::kControl, kFirstTabId}),
      description_tab_(this, {ResType::kControl, kFirstTabId + 1}),
      linguistics_tab_(this, {ResType::kControl, kFirstTabId + 2}), page1_(*this), page2_(*this),
      page3_(*this) {
    // The slots must exist before page1_.Fill fits the group boxes, and LayOut must run before the
    // pages are filled because they attach to the frame it sizes and places.
    FillSamples();
    LayOut();
    AddPage(&page1_, &template_tab_);
    AddPage(&page2_, &description_tab_);
    AddPage(&page3_, &linguistics_tab_);
    page1_.Fill();
    page2_.Fill();
    page3_.Fill();
    // The three pages occupy the same frame, so the two later ones are hidden before the first is
    // selected.
    page2_.Hide();
    page3_.Hide();
    SelectPage(&template_tab_);
}

void PhraseAssistant::FillSamples() {
    PhraseTemplatePane& source = page1_.GetSourcePane();
    // The target repeats the source's adjective and two nouns in another order, with a fixed word
    // between the nouns: noun, de, noun, adjective.
    source.AddSlot(kSlotAdjective);
    source.AddSlot(kSlotNoun);
    source.AddSlot(kSlotNoun);
    PhraseTemplatePane& target = page1_.GetTargetPane();
    target.AddSlot(kSlotNoun);
    target.AddFixedWord("de");
    target.AddSlot(kSlotNoun);
    target.AddSlot(kSlotAdjective);
}

void PhraseAssistant::LayOut() {
    svl::Size tab;
    TabButton* tabs[] = {&template_tab_, &description_tab_, &linguistics_tab_};
    for (TabButton* button : tabs) {
        const svl::Size text = button->GetCtrlTextSize(button->GetText());
        // All tabs get the size of the largest. With text widths of 50, 70 and 60, each tab is 70
        // + 20 = 90 wide.
        tab.width = std::max(tab.width, text.width + kTabExtraWidth);
        tab.height = std::max(tab.height, text.height + kTabExtraHeight);
    }
    for (TabButton* button : tabs)
        button->SetSizePixel(tab);
    TabPageFrame& frame = GetPageFrame();
    // The frame must not be narrower than the row of tabs above it: at 90 each it needs 3 * 90 + 8
    // = 278. The factor 3 has to follow the number of tabs.
    frame.SetSizePixel(
        {std::max(frame.GetSizePixel().width, 3 * tab.width + 8), frame.GetSizePixel().height});
    SizeToText(search_label_);
    SizeToText(phrases_label_);
    ControlSizer buttons(0, 3);
    buttons.Measure(&ok_, 3, 3);
    buttons.Measure(&cancel_, 3, 3);
    buttons.Apply();

    LayoutManager& layout = Layout();
    layout.Add({&search_label_, 0, A::Init(AttachOwner), A::Init(AttachFree), A::Init(AttachOwner),
                A::Init(AttachFree)});
    layout.Add({&search_, 0, A::InitTo(AttachAlign, &search_label_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &search_label_), A::Init(AttachFree)});
    layout.Add({&phrases_label_, 0, A::InitTo(AttachAlign, &search_label_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &search_), A::Init(AttachFree)});
    // The bottom is tied to the frame, so the list ends level with the pages. The frame is added
    // further down, which works because links are resolved after the last Add.
    layout.Add({&phrases_, 0, A::InitTo(AttachAlign, &search_label_),
                A::InitTo(AttachAlign, &search_), A::InitTo(AttachNextTo, &phrases_label_),
                A::InitTo(AttachAlign, &frame)});
    layout.Add({&template_tab_, 0, A::InitTo(AttachNextTo, &search_), A::Init(AttachFree),
                A::Init(AttachOwner), A::Init(AttachFree)});
    layout.Add({&description_tab_, 0, A::InitMarginTo(AttachNextTo, &template_tab_, 0),
                A::Init(AttachFree), A::InitTo(AttachAlign, &template_tab_), A::Init(AttachFree)});
    layout.Add({&linguistics_tab_, 0, A::InitMarginTo(AttachNextTo, &description_tab_, 0),
                A::Init(AttachFree), A::InitTo(AttachAlign, &template_tab_), A::Init(AttachFree)});
    layout.Add({&frame, 0, A::InitTo(AttachAlign, &template_tab_), A::Init(AttachFree),
                A::InitMarginTo(AttachNextTo, &template_tab_, 0), A::Init(AttachFree)});
    BitmapButton* pictures[] = {&direction_, &edit_, &add_, &erase_, &help_};
    svl::Window* previous = nullptr;
    for (BitmapButton* picture : pictures) {
        // The first picture starts at the left edge of the search label and each later one stands
        // right of the one before, all beneath the frame.
        layout.Add({picture, 0,
                    previous == nullptr ? A::InitTo(AttachAlign, &search_label_)
                                        : A::InitTo(AttachNextTo, previous),
                    A::Init(AttachFree), A::InitTo(AttachNextTo, &frame), A::Init(AttachFree)});
        previous = picture;
    }
    // Placed from the right: Cancel ends level with the frame, and OK goes to its left.
    layout.Add({&cancel_, 0, A::Init(AttachFree), A::InitTo(AttachAlign, &frame),
                A::InitTo(AttachNextTo, &frame), A::Init(AttachFree)});
    layout.Add({&ok_, 0, A::Init(AttachFree), A::InitTo(AttachNextTo, &cancel_),
                A::InitTo(AttachAlign, &cancel_), A::Init(AttachFree)});
    layout.ResolveLinks();
    layout.Arrange();
    layout.ComputeMinSize();
    SetOutputSizePixel(layout.GetExtent());
    layout.Arrange();
}
