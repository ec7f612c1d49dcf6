/*
 * Checks the debugger window, its breakpoint dialog and the helpers that lay out the tree and the
 * node details. The window tests click through a UI driver and compare two sides: what the window
 * shows, and what the fake engine recorded. Since DebugEngine works out its nodes from the number
 * of steps, the expected lines after each click are fixed in advance. The last breakpoint is
 * shared by the windows of the program, so the fixture empties it before and after each test. The
 * helper tests need no window and call the functions directly.
 */
#include "workbench/workspace/debugger_window.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/resource.h"
#include "platform/ui/testing/drawing_driver.h"
#include "platform/ui/testing/layout_check.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "workbench/shell/application_base.h"
#include "workbench/workspace/debug_breakpoint.h"
#include "workbench/workspace/node_detail_text.h"
#include "workbench/workspace/open_procedure_dialog.h"
#include "workbench/workspace/tests/debug_engine.h"
#include "workbench/workspace/trace_lines.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kDebugger{ResType::kModalDialog, DebuggerWindow::kResource};
constexpr ResId kDialog{ResType::kModalDialog, OpenProcedureDialog::kResource};

// The type is given per control, because a resource id is made of type and number and then placed
// inside its window.
constexpr ResId In(ResId window, ResType type, std::uint16_t id) {
    return ResId{type, id}.In(window);
}

constexpr ResId kStep = In(kDebugger, ResType::kPushButton, DebuggerWindow::kStepButton);
constexpr ResId kNext = In(kDebugger, ResType::kPushButton, DebuggerWindow::kNextButton);
constexpr ResId kAction = In(kDebugger, ResType::kPushButton, DebuggerWindow::kActionButton);
constexpr ResId kBreak = In(kDebugger, ResType::kPushButton, DebuggerWindow::kBreakButton);
constexpr ResId kExit = In(kDebugger, ResType::kPushButton, DebuggerWindow::kExitButton);
constexpr ResId kNextProcedure =
    In(kDebugger, ResType::kPushButton, DebuggerWindow::kNextProcedureButton);
constexpr ResId kView = In(kDebugger, ResType::kControl, DebuggerWindow::kTraceView);
constexpr ResId kDetail = In(kDebugger, ResType::kMultiLineEdit, DebuggerWindow::kDetailEdit);
constexpr ResId kPosition = In(kDebugger, ResType::kFixedText, DebuggerWindow::kPositionText);

constexpr ResId kGroups = In(kDialog, ResType::kListBox, OpenProcedureDialog::kGroupList);
constexpr ResId kProcedures = In(kDialog, ResType::kListBox, OpenProcedureDialog::kProcedureList);
constexpr ResId kAccept = In(kDialog, ResType::kPushButton, OpenProcedureDialog::kAcceptButton);
constexpr ResId kCancel = In(kDialog, ResType::kPushButton, OpenProcedureDialog::kCancelButton);
constexpr ResId kClear = In(kDialog, ResType::kPushButton, OpenProcedureDialog::kClearButton);
constexpr ResId kBreakText = In(kDialog, ResType::kFixedText, OpenProcedureDialog::kBreakText);

std::vector<std::string> Texts(const std::vector<svl::String>& entries) {
    std::vector<std::string> texts;
    for (const svl::String& entry : entries)
        texts.push_back(entry.Bytes());
    return texts;
}

