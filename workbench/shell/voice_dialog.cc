/*
 * Runs a caller's action from an idle handler while the dialog is on screen, and lets four scroll
 * bars edit a speech record meanwhile. Execute installs the handler and enters the base dialog;
 * RunAction removes it, runs the action and ends the dialog. A bar's movement goes through Moved
 * into the record given to ShowSettings and raises changed_; the engine gets the new values only
 * when ApplyTo is called. SetAction and ShowSettings therefore belong before Execute.
 */
#include "workbench/shell/voice_dialog.h"

#include <algorithm>
#include <string>

#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "workbench/shell/layout_manager.h"
#include "workbench/shell/speech_engine.h"

namespace {

using A = LayoutAttachment;

constexpr std::uint16_t kCancelId = 621;
// Each row's name, scroll bar and value text follow one another from 622.
constexpr std::uint16_t kFirstRowId = 622;
constexpr std::int32_t kLowest = 1;
constexpr std::int32_t kHighest = 9;
// The record's places of the bars, top to bottom: voice, volume, pitch, speed.
constexpr std::array<std::size_t, 4> kRecordPlaces = {0, 1, 2, 3};
enum : std::size_t { kVoice, kVolume, kPitch, kSpeed };

// Three identifiers to a row: the bar of row 2 (column 1) is 622 + 3 * 2 + 1 = 629, and the last
// value text is 622 + 9 + 2 = 633. The resource must number its controls the same way.
svl::ResId RowId(svl::ResType type, std::size_t row, std::uint16_t column) {
    return {type, static_cast<std::uint16_t>(kFirstRowId + 3 * row + column)};
}

} // namespace

VoiceDialog::VoiceDialog(svl::Window* parent, svl::ResId id)
    : DialogBase(parent, id), cancel_(this, {svl::ResType::kCancelButton, kCancelId}),
      names_{svl::FixedText(this, RowId(svl::ResType::kFixedText, 0, 0)),
             svl::FixedText(this, RowId(svl::ResType::kFixedText, 1, 0)),
             svl::FixedText(this, RowId(svl::ResType::kFixedText, 2, 0)),
             svl::FixedText(this, RowId(svl::ResType::kFixedText, 3, 0))},
      bars_{svl::ScrollBar(this, RowId(svl::ResType::kScrollBar, 0, 1)),
            svl::ScrollBar(this, RowId(svl::ResType::kScrollBar, 1, 1)),
            svl::ScrollBar(this, RowId(svl::ResType::kScrollBar, 2, 1)),
            svl::ScrollBar(this, RowId(svl::ResType::kScrollBar, 3, 1))},
      values_{svl::FixedText(this, RowId(svl::ResType::kFixedText, 0, 2)),
              svl::FixedText(this, RowId(svl::ResType::kFixedText, 1, 2)),
              svl::FixedText(this, RowId(svl::ResType::kFixedText, 2, 2)),
              svl::FixedText(this, RowId(svl::ResType::kFixedText, 3, 2))} {
    for (std::size_t row = 0; row < bars_.size(); ++row) {
        svl::ScrollBar& bar = bars_[row];
        bar.SetRange(kLowest, kHighest);
        bar.SetLineSize(1);
        bar.SetPageSize(1);
        bar.SetThumbPos(kLowest);
        values_[row].SetText(std::to_string(kLowest));
        // `row` is captured by value, since the loop variable is gone when the handler runs.
        // `this` is captured too, so the handlers count on the dialog staying at its address.
        bar.SetScrollHdl([this, row](void*) {
            Moved(row);
            return 0L;
        });
    }
    // The handler only asks the speech to stop; the dialog is ended by RunAction, once the action
    // has returned.
    cancel_.SetClickHdl([](void*) {
        SetSpeechStop(true);
        return 0L;
    });
    Arrange();
}

VoiceDialog::~VoiceDialog() {
    // Nonzero only between the installation in Execute and the start of RunAction. Left installed,
    // the handler would call into a destroyed dialog.
    if (idle_ != 0) {
        if (svl::Application* application = svl::GetpApp()) {
            application->RemoveIdleHdl(idle_);
        }
    }
}

