/*
 * Checks how controls are placed and sized from constraints, mostly against a table of fake
 * windows instead of real ones. A typical test adds an owner and controls to the table, gives the
 * layout one constraint per control, calls ResolveLinks once all are added, then Arrange, and
 * reads the new places back from the table. The same table serves the sizing helpers and the focus
 * ring. The last test repeats the sequence with a real dialog, where font-dependent sizes are
 * compared with each other rather than with fixed numbers.
 */
#include "workbench/shell/layout_manager.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/testing/ui_driver.h"
#include "workbench/shell/control_sizer.h"
#include "workbench/shell/focus_ring.h"
#include "workbench/shell/line_metrics.h"

namespace {

// A window of the table: its place, size, text extent and entries.
struct FakeWindow {
    svl::Point pos;
    svl::Size size;
    // Kept apart from the window's size, so that a test can tell the room a text needs from the
    // room the control has.
    svl::Size text;
    std::vector<svl::Size> entries;
    bool visible = true;
    bool focus = false;
};

// Metrics from a table of fake windows, so that the solver runs without
// windows. The window pointers only name table rows.
class FakeMetrics : public LayoutMetrics {
public:
    svl::Window* Add(FakeWindow window) {
        windows_.push_back(std::move(window));
        // The pointer is the address of the row in disguise and must never be used as a real
        // window. Code under test may only pass it back to these methods.
        return reinterpret_cast<svl::Window*>(&windows_.back());
    }
    // Undoes the cast made in Add, so it is valid only for pointers that Add of this table
    // returned and while the table lives.
    FakeWindow& Of(svl::Window* window) { return *reinterpret_cast<FakeWindow*>(window); }

    // Output size and outer size are the same number here, as the fake windows have no border.
    svl::Size GetOutputSize(svl::Window* window) override { return Of(window).size; }
    void SetOutputSize(svl::Window* window, svl::Size size) override { Of(window).size = size; }
    svl::Point GetPos(svl::Window* window) override { return Of(window).pos; }
    void SetPos(svl::Window* window, svl::Point position) override { Of(window).pos = position; }
    svl::Size GetSize(svl::Window* window) override { return Of(window).size; }
    void SetSize(svl::Window* window, svl::Size size) override { Of(window).size = size; }
    void SetPosSize(svl::Window* window, svl::Point position, svl::Size size) override {
        Of(window).pos = position;
        Of(window).size = size;
    }
    void Show(svl::Window* window, bool show) override { Of(window).visible = show; }
    bool IsVisible(svl::Window* window) override { return Of(window).visible; }
    bool HasFocus(svl::Window* window) override { return Of(window).focus; }
    void GrabFocus(svl::Window* window) override {
        // Clearing every row first keeps at most one window focused, as on a real screen.
        for (FakeWindow& each : windows_)
            each.focus = false;
        Of(window).focus = true;
    }
    svl::Size GetTextSize(svl::Window* control) override { return Of(control).text; }
    int GetEntryCount(svl::Window* control) override {
        return static_cast<int>(Of(control).entries.size());
    }
    svl::Size GetEntryTextSize(svl::Window* control, int index) override {
        // The index is not checked; callers stay below GetEntryCount.
        return Of(control).entries[index];
    }

private:
    // A deque, because push_back leaves its existing elements where they are. In a vector, growth
    // would move the rows and every window pointer handed out earlier would dangle.
    std::deque<FakeWindow> windows_;
};

using A = LayoutAttachment;

// A constraint with four free edges: the control keeps the place and size it already has, and can
// still serve as a reference for others.
LayoutConstraint Free(svl::Window* control) {
    return {control,
            0,
            A::Init(AttachFree),
            A::Init(AttachFree),
            A::Init(AttachFree),
            A::Init(AttachFree)};
}

class LayoutSolverTest : public ::testing::Test {
protected:
    // The text height is shared state outside the fixture, so it is set anew for each test.
    // Expected values below that depend on text, such as the 28 pixels from a group's top, are
    // derived from this 20.
    LayoutSolverTest() { SetCurrentTextHeight(20); }

    svl::Window* Owner(svl::Size size) { return metrics_.Add({{}, size}); }
    svl::Window* Control(svl::Point pos, svl::Size size) { return metrics_.Add({pos, size}); }