// The debugger over the fake engine, with the workbench's resources and
// the layer's fixed-metrics fonts.
class DebuggerWindowTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(svl::GetResMgr().Load(LV_RUN_DIR "/LVWIN.RES", "es", error)) << error;
        SetLastBreakpoint(CWideString());
        // Two of these four groups, the one with PWGrp in its name and the templates, must not
        // appear in the breakpoint dialog.
        engine_.groups = {"A", "x~PWGrp#y", "Templetes para los asistentes de expresiones", "B"};
        engine_.procedures = {{"A", {"main", "Words"}},
                              {"x~PWGrp#y", {"hidden"}},
                              {"Templetes para los asistentes de expresiones", {"template"}},
                              {"B", {"Inflection"}}};
    }
    // Keeps a breakpoint set by one test from reaching whatever runs after it.
    void TearDown() override { SetLastBreakpoint(CWideString()); }

    std::unique_ptr<DebuggerWindow> Open() {
        // The pair stands on session 0; the window makes its own copy, which the engine numbers 1.
        auto debugger = std::make_unique<DebuggerWindow>(&frame_, LanguagePairRef(&engine_, 0),
                                                         CStringPairList(), CSentenceRecordRef());
        debugger->Show();
        return debugger;
    }

    // The view's lines as "address|text" with "*" after the current one's
    // and "#" after the selected one's.
    static std::vector<std::string> Shown(const DebuggerWindow& debugger) {
        // The address carries its arrow or three blanks, so the marked child reads "-->1|NP" and
        // the current root "   |S*".
        std::vector<std::string> shown;
        for (const TraceLine& line : debugger.GetTraceView().Lines())
            shown.push_back(line.address + "|" + line.text + (line.current ? "*" : "") +
                            (line.selected ? "#" : ""));
        return shown;
    }

    // The opened breakpoint dialog gets `work` done in it.
    void InBreakpointDialog(const std::function<void()>& work) {
        // Registered before the click, because the dialog is modal and the click returns once it
        // has closed; the work must therefore close it.
        driver_.WhenShown(kDialog, work);
        ASSERT_TRUE(driver_.Click(kBreak));
    }

    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    svl::testing::DrawingDriver drawing_;
    svl::WorkWindow frame_{nullptr, {ResType::kWorkWindow, 1}};
    // A window refers to this engine, so a test's debugger has to be gone before the fixture is.
    DebugEngine engine_;
};

TEST_F(DebuggerWindowTest, EachStepShowsTheEnginesNodesUntilTheRunEnds) {
    auto debugger = Open();
    EXPECT_FALSE(debugger->StartFailed());
    EXPECT_EQ(driver_.GetTitle(kDebugger).Bytes(), "Depurador");
    EXPECT_EQ(svl::testing::LayoutFaults(kDebugger), std::vector<std::string>{});
    EXPECT_EQ(Shown(*debugger), (std::vector<std::string>{"   |S*", "-->1|NP", "   1.1|cat"}));
    EXPECT_EQ(driver_.GetText(kPosition).Bytes(), "step 0");

    ASSERT_TRUE(driver_.Click(kStep));
    EXPECT_EQ(Shown(*debugger), (std::vector<std::string>{"   |S", "   1|NP*", "-->1.1|cat"}));
    EXPECT_EQ(driver_.GetText(kPosition).Bytes(), "step 1");
    ASSERT_TRUE(driver_.Click(kStep));
    // After two steps the marker has wrapped round to the root, 3 % 3 being 0.
    EXPECT_EQ(Shown(*debugger), (std::vector<std::string>{"-->|S", "   1|NP", "   1.1|cat*"}));
    EXPECT_TRUE(driver_.IsEnabled(kStep));
    ASSERT_TRUE(driver_.Click(kStep));
    EXPECT_EQ(engine_.commands, "222");

    // The run has ended: only the breakpoint and the exit are left.
    EXPECT_TRUE(debugger->HasEnded());
    for (const ResId button : {kStep, kNext, kAction, kNextProcedure})
        EXPECT_FALSE(driver_.IsEnabled(button));
    EXPECT_TRUE(driver_.IsEnabled(kBreak));
    EXPECT_TRUE(driver_.IsEnabled(kExit));
    // Destroyed before the log is read, so that an end sent on closing would be counted too.
    debugger.reset();
    const std::vector<std::string> ends = {"end 1"};
    std::vector<std::string> seen;
    for (const std::string& entry : engine_.log)
        if (entry.starts_with("end"))
            seen.push_back(entry);
    EXPECT_EQ(seen, ends) << "the run on the window's own session ends once";
    // One copy was made, of the pair's session 0; its number is the 1 in the log entry.
    EXPECT_EQ(engine_.duplicated, std::vector<std::int32_t>{0});
}

