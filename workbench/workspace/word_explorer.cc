/*
 * Drives the active document window through a word check, one step at a time. Ignoring or changing
 * a word rebinds to that window, copies the controls into the one shared request and then searches
 * for the next unknown word. The outcome of the last search decides which buttons work and whether
 * a word is shown. Binding comes first because it sets the target that the later calls
 * dereference.
 */
#include "workbench/workspace/word_explorer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/help.h"
#include "platform/ui/resource.h"
#include "workbench/editing/lookup_window.h"
#include "workbench/editing/wait_pointer.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/control_sizer.h"
#include "workbench/shell/layout_manager.h"
#include "workbench/shell/mdi_child_base.h"
#include "workbench/shell/message_helpers.h"
#include "workbench/shell/sv_strings.h"
#include "workbench/shell/tool_window.h"
#include "workbench/workspace/word_case.h"
#include "workbench/workspace/word_suggestions.h"

namespace {

constexpr svl::ResId kDialog{svl::ResType::kModelessDialog, WordExplorer::kResource};

svl::ResId Control(svl::ResType type, std::uint16_t id) {
    return svl::ResId{type, id}.In(kDialog);
}

svl::ResId Button(std::uint16_t id) {
    return Control(svl::ResType::kPushButton, id);
}

svl::String ShownText(const CDynString& text) {
    return svl::String(std::string(text.GetStr(), text.GetLength()));
}

CDynString EngineText(const svl::String& text) {
    return CDynString(text.Bytes().c_str());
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

WordExplorer::WordExplorer(svl::Window* parent)
    : svl::ModelessDialog(parent, kDialog),
      word_label_(this, Control(svl::ResType::kFixedText, kWordLabel)),
      word_(this, Control(svl::ResType::kEdit, kWordField)),
      replacement_label_(this, Control(svl::ResType::kFixedText, kReplacementLabel)),
      replacement_(this, Control(svl::ResType::kComboBox, kReplacementBox)),
      ignore_capitals_(this, Control(svl::ResType::kCheckBox, kIgnoreCapitalsBox)),
      ignore_digits_(this, Control(svl::ResType::kCheckBox, kIgnoreDigitsBox)),
      start_(this, Button(kStartButton)), ignore_(this, Button(kIgnoreButton)),
      ignore_all_(this, Button(kIgnoreAllButton)), change_(this, Button(kChangeButton)),
      change_all_(this, Button(kChangeAllButton)), add_(this, Button(kAddButton)),
      help_(this, Button(kHelpButton)), close_(this, Button(kCloseButton)) {
    // Read before any pair name is appended: BindTarget builds each title from this text, so names
    // do not pile up when the window changes.
    base_title_ = GetText();
    word_.Disable();
    Arrange();
    DisableWordButtons();

    const auto handler = [](auto action) {
        return [action](void*) {
            action();
            return 0L;
        };
    };
    start_.SetClickHdl(handler([this] { Start(); }));
    ignore_.SetClickHdl(handler([this] { Ignore(); }));
    ignore_all_.SetClickHdl(handler([this] { IgnoreAll(); }));
    change_.SetClickHdl(handler([this] { Change(); }));
    change_all_.SetClickHdl(handler([this] { ChangeAll(); }));
    // Picking a suggestion from the list changes the word at once, as the change button does.
    replacement_.SetSelectHdl(handler([this] { Change(); }));
    add_.SetClickHdl(handler([this] { AddToDictionary(); }));
    help_.SetClickHdl(handler([this] { svl::Help::Start(this, "LVWIN.HLP", kHelpContext); }));
    close_.SetClickHdl(handler([this] { Close(); }));
}

// The eight buttons in one column of equal size, the word, the
// replacement and the options beside them.
void WordExplorer::Arrange() {
    // The explorer opens at its designed size at least, the width it
    // lacks going to the word, the replacement and the options.
    const svl::Size designed = GetOutputSizePixel();
    svl::PushButton* const buttons[] = {&start_,      &ignore_, &ignore_all_, &change_,
                                        &change_all_, &add_,    &help_,       &close_};
    ControlSizer sizer(0, 3);
    for (svl::PushButton* button : buttons)
        sizer.Measure(button);
    sizer.Apply();
    // The word, the replacement and the options one width: the widest.
    svl::Window* const left[] = {&word_label_,        &word_,
                                 &replacement_label_, &replacement_,
                                 &ignore_capitals_,   &ignore_digits_};
    std::int32_t width = 0;
    for (svl::Window* control : left) {
        if (control != &word_ && control != &replacement_)
            SizeControlToText(control);
        width = std::max(width, control->GetSizePixel().width);
    }
    for (svl::Window* control : left)
        control->SetSizePixel({width, control->GetSizePixel().height});
    // The four sides of an entry are left, right, top and bottom. The left column hangs downward
    // control by control; the buttons take their left edge from the replacement box, which is as
    // wide as the rest of that column.
    LayoutManager layout(this, 16);
    layout.Add({&word_label_, 0, Owner(6), Free(), Owner(6), Free()});
    layout.Add({&word_, 0, Owner(6), Free(), NextTo(word_label_, 2), Free()});
    layout.Add({&replacement_label_, 0, Owner(6), Free(), NextTo(word_, 6), Free()});
    layout.Add({&replacement_, 0, Owner(6), Free(), NextTo(replacement_label_, 2), Free()});
    layout.Add({&ignore_capitals_, 0, Owner(6), Free(), NextTo(replacement_, 8), Free()});
    layout.Add({&ignore_digits_, 0, Owner(6), Free(), NextTo(ignore_capitals_, 4), Free()});
    svl::Window* above = nullptr;
    for (svl::PushButton* button : buttons) {
        layout.Add({button, 0, NextTo(replacement_, 8), Free(),
                    above == nullptr ? Owner(6) : NextTo(*above, 3), Free()});
        above = button;
    }
    layout.ResolveLinks();
    layout.Arrange();
    layout.ComputeMinSize();
    SetOutputSizePixel(layout.GrowTo(designed,
                                     {&word_label_, &word_, &replacement_label_, &replacement_,
                                      &ignore_capitals_, &ignore_digits_},
                                     {}));
    // GrowTo may have widened the left column, so the positions are worked out again; otherwise
    // the buttons would stay at the narrower column's edge.
    layout.Arrange();
}

bool WordExplorer::HasTarget() {
    BindTarget();
    return target_ != nullptr;
}

void WordExplorer::Start() {
    // The pair and the title are taken anew for every exploration.
    pair_window_ = nullptr;
    BindTarget();
    if (target_ != nullptr)
        OnStart();
}

// The word actions begin here because another document window can become active between two clicks
// in a modeless dialog. With no application, no active window or a refused check, target_ becomes
// null, and callers must test it.
void WordExplorer::BindTarget() {
    const ApplicationBase* application = GetApplicationBase();
    MdiChildBase* window = application == nullptr ? nullptr : application->GetActiveDocWindow();
    if (window == nullptr || !window->SyncWordCheck(request_)) {
        target_ = nullptr;
        status_ = WordCheckRequest::kPassComplete;
        DisableWordButtons();
        word_.SetText({});
        replacement_.Clear();
        replacement_.SetText({});
        return;
    }
    target_ = window;
    // pair_window_ is only compared, never dereferenced. The same window keeps its pair and title;
    // a new one that is no ToolWindow, or has no pair, gets a default LanguagePairRef.
    if (window != pair_window_) {
        pair_window_ = window;
        const auto* tool = dynamic_cast<const ToolWindow*>(window);
        pair_ = tool != nullptr && tool->HasLanguagePair() ? tool->GetLanguagePair()
                                                           : LanguagePairRef();
        SetText(svl::String(base_title_.Bytes() + " " + ToSvString(pair_.GetName()).Bytes()));
    }
    EnableButtons();
    ReadControls();
}

// Works both ways: the options and the replacement go from the controls to the request, the word
// from the request to its field. After the replacement box changes it must run again, or the
// request keeps the old text.
void WordExplorer::ReadControls() {
    request_.ignore_list = &ignore_list_;
    word_.SetText(status_ == WordCheckRequest::kFound ? ShownText(request_.word) : svl::String());
    request_.replacement = EngineText(replacement_.GetText());
    request_.ignore_capitals = ignore_capitals_.IsChecked();
    request_.ignore_digits = ignore_digits_.IsChecked();
}

// Start and the five word actions exclude each other: kFound turns the actions on and start off,
// any other status the reverse.
void WordExplorer::EnableButtons() {
    const bool pending = status_ == WordCheckRequest::kFound;
    start_.Enable(!pending);
    for (svl::PushButton* button : {&ignore_, &ignore_all_, &change_, &change_all_, &add_})
        button->Enable(pending);
}

void WordExplorer::DisableWordButtons() {
    for (svl::PushButton* button : {&start_, &ignore_, &ignore_all_, &change_, &change_all_, &add_})
        button->Disable();
}

void WordExplorer::OnStart() {
    ignore_list_.Free();
    ReadControls();
    target_->RestartWordCheck(request_);
    FindNext();
}

void WordExplorer::Ignore() {
    BindTarget();
    if (target_ != nullptr)
        FindNext();
}

void WordExplorer::IgnoreAll() {
    BindTarget();
    if (target_ == nullptr)
        return;
    // The text's check compares words byte for byte: the word is passed
    // over in small letters, in capitals and with a first capital too.
    ignore_list_.Add(request_.word);
    // For "iPhone" this adds "iphone", "IPHONE" and "Iphone"; none of them is the word itself, so
    // that was added separately as found.
    for (const WordCase word_case : {kWordLower, kWordUpper, kWordCapitalized})
        ignore_list_.Add(AdaptWordCase(request_.word, word_case));
    FindNext();
}

// BindTarget has just read the replacement box into the request, so the test sees its present
// text. An empty replacement leaves the word pending and does not search on.
void WordExplorer::Change() {
    BindTarget();
    if (target_ == nullptr || request_.replacement.GetLength() == 0)
        return;
    target_->ChangeWord(request_);
    FindNext();
}

void WordExplorer::ChangeAll() {
    BindTarget();
    if (target_ == nullptr || request_.replacement.GetLength() == 0)
        return;
    target_->ChangeWordAll(request_);
    FindNext();
}

// Does not search on, unlike ignoring or changing: the word stays pending and can still be ignored
// or changed afterwards.
void WordExplorer::AddToDictionary() {
    BindTarget();
    if (target_ == nullptr || pair_.IsEmpty())
        return;
    ShowInEditWindow(pair_, request_.word, false, true);
}

void WordExplorer::FindNext() {
    bool over = false;
    {
        const WaitPointer wait;
        ReadControls();
        // A found word is shown and ends the loop. At kPassedStart a yes goes round again with the
        // same request, while a no ends the search without a further message. Any other status
        // reports the end first.
        for (;;) {
            target_->NextUnknownWord(request_);
            status_ = request_.status;
            if (status_ == WordCheckRequest::kFound) {
                ShowWord();
                break;
            }
            if (status_ == WordCheckRequest::kPassedStart && QueryBoxId(this, kSelectionDoneString))
                continue;
            if (status_ != WordCheckRequest::kPassedStart)
                InfoBoxText(this, svl::GetResMgr().GetString(kExplorationDoneString));
            over = true;
            break;
        }
    }
    // Returning here matters: EnableButtons below would turn the start button on again after Close
    // has disabled it.
    if (over) {
        target_->RestartWordCheck(request_);
        Close();
        return;
    }
    // ShowWord has put a new proposal in the replacement box; this second reading carries it into
    // the request, where Change looks for it.
    ReadControls();
    EnableButtons();
}

void WordExplorer::ShowWord() {
    // A hidden dialog appears only once there is a word to show, so an exploration that finds none
    // does not open it.
    if (!IsVisible())
        Show();
    replacement_.Clear();
    word_.SetText(ShownText(request_.word));
    const std::vector<CDynString> suggestions = WordSuggestions(pair_, request_.word);
    for (const CDynString& suggestion : suggestions)
        replacement_.InsertEntry(ShownText(suggestion));
    // The first suggestion stands ready to be accepted; with none, the box is emptied.
    replacement_.SetText(suggestions.empty() ? svl::String() : ShownText(suggestions.front()));
    replacement_.GrabFocus();
}

void WordExplorer::Close() {
    Hide();
    // With the status no longer kFound, the next BindTarget that gets a window enables start
    // again, which is disabled here with the rest.
    status_ = WordCheckRequest::kPassComplete;
    DisableWordButtons();
    word_.SetText({});
    replacement_.Clear();
    replacement_.SetText({});
}
