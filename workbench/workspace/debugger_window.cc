/*
 * Drives a debug run of one sentence and shows its state. The constructor lays out the controls,
 * stores the sentence, begins the run and hands the engine the last breakpoint; the destructor
 * ends the run. Each stepping button sends a command character through Step, after which Refresh
 * reads the position text, tree and nodes from the engine again. The detail text's selection is
 * saved before such changes and looked up again afterwards by its text.
 */
#include "workbench/workspace/debugger_window.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/message_hook.h"
#include "engine/interface/mt_api.h"
#include "model/node_path_ref.h"
#include "workbench/shell/center_window.h"
#include "workbench/shell/control_sizer.h"
#include "workbench/shell/sv_strings.h"
#include "workbench/workspace/debug_breakpoint.h"
#include "workbench/workspace/node_detail_text.h"
#include "workbench/workspace/open_procedure_dialog.h"

namespace {

using A = LayoutAttachment;

constexpr svl::ResId kDialog{svl::ResType::kModalDialog, DebuggerWindow::kResource};
// Arrange adds this many controls: six buttons, the tree view, two scroll bars, the detail text
// and the position text.
constexpr std::uint8_t kControlCount = 11;
constexpr std::uint16_t kNoContextString = 15586;
// The horizontal bar scrolls by character cells.
constexpr std::int32_t kCellsAcross = 256;
constexpr std::int32_t kBarPage = 16;

svl::ResId Control(svl::ResType type, std::uint16_t id) {
    return svl::ResId{type, id}.In(kDialog);
}

// The controls fill the window edge to edge and touch one another.
A Edge() {
    return A::Init(AttachOwner, SpacingNone);
}

A Free() {
    return A::Init(AttachFree);
}

A Touching(svl::Window* control) {
    return A::InitTo(AttachNextTo, control, SpacingNone);
}

} // namespace

DebuggerWindow::DebuggerWindow(svl::Window* parent, const LanguagePairRef& pair,
                               const CStringPairList& input, const CSentenceRecordRef& record)
    : DialogBase(parent, kDialog), step_(this, Control(svl::ResType::kPushButton, kStepButton)),
      next_(this, Control(svl::ResType::kPushButton, kNextButton)),
      action_(this, Control(svl::ResType::kPushButton, kActionButton)),
      break_(this, Control(svl::ResType::kPushButton, kBreakButton)),
      exit_(this, Control(svl::ResType::kPushButton, kExitButton)),
      next_procedure_(this, Control(svl::ResType::kPushButton, kNextProcedureButton)),
      view_(this, Control(svl::ResType::kControl, kTraceView)),
      vertical_(this, Control(svl::ResType::kScrollBar, kVerticalBar)),
      horizontal_(this, Control(svl::ResType::kScrollBar, kHorizontalBar)),
      detail_(this, Control(svl::ResType::kMultiLineEdit, kDetailEdit)),
      position_(this, Control(svl::ResType::kFixedText, kPositionText)),
      layout_(this, kControlCount), pair_(pair) {
    Arrange();
    detail_.SetControlFont(svl::Font(TraceView::kFontName, TraceView::kFontHeight));
    detail_.SetReadOnly();
    const std::pair<svl::PushButton*, char> steps[] = {
        {&step_, '2'}, {&next_, '3'}, {&action_, '4'}, {&next_procedure_, '5'}};
    for (const auto& [button, command] : steps) {
        // The init-capture copies the character into the handler, which outlives both the loop and
        // the local array.
        button->SetClickHdl([this, command = command](void*) {
            Step(command);
            return 0L;
        });
    }
    break_.SetClickHdl([this](void*) {
        ChooseBreakpoint();
        return 0L;
    });
    exit_.SetClickHdl([this](void*) {
        EndDialog(1);
        return 0L;
    });
    // A provisional range; Refresh sets the real one from the number of tree nodes when there is
    // an engine.
    vertical_.SetRange(0, 1);
    horizontal_.SetRange(0, kCellsAcross);
    for (svl::ScrollBar* bar : {&vertical_, &horizontal_}) {
        bar->SetThumbPos(0);
        bar->SetPageSize(kBarPage);
        // The view asks for the thumb positions through the callbacks given to SetThumbs, so a
        // repaint is enough to scroll it.
        bar->SetScrollHdl([this](void*) {
            view_.Invalidate();
            return 0L;
        });
    }
    view_.SetThumbs([this] { return horizontal_.GetThumbPos(); },
                    [this] { return vertical_.GetThumbPos(); });
    // Keeps the user's selected words, which ShowDetailOfSelection then looks for in the newly
    // selected node's text.
    view_.SetClickHdl([this] { SaveDetailSelection(); });
    view_.SetSelectHdl([this] { ShowDetailOfSelection(); });
    if (HasEngine()) {
        CEngineInterface& engine = *pair_.GetEngine();
        // The sentence goes in before the run begins, and the session number is asked for only
        // after this call.
        pair_.SetSentence(input, record);
        start_failed_ = engine.BeginDebugTranslation(pair_.GetSession()) != 0;
        engine.Error(pair_.GetSession());
        engine.SetDebugBreak(pair_.GetSession(), LastBreakpoint());
    }
    Refresh();
    svl::SetWindowEventHandler(*this, this);
}

DebuggerWindow::~DebuggerWindow() {
    // Events stop first, so that no activation can refresh from a session whose run is being
    // ended.
    svl::SetWindowEventHandler(*this, nullptr);
    if (HasEngine())
        pair_.GetEngine()->EndDebugTranslation(pair_.GetSession());
}