TEST_F(DebuggerWindowTest, TheBarsScrollTheTreeByLinesAndCells) {
    constexpr ResId kVertical = In(kDebugger, ResType::kScrollBar, DebuggerWindow::kVerticalBar);
    constexpr ResId kHorizontal =
        In(kDebugger, ResType::kScrollBar, DebuggerWindow::kHorizontalBar);
    auto debugger = Open();
    const std::int32_t root_x = debugger->GetTraceView().Lines().front().text_x;
    const std::int32_t cell = debugger->GetTraceView().Measures().cell_width;
    ASSERT_TRUE(driver_.Scroll(kVertical, svl::ScrollType::kLineDown));
    EXPECT_EQ(Shown(*debugger), (std::vector<std::string>{"-->1|NP", "   1.1|cat"}));
    // NP now leads, one level deeper: with cells of 16 its text is at 168 instead of 152.
    EXPECT_EQ(debugger->GetTraceView().Lines().front().text_x, root_x + cell);
    // One cell to the right takes 16 off every x, bringing NP to where the root was.
    ASSERT_TRUE(driver_.Scroll(kHorizontal, svl::ScrollType::kLineDown));
    EXPECT_EQ(debugger->GetTraceView().Lines().front().text_x, root_x);
}

TEST_F(DebuggerWindowTest, EachButtonStepsWithItsCommand) {
    auto debugger = Open();
    // Three clicks are all a run has: the third ends it and disables the buttons. The order gives
    // 3, 5, 4.
    ASSERT_TRUE(driver_.Click(kNext));
    ASSERT_TRUE(driver_.Click(kNextProcedure));
    ASSERT_TRUE(driver_.Click(kAction));
    EXPECT_EQ(engine_.commands, "354");
}

TEST_F(DebuggerWindowTest, TheSentenceIsStoredAndRunOnTheWindowsOwnSession) {
    // Set before opening, as the window hands the stored breakpoint to the engine when it starts.
    SetLastBreakpoint(CWideString("Words"));
    auto debugger = Open();
    EXPECT_EQ(engine_.log, (std::vector<std::string>{"sentence 1", "begin 1", "break 1"}));
    EXPECT_EQ(engine_.breaks, std::vector<std::string>{"Words"});
}

TEST_F(DebuggerWindowTest, ARunTheEngineCannotBeginIsReported) {
    engine_.begin_answer = 5;
    EXPECT_TRUE(Open()->StartFailed());
}

TEST_F(DebuggerWindowTest, AClickedNodeShowsItsCandidatesAndTheRootKeepsThem) {
    auto debugger = Open();
    const TraceMeasures measures = debugger->GetTraceView().Measures();
    const auto lineY = [&](int line) {
        return measures.cell_height / 8 + line * measures.cell_height + 2;
    };
    // CandidateNode answers part of speech 1 on the source and 2 on the target side, so each
    // candidate's column is headed this way.
    const std::string header = std::string(PosTagName(1).GetStr()) + "-->" + PosTagName(2).GetStr();
    ASSERT_TRUE(driver_.MouseDown(kView, {40, lineY(2)}));
    EXPECT_EQ(Shown(*debugger)[2], "   1.1|cat#");
    const std::string detail = driver_.GetText(kDetail).Bytes();
    const std::string first = detail.substr(0, detail.find('\n'));
    EXPECT_EQ(first.find(header), 0u) << detail;
    // Searching from just past the first heading proves there is a second.
    EXPECT_NE(first.find(header, header.size()), std::string::npos) << "two candidates: " << first;

    // The root leaves the text as it was; a step keeps the node selected
    // and the text the user selected in the details.
    svl::MultiLineEdit& edit = debugger->GetDetailEdit();
    // Selecting the second heading lets a selection that was found again be told from an untouched
    // one.
    const auto from = static_cast<std::int32_t>(first.rfind(header));
    const auto to = from + static_cast<std::int32_t>(header.size());
    edit.SetSelection(from, to);
    ASSERT_TRUE(driver_.MouseDown(kView, {40, lineY(0)}));
    EXPECT_EQ(driver_.GetText(kDetail).Bytes(), detail);
    ASSERT_TRUE(driver_.Click(kStep));
    // The star is gone because the step made NP current, while the selection stays on the root.
    EXPECT_EQ(Shown(*debugger)[0], "   |S#");
    // The selected text is found again from the start of the text.
    EXPECT_EQ(edit.GetSelectionStart(), 0);
    EXPECT_EQ(edit.GetSelectionEnd(), static_cast<std::int32_t>(header.size()));

    // Left of the first cell and below the last line nothing is hit.
    ASSERT_TRUE(driver_.MouseDown(kView, {measures.cell_width - 1, lineY(1)}));
    ASSERT_TRUE(driver_.MouseDown(kView, {40, lineY(3)}));
    EXPECT_TRUE(debugger->GetTraceView().GetSelectedNode().IsSame(engine_.nodes[0]));
}