void VoiceDialog::Arrange() {
    // Each bar is attached to its own name, so all names get the width of the widest to make the
    // bars line up. The value texts are measured with "9", the highest value, and are never made
    // narrower than they were.
    std::int32_t widest_name = 0;
    std::int32_t widest_value = 0;
    for (std::size_t row = 0; row < names_.size(); ++row) {
        widest_name = std::max(widest_name, names_[row].CalcMinimumSize().width);
        widest_value = std::max(widest_value, values_[row].GetCtrlTextSize("9").width);
    }
    for (std::size_t row = 0; row < names_.size(); ++row) {
        const svl::Size name = names_[row].GetSizePixel();
        names_[row].SetSizePixel({widest_name, name.height});
        const svl::Size value = values_[row].GetSizePixel();
        values_[row].SetSizePixel({std::max(widest_value, value.width), value.height});
    }
    const svl::Size cancel = cancel_.GetSizePixel();
    cancel_.SetSizePixel({std::max(cancel.width, cancel_.CalcMinimumSize().width), cancel.height});

    LayoutManager layout(this, 13);
    for (std::size_t row = 0; row < names_.size(); ++row) {
        // The bar anchors its row: it hangs below the bar of the row before, and the name and
        // value align their tops with it.
        const A top = row == 0 ? A::Init(AttachOwner) : A::InitTo(AttachNextTo, &bars_[row - 1]);
        layout.Add({&bars_[row], 0, A::InitTo(AttachNextTo, &names_[row]), A::Init(AttachFree), top,
                    A::Init(AttachFree)});
        layout.Add({&names_[row], 0, A::Init(AttachOwner), A::Init(AttachFree),
                    A::InitTo(AttachAlign, &bars_[row]), A::Init(AttachFree)});
        layout.Add({&values_[row], 0, A::InitTo(AttachNextTo, &bars_[row]), A::Init(AttachFree),
                    A::InitTo(AttachAlign, &bars_[row]), A::Init(AttachFree)});
    }
    // Cancel goes below the last bar, with its right edge on that of the last value text.
    layout.Add({&cancel_, 0, A::Init(AttachFree), A::InitTo(AttachAlign, &values_[3]),
                A::InitTo(AttachNextTo, &bars_[3]), A::Init(AttachFree)});
    layout.ResolveLinks();
    // The first arrangement comes before the extent is taken; the second places the controls again
    // in the window resized to that extent.
    layout.Arrange();
    layout.ComputeMinSize();
    SetOutputSizePixel(layout.GetExtent());
    layout.Arrange();
}

void VoiceDialog::ShowSettings(SpeechSettings& record) {
    record_ = &record;
    for (std::size_t row = 0; row < bars_.size(); ++row) {
        // Only the display is limited to 1 to 9: a stored 0 shows as 1, while the record keeps its
        // 0 until that bar is moved.
        const std::int32_t value =
            std::clamp<std::int32_t>(record.values[kRecordPlaces[row]], kLowest, kHighest);
        bars_[row].SetThumbPos(value);
        values_[row].SetText(std::to_string(value));
    }
}

void VoiceDialog::Moved(std::size_t row) {
    const std::int32_t value = bars_[row].GetThumbPos();
    values_[row].SetText(std::to_string(value));
    // Before ShowSettings there is no record, and a movement changes just the text beside the bar.
    if (record_ != nullptr) {
        record_->values[kRecordPlaces[row]] = static_cast<std::int16_t>(value);
    }
    changed_ = true;
}

void VoiceDialog::ApplyTo(SpeechEngine& engine) {
    if (!changed_ || record_ == nullptr) {
        return;
    }
    const auto& values = record_->values;
    // SetVoice takes the speed before the pitch, while the record holds the pitch first: a record
    // of 1, 8, 5, 7 is passed as 1, 8, 7, 5.
    engine.SetVoice(values[kVoice], values[kVolume], values[kSpeed], values[kPitch]);
    changed_ = false;
}

std::int32_t VoiceDialog::Execute() {
    svl::Application* application = svl::GetpApp();
    idle_ = application != nullptr ? application->InsertIdleHdl(
                                         [this](void*) {
                                             RunAction();
                                             return 0L;
                                         },
                                         0)
                                   : 0;
    // Without the handler nothing would run the action or end the dialog after it, so the dialog
    // is not entered at all.
    if (idle_ == 0) {
        return svl::kRetCancel;
    }
    return DialogBase::Execute();
}

void VoiceDialog::RunAction() {
    if (svl::Application* application = svl::GetpApp()) {
        application->RemoveIdleHdl(idle_);
    }
    // Removed and zeroed before the action starts: events are still handled while it runs, and a
    // handler left in place could start the action a second time. The destructor also sees that
    // nothing is left to remove.
    idle_ = 0;
    if (action_) {
        action_();
    }
    // The answer is kRetOk whether the action ran to its end, was cut short by Cancel or was never
    // set.
    EndDialog(svl::kRetOk);
}
