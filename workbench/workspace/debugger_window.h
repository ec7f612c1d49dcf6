#pragma once

#include <cstdint>
#include <string>

#include "documents/services/language_pair_ref.h"
#include "model/sentence_record_ref.h"
#include "model/string_pair_list.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_events.h"
#include "workbench/shell/dialog_base.h"
#include "workbench/shell/layout_manager.h"
#include "workbench/workspace/trace_view.h"

// "Depurador" (resource 287): steps the translation of one sentence
// through the pair's rules. A row of buttons along the top ("~Paso",
// "Si~guiente", "~Acción", "~Interrumpir", "S~iguiente procedimiento",
// "~Salir"), the parse tree in the middle (TraceView with its two bars),
// the selected node's candidates and attributes below it, and the engine's
// position text along the bottom. The window runs the sentence on a copy
// of the reference it is given, so on a session of its own, which it ends
// when it goes; each run stops at the program's last breakpoint
// (debug_breakpoint.h). Once the run has ended the stepping buttons are
// disabled.
class DebuggerWindow : public DialogBase, public svl::WindowEventHandler {
public:
    static constexpr std::uint16_t kResource = 287;
    static constexpr std::uint16_t kStepButton = 100;
    static constexpr std::uint16_t kNextButton = 102;
    static constexpr std::uint16_t kActionButton = 103;
    static constexpr std::uint16_t kBreakButton = 104;
    static constexpr std::uint16_t kExitButton = 105;
    static constexpr std::uint16_t kNextProcedureButton = 106;
    static constexpr std::uint16_t kTraceView = 107;
    static constexpr std::uint16_t kVerticalBar = 108;
    static constexpr std::uint16_t kHorizontalBar = 109;
    static constexpr std::uint16_t kDetailEdit = 110;
    static constexpr std::uint16_t kPositionText = 111;

    // Stores the sentence in the session and begins the run.
    DebuggerWindow(svl::Window* parent, const LanguagePairRef& pair, const CStringPairList& input,
                   const CSentenceRecordRef& record);
    ~DebuggerWindow() override;
    DebuggerWindow(const DebuggerWindow&) = delete;
    DebuggerWindow& operator=(const DebuggerWindow&) = delete;

    // The engine could not begin the run (never without an engine).
    bool StartFailed() const { return start_failed_; }
    // The run has ended: the stepping buttons are disabled.
    bool HasEnded() const { return ended_; }
    const TraceView& GetTraceView() const { return view_; }
    TraceView& GetTraceView() { return view_; }
    svl::MultiLineEdit& GetDetailEdit() { return detail_; }

    // The position text, the tree and its current and marked nodes as the
    // engine reports them now; the detail text keeps its selection.
    void Refresh();

    // WindowEventHandler.
    void Activate() override;
    void Resize() override;

private:
    void Arrange();
    void Step(char command);
    void ChooseBreakpoint();
    void ShowDetailOfSelection();
    void SaveDetailSelection();
    void RestoreDetailSelection();
    bool HasEngine() const { return !pair_.IsEmpty(); }

    svl::PushButton step_;
    svl::PushButton next_;
    svl::PushButton action_;
    svl::PushButton break_;
    svl::PushButton exit_;
    svl::PushButton next_procedure_;
    TraceView view_;
    svl::ScrollBar vertical_;
    svl::ScrollBar horizontal_;
    svl::MultiLineEdit detail_;
    svl::FixedText position_;
    LayoutManager layout_;
    LanguagePairRef pair_;
    bool start_failed_ = false;
    bool ended_ = false;
    // The detail text's selection as last saved: its range and its text.
    std::int32_t saved_start_ = 0;
    std::int32_t saved_end_ = 0;
    std::string saved_text_;
};