TEST(NodeDetailTextTest, ColumnsStopOnceTheHeaderIsLongerThan180Characters) {
    ApplicationBase application;
    std::string error;
    ASSERT_TRUE(svl::GetResMgr().Load(LV_RUN_DIR "/LVWIN.RES", "es", error)) << error;
    const std::string header = std::string(PosTagName(1).GetStr()) + "-->" + PosTagName(2).GetStr();
    // 32 candidates ask for more columns than the header takes; the result is optional, and a word
    // node has to give a value.
    const std::string text = *NodeDetailText(MakeNode<CandidateNode>("cat", 32));
    const std::string first = text.substr(0, text.find("\r\n"));
    const std::size_t last = first.rfind(header);
    ASSERT_NE(last, std::string::npos);
    std::size_t columns = 0;
    // Steps on one character past each find, which counts every column heading once.
    for (std::size_t at = first.find(header); at != std::string::npos;
         at = first.find(header, at + 1))
        ++columns;
    EXPECT_GT(columns, 1u);
    EXPECT_LT(columns, 32u);
    // The limit stops further columns but does not cut the last one: the whole header is over it,
    // yet without its last column it is not.
    EXPECT_GT(first.size(), kDetailMaxHeader);
    // Blanks before the last column are skipped back over, as they only pad the previous one;
    // adding 1 turns the index into a length.
    EXPECT_LE(first.find_last_not_of(' ', last - 1) + 1, kDetailMaxHeader)
        << "the header was short enough before its last column";
    // Each attribute row is padded to its column's edge: every column
    // starts at the same place in the header and in the rows.
    const std::size_t second_row = text.find("\r\n") + 2;
    EXPECT_EQ(text.substr(second_row, 4), "    ");

    // These node types have a fixed resource string as their detail text instead of columns.
    const struct {
        std::int32_t type;
        std::uint16_t string;
    } named[] = {{kNodePunct, 15591}, {kNodeStart, 15592}, {kNodeEnd, 15593}};
    for (const auto& node : named)
        EXPECT_EQ(NodeDetailText(MakeTestNode(node.type, "x")),
                  svl::GetResMgr().GetString(node.string).Bytes());
    EXPECT_EQ(NodeDetailText(CNodeRef()), std::string());
    // No value differs from an empty text: for the root the details already shown are kept.
    EXPECT_FALSE(NodeDetailText(MakeTestNode(kNodeRoot, "S")).has_value());
}

// Fixed metrics: a cell of "XX" is 16 by 16 pixels, the address column
// 19 characters of 8; a character is drawn as a block of its colour.
TEST_F(DebuggerWindowTest, TheCurrentNodeIsEmphasisedAndTheSelectedOneInverted) {
    auto debugger = Open();
    TraceView& view = debugger->GetTraceView();
    const TraceMeasures measures = view.Measures();
    // The coordinates below are worked out from these sizes, so the test stops here if they
    // change.
    ASSERT_EQ(measures.cell_width, 16);
    ASSERT_EQ(measures.address_width, 152);
    const auto pixel = [&](std::int32_t x, std::int32_t y) {
        // Any pending painting is carried out first, or the pixel would be read from the previous
        // picture.
        view.Update();
        return view.GetPixel({x, y}).GetRgbValue();
    };
    constexpr std::uint32_t kBlue = 0x000080;
    constexpr std::uint32_t kBlack = 0x000000;
    constexpr std::uint32_t kWhite = 0xFFFFFF;
    // The root "S", current, at x0 + W - cw = 152 on the first line.
    EXPECT_EQ(pixel(153, 10), kBlue);
    // "NP" one line down at x0 + W = 168, plain.
    EXPECT_EQ(pixel(169, 26), kBlack);
    // The blanks before "1.1" on the third line, then its band selected.
    EXPECT_EQ(pixel(20, 40), kWhite);
    ASSERT_TRUE(driver_.MouseDown(kView, {40, 40}));
    EXPECT_EQ(pixel(20, 40), kBlack);
    EXPECT_EQ(pixel(20, 10), kWhite) << "the root's line stays";
    // The marked node's line starts with the arrow.
    EXPECT_EQ(pixel(20, 26), kBlack);
}

