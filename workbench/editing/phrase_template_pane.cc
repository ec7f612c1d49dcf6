/*
 * Builds one side of a phrase template as a row of labels and fields and fits a group box around
 * them. Slots are added first, their controls created under the dialog but hidden; FitGroup then
 * sums the sizes those controls were given, and Arrange ties them to the group box by layout
 * constraints and shows them. The steps share the slot list, whose order is the order on screen. A
 * slot added later needs another Arrange to be placed.
 */
#include "workbench/editing/phrase_template_pane.h"

#include <algorithm>

#include "platform/ui/resource.h"
#include "workbench/shell/control_sizer.h"

namespace {

using A = LayoutAttachment;

// The group box takes one constraint, a slot with a field two and a fixed word one, so nine slots
// with fields come to 19.
constexpr std::uint8_t kPaneConstraints = 20;
// The least width of a slot's field.
constexpr std::int32_t kFieldWidth = 64;
constexpr std::int32_t kSlotGap = 8;
constexpr std::int32_t kInset = 8;

} // namespace

PhraseTemplatePane::PhraseTemplatePane(svl::Window* dialog, svl::GroupBox& group,
                                       std::uint16_t firstId)
    : dialog_(dialog), group_(group), next_id_(firstId), layout_(dialog, kPaneConstraints) {}

void PhraseTemplatePane::AddSlot(std::int32_t kind) {
    if (kind < kSlotNoun || kind > kSlotParticle)
        return;
    // The kind is an offset into the names: kind 4 gives 2451 + 4 - 2 = 2453.
    Add(kind,
        svl::GetResMgr().GetString(static_cast<std::uint16_t>(kFirstKindString + kind - kSlotNoun)),
        true);
}

void PhraseTemplatePane::AddFixedWord(const svl::String& text) {
    Add(kSlotFixedWord, text, false);
}

// Ids are handed out in order of creation: from 100, a noun slot takes 100 for its label and 101
// for its field, and a fixed word after it takes 102.
void PhraseTemplatePane::Add(std::int32_t kind, const svl::String& text, bool field) {
    Slot slot{kind, nullptr, nullptr};
    slot.label =
        std::make_unique<svl::FixedText>(dialog_, svl::ResId{svl::ResType::kFixedText, next_id_++});
    slot.label->SetText(text);
    const svl::Size least = slot.label->CalcMinimumSize();
    slot.label->SetSizePixel(least);
    if (field) {
        slot.edit = std::make_unique<PhraseEdit>(dialog_,
                                                 svl::ResId{svl::ResType::kEdit, next_id_++}, kind);
        // Label and field get one width, so that each slot forms a column: a label 40 wide gives
        // 64 for both, one 90 wide gives 90.
        const std::int32_t width = std::max(kFieldWidth, least.width);
        slot.edit->SetSizePixel({width, GetCurrentEditHeight()});
        slot.label->SetSizePixel({width, least.height});
    }
    slot.label->Hide();
    if (slot.edit)
        slot.edit->Hide();
    slots_.push_back(std::move(slot));
}

// Two slots 64 wide need 8 + 72 + 72 + 8 = 160. The box only grows, so a larger size from the
// resource stays.
void PhraseTemplatePane::FitGroup() {
    std::int32_t width = kInset;
    std::int32_t height = 0;
    for (const Slot& slot : slots_) {
        const svl::Size label = slot.label->GetSizePixel();
        width += label.width + kSlotGap;
        const std::int32_t below = slot.edit ? slot.edit->GetSizePixel().height : 0;
        height = std::max(height, label.height + below);
    }
    // The title's line above, the room around the slots below.
    const std::int32_t title = group_.GetCtrlTextSize(group_.GetText()).height;
    const svl::Size now = group_.GetSizePixel();
    group_.SetSizePixel(
        {std::max(now.width, width + kInset), std::max(now.height, title + height + 3 * kInset)});
}

void PhraseTemplatePane::Arrange() {
    layout_.Clear();
    layout_.Add({&group_, 0, A::Init(AttachFree), A::Init(AttachFree), A::Init(AttachFree),
                 A::Init(AttachFree)});
    svl::Window* previous = nullptr;
    // The last field so far. A fixed word ahead of the first field has no such line and goes to
    // the top of the group box.
    svl::Window* field_row = nullptr;
    for (Slot& slot : slots_) {
        const A left = previous == nullptr ? A::InitMarginTo(AttachInside, &group_, kInset)
                                           : A::InitMarginTo(AttachNextTo, previous, kSlotGap);
        if (slot.edit) {
            layout_.Add({slot.label.get(), 0, left, A::Init(AttachFree),
                         A::InitTo(AttachInside, &group_), A::Init(AttachFree)});
            layout_.Add({slot.edit.get(), 0, A::InitTo(AttachAlign, slot.label.get()),
                         A::Init(AttachFree), A::InitMarginTo(AttachNextTo, slot.label.get(), 2),
                         A::Init(AttachFree)});
            field_row = slot.edit.get();
            previous = slot.edit.get();
        } else {
            // A fixed word stands on the fields' line.
            layout_.Add({slot.label.get(), 0, left, A::Init(AttachFree),
                         field_row != nullptr ? A::InitTo(AttachRefMiddle, field_row)
                                              : A::InitTo(AttachInside, &group_),
                         A::Init(AttachFree)});
            previous = slot.label.get();
        }
    }
    // Constraints name one another's windows, so links are resolved once all are in.
    layout_.ResolveLinks();
    layout_.Arrange();
    Show();
}

void PhraseTemplatePane::Show() {
    for (Slot& slot : slots_) {
        slot.label->Show();
        if (slot.edit)
            slot.edit->Show();
    }
}

void PhraseTemplatePane::Hide() {
    for (Slot& slot : slots_) {
        slot.label->Hide();
        if (slot.edit)
            slot.edit->Hide();
    }
}
