#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/ui/controls.h"
#include "platform/ui/window_events.h"
#include "workbench/shell/dialog_base.h"
#include "workbench/workspace/idle_start.h"
#include "workbench/workspace/progress_gauge.h"

// "Traducir documento" (resource 1259): the dialog of a translation run.
// Its step runs the whole run in one call: on the dialog's first
// activation an idle handler is inserted, which removes itself, calls the
// step with the dialog and ends the dialog with 1, so Execute answers 1
// once the run is over, and 0 when the handler could not be inserted.
//
// While the step runs it shows its progress through SetStatus and
// SetPercent and reads the user's buttons through IsPaused, IsStopped and
// IsUpdateViewOn, which only change while events are handled (the engine's
// progress callback, a pause). "Pausa" sets the pause flag and gives its
// place to "Reanudar", which clears it; "Stop" sets the stop flag, and so
// does closing the dialog; "Ayuda" shows help context 20 of the
// workbench's help file.
class TranslateProgressDialog : public DialogBase, public svl::WindowEventHandler {
public:
    static constexpr std::uint16_t kResource = 1259;
    static constexpr std::uint16_t kPauseId = 1;
    static constexpr std::uint16_t kResumeId = 2;
    static constexpr std::uint16_t kStopId = 3;
    static constexpr std::uint16_t kHelpId = 4;
    static constexpr std::uint16_t kFrameId = 5;
    static constexpr std::uint16_t kStatusId = 6;
    static constexpr std::uint16_t kUpdateViewId = 7;
    static constexpr std::uint16_t kGaugeId = 8;
    static constexpr std::int32_t kHelpContext = 20;

    using Step = std::function<void(TranslateProgressDialog& dialog)>;

    TranslateProgressDialog(svl::Window* parent, Step step);
    ~TranslateProgressDialog() override;

    void SetStatus(const svl::String& text) { status_.SetText(text); }
    void SetPercent(std::int32_t percent) { gauge_.SetPercent(percent); }
    const ProgressGauge& GetGauge() const { return gauge_; }
    bool IsUpdateViewOn() const { return update_view_.IsChecked(); }
    bool IsStopped() const { return stopped_ || (start_.IsStarted() && !IsVisible()); }
    bool IsPaused() const { return paused_; }

    // WindowEventHandler: the first activation starts the run.
    void Activate() override;

private:
    void Pause(bool pause);
    void RunStep();

    Step step_;
    IdleStart start_;
    // Around the gauge, drawn with a sunken frame.
    std::unique_ptr<svl::DrawingControl> frame_;
    svl::FixedText status_;
    svl::CheckBox update_view_;
    svl::PushButton pause_;
    svl::PushButton resume_;
    svl::PushButton stop_;
    svl::HelpButton help_;
    ProgressGauge gauge_;
    bool stopped_ = false;
    bool paused_ = false;
};