    // Tests read the results from here, and each layout works on it through a reference, so it has
    // to outlive them.
    FakeMetrics metrics_;
};

TEST_F(LayoutSolverTest, EdgesAgainstTheOwner) {
    struct Case {
        const char* name;
        std::int32_t owner_width;
        LayoutAttachment left;
        LayoutAttachment right;
        std::int32_t solved_left;
        std::int32_t solved_right;
    };
    // The free right edge keeps the width of 100: centred in 301, half of the remaining 201 is cut
    // to 100. Default margins are 6 on the left and 7 on the right, hence 6 and 300 - 7 = 293. The
    // middle is 150 + 6 = 156. Midway lies between the left edge and the owner's right side, (100
    // + 300) / 2 = 200.
    const Case kCases[] = {
        {"centre in owner", 301, A::Init(AttachCentreInOwner), A::Init(AttachFree), 100, 200},
        {"percent", 300, A::InitMargin(AttachPercent, 20), A::InitMargin(AttachPercent, 50), 60,
         150},
        {"owner, default margins", 300, A::Init(AttachOwner), A::Init(AttachOwner), 6, 293},
        {"beyond owner", 300, A::Init(AttachBeyondOwner), A::Init(AttachBeyondOwner), -1, 301},
        {"owner middle", 300, A::Init(AttachOwnerMiddle), A::InitMargin(AttachOwner, 10), 156, 290},
        {"midway", 300, A::InitMargin(AttachOwner, 100), A::InitMargin(AttachMidway, 0), 100, 200},
    };
    for (const Case& test : kCases) {
        svl::Window* owner = Owner({test.owner_width, 200});
        svl::Window* control = Control({0, 10}, {100, 20});
        LayoutManager layout(owner, 1, metrics_);
        layout.Add({control, 0, test.left, test.right, A::Init(AttachFree), A::Init(AttachFree)});
        layout.ResolveLinks();
        layout.Arrange();
        EXPECT_EQ(metrics_.GetPos(control).x, test.solved_left) << test.name;
        // The right edge is compared as position plus width, so a wrong width shows up here even
        // when the left edge is correct.
        EXPECT_EQ(metrics_.GetPos(control).x + metrics_.GetSize(control).width, test.solved_right)
            << test.name;
    }
}

TEST_F(LayoutSolverTest, AScaledSplitterFollowsTheOwnerAndKeepsOffItsEdges) {
    svl::Window* owner = Owner({400, 300});
    svl::Window* splitter = Control({0, 150}, {400, 4});
    LayoutManager layout(owner, 1, metrics_);
    layout.Add({splitter, 0, A::Init(AttachOwner, SpacingNone), A::Init(AttachOwner, SpacingNone),
                A::Init(AttachScaled), A::Init(AttachFree)});
    // The splitter's share, 150 of 300, is taken before the owner is resized. At a height of 600
    // the same half gives 300.
    layout.ResolveLinks();
    metrics_.SetOutputSize(owner, {400, 600});
    layout.Arrange();
    EXPECT_EQ(metrics_.GetPos(splitter).y, 300);
    EXPECT_EQ(metrics_.GetSize(splitter).height, 4);
    metrics_.SetOutputSize(owner, {400, 100});
    layout.Arrange();
    // Half of 100 would be 50, but in so small an owner the distance kept from the edges overrides
    // the share.
    EXPECT_EQ(metrics_.GetPos(splitter).y, 18);
}

TEST_F(LayoutSolverTest, AFreeEdgeAfterAReferenceResolvesInTheSecondRound) {
    svl::Window* owner = Owner({400, 300});
    svl::Window* label = Control({0, 0}, {60, 20});
    svl::Window* field = Control({0, 0}, {120, 26});
    LayoutManager layout(owner, 2, metrics_);
    // The field comes first, so its left edge waits for the label.
    layout.Add({field, 0, A::InitTo(AttachNextTo, label), A::Init(AttachFree),
                A::InitTo(AttachAlign, label), A::Init(AttachFree)});
    layout.Add({label, 0, A::Init(AttachOwner), A::Init(AttachFree), A::Init(AttachOwner),
                A::Init(AttachFree)});
    // Called after every Add, since a constraint may refer to a control that is added later, as
    // the field does here.
    layout.ResolveLinks();
    layout.Arrange();
    EXPECT_EQ(metrics_.GetPos(label), (svl::Point{6, 6}));
    // The label ends at 6 + 60 = 66, and the gap of 6 puts the field at 72. Its top is aligned
    // with the label's.
    EXPECT_EQ(metrics_.GetPos(field), (svl::Point{72, 6}));
    EXPECT_EQ(metrics_.GetSize(field), (svl::Size{120, 26}));
    // The extent is the furthest edge plus a margin of 6: 72 + 120 + 6 = 198 across and 6 + 26 + 6
    // = 38 down.
    EXPECT_EQ(layout.GetExtent(), (svl::Size{198, 38}));
}

TEST_F(LayoutSolverTest, ReferenceKindsPlaceAgainstTheReferencesEdges) {
    svl::Window* owner = Owner({400, 300});
    svl::Window* group = Control({10, 10}, {200, 100});
    svl::Window* inside = Control({0, 0}, {50, 20});
    svl::Window* abut = Control({0, 0}, {40, 20});
    svl::Window* centred = Control({0, 0}, {20, 10});
    LayoutManager layout(owner, 4, metrics_);
    layout.Add(Free(group));
    layout.Add({inside, 0, A::InitTo(AttachInside, group), A::Init(AttachFree),
                A::InitTo(AttachInside, group), A::Init(AttachFree)});
    layout.Add({abut, 0, A::InitTo(AttachAbut, inside), A::Init(AttachFree),
                A::InitTo(AttachAround, group), A::Init(AttachFree)});
    layout.Add({centred, 0, A::InitTo(AttachCentreOnRef, group), A::Init(AttachFree),
                A::InitTo(AttachCentreOnRef, group), A::Init(AttachFree)});
    layout.ResolveLinks();
    layout.Arrange();
    // Inside: 6 from the left, the text height + 8 from the top.
    EXPECT_EQ(metrics_.GetPos(inside), (svl::Point{16, 38}));
    // Abutting controls share one pixel: the inner control ends at 16 + 50 = 66, so the next
    // starts at 65. Around puts the top 6 above the group, 10 - 6 = 4.
    EXPECT_EQ(metrics_.GetPos(abut), (svl::Point{65, 4}));
    // Half of the room left over, counted from the group's corner: 10 + (200 - 20) / 2 = 100 and
    // 10 + (100 - 10) / 2 = 55.
    EXPECT_EQ(metrics_.GetPos(centred), (svl::Point{100, 55}));
}

TEST_F(LayoutSolverTest, AnEdgeThatNeverResolvesMovesNothing) {
    svl::Window* owner = Owner({400, 300});
    svl::Window* first = Control({5, 5}, {50, 20});
    svl::Window* second = Control({7, 40}, {50, 20});
    LayoutManager layout(owner, 2, metrics_);
    layout.Add({first, 0, A::Init(AttachOwner), A::Init(AttachFree), A::Init(AttachOwner),
                A::Init(AttachFree)});
    // This left edge has no reference it could follow, so no round of the solver ever settles it.
    layout.Add({second, 0, A::Init(AttachBeyondEnd), A::Init(AttachFree), A::Init(AttachOwner),
                A::Init(AttachFree)});
    layout.ResolveLinks();
    layout.Arrange();
    // The first control could be solved alone, to (6, 6), yet it stays put: either all controls
    // are placed or none is.
    EXPECT_EQ(metrics_.GetPos(first), (svl::Point{5, 5}));
    EXPECT_EQ(metrics_.GetPos(second), (svl::Point{7, 40}));
    layout.ComputeMinSize();
    // The minimum size likewise stays zero when the edges cannot be solved.
    EXPECT_EQ(layout.GetMinSize(), (svl::Size{}));
}

TEST_F(LayoutSolverTest, ExtentAndGrowth) {
    svl::Window* owner = Owner({400, 300});
    LayoutManager layout(owner, 4, metrics_);
    // An empty layout still has its margin of 6 in each direction.
    EXPECT_EQ(layout.GetExtent(), (svl::Size{6, 6}));
    svl::Window* control = Control({120, 30}, {80, 50});
    layout.Add(Free(control));
    layout.ResolveLinks();
    layout.Arrange();
    // 120 + 80 + 6 across and 30 + 50 + 6 down.
    EXPECT_EQ(layout.GetExtent(), (svl::Size{206, 86}));
    for (int i = 0; i < 3; ++i)
        layout.Add(Free(Control({}, {10, 10})));
    // Four constraints fill the room asked for without enlarging it. The fifth makes it grow by
    // ten, and the first constraint must survive that.
    EXPECT_EQ(layout.GetRoom(), 4);
    layout.Add(Free(Control({}, {10, 10})));
    EXPECT_EQ(layout.GetRoom(), 14);
    EXPECT_EQ(layout.GetCount(), 5);
    EXPECT_EQ(layout.GetConstraint(0).control, control);
    layout.Clear();
    EXPECT_EQ(layout.GetCount(), 0);
}

// A window opens at its designed size at least: the room its controls
// leave goes to the ones named, the controls beside them moving along;
// with none named, or none short, the owner is simply no smaller.
TEST_F(LayoutSolverTest, GrowingToTheDesignedSizeGivesTheRoomToTheNamedControls) {
    struct Case {
        const char* name;
        svl::Size designed;
        bool named;
        svl::Size label;
        svl::Point field;
        svl::Size opening;
    };
    // Unnamed and unsized, the label is 60x20 at (6, 6), the field 120x26
    // beside it at (72, 6): an extent of 198x38.
    const Case kCases[] = {
        {"short both ways", {300, 100}, true, {162, 82}, {174, 6}, {300, 100}},
        {"short across only", {250, 30}, true, {112, 20}, {124, 6}, {250, 38}},
        {"as large as needed", {150, 30}, true, {60, 20}, {72, 6}, {198, 38}},
        {"no control named", {300, 100}, false, {60, 20}, {72, 6}, {300, 100}},
    };
    for (const Case& test : kCases) {
        svl::Window* owner = Owner(test.designed);
        svl::Window* label = Control({0, 0}, {60, 20});
        svl::Window* field = Control({0, 0}, {120, 26});
        LayoutManager layout(owner, 2, metrics_);
        layout.Add({label, 0, A::Init(AttachOwner), A::Init(AttachFree), A::Init(AttachOwner),
                    A::Init(AttachFree)});
        layout.Add({field, 0, A::InitTo(AttachNextTo, label), A::Init(AttachFree),
                    A::InitTo(AttachAlign, label), A::Init(AttachFree)});
        layout.ResolveLinks();
        layout.Arrange();
        layout.ComputeMinSize();
        // The label is named in both lists, so it takes the spare room across as well as down.
        const svl::Size opening = test.named ? layout.GrowTo(test.designed, {label}, {label})
                                             : layout.GrowTo(test.designed, {}, {});
        EXPECT_EQ(opening, test.opening) << test.name;
        EXPECT_EQ(metrics_.GetSize(label), test.label) << test.name;
        EXPECT_EQ(metrics_.GetPos(field), test.field) << test.name;
        // The field moves along but keeps its size, because it was not named.
        EXPECT_EQ(metrics_.GetSize(field), (svl::Size{120, 26})) << test.name;
    }
}

// A reference to a window never added used to mean the first control
// silently; it is the caller's error.
TEST_F(LayoutSolverTest, AWindowNeverAddedIsNotFound) {
    svl::Window* owner = Owner({400, 300});
    svl::Window* stranger = Control({}, {10, 10});
    LayoutManager layout(owner, 1, metrics_);
    layout.Add(Free(Control({}, {10, 10})));
    // With assertions compiled in, the call must end the process with this message. In a build
    // without them the statement simply runs, and the inner check expects kNotFound.
    EXPECT_DEBUG_DEATH(EXPECT_EQ(layout.IndexOf(stranger), LayoutManager::kNotFound),
                       "never added");
}

TEST_F(LayoutSolverTest, TheMinimumSizeHoldsTheWidestRowAndAnOwnerBelowItSolvesAgainstIt) {
    svl::Window* owner = Owner({400, 300});
    svl::Window* ok = Control({}, {80, 26});
    svl::Window* cancel = Control({}, {80, 26});
    svl::Window* list = Control({}, {100, 100});
    LayoutManager layout(owner, 3, metrics_);
    layout.Add({ok, 0, A::Init(AttachOwner), A::Init(AttachFree), A::Init(AttachOwner),
                A::Init(AttachFree)});
    layout.Add({cancel, 0, A::Init(AttachFree), A::Init(AttachOwner), A::Init(AttachOwner),
                A::Init(AttachFree)});
    // The list is tied to the owner on both sides, so it stretches with the owner instead of
    // keeping its 100.
    layout.Add({list, 0, A::Init(AttachOwner), A::Init(AttachOwner), A::InitTo(AttachNextTo, ok),
                A::Init(AttachOwner)});
    layout.ResolveLinks();
    layout.Arrange();
    layout.ComputeMinSize();
    // The row of buttons: 80 + 6 + 0 and 80 + 0 + 7, and 6 more.
    EXPECT_EQ(layout.GetMinSize().width, 179);
    metrics_.SetOutputSize(owner, {100, 300});
    // The owner is now narrower than the minimum of 179, and Arrange must not squeeze the buttons
    // into each other.
    layout.Arrange();
    // Against the minimum, Cancel ends beyond the visible area.
    EXPECT_EQ(metrics_.GetPos(cancel).x, 179 - 7 - 80);
    layout.EnsureMinOutputSize();
    // Arrange alone leaves the owner's size as it is; this call is what widens it to the minimum.
    EXPECT_EQ(metrics_.GetOutputSize(owner).width, 179);
}

TEST_F(LayoutSolverTest, SizingToTextAndLists) {
    svl::Window* small = metrics_.Add({{}, {30, 20}, {20, 15}});
    SizeControlToText(small, metrics_);
    // The text gets 32 across and 10 down. 20 + 32 = 52 is below the least width of 64, so 64
    // applies; the wide text below passes it with 150 + 32 = 182.
    EXPECT_EQ(metrics_.GetSize(small), (svl::Size{64, 25}));
    svl::Window* wide = metrics_.Add({{}, {30, 20}, {150, 15}});
    SizeControlToText(wide, metrics_);
    EXPECT_EQ(metrics_.GetSize(wide), (svl::Size{182, 25}));
    // Sizing a control to its text also records the button height, which is read back here.
    EXPECT_EQ(GetCurrentButtonHeight(), 25);

    FakeWindow box{{}, {40, 300}, {30, 16}};
    box.entries.assign(12, svl::Size{70, 16});
    svl::Window* list = metrics_.Add(box);
    ControlSizer sizer(0, 7, metrics_);
    // Has to be set before Measure, which sizes the list at once. Of the twelve entries five rows
    // then count.
    sizer.max_rows = 5;
    sizer.Measure(list);
    EXPECT_EQ(metrics_.GetSize(list), (svl::Size{102, 5 * 16 + 25}));
    // The width is the new one, 70 + 32, but the height equals the 300 the list had before it was
    // measured.
    EXPECT_EQ(sizer.GetSize(), (svl::Size{102, 300}));

    SetHeightInLines(list, 3, metrics_);
    // Three entry rows of 16 and a border of 4 above and below, 56 in all.
    EXPECT_EQ(metrics_.GetSize(list).height, 3 * 16 + 2 * 4);
}

TEST_F(LayoutSolverTest, ASizerMakesAGroupEquallyLargeWithinItsLimits) {
    svl::Window* ok = metrics_.Add({{}, {10, 10}, {20, 14}});
    svl::Window* help = metrics_.Add({{}, {10, 10}, {60, 14}});
    ControlSizer sizer(0, 3, metrics_);
    sizer.Measure(ok);
    sizer.Measure(help);
    // The limit can follow the measuring, because it takes effect in Apply. The longer text needs
    // 60 + 32 = 92, which is cut to 90 for both buttons.
    sizer.max_width = 90;
    sizer.Apply();
    EXPECT_EQ(metrics_.GetSize(ok), (svl::Size{90, 24}));
    EXPECT_EQ(metrics_.GetSize(help), (svl::Size{90, 24}));
    svl::Window* group = metrics_.Add({{}, {0, 0}});
    sizer.SizeStack(group);
    // The stack is computed from the measured 92, not from the limited 90. Its height holds both
    // buttons of 24 and two spaces of 8.
    EXPECT_EQ(metrics_.GetSize(group), (svl::Size{92 + 12, 24 + 24 + 8 + 8}));
}

TEST_F(LayoutSolverTest, TheFocusRingStepsToVisibleMembers) {
    std::vector<svl::Window*> members;
    FocusRing ring(metrics_);
    for (int i = 0; i < 3; ++i) {
        members.push_back(Control({}, {10, 10}));
        ring.Add(members.back());
    }
    // No member has the focus yet, and the ring counts from its first one, so the first step leads
    // to the second member.
    ring.FocusNext();
    EXPECT_TRUE(metrics_.HasFocus(members[1]));
    metrics_.Show(members[2], false);
    ring.FocusNext();
    // The hidden third member is passed over and the ring wraps to the first. Going back skips it
    // again and reaches the second.
    EXPECT_TRUE(metrics_.HasFocus(members[0]));
    ring.FocusPrev();
    EXPECT_TRUE(metrics_.HasFocus(members[1]));
    metrics_.Show(members[1], false);
    ring.EnsureVisibleFocus();
    // The focused member was hidden, so the focus moves on to the only one still visible.
    EXPECT_TRUE(metrics_.HasFocus(members[0]));
    metrics_.Show(members[0], false);
    ring.FocusNext();
    // With every member hidden the search has to end after one round, and the focus stays where it
    // was.
    EXPECT_TRUE(metrics_.HasFocus(members[0]));
}

TEST(LineMetricsTest, ALineIsAsTallAsItsTallestFonts) {
    LineMetrics line;
    line.Include({12, 3, 1});
    line.Include({10, 5, 0});
    EXPECT_EQ(line.ascent, 12);
    EXPECT_EQ(line.descent, 5);
    EXPECT_EQ(line.leading, 1);
    // Each part takes its own maximum, from different fonts: 12 + 5 + 1 = 18, more than either
    // font needs alone (16 and 15).
    EXPECT_EQ(line.height, 18);
    line.Clear();
    EXPECT_EQ(line.height, 0);
}

// A real dialog, laid out as the workbench's dialogs are.
TEST(LayoutDialogTest, ADialogIsLaidOutOffscreen) {
    // Declared first, since the resource manager, the driver and the dialog are all used while it
    // lives.
    svl::Application application;
    svl::testing::UiDriver driver;
    constexpr svl::ResId kDialog{svl::ResType::kModalDialog, 710};
    // The texts are stored before the controls are constructed, because each control looks up its
    // own resource by id.
    svl::GetResMgr().SetWindow(svl::ResId{svl::ResType::kFixedText, 1}.In(kDialog),
                               {"Nombre:", {}});
    svl::GetResMgr().SetWindow(svl::ResId{svl::ResType::kOKButton, 2}.In(kDialog), {"Aceptar", {}});
    svl::ModalDialog dialog(nullptr, kDialog);
    svl::FixedText label(&dialog, {svl::ResType::kFixedText, 1});
    svl::Edit field(&dialog, {svl::ResType::kEdit, 3});
    svl::OKButton ok(&dialog, {svl::ResType::kOKButton, 2});
    // Without a metrics argument the helpers and the layout measure real windows.
    SizeControlToText(&ok);
    ControlSizer labels(0, 4);
    labels.Measure(&label, 4, 2);
    labels.Apply();
    LayoutManager layout(&dialog, 3);
    layout.Add({&label, 0, A::Init(AttachOwner), A::Init(AttachFree), A::Init(AttachOwner),
                A::Init(AttachFree)});
    layout.Add({&field, 0, A::InitTo(AttachNextTo, &label), A::Init(AttachFree),
                A::InitTo(AttachAlign, &label), A::Init(AttachFree)});
    layout.Add({&ok, 0, A::Init(AttachOwner), A::Init(AttachFree), A::InitTo(AttachNextTo, &label),
                A::Init(AttachFree)});
    layout.ResolveLinks();
    layout.Arrange();
    layout.ComputeMinSize();
    // The extent is known only after a first Arrange. The dialog then takes that size, and the
    // second Arrange solves the edges against it.
    dialog.SetOutputSizePixel(layout.GetExtent());
    layout.Arrange();
    // Ends the dialog as soon as it is shown; otherwise Execute would wait for a user.
    driver.WhenShown(kDialog, [&] { dialog.EndDialog(1); });
    dialog.Execute();
    EXPECT_EQ(label.GetPosPixel(), (svl::Point{6, 6}));
    EXPECT_EQ(field.GetPosPixel().x, 6 + label.GetSizePixel().width + 6);
    EXPECT_EQ(field.GetPosPixel().y, 6);
    // Next to leaves 4 pixels downwards, while the same attachment leaves 6 sideways.
    EXPECT_EQ(ok.GetPosPixel().y, 6 + label.GetSizePixel().height + 4);
    EXPECT_GE(ok.GetSizePixel().width, 64);
    EXPECT_EQ(dialog.GetOutputSizePixel(), layout.GetExtent());
    LineMetrics line;
    line.Include(label.GetFontMetric());
    // The font belongs to the machine, so only relations between its measures can be checked.
    EXPECT_GT(line.ascent, 0);
    EXPECT_EQ(line.height, line.ascent + line.descent + line.leading);
    EXPECT_GE(layout.GetMinSize().width, field.GetPosPixel().x + field.GetSizePixel().width);
}

} // namespace
