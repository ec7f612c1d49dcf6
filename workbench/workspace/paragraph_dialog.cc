/*
 * Edits three paragraph indents against the page they belong to. SetValues stores the page
 * measures in kept_, derives the field ranges from them and fills the fields; the constructor does
 * this once with the initial kept_ before arranging the controls. OnOk checks the entered indents
 * together with the margins and page width in kept_, so SetValues must have supplied the real page
 * before the user confirms. The result stays in the controls, from which GetValues and
 * IsRemoveBreaksChecked read it.
 */
#include "workbench/workspace/paragraph_dialog.h"

#include "platform/ui/help.h"
#include "workbench/shell/control_sizer.h"
#include "workbench/shell/layout_manager.h"
#include "workbench/shell/message_helpers.h"

namespace {

using A = LayoutAttachment;
using svl::ResType;

constexpr svl::ResId kDialogId{ResType::kModalDialog, ParagraphDialog::kResource};
// The room the dialog keeps around its laid-out controls, each way.
constexpr std::int32_t kDialogMargin = 9;
// The text width a paragraph must keep, in tenths of an inch.
constexpr std::int32_t kOneInch = 10;
// The fields show inches with one decimal: their values are tenths.
constexpr std::uint16_t kDecimals = 1;

} // namespace

ParagraphDialog::ParagraphDialog(svl::Window* parent)
    : DialogBase(parent, kDialogId), left_label_(this, {ResType::kFixedText, kLeftLabelId}),
      first_line_label_(this, {ResType::kFixedText, kFirstLineLabelId}),
      right_label_(this, {ResType::kFixedText, kRightLabelId}),
      left_(this, {ResType::kEdit, kLeftId}), first_line_(this, {ResType::kEdit, kFirstLineId}),
      right_(this, {ResType::kEdit, kRightId}),
      remove_breaks_(this, {ResType::kCheckBox, kRemoveBreaksId}),
      ok_(this, {ResType::kPushButton, kOkId}), cancel_(this, {ResType::kCancelButton, kCancelId}),
      help_(this, {ResType::kHelpButton, kHelpId}) {
    ok_.SetClickHdl([this](void*) {
        OnOk();
        return 0L;
    });
    help_.SetClickHdl([this](void*) {
        svl::Help::Start(this, "LVWIN.HLP", kHelpContext);
        return 0L;
    });
    SetValues(kept_);
    Arrange();
}

void ParagraphDialog::SetValues(const ParagraphMetrics& tenths) {
    kept_ = tenths;
    // A page of 85 with margins of 10 and 10 leaves 65, so the side indents range from 0 to 65 and
    // the first line from -65 to 65.
    std::int32_t width = tenths.page_width - tenths.right_margin - tenths.left_margin;
    // Widths of 0 and 110 still count as usable. The default serves the field ranges alone; kept_
    // holds the measures as given.
    if (width < 0 || width > 110)
        width = kDefaultWidth;
    left_.SetRange(0, width, kDecimals);
    // Relative to the left indent, so it may be negative for a hanging first line.
    first_line_.SetRange(-width, width, kDecimals);
    right_.SetRange(0, width, kDecimals);
    left_.SetValue(tenths.left_indent);
    first_line_.SetValue(tenths.first_line_indent);
    right_.SetValue(tenths.right_indent);
}

void ParagraphDialog::GetValues(ParagraphMetrics& tenths) const {
    tenths.left_indent = left_.GetValue(false);
    tenths.first_line_indent = first_line_.GetValue(false);
    tenths.right_indent = right_.GetValue(false);
}

