#pragma once

#include <cstdint>
#include <functional>

#include "platform/ui/controls.h"
#include "platform/ui/window_events.h"
#include "workbench/shell/dialog_base.h"

// "Compilar todo" (resource 1800): shown while its work runs. On its first
// activation it asks the application for an idle call, which runs the
// whole work (the work shows its progress through SetProgressText) and
// ends the dialog with 1; without the idle call it ends with 0.
class CompileAllDialog : public DialogBase, public svl::WindowEventHandler {
public:
    static constexpr std::uint16_t kResource = 1800;
    using Work = std::function<void(CompileAllDialog&)>;

    CompileAllDialog(svl::Window* parent, Work work);
    ~CompileAllDialog() override;

    void SetProgressText(const svl::String& text);
    svl::String GetProgressText() const { return progress_.GetText(); }

    void Activate() override;

private:
    void RunWork();

    svl::FixedText progress_;
    Work work_;
    int idle_handler_ = 0;
    bool started_ = false;
};
