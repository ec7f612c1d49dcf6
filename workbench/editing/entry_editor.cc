/*
 * Shows a dictionary entry as an outline of lines and lets the user edit the current line in a
 * panel laid over it. Opening loads records, builds the outline tree from them and then locks the
 * records; a new entry becomes editable without a lock. Text typed in a panel reaches the outline
 * only through CommitPanel, which also sets the modified flag, so selecting, scrolling and saving
 * commit first. Saving runs the other way, from outline to records to the dictionaries. Accept,
 * Reject and the opening calls all decide through QuerySave whether there are changes to settle.
 */
#include "workbench/editing/entry_editor.h"

#include <algorithm>

#include "platform/ui/message_box.h"
#include "workbench/editing/entry_editor_keys.h"
#include "workbench/shell/message_helpers.h"

EntryEditor::EntryEditor(svl::Window* parent, svl::ResId id, Clock clock)
    : CanvasControl(parent, id), access_(pair_, clock), clock_(clock), fonts_(MakeEditorFonts()),
      word_panel_(*this, parent, fonts_), section_panel_(*this, parent, fonts_),
      line_panel_(*this, parent, fonts_, clock) {
    // The line height is a divisor in SelectLineAt and VisibleLines, so it must not be 0.
    line_height_ = std::max(word_panel_.LineHeight(), 1);
    top_margin_ = line_height_ / 4;
    FillEntryEditorKeys(keys_);
    keys_.SetSelectHdl([this](void*) {
        Command(keys_.GetCurItemId());
        return 0L;
    });
    // Wraps an action without arguments or result in the handler form the controls expect.
    const auto click = [](auto action) {
        return [action](void*) {
            action();
            return 0L;
        };
    };
    word_panel_.delete_.SetClickHdl(click([this] { DeleteCurrent(); }));
    word_panel_.new_section_.SetClickHdl(click([this] { NewSection(); }));
    word_panel_.new_line_.SetClickHdl(click([this] { NewLine(); }));
    section_panel_.spin_.SetUpHdl(click([this] { MoveUp(); }));
    section_panel_.spin_.SetDownHdl(click([this] { MoveDown(); }));
    section_panel_.morphology_.SetClickHdl(click([this] { EditMorphology(); }));
    section_panel_.attributes_.SetClickHdl(click([this] { EditAttributes(); }));
    section_panel_.delete_.SetClickHdl(click([this] { DeleteCurrent(); }));
    section_panel_.new_section_.SetClickHdl(click([this] { NewSection(); }));
    section_panel_.new_line_.SetClickHdl(click([this] { NewLine(); }));
    line_panel_.spin_.SetUpHdl(click([this] { MoveUp(); }));
    line_panel_.spin_.SetDownHdl(click([this] { MoveDown(); }));
    line_panel_.attributes_.SetClickHdl(click([this] { EditAttributes(); }));
    line_panel_.delete_.SetClickHdl(click([this] { DeleteCurrent(); }));
    line_panel_.new_section_.SetClickHdl(click([this] { NewSection(); }));
    line_panel_.new_line_.SetClickHdl(click([this] { NewLine(); }));
}

EntryEditor::~EntryEditor() {
    if (!pair_.IsEmpty()) {
        // The answer is ignored, as destruction cannot be called off; even after a cancel the
        // locks are released.
        QuerySave(true);
        access_.UnlockEntries(records_);
    }
    RemoveAccelerator();
    current_panel_ = nullptr;
    // current_node_ points into the tree, so it is dropped before the tree is cleared.
    current_node_ = nullptr;
    root_.Clear();
}

void EntryEditor::SetLanguagePair(const LanguagePairRef& pair) {
    pair_ = pair;
    word_panel_.SetLanguagePair(pair_);
    section_panel_.SetLanguagePair(pair_);
    line_panel_.SetLanguagePair(pair_);
}

void EntryEditor::SetButtons(svl::PushButton* accept, svl::PushButton* reject) {
    accept_ = accept;
    reject_ = reject;
    accept_->SetClickHdl([this](void*) {
        Accept();
        return 0L;
    });
    reject_->SetClickHdl([this](void*) {
        Reject();
        return 0L;
    });
}

void EntryEditor::PlaceInside(svl::Window& panel) {
    svl::PlaceInside(*this, panel);
    word_panel_.PlaceInside(panel);
    section_panel_.PlaceInside(panel);
    line_panel_.PlaceInside(panel);
}

