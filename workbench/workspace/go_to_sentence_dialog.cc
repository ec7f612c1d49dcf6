/*
 * Asks for a sentence number and closes with 1 only when the field accepts it. The constructor
 * sets the range and the starting value, hooks up the button and then calls Arrange, which sizes
 * the controls and fits the dialog around them. The caller reads the number with GetNumber.
 */
#include "workbench/workspace/go_to_sentence_dialog.h"

#include <algorithm>

#include "workbench/shell/control_sizer.h"
#include "workbench/shell/layout_manager.h"

namespace {

using A = LayoutAttachment;

constexpr svl::ResId kDialogId{svl::ResType::kModalDialog, GoToSentenceDialog::kResource};
// The room the dialog keeps around its laid-out controls, each way.
constexpr std::int32_t kDialogMargin = 9;

} // namespace

// The label and the number field share id 1; their resource types tell them apart.
GoToSentenceDialog::GoToSentenceDialog(svl::Window* parent, std::int32_t current,
                                       std::int32_t count)
    : DialogBase(parent, kDialogId), label_(this, {svl::ResType::kFixedText, kLabelId}),
      number_(this, {svl::ResType::kEdit, kNumberId}),
      ok_(this, {svl::ResType::kPushButton, kOkId}),
      cancel_(this, {svl::ResType::kCancelButton, kCancelId}) {
    // With a count of 12 the field takes 1 to 11.
    number_.SetRange(1, count - 1, 0);
    number_.SetValue(std::max<std::int32_t>(current, 1));
    ok_.SetClickHdl([this](void*) {
        if (number_.Validate())
            EndDialog(1);
        return 0L;
    });
    Arrange();
}

void GoToSentenceDialog::Arrange() {
    ControlSizer buttons(0, 3);
    buttons.Measure(&ok_, 3, 3);
    buttons.Measure(&cancel_, 3, 3);
    buttons.Apply();
    SizeControlToText(&label_);
    LayoutManager layout(this, 4);
    layout.Add({&label_, 0, A::Init(AttachOwner), A::Init(AttachFree), A::Init(AttachOwner),
                A::Init(AttachFree)});
    layout.Add({&number_, 0, A::InitTo(AttachAlign, &label_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &label_), A::Init(AttachFree)});
    layout.Add({&ok_, 0, A::InitTo(AttachNextTo, &label_), A::Init(AttachFree),
                A::Init(AttachOwner), A::Init(AttachFree)});
    layout.Add({&cancel_, 0, A::InitTo(AttachAlign, &ok_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &ok_), A::Init(AttachFree)});
    layout.ResolveLinks();
    // The first pass yields the extent from which the dialog's size is made, and the second places
    // the controls in that size. An extent of 200 by 60 gives an output size of 209 by 69.
    layout.Arrange();
    layout.ComputeMinSize();
    const svl::Size extent = layout.GetExtent();
    SetOutputSizePixel({extent.width + kDialogMargin, extent.height + kDialogMargin});
    layout.Arrange();
}
