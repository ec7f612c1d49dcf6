#pragma once

#include <array>
#include <functional>

#include "platform/ui/controls.h"
#include "workbench/shell/dialog_base.h"
#include "workbench/shell/ui_settings.h"

class SpeechEngine;

// "Estado de la voz": shown while a text is spoken. It runs the caller's
// action (the speaking) at its first idle moment and ends when the action
// returns; meanwhile four scroll bars tune the voice, volume, pitch and
// speed (1 to 9), and Cancel stops the speech.
class VoiceDialog : public DialogBase {
public:
    static constexpr std::uint16_t kResource = 620;

    VoiceDialog(svl::Window* parent, svl::ResId id);
    ~VoiceDialog() override;

    // The thumbs and value texts show `record`, which the scroll bars then
    // change (not owned; it outlives the dialog).
    void ShowSettings(SpeechSettings& record);
    // When a value changed: `engine`'s SetVoice with the record's values,
    // and the changed flag cleared.
    void ApplyTo(SpeechEngine& engine);
    void SetAction(std::function<void()> action) { action_ = std::move(action); }

    // Shows the dialog until the action has run: kRetOk then, kRetCancel
    // when the idle handler could not be installed.
    std::int32_t Execute();

private:
    // Moved bar `index` (voice, volume, pitch, speed).
    void Moved(std::size_t index);
    void RunAction();
    void Arrange();

    svl::CancelButton cancel_;
    std::array<svl::FixedText, 4> names_;
    std::array<svl::ScrollBar, 4> bars_;
    std::array<svl::FixedText, 4> values_;
    SpeechSettings* record_ = nullptr;
    bool changed_ = false;
    int idle_ = 0;
    std::function<void()> action_;
};