void EntryEditor::SetScrollBar(svl::ScrollBar* bar) {
    bar_ = bar;
    bar_->SetScrollHdl([this](void*) {
        OnScroll();
        return 0L;
    });
    // No computed top line is negative, so -1 makes UpdateScrollBar set up the whole bar.
    last_top_line_ = -1;
    UpdateScrollBar();
}

void EntryEditor::Notify(int state) {
    state_ = state;
    if (state_handler_) {
        state_handler_(*this);
    }
}

// While a line is edited the focus sits in the panel's control and not in this window, and that
// counts as well.
bool EntryEditor::HasFocusWithin() const {
    return HasFocus() || (current_panel_ != nullptr && current_panel_->HasFocus());
}

void EntryEditor::InstallAccelerators() {
    if (IsEditable()) {
        // Removing first keeps the table inserted once, however often this is called.
        svl::RemoveAccel(&keys_);
        svl::InsertAccel(&keys_);
    }
}

// Opening and storing.

void EntryEditor::ShowEntries(const CTransChoiceRef& choice, const CAccessPath& path) {
    if (!QuerySave(true)) {
        return;
    }
    // The path goes in before loading, because LoadEntries uses it to find the designated word.
    // Path, choice and source are kept so that a later reload can repeat the same request.
    access_.Path() = path;
    access_.SetChoice(choice);
    source_ = Source::kChoice;
    OpenExisting();
}

void EntryEditor::ShowWord(const CDynString& word) {
    if (!QuerySave(true)) {
        return;
    }
    words_ = {word};
    source_ = Source::kWords;
    OpenExisting();
}

void EntryEditor::AddWord() {
    if (QuerySave(true)) {
        OpenNew();
    }
}

bool EntryEditor::LoadOutline() {
    bool loaded = false;
    if (new_entry_) {
        // An empty choice yields no root words, which makes the access object supply one blank
        // noun sense.
        loaded = access_.LoadEntries(CTransChoiceRef(), records_);
    } else if (source_ == Source::kChoice) {
        loaded = access_.LoadEntries(access_.GetChoice(), records_);
    } else {
        loaded = access_.LoadWords(words_, records_);
    }
    return loaded && BuildOutline(records_, root_, new_entry_);
}

// The panel and node pointers are dropped first, since loading replaces the tree they refer to.
// When loading fails no lock is taken and busy_ stays set.
void EntryEditor::OpenExisting() {
    DeactivatePanel();
    busy_ = true;
    new_entry_ = false;
    Notify(kOpened);
    if (LoadOutline()) {
        busy_ = false;
        access_.LockEntries(records_);
    }
    RefreshAfterLoad();
}

void EntryEditor::OpenNew() {
    DeactivatePanel();
    busy_ = true;
    new_entry_ = true;
    Notify(kNewOpened);
    if (LoadOutline()) {
        busy_ = false;
        access_.SetEditable(true);
    }
    RefreshAfterLoad();
}

// Loads again from the same source and, unlike OpenExisting, keeps new_entry_: a new entry comes
// back blank, an existing one is read and locked again.
void EntryEditor::Reload() {
    DeactivatePanel();
    busy_ = true;
    if (!LoadOutline()) {
        access_.UnlockEntries(records_);
    } else {
        busy_ = false;
        if (new_entry_) {
            access_.SetEditable(true);
        } else {
            access_.LockEntries(records_);
        }
    }
    RefreshAfterLoad();
}

void EntryEditor::RefreshAfterLoad() {
    CountLines();
    top_line_ = 0;
    current_line_ = -1;
    SelectLine(new_entry_ ? 0 : 2, true, new_entry_);
    Invalidate();
    UpdateScrollBar();
    // Cleared last, because SelectLine can commit a panel and set it.
    modified_ = false;
    InstallAccelerators();
}

// What the panel holds is not read back, so callers that want to keep it commit or query first.
void EntryEditor::DeactivatePanel() {
    if (current_panel_ != nullptr) {
        current_panel_->Deactivate();
    }
    current_panel_ = nullptr;
    current_node_ = nullptr;
    modified_ = false;
}

// True means the caller may go on: nothing was changed, or the changes were saved or dropped. With
// `ask` false nothing is shown or saved, and the answer only tells whether there are changes.
bool EntryEditor::QuerySave(bool ask) {
    // Committing first makes text still standing in the panel count as a change.
    CommitPanel(false);
    if (!modified_) {
        return true;
    }
    if (!ask) {
        return false;
    }
    switch (AskIdYesNoCancel(4318)) {
    case svl::kRetYes:
        return ValidateAll(true) && SaveEntries();
    case svl::kRetNo:
        DiscardChanges();
        return true;
    default:
        return false;
    }
}

