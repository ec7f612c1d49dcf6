/*
 * A modeless find and replace dialog that works on whichever document window is active at the
 * click. Each action reads the controls into state_.options, lets steps_ do the search or
 * replacement, and then updates the histories and buttons in AfterStep. Any edit of a text or
 * check box calls MakeNew, so the next step begins a new search. One dialog serves both modes:
 * SetReplaceMode shows and hides the controls that differ, and Close merely hides the window so
 * that Open can show it again.
 */
#include "workbench/workspace/find_dialog.h"

#include <string>

#include "core/dyn_string.h"
#include "platform/ui/help.h"
#include "platform/ui/resource.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/center_window.h"
#include "workbench/shell/control_sizer.h"
#include "workbench/shell/layout_manager.h"
#include "workbench/shell/mdi_child_base.h"
#include "workbench/shell/tool_window.h"

namespace {

constexpr svl::ResId kDialog{svl::ResType::kModelessDialog, CFindUI::kResource};

svl::ResId Control(svl::ResType type, std::uint16_t id) {
    return svl::ResId{type, id}.In(kDialog);
}

svl::ResId Button(std::uint16_t id) {
    return Control(svl::ResType::kPushButton, id);
}

// A button's text as a title: without its mnemonic mark.
svl::String WithoutMnemonic(const svl::String& text) {
    std::string title = text.Bytes();
    // "Si~guiente" becomes "Siguiente".
    std::erase(title, '~');
    return svl::String(title);
}

using A = LayoutAttachment;

A Owner(std::uint8_t margin) {
    return A::InitMargin(AttachOwner, margin);
}

A NextTo(svl::Window& reference, std::uint8_t margin) {
    return A::InitMarginTo(AttachNextTo, &reference, margin);
}

A Free() {
    return A::Init(AttachFree);
}

} // namespace

CFindUI::CFindUI(svl::Window* parent, FindState& state, bool replace)
    : svl::ModelessDialog(parent, kDialog), state_(state), steps_(state),
      find_label_(this, Control(svl::ResType::kFixedText, kFindLabel)),
      find_box_(this, Control(svl::ResType::kComboBox, kFindBox)),
      replace_label_(this, Control(svl::ResType::kFixedText, kReplaceLabel)),
      replace_box_(this, Control(svl::ResType::kComboBox, kReplaceBox)),
      direction_(this, Control(svl::ResType::kGroupBox, kDirectionGroup)),
      up_(this, Control(svl::ResType::kRadioButton, kUpButton)),
      down_(this, Control(svl::ResType::kRadioButton, kDownButton)),
      selection_only_(this, Control(svl::ResType::kCheckBox, kSelectionOnlyBox)),
      match_case_(this, Control(svl::ResType::kCheckBox, kMatchCaseBox)),
      whole_word_(this, Control(svl::ResType::kCheckBox, kWholeWordBox)),
      find_next_(this, Button(kFindNextButton)),
      replace_mode_button_(this, Button(kReplaceModeButton)),
      replace_(this, Button(kReplaceButton)), replace_all_(this, Button(kReplaceAllButton)),
      cancel_(this, Button(kCancelButton)), close_(this, Button(kCloseButton)),
      help_(this, Button(kHelpButton)) {
    find_box_.SetMaxCount(FindHistory::kMaxEntries);
    replace_box_.SetMaxCount(FindHistory::kMaxEntries);
    Arrange();
    CenterWindowOnScreen(*this);
    close_.Hide();
    // Set to the opposite on purpose: SetReplaceMode returns at once when the mode is unchanged,
    // and here it has to set the title and the visible controls for the first time.
    replace_mode_ = !replace;
    SetReplaceMode(replace);
    find_next_.Disable();
    replace_.Disable();
    replace_all_.Disable();

    // Wraps an action without arguments or result in the form the controls call, a function of
    // void* that answers a long.
    const auto handler = [](auto action) {
        return [action](void*) {
            action();
            return 0L;
        };
    };
    // Shared by the text boxes and check boxes. The direction buttons get no such handler: a new
    // direction is picked up by ReadOptions at the next step without starting a new search.
    const auto changed = handler([this] {
        MakeNew();
        UpdateButtons();
    });
    find_box_.SetModifyHdl(changed);
    replace_box_.SetModifyHdl(changed);
    find_box_.SetSelectHdl(changed);
    replace_box_.SetSelectHdl(changed);
    selection_only_.SetClickHdl(changed);
    match_case_.SetClickHdl(changed);
    whole_word_.SetClickHdl(changed);
    find_next_.SetClickHdl(handler([this] { FindNext(); }));
    replace_.SetClickHdl(handler([this] { Replace(); }));
    replace_all_.SetClickHdl(handler([this] { ReplaceAll(); }));
    replace_mode_button_.SetClickHdl(handler([this] { SetReplaceMode(true); }));
    cancel_.SetClickHdl(handler([this] { Close(); }));
    close_.SetClickHdl(handler([this] { Close(); }));
    // The help topic is chosen at the click, so it follows the mode the dialog is in by then.
    help_.SetClickHdl(handler(
        [this] { svl::Help::Start(this, "LVWIN.HLP", replace_mode_ ? kReplaceHelp : kFindHelp); }));

    for (const svl::String& text : state_.find_history.GetEntries())
        find_box_.InsertEntry(text);
    for (const svl::String& text : state_.replace_history.GetEntries())
        replace_box_.InsertEntry(text);
    // The boxes open with the latest texts, after their lists have been filled from the histories.
    find_box_.SetText(state_.find_history.GetLatest());
    replace_box_.SetText(state_.replace_history.GetLatest());
    const FindOptions& options = state_.options;
    (options.IsDown() ? down_ : up_).Check(true);
    selection_only_.Check(options.selection_only);
    match_case_.Check(options.match_case);
    whole_word_.Check(options.whole_word);
    // Done once more now that the texts and options are in place, since the buttons' state depends
    // on the find text.
    MakeNew();
    UpdateButtons();
}

