// The debugger over the English-Spanish engine of the run directory the
// build made: a sentence of a project stepped through the pair's rules.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "documents/tests/project_document_fixture.h"
#include "engine/startup_sources.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/translation_session.h"
#include "workbench/workspace/debug_breakpoint.h"
#include "workbench/workspace/debugger_window.h"
#include "workbench/workspace/sentence_fields.h"
#include "workbench/workspace/tests/source_pane.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kDebugger{ResType::kModalDialog, DebuggerWindow::kResource};
constexpr ResId kStep = ResId{ResType::kPushButton, DebuggerWindow::kStepButton}.In(kDebugger);
constexpr ResId kAction = ResId{ResType::kPushButton, DebuggerWindow::kActionButton}.In(kDebugger);
constexpr ResId kPosition = ResId{ResType::kFixedText, DebuggerWindow::kPositionText}.In(kDebugger);

// Handed over as a function pointer, so it takes no arguments and builds the path on demand.
CDynString RunDirectoryProgram() {
    return CDynString((std::string(LV_RUN_DIR) + "/lvtrans").c_str());
}

class DebuggerRunDirectoryTest : public ProjectDocumentTest {
protected:
    // Runs once before the first fixture is built, so the program's location is known before a
    // session looks for its language pairs.
    static void SetUpTestSuite() { StartupSources().program_file_name = &RunDirectoryProgram; }
    void SetUp() override {
        ProjectDocumentTest::SetUp();
        std::string error;
        ASSERT_TRUE(svl::GetResMgr().Load(LV_RUN_DIR "/LVWIN.RES", "es", error)) << error;
        // The last breakpoint outlives a window; one left over could stop the run that has to
        // reach the end.
        SetLastBreakpoint(CWideString());
    }

    // Members are built in this order and destroyed in reverse, so the application is there for as
    // long as the frame.
    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    svl::WorkWindow frame_{nullptr, {ResType::kWorkWindow, 1}};
};

TEST_F(DebuggerRunDirectoryTest, ASentenceStepsToTheEndOfMainAndItsWordsAreSpanish) {
    TranslationSession session;
    session.SetInterfaceLang(9);
    ASSERT_GE(session.CountLanguagePairs(), 1);
    const LanguagePairRef forward = session.GetLanguagePair(0);
    ASSERT_FALSE(forward.IsEmpty());
    // Pane and pair are declared before the fields, which refer to them, so they are destroyed
    // after them.
    const SourcePane pane(document(), document().GetPaneFormat());
    SentenceFields fields(
        document().GetPaneFormat(), forward,
        [&pane](const CTextPosition& position) { return pane.AttributesAt(position); });
    Fill({"The black cat sleeps."});
    // Must succeed before the conversion below, which works on the sentence taken here.
    ASSERT_TRUE(fields.SetCurrentSentence(document(), 1));

    DebuggerWindow debugger(&frame_, forward, fields.PaneTextToEngineText(PaneTextMode::kSource),
                            CSentenceRecordRef());
    ASSERT_FALSE(debugger.StartFailed());
    debugger.Show();
    // Searching backwards from position 0 makes this a prefix test, since more may follow the
    // ruleset's name.
    EXPECT_EQ(driver_.GetText(kPosition).Bytes().rfind("Ruleset: main", 0), 0u)
        << driver_.GetText(kPosition).Bytes();
    ASSERT_FALSE(debugger.GetTraceView().Lines().empty());
    // A few single steps, then the run to its end.
    for (int step = 0; step < 3; ++step)
        ASSERT_TRUE(driver_.Click(kStep));
    // The run must still be going here, or the next click would meet a disabled button.
    EXPECT_FALSE(debugger.HasEnded());
    ASSERT_TRUE(driver_.Click(kAction));
    EXPECT_TRUE(debugger.HasEnded());
    EXPECT_EQ(driver_.GetText(kPosition).Bytes(), "Finished");
    const std::vector<TraceLine> lines = debugger.GetTraceView().Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().text, "Tree") << "a node's own line, not its subtree";
    // Lines are joined with line breaks so that no word is found across two of them.
    std::string tree;
    for (const TraceLine& line : lines)
        tree += line.text + "\n";
    // The rules have chosen the Spanish words; they are inflected later.
    for (const char* word : {"(the, el)", "(cat, gato)", "(black, negro)", "dormir"})
        EXPECT_NE(tree.find(word), std::string::npos) << word << " in\n" << tree;
}

} // namespace