void EntryEditor::Accept() {
    if (QuerySave(false)) {
        // An unmodified entry is still checked, without messages; if a line is invalid it is
        // selected and the editor stays open.
        if (ValidateAll(false)) {
            RemoveAccelerator();
            Notify(kUnchanged);
        }
        return;
    }
    if (!ValidateAll(true)) {
        return;
    }
    if (SaveEntries()) {
        ReloadAfterSave();
        // Has to follow ReloadAfterSave, which installs the accelerators again once the entry is
        // locked.
        RemoveAccelerator();
    }
}

void EntryEditor::Reject() {
    if (QuerySave(false)) {
        RemoveAccelerator();
        Notify(kUnchanged);
        return;
    }
    if (!AskId(4316)) {
        return;
    }
    RemoveAccelerator();
    if (new_entry_) {
        // Nothing is stored in this case: the call only looks up the word typed and opens what the
        // dictionaries have for it.
        ReloadAfterSave();
    } else {
        DiscardChanges();
    }
}

bool EntryEditor::SaveEntries() {
    if (!new_entry_ && !IsEditable()) {
        ShowErrorId(4348);
        return false;
    }
    CommitPanel(true);
    busy_ = true;
    // The steps depend on this order: the records are built from the outline, and nothing is
    // stored when building fails or a line is invalid.
    const bool stored = BuildRecords(root_, records_) && FirstInvalidLine(root_, false) < 0 &&
                        access_.StoreEntries(records_);
    busy_ = false;
    if (!stored) {
        // The user's edits stay: the outline, its modified state and edit
        // mode, with the current line's panel back in place.
        modified_ = true;
        if (current_line_ >= 0) {
            SelectLine(current_line_, true, true);
        }
        return false;
    }
    RefreshAfterLoad();
    return true;
}

// An editable entry is reloaded in place, a new one therefore blank. Otherwise it is opened as an
// existing entry, which tries to lock it.
void EntryEditor::DiscardChanges() {
    if (IsEditable()) {
        Reload();
    } else {
        OpenExisting();
    }
}

void EntryEditor::ReloadAfterSave() {
    if (new_entry_) {
        // The word is read now because OpenExisting replaces the tree.
        EntryNode* word = NodeAt(0);
        CDynString text = word != nullptr && word->Kind() == EntryNode::kRootWord
                              ? static_cast<EntryFieldHandler2*>(word)->word
                              : CDynString();
        // FindWordChoice overwrites `text` with the word it found, so the typed one is kept for
        // the case that no choice results.
        const CDynString typed = text;
        access_.FindWordChoice(text);
        if (access_.GetChoice().IsEmpty()) {
            words_ = {typed};
            source_ = Source::kWords;
        } else {
            source_ = Source::kChoice;
        }
    } else if (source_ == Source::kChoice) {
        access_.RefreshChoice();
    }
    OpenExisting();
    Notify(kStored);
}

// FirstInvalidLine answers a line number, negative when there is none; the line found is opened
// for correction.
bool EntryEditor::ValidateAll(bool messages) {
    const int line = FirstInvalidLine(root_, messages);
    if (line < 0) {
        return true;
    }
    SelectLine(line, true, true);
    return false;
}

void EntryEditor::Close() {
    RemoveAccelerator();
    access_.UnlockEntries(records_);
    Notify(kOpened);
    Hide();
}

// Lines and panels.

void EntryEditor::CountLines() {
    line_count_ = 0;
    // The tree's root is not a line, so counting starts at the node after it.
    for (CTreeNode* node = root_.NextPreorder(); node != nullptr; node = node->NextPreorder()) {
        ++line_count_;
    }
}

EntryNode* EntryEditor::NodeAt(int line) {
    if (line < 0) {
        return nullptr;
    }
    return static_cast<EntryNode*>(root_.Advance(line + 1, false));
}

int EntryEditor::LineOf(EntryNode* node) {
    return node->PreorderIndex() - 1;
}

std::int32_t EntryEditor::LineY(int line) const {
    return (line - top_line_) * line_height_ + top_margin_;
}

int EntryEditor::VisibleLines() const {
    // A line cut off at the bottom is not counted, and the minimum of 1 keeps the ranges computed
    // from this valid in a very low window.
    return std::max(GetOutputSizePixel().height / line_height_, 1);
}

EntryNode* EntryEditor::CurrentNode() {
    return current_node_ != nullptr ? current_node_ : NodeAt(current_line_);
}