void CFindUI::Arrange() {
    // The dialog opens at its designed size at least, the width it lacks
    // going to the two text boxes.
    const svl::Size designed = GetOutputSizePixel();
    SizeControlToText(&find_next_);
    for (svl::PushButton* button :
         {&replace_mode_button_, &replace_, &replace_all_, &cancel_, &close_, &help_})
        SizeControlToText(button);
    // The direction buttons as wide as the longer text: a click on
    // either lands on its text.
    ControlSizer radios(0, 5);
    radios.min_height = up_.GetSizePixel().height;
    // Both texts are measured before Apply, so that the wider one sets the width of both buttons.
    radios.Measure(&up_);
    radios.Measure(&down_);
    radios.Apply();
    LayoutManager layout(this, 18);
    layout.Add({&find_label_, 0, Owner(6), Free(), Owner(6), Free()});
    layout.Add({&find_box_, 0, NextTo(find_label_, 6), Free(), Owner(6), Free()});
    layout.Add({&replace_label_, 0, Owner(6), Free(), NextTo(find_label_, 4), Free()});
    // Placed beside the find label, not its own, so that the two text boxes share a left edge.
    layout.Add({&replace_box_, 0, NextTo(find_label_, 6), Free(), NextTo(find_box_, 4), Free()});
    layout.Add({&direction_, 0, Owner(6), Free(), NextTo(replace_box_, 5), Free()});
    layout.Add({&up_, 0, Owner(10), Free(), NextTo(replace_box_, 25), Free()});
    layout.Add({&down_, 0, Owner(10), Free(), NextTo(up_, 4), Free()});
    layout.Add(
        {&selection_only_, 0, NextTo(find_label_, 6), Free(), NextTo(replace_box_, 5), Free()});
    layout.Add(
        {&match_case_, 0, NextTo(find_label_, 6), Free(), NextTo(selection_only_, 4), Free()});
    layout.Add({&whole_word_, 0, NextTo(find_label_, 6), Free(), NextTo(match_case_, 4), Free()});
    layout.Add({&find_next_, 0, NextTo(find_box_, 6), Free(),
                A::InitMarginTo(AttachAlign, &find_box_, 0), Free()});
    layout.Add({&cancel_, 0, NextTo(find_box_, 6), Free(), NextTo(find_next_, 3), Free()});
    // The same place as cancel_: only one of the two is visible at a time, and AfterStep exchanges
    // them.
    layout.Add({&close_, 0, NextTo(find_box_, 6), Free(), NextTo(find_next_, 3), Free()});
    layout.Add({&replace_, 0, NextTo(find_box_, 6), Free(), NextTo(close_, 3), Free()});
    layout.Add({&replace_all_, 0, NextTo(find_box_, 6), Free(), NextTo(replace_, 3), Free()});
    layout.Add({&help_, 0, NextTo(find_box_, 6), Free(), NextTo(replace_all_, 3), Free()});
    // Tied by its bottom to help_, as replace_all_ is followed by help_ at the same distance; the
    // two therefore end at the same height. They can overlap because SetReplaceMode never shows
    // both.
    layout.Add({&replace_mode_button_, 0, NextTo(find_box_, 6), Free(), Free(), NextTo(help_, 3)});
    layout.ResolveLinks();
    layout.Arrange();
    layout.ComputeMinSize();
    SetOutputSizePixel(layout.GrowTo(designed, {&find_box_, &replace_box_}, {}));
    // Arranged again because the window's size has just changed.
    layout.Arrange();
}