TEST_F(DebuggerWindowTest, WithoutATreeClicksChangeNothing) {
    engine_.with_tree = false;
    auto debugger = Open();
    EXPECT_TRUE(debugger->GetTraceView().Lines().empty());
    // "No hay árbol" from x0 on the first line.
    debugger->GetTraceView().Update();
    // The first character's cell starts at x 16, so this pixel belongs to the message.
    EXPECT_NE(debugger->GetTraceView().GetPixel({17, 10}).GetRgbValue(), 0xFFFFFFu);
    // Lands on the message, which looks like a first line but stands for no node.
    ASSERT_TRUE(driver_.MouseDown(kView, {40, 4}));
    EXPECT_TRUE(debugger->GetTraceView().GetSelectedNode().IsEmpty());
    EXPECT_EQ(driver_.GetText(kDetail).Bytes(), "");
}

TEST_F(DebuggerWindowTest, WithoutAnEngineTheButtonsDoNothing) {
    // With an empty pair reference the buttons stay clickable, but a step cannot end a run that
    // never began.
    DebuggerWindow debugger(&frame_, LanguagePairRef(), CStringPairList(), CSentenceRecordRef());
    debugger.Show();
    EXPECT_EQ(driver_.GetText(kPosition).Bytes(), "Error, contexto incorrecto");
    ASSERT_TRUE(driver_.Click(kStep));
    EXPECT_FALSE(debugger.HasEnded());
}

TEST_F(DebuggerWindowTest, TheBreakpointDialogListsTheRuleAuthorsGroupsOnly) {
    auto debugger = Open();
    InBreakpointDialog([&] {
        EXPECT_EQ(driver_.GetTitle(kDialog).Bytes(), "Fijar punto de interrupción");
        EXPECT_EQ(svl::testing::LayoutFaults(kDialog), std::vector<std::string>{});
        EXPECT_EQ(Texts(driver_.GetEntries(kGroups)), (std::vector<std::string>{"A", "B"}));
        EXPECT_TRUE(driver_.GetEntries(kProcedures).empty());
        EXPECT_FALSE(driver_.IsEnabled(kAccept)) << "no breakpoint to start from";
        ASSERT_TRUE(driver_.Click(kCancel));
    });
    // The dialog asked through a copy of the debugger's session.
    EXPECT_EQ(engine_.duplicated, (std::vector<std::int32_t>{0, 1}));
}

TEST_F(DebuggerWindowTest, AcceptSetsTheBreakpointForThisRunAndTheNext) {
    auto debugger = Open();
    InBreakpointDialog([&] {
        // Entry 1 is B here, since the list is counted after the two hidden groups are left out.
        ASSERT_TRUE(driver_.SelectEntry(kGroups, 1));
        EXPECT_EQ(Texts(driver_.GetEntries(kProcedures)), std::vector<std::string>{"Inflection"});
        EXPECT_FALSE(driver_.IsEnabled(kAccept));
        ASSERT_TRUE(driver_.SelectEntry(kProcedures, 0));
        EXPECT_EQ(driver_.GetText(kBreakText).Bytes(), "B:Inflection");
        ASSERT_TRUE(driver_.Click(kAccept));
    });
    // The dialog shows group and procedure, but the engine and the stored breakpoint get the
    // procedure's name alone.
    EXPECT_EQ(engine_.breaks.back(), "Inflection");
    EXPECT_EQ(WideToDynString(LastBreakpoint()).GetStr(), std::string("Inflection"));

    // The next dialog starts from it, and a new debugger sets it.
    InBreakpointDialog([&] {
        // The stored name has no group, yet the dialog opens on the right one.
        EXPECT_EQ(driver_.GetSelectedEntry(kGroups), 1);
        EXPECT_EQ(driver_.GetSelectedEntry(kProcedures), 0);
        EXPECT_TRUE(driver_.IsEnabled(kAccept));
        ASSERT_TRUE(driver_.Click(kCancel));
    });
    debugger.reset();
    engine_.breaks.clear();
    debugger = Open();
    EXPECT_EQ(engine_.breaks, std::vector<std::string>{"Inflection"});
}