FieldPanel* EntryEditor::PanelOf(const EntryNode& node) {
    switch (node.Kind()) {
    case EntryNode::kRootWord:
        return &word_panel_;
    case EntryNode::kSection:
        return &section_panel_;
    case EntryNode::kLine:
        return &line_panel_;
    default:
        return nullptr;
    }
}

void EntryEditor::LoadPanel() {
    switch (current_node_->Kind()) {
    case EntryNode::kRootWord:
        word_panel_.Load(static_cast<EntryFieldHandler2&>(*current_node_));
        break;
    case EntryNode::kSection:
        section_panel_.Load(static_cast<EntryFieldHandler3&>(*current_node_));
        break;
    default:
        line_panel_.Load(static_cast<EntryFieldHandler4&>(*current_node_));
        break;
    }
}

bool EntryEditor::ReadPanel() {
    switch (current_node_->Kind()) {
    case EntryNode::kRootWord:
        return word_panel_.Read(static_cast<EntryFieldHandler2&>(*current_node_));
    case EntryNode::kSection:
        return section_panel_.Read(static_cast<EntryFieldHandler3&>(*current_node_));
    default:
        return line_panel_.Read(static_cast<EntryFieldHandler4&>(*current_node_));
    }
}

// Does nothing unless a panel is active, so it can be called freely before an action that needs
// the outline up to date. With `hide` false the user goes on typing in the same panel.
void EntryEditor::CommitPanel(bool hide) {
    if (current_panel_ == nullptr || current_node_ == nullptr || !current_panel_->IsActive()) {
        return;
    }
    if (ReadPanel()) {
        modified_ = true;
        if (current_node_->Kind() == EntryNode::kRootWord) {
            // The dictionary chosen on the root word line becomes the one in which the next new
            // entry starts.
            access_.SetLastDictionary(static_cast<EntryFieldHandler2*>(current_node_)->dictionary);
        }
    }
    if (hide) {
        current_panel_->Deactivate();
    }
    Invalidate();
}

void EntryEditor::SelectLine(int line, bool force, bool focus) {
    if (line != 0) {
        Notify(kLineChosen);
    }
    line = std::clamp(line, 0, std::max(line_count_ - 1, 0));
    line = std::clamp(line, top_line_, top_line_ + VisibleLines() - 1);
    // Read-only entries get no panel, though the state was reported above. The second test covers
    // an empty outline.
    if (!IsEditable() || line >= line_count_) {
        return;
    }
    if (force || line != current_line_ || current_panel_ == nullptr ||
        !current_panel_->IsActive()) {
        // Has to run before current_node_ changes, because ReadPanel writes into the current node.
        CommitPanel(true);
        current_node_ = NodeAt(line);
        current_panel_ = PanelOf(*current_node_);
        LoadPanel();
        current_line_ = line;
        current_panel_->Place(LineY(line));
        Invalidate();
        Update();
    }
    if (focus) {
        current_panel_->Focus();
    }
}

void EntryEditor::SelectLineAt(svl::Point point) {
    SelectLine((point.y - top_margin_) / line_height_ + top_line_, false, true);
}

void EntryEditor::ShowLine(int line) {
    const int visible = VisibleLines();
    int top = top_line_;
    if (line < top) {
        top = line;
    } else if (line >= top + visible) {
        top = line - visible + 1;
    }
    if (top != top_line_) {
        // The panel stands at a place computed from the old top line, so it is committed and
        // hidden before that changes; SelectLine brings it back.
        CommitPanel(true);
        top_line_ = top;
        UpdateScrollBar();
        Invalidate();
    }
}

void EntryEditor::GoToLine(int line) {
    line = std::clamp(line, 0, std::max(line_count_ - 1, 0));
    ShowLine(line);
    SelectLine(line, false, true);
    Invalidate();
}

void EntryEditor::MoveBy(int lines) {
    if (current_line_ < 0) {
        return;
    }
    const int target = std::clamp(current_line_ - lines, 0, std::max(line_count_ - 1, 0));
    // The scroll bar may have left the current line outside the window, so the view returns to it
    // before following the move.
    ShowLine(current_line_);
    ShowLine(target);
    SelectLine(target, false, true);
}