void CFindUI::Open(bool replace) {
    CenterWindowOnScreen(*this);
    // May return without doing anything when the mode is the same as before, so the two calls
    // below are needed in any case: the active window may have changed while the dialog was
    // hidden.
    SetReplaceMode(replace);
    MakeNew();
    UpdateButtons();
    Show();
    // Comes last, as switching to replace mode gives the focus to the replace box.
    find_box_.GrabFocus();
}

void CFindUI::SetReplaceMode(bool replace) {
    if (replace == replace_mode_)
        return;
    replace_mode_ = replace;
    if (replace) {
        // The title is taken from the replace button's own text, while find mode loads a string of
        // its own.
        SetText(WithoutMnemonic(replace_.GetText()));
        replace_label_.Show();
        replace_box_.Show();
        replace_mode_button_.Hide();
        replace_.Show();
        replace_all_.Show();
        replace_box_.GrabFocus();
    } else {
        SetText(svl::GetResMgr().GetString(kFindTitleString));
        replace_label_.Hide();
        replace_box_.Hide();
        replace_.Hide();
        replace_all_.Hide();
        replace_mode_button_.Show();
    }
    // The replace buttons are enabled only in replace mode, so their state has to be worked out
    // again.
    UpdateButtons();
}

MdiChildBase* CFindUI::ActiveWindow() const {
    const ApplicationBase* application = GetApplicationBase();
    return application == nullptr ? nullptr : application->GetActiveDocWindow();
}

void CFindUI::UpdateButtons() {
    // Stepping needs both a text to find and a window to search; ActiveWindow gives null without
    // an application or an active document.
    const bool enable = !find_box_.GetText().IsEmpty() && ActiveWindow() != nullptr;
    find_next_.Enable(enable);
    replace_.Enable(enable && replace_mode_);
    replace_all_.Enable(enable && replace_mode_);
}

void CFindUI::MakeNew() {
    steps_.MakeNew();
    // Only a project window with a language pair can supply character maps. Any other window, or
    // none (the cast of null is null), leaves the boxes with the maps they had.
    const auto* tool = dynamic_cast<const ToolWindow*>(ActiveWindow());
    if (tool == nullptr || tool == accent_window_ || tool->GetWindowKind() != kProjectWindowKind ||
        !tool->HasLanguagePair())
        return;
    // Remembers whose maps are loaded. MakeNew runs on each keystroke in the boxes, and this keeps
    // it from fetching the same maps again.
    accent_window_ = tool;
    CDynString source;
    CDynString target;
    tool->GetLanguagePair().GetCharMaps(source, target);
    find_box_.SetEquivalences(source);
    replace_box_.SetEquivalences(source);
}

void CFindUI::ReadOptions() {
    FindOptions& options = state_.options;
    options.find_text = find_box_.GetText();
    options.replace_text = replace_box_.GetText();
    options.match_case = match_case_.IsChecked();
    options.whole_word = whole_word_.IsChecked();
    // Taken from the "up" button alone, so down is the result whenever up is not checked.
    options.down = !up_.IsChecked();
    options.selection_only = selection_only_.IsChecked();
}

void CFindUI::AfterStep(bool replacing) {
    // The texts come from the options that ReadOptions filled before the step, so the lists
    // receive what was really searched for.
    find_box_.AddEntry(state_.options.find_text);
    if (replacing) {
        replace_box_.AddEntry(state_.options.replace_text);
        // Once a replacement has been tried, the way out is offered as close_ instead of cancel_;
        // both buttons call Close.
        cancel_.Hide();
        close_.Show();
    }
    UpdateButtons();
    find_box_.GrabFocus();
}

void CFindUI::FindNext() {
    MdiChildBase* window = ActiveWindow();
    ReadOptions();
    // Tested again at the click, since the active window may have changed after UpdateButtons last
    // ran. The options have been stored even if the step is then skipped.
    if (window == nullptr || state_.options.find_text.IsEmpty())
        return;
    steps_.FindNext(*window);
    AfterStep(false);
}

void CFindUI::Replace() {
    MdiChildBase* window = ActiveWindow();
    ReadOptions();
    if (window == nullptr || state_.options.find_text.IsEmpty())
        return;
    // Works on the window fetched before the options were read; passing true to AfterStep also
    // records the replacement text.
    steps_.Replace(*window);
    AfterStep(true);
}

void CFindUI::ReplaceAll() {
    MdiChildBase* window = ActiveWindow();
    ReadOptions();
    if (window == nullptr || state_.options.find_text.IsEmpty())
        return;
    steps_.ReplaceAll(*window);
    AfterStep(true);
}

void CFindUI::Close() {
    // Reads the controls before hiding, so texts and options changed without a step are kept in
    // the state too.
    ReadOptions();
    Hide();
}