// Each control is given its left, right, top and bottom attachments in that order. The view is
// tied on all four sides and so takes up the height left between the button row and the lower
// controls, which hang from the bottom edge with their tops free.
void DebuggerWindow::Arrange() {
    if (layout_.Failed()) {
        WarnLowMemory();
        return;
    }
    svl::Window* row[] = {&step_, &next_, &action_, &break_, &next_procedure_, &exit_};
    svl::Window* before = nullptr;
    // The array order is the order on screen: the first button sits at the window's edge, each
    // later one touches the one before it.
    for (svl::Window* button : row) {
        SizeControlToText(button);
        layout_.Add(
            {button, 0, before == nullptr ? Edge() : Touching(before), Free(), Edge(), Free()});
        before = button;
    }
    layout_.Add(
        {&view_, 0, Edge(), Touching(&vertical_), Touching(&step_), Touching(&horizontal_)});
    layout_.Add({&vertical_, 0, Free(), Edge(), Touching(&step_), Touching(&horizontal_)});
    layout_.Add({&horizontal_, 0, Edge(), Touching(&vertical_), Free(), Touching(&detail_)});
    layout_.Add({&detail_, 0, Edge(), Edge(), Free(), Touching(&position_)});
    layout_.Add({&position_, 0, Edge(), Edge(), Free(), Edge()});
    // The links must be resolved before the first arrangement, and the minimum size is computed
    // from that arrangement. The second Arrange fits the controls to the window after
    // EnsureMinOutputSize may have enlarged it.
    layout_.ResolveLinks();
    layout_.Arrange();
    layout_.ComputeMinSize();
    SetMinOutputSizePixel(layout_.GetMinSize());
    layout_.EnsureMinOutputSize();
    layout_.Arrange();
}

void DebuggerWindow::Activate() {
    Refresh();
}

void DebuggerWindow::Resize() {
    if (!layout_.Failed())
        layout_.Arrange();
}

void DebuggerWindow::Refresh() {
    if (!HasEngine()) {
        position_.SetText(svl::GetResMgr().GetString(kNoContextString));
        return;
    }
    CEngineInterface& engine = *pair_.GetEngine();
    const std::int32_t session = pair_.GetSession();
    position_.SetText(ToSvString(engine.GetDebugText1(session)));
    const CNodeRef root = engine.GetDebugSentence(session);
    view_.SetTree(root);
    // One scroll position per tree node: a tree of 40 nodes gives the range 0 to 40, an empty one
    // 0 to 0.
    vertical_.SetRange(0, static_cast<std::int32_t>(TreeNodesInOrder(root).size()));
    // The engine's node paths are resolved against the root just fetched, so both nodes belong to
    // the tree on show. With an empty root both are cleared.
    view_.SetCurrentNode(root.IsEmpty() ? CNodeRef() : root.Resolve(engine.GetDebugNode1(session)));
    view_.SetMarkedNode(root.IsEmpty() ? CNodeRef() : root.Resolve(engine.GetDebugNode2(session)));
    RestoreDetailSelection();
}

void DebuggerWindow::Step(char command) {
    // Must come before Refresh, which ends by restoring whatever was saved last.
    SaveDetailSelection();
    // A nonzero answer means the run is over. The flag then keeps further commands from the
    // engine, while Refresh still shows the final state.
    if (HasEngine() && !ended_ && pair_.GetEngine()->DebugStep(pair_.GetSession(), command) != 0) {
        ended_ = true;
        for (svl::Window* button : {&step_, &next_, &action_, &next_procedure_})
            button->Disable();
    }
    Refresh();
}

void DebuggerWindow::ChooseBreakpoint() {
    SaveDetailSelection();
    Refresh();
    OpenProcedureDialog dialog(this, pair_);
    CenterWindowOnScreen(dialog);
    dialog.Execute();
    // Without a choice the earlier breakpoint stays; a chosen empty name is stored and so clears
    // it.
    if (const std::optional<CWideString>& chosen = dialog.GetChosenBreakpoint())
        SetLastBreakpoint(*chosen);
}

void DebuggerWindow::ShowDetailOfSelection() {
    // A node without detail text leaves the previous text standing.
    if (const std::optional<std::string> text = NodeDetailText(view_.GetSelectedNode()))
        detail_.SetText(svl::String(*text));
    RestoreDetailSelection();
}

void DebuggerWindow::SaveDetailSelection() {
    saved_start_ = detail_.GetSelectionStart();
    saved_end_ = detail_.GetSelectionEnd();
    const std::string text = detail_.GetText().Bytes();
    // The selection may run backwards: start 9 and end 4 give the bytes from 4 up to 9, five in
    // all.
    const auto from = static_cast<std::size_t>(std::min(saved_start_, saved_end_));
    const auto to = static_cast<std::size_t>(std::max(saved_start_, saved_end_));
    // The test also protects substr, which throws when its start lies beyond the end of the text.
    // With no selection the saved text is empty and RestoreDetailSelection does nothing.
    saved_text_ = from < text.size() ? text.substr(from, to - from) : std::string();
}

void DebuggerWindow::RestoreDetailSelection() {
    if (saved_text_.empty())
        return;
    // The search goes by text, not by the saved range, since the words may have moved. The first
    // occurrence wins: four saved bytes found at 12 are selected as 12 to 16. If they are gone,
    // the selection is left alone.
    const std::size_t found = detail_.GetText().Bytes().find(saved_text_);
    if (found == std::string::npos)
        return;
    const auto start = static_cast<std::int32_t>(found);
    const auto end = start + static_cast<std::int32_t>(saved_text_.size());
    detail_.SetSelection(start, end);
    // Putting the same text in its place brings it into view.
    detail_.ReplaceSelection(svl::String(saved_text_));
    // Selected again, so that the result does not depend on where the replacement leaves the
    // cursor.
    detail_.SetSelection(start, end);
}