void EntryEditor::UpdateScrollBar() {
    // 12 lines with 5 visible give 7 as the last top line. A top line already beyond that raises
    // the value, so the thumb stays within the range.
    const int last_top = std::max(top_line_, line_count_ - VisibleLines());
    // With an unchanged range only the thumb needs moving.
    if (bar_ == nullptr || last_top == last_top_line_) {
        last_top_line_ = last_top;
        if (bar_ != nullptr) {
            bar_->SetThumbPos(top_line_);
        }
        return;
    }
    last_top_line_ = last_top;
    if (last_top > 0) {
        bar_->Enable();
        bar_->SetRange(0, last_top);
        bar_->SetLineSize(1);
        bar_->SetPageSize(VisibleLines());
        bar_->SetThumbPos(top_line_);
    } else {
        bar_->Disable();
    }
}

void EntryEditor::OnScroll() {
    // The thumb position is limited to the range last computed by UpdateScrollBar.
    const int top = std::clamp(bar_->GetThumbPos(), 0, std::max(last_top_line_, 0));
    if (top == top_line_) {
        return;
    }
    CommitPanel(true);
    top_line_ = top;
    Invalidate();
    // The panel follows its line only while that line is still in the window.
    if (current_line_ >= top_line_ && current_line_ < top_line_ + VisibleLines() &&
        current_panel_ != nullptr) {
        current_panel_->Place(LineY(current_line_));
    }
}

// Painting, mouse and focus.

void EntryEditor::Paint(const svl::Rectangle&) {
    if (pair_.IsEmpty()) {
        return;
    }
    DrawContext& context = GetContext();
    context.SetLineStart({top_margin_, top_margin_});
    context.SetExtent({0, 0});
    // One line height is added so that a line only partly in view is drawn too.
    const std::int32_t bottom = GetOutputSizePixel().height + line_height_;
    int line = top_line_;
    for (EntryNode* node = NodeAt(line); node != nullptr && LineY(line) < bottom;
         node = static_cast<EntryNode*>(node->NextPreorder()), ++line) {
        // The active panel covers its line, so the text beneath is left out; a root word line is
        // painted even while it is edited.
        const bool edited = line == current_line_ && current_panel_ != nullptr &&
                            current_panel_->IsActive() && node->Kind() != EntryNode::kRootWord;
        if (edited) {
            continue;
        }
        context.SetPos({0, LineY(line)});
        switch (node->Kind()) {
        case EntryNode::kRootWord:
            word_panel_.Paint(static_cast<EntryFieldHandler2&>(*node), *this);
            break;
        case EntryNode::kSection:
            section_panel_.Paint(static_cast<EntryFieldHandler3&>(*node), *this);
            break;
        default:
            line_panel_.Paint(static_cast<EntryFieldHandler4&>(*node), *this);
            break;
        }
    }
}

void EntryEditor::Resize() {
    word_panel_.Rearrange();
    section_panel_.Rearrange();
    line_panel_.Rearrange();
    // The number of visible lines may have changed, so the bar is set up again in full.
    last_top_line_ = -1;
    UpdateScrollBar();
    if (current_line_ >= 0 && current_line_ < line_count_) {
        // Forced, so the panel is loaded and placed anew, but without taking the focus from
        // another window.
        SelectLine(current_line_, true, false);
    }
    Invalidate();
}

void EntryEditor::MouseButtonDown(const svl::MouseEvent& event) {
    GrabFocus();
    if (event.IsLeft()) {
        dragging_ = true;
        SelectLineAt(event.GetPosPixel());
    }
}

void EntryEditor::MouseMove(const svl::MouseEvent& event) {
    if (!dragging_) {
        return;
    }
    const svl::Point point = event.GetPosPixel();
    if (point.y < 0) {
        // Dragging past the upper or lower edge moves the selection one line per mouse event and
        // scrolls along.
        MoveBy(1);
    } else if (point.y >= GetOutputSizePixel().height) {
        MoveBy(-1);
    } else {
        SelectLineAt(point);
    }
}

void EntryEditor::MouseButtonUp(const svl::MouseEvent& event) {
    if (!dragging_) {
        return;
    }
    dragging_ = false;
    if (bar_ != nullptr) {
        bar_->SetThumbPos(top_line_);
    }
    // A click on a read-only entry is a request to edit it: the reload tries to take the locks
    // again, and a message appears if that fails.
    if (!IsEditable()) {
        Reload();
        if (IsEditable()) {
            InstallAccelerators();
        } else {
            ShowErrorId(4347);
        }
    }
    // Comes after the reload, which has reset the top line and selected its own starting line.
    SelectLineAt(event.GetPosPixel());
}

void EntryEditor::GetFocus() {
    if (IsEditable()) {
        InstallAccelerators();
        if (current_panel_ != nullptr && current_panel_->IsActive()) {
            // The focus is passed on to the panel, where the typing takes place.
            current_panel_->Focus();
        }
    }
}