// Every early return leaves the dialog open with the entries as they are. Each field must pass on
// its own before the combination is tested, and the question about line breaks comes last, once
// the indents are accepted.
void ParagraphDialog::OnOk() {
    if (!left_.Validate() || !first_line_.Validate() || !right_.Validate())
        return;
    // Working on a copy leaves kept_ unchanged when the indents are refused, while still bringing
    // in the margins and page width that GetValues does not write.
    ParagraphMetrics chosen = kept_;
    GetValues(chosen);
    // Positions count from the page's left edge. With page 85, margins 10, side indents 5 and
    // first line -8, left is 15, right is 60 and first_left is 7: accepted. A first line of -20
    // gives -5 and is refused.
    const std::int32_t left = chosen.left_margin + chosen.left_indent;
    const std::int32_t right =
        chosen.page_width - chosen.right_margin - chosen.right_indent - kOneInch;
    const std::int32_t first_left = left + chosen.first_line_indent;
    // The inch is already taken off right, so right equal to left means exactly one inch of text
    // remains, which passes. The first line is tested as well because it may start further right
    // than the others.
    if (left < 0 || right < left || right < first_left || first_left < 0) {
        ErrorBoxId(this, kBadIndentsString);
        GrabFocus();
        return;
    }
    if (remove_breaks_.IsChecked() && !QueryBoxId(this, kRemoveBreaksString))
        return;
    EndDialog(1);
}

// Sizes are settled first, since the positions of linked controls follow from the sizes of their
// neighbours.
void ParagraphDialog::Arrange() {
    ControlSizer buttons(0, 3);
    buttons.Measure(&ok_, 3, 3);
    buttons.Measure(&cancel_, 3, 3);
    buttons.Measure(&help_, 3, 3);
    buttons.Apply();
    ControlSizer labels(0, 3);
    labels.Measure(&left_label_, 3, 3);
    labels.Measure(&first_line_label_, 3, 3);
    labels.Measure(&right_label_, 3, 3);
    labels.Apply();
    SizeControlToText(&remove_breaks_);
    LayoutManager layout(this, 10);
    // The four attachments stand for the left, right, top and bottom edges. This label is fixed to
    // the dialog's corner; the other labels and fields hang on it directly or through each other.
    layout.Add({&left_label_, 0, A::Init(AttachOwner), A::Init(AttachFree), A::Init(AttachOwner),
                A::Init(AttachFree)});
    layout.Add({&left_, 0, A::InitTo(AttachNextTo, &left_label_), A::Init(AttachFree),
                A::InitTo(AttachAlign, &left_label_), A::Init(AttachFree)});
    layout.Add({&first_line_label_, 0, A::InitTo(AttachAlign, &left_label_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &left_), A::Init(AttachFree)});
    layout.Add({&first_line_, 0, A::InitTo(AttachAlign, &left_), A::Init(AttachFree),
                A::InitTo(AttachAlign, &first_line_label_), A::Init(AttachFree)});
    layout.Add({&right_label_, 0, A::InitTo(AttachAlign, &left_label_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &first_line_), A::Init(AttachFree)});
    layout.Add({&right_, 0, A::InitTo(AttachAlign, &left_), A::Init(AttachFree),
                A::InitTo(AttachAlign, &right_label_), A::Init(AttachFree)});
    // Below the buttons too: the box's text may reach under them.
    layout.Add({&remove_breaks_, 0, A::InitTo(AttachAlign, &left_label_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &help_), A::Init(AttachFree)});
    // Starts the button column to the right of the fields; the other two buttons align with this
    // one and stack below it.
    layout.Add({&ok_, 0, A::InitTo(AttachNextTo, &left_), A::Init(AttachFree), A::Init(AttachOwner),
                A::Init(AttachFree)});
    layout.Add({&cancel_, 0, A::InitTo(AttachAlign, &ok_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &ok_), A::Init(AttachFree)});
    layout.Add({&help_, 0, A::InitTo(AttachAlign, &ok_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &cancel_), A::Init(AttachFree)});
    // Must wait until all controls are added: the check box names help_, which is added three
    // entries after it.
    layout.ResolveLinks();
    layout.Arrange();
    layout.ComputeMinSize();
    // The extent comes from the first arrangement: 200 by 120 makes a dialog of 209 by 129. The
    // second pass places the controls again for the new size.
    const svl::Size extent = layout.GetExtent();
    SetOutputSizePixel({extent.width + kDialogMargin, extent.height + kDialogMargin});
    layout.Arrange();
}