TEST_F(DebuggerWindowTest, ADoubleClickedProcedureIsTheBreakpoint) {
    auto debugger = Open();
    InBreakpointDialog([&] {
        ASSERT_TRUE(driver_.SelectEntry(kGroups, 0));
        ASSERT_TRUE(driver_.DoubleClickEntry(kProcedures, 1));
    });
    EXPECT_FALSE(driver_.IsVisible(kDialog));
    EXPECT_EQ(engine_.breaks.back(), "Words");
    EXPECT_EQ(WideToDynString(LastBreakpoint()).GetStr(), std::string("Words"));
}

TEST_F(DebuggerWindowTest, CancelLeavesTheBreakpointAsItWas) {
    SetLastBreakpoint(CWideString("Words"));
    auto debugger = Open();
    InBreakpointDialog([&] {
        // Changes both lists, so that cancelling has a choice to throw away.
        ASSERT_TRUE(driver_.SelectEntry(kGroups, 1));
        ASSERT_TRUE(driver_.SelectEntry(kProcedures, 0));
        ASSERT_TRUE(driver_.Click(kCancel));
    });
    EXPECT_EQ(WideToDynString(LastBreakpoint()).GetStr(), std::string("Words"));
    EXPECT_EQ(engine_.breaks.back(), "Words") << "the run's own breakpoint is put back";
}

TEST_F(DebuggerWindowTest, ClearTakesTheBreakpointAway) {
    SetLastBreakpoint(CWideString("Words"));
    auto debugger = Open();
    InBreakpointDialog([&] {
        EXPECT_EQ(driver_.GetText(kBreakText).Bytes(), "A:Words");
        ASSERT_TRUE(driver_.Click(kClear));
        EXPECT_EQ(driver_.GetText(kBreakText).Bytes(), "");
        EXPECT_TRUE(driver_.GetEntries(kProcedures).empty());
        EXPECT_FALSE(driver_.IsEnabled(kAccept));
        // Clear takes effect at once: leaving by Cancel does not bring the breakpoint back.
        ASSERT_TRUE(driver_.Click(kCancel));
    });
    EXPECT_EQ(LastBreakpoint().GetLength(), 0u);
    EXPECT_EQ(engine_.breaks.back(), "");
}

// The line table of a tree of three levels: the root's text one cell left
// of the address column's end, each level one cell further right; the
// vertical thumb skips lines, the horizontal one moves every x.
TEST(TraceLinesTest, EachLevelIsOneCellFurtherRight) {
    DebugEngine engine;
    const TraceMeasures measures{152, 16, 16};
    TraceState state;
    state.root = engine.root;
    // Marks the deepest node, so the arrow is expected on the last line, in front of its address.
    state.marked = engine.nodes[2];
    const std::vector<TraceLine> lines = TraceLinesOf(state, measures);
    ASSERT_EQ(lines.size(), 3u);
    const std::int32_t x0 = 16;
    EXPECT_EQ(lines[0].text_x, x0 + 152 - 16);
    EXPECT_EQ(lines[1].text_x, x0 + 152);
    EXPECT_EQ(lines[2].text_x, x0 + 152 + 16);
    EXPECT_EQ(lines[0].y, 2);
    EXPECT_EQ(lines[2].y, 2 + 2 * 16);
    EXPECT_EQ(lines[2].address, "-->1.1");

    // One line skipped leaves NP on top; two cells of 16 move it from 168 to 136.
    state.vertical_thumb = 1;
    state.horizontal_thumb = 2;
    const std::vector<TraceLine> scrolled = TraceLinesOf(state, measures);
    ASSERT_EQ(scrolled.size(), 2u);
    EXPECT_EQ(scrolled[0].text, "NP");
    EXPECT_EQ(scrolled[0].y, 2);
    EXPECT_EQ(scrolled[0].text_x, 16 - 32 + 152);
    // Clicks find the lines as laid out without the horizontal scroll.
    EXPECT_TRUE(TraceNodeAt(state, measures, 16, 2).IsSame(engine.nodes[1]));
    EXPECT_TRUE(TraceNodeAt(state, measures, 15, 2).IsEmpty());
    EXPECT_TRUE(TraceNodeAt(state, measures, 16, 2 + 32).IsEmpty());
}

} // namespace
