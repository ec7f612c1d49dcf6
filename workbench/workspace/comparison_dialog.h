#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/ui/controls.h"
#include "platform/ui/window_events.h"
#include "workbench/shell/dialog_base.h"
#include "workbench/workspace/idle_start.h"
#include "workbench/workspace/progress_gauge.h"

// "Prueba de comparación" (resource 1260): the dialog of a comparison of
// every sentence's new translation with its QA text. On its first
// activation an idle handler is inserted, which removes itself and runs
// the whole comparison in one call of the step; Execute answers 0 when the
// handler could not be inserted. After the step a stopped dialog ends at
// once with 1; otherwise "Pausa" and the gauge are disabled and "Stop"
// gives its place to "Listo", so that the final counts stay on screen
// until the user ends the dialog with it (1).
class ComparisonDialog : public DialogBase, public svl::WindowEventHandler {
public:
    static constexpr std::uint16_t kResource = 1260;
    static constexpr std::uint16_t kPauseId = 1;
    static constexpr std::uint16_t kResumeId = 2;
    static constexpr std::uint16_t kStopId = 3;
    static constexpr std::uint16_t kFrameId = 5;
    static constexpr std::uint16_t kSentenceLabelId = 6;
    static constexpr std::uint16_t kStatusId = 50;
    static constexpr std::uint16_t kSameLabelId = 54;
    static constexpr std::uint16_t kSameId = 55;
    static constexpr std::uint16_t kDifferentLabelId = 56;
    static constexpr std::uint16_t kDifferentId = 57;
    static constexpr std::uint16_t kGaugeId = 58;
    static constexpr std::uint16_t kDoneId = 59;

    using Step = std::function<void(ComparisonDialog& dialog)>;

    ComparisonDialog(svl::Window* parent, Step step);
    ~ComparisonDialog() override;

    void SetStatus(const svl::String& text) { status_.SetText(text); }
    void SetPercent(std::int32_t percent) { gauge_.SetPercent(percent); }
    // The counts of sentences without and with differences.
    void SetCounts(std::int32_t same, std::int32_t different);
    bool IsStopped() const { return stopped_ || (start_.IsStarted() && !IsVisible()); }
    bool IsPaused() const { return paused_; }

    // WindowEventHandler: the first activation starts the comparison.
    void Activate() override;

private:
    void Pause(bool pause);
    void RunStep();

    Step step_;
    IdleStart start_;
    std::unique_ptr<svl::DrawingControl> frame_;
    svl::FixedText sentence_label_;
    svl::FixedText status_;
    svl::FixedText same_label_;
    svl::FixedText same_;
    svl::FixedText different_label_;
    svl::FixedText different_;
    svl::PushButton pause_;
    svl::PushButton resume_;
    svl::PushButton stop_;
    svl::PushButton done_;
    ProgressGauge gauge_;
    bool stopped_ = false;
    bool paused_ = false;
};
