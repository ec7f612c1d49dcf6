/*
 * Puts a look-up result on screen through two child panes and an optional editor, and passes
 * selections back to the host's callbacks. ShowEntries decides whether the result is an
 * expression, switches the layout, then fills the list pane and, for its current word, the text
 * pane or the editor. Four prepared layouts cover viewing and editing, with and without the list
 * pane. The flags expression_ and edit_mode_ pick one, so they are set before ShowArrangement
 * runs. The result is only borrowed, and a later word selection reads it again, so it must stay
 * alive until the next ShowEntries.
 */
#include "workbench/editing/entry_panel.h"

#include "core/message_hook.h"
#include "model/trans_choice.h"
#include "workbench/shell/window_sizes.h"

namespace {

using A = LayoutAttachment;

constexpr std::uint8_t kArrangementRoom = 10;
constexpr std::uint8_t kGap = 2;

svl::ResId Child(svl::Window* parent, svl::ResType type, std::uint16_t id) {
    const svl::ResId child{type, id};
    return parent == nullptr ? child : child.In(parent->GetResId());
}

// The window below `above` (or at the top without it) filling the rest,
// its bar at the right edge beside it.
void Arrange(LayoutManager& layout, svl::Window* above, svl::Window& window, svl::Window& bar) {
    if (above != nullptr) {
        layout.Add({above, 0, A::InitMargin(AttachOwner, 0), A::InitMargin(AttachOwner, 0),
                    A::InitMargin(AttachOwner, 0), A::Init(AttachFree)});
    }
    layout.Add({&window, 0, A::InitMargin(AttachOwner, 0), A::InitTo(AttachAbut, &bar),
                above != nullptr ? A::InitMarginTo(AttachNextTo, above, kGap)
                                 : A::InitMargin(AttachOwner, 0),
                A::InitMargin(AttachOwner, 0)});
    layout.Add({&bar, 0, A::Init(AttachFree), A::InitMargin(AttachOwner, 0),
                A::InitTo(AttachAlign, &window), A::InitTo(AttachAlign, &window)});
    // The window's attachment names the bar before the bar itself is added, so the links are
    // resolved only after the last Add.
    layout.ResolveLinks();
}

// Only the first candidate of the first choice decides. A null or empty result, or a first choice
// without a body or candidates, counts as no expression.
bool IsExpressionResult(const CTransChoiceArray* result) {
    if (result == nullptr || result->GetCount() == 0)
        return false;
    const CTransChoice* first = result->ElementAt(0).GetBody();
    return first != nullptr && first->GetCount() > 0 && first->GetCandidate(0).IsCompound();
}

} // namespace

EntryPanel::EntryPanel(svl::Window* parent, const EntryPanelIds& ids,
                       std::unique_ptr<EntryPanelEditor> editor)
    : svl::DrawingControl(parent, Child(parent, svl::ResType::kControl, ids.panel)),
      list_bar_(parent, Child(parent, svl::ResType::kScrollBar, ids.list_bar)),
      text_bar_(parent, Child(parent, svl::ResType::kScrollBar, ids.text_bar)),
      list_pane_(*this, parent, Child(parent, svl::ResType::kControl, ids.list_pane)),
      text_pane_(*this, parent, Child(parent, svl::ResType::kControl, ids.text_pane)),
      editor_(std::move(editor)), view_with_list_(this, kArrangementRoom),
      view_alone_(this, kArrangementRoom), edit_with_list_(this, kArrangementRoom),
      edit_alone_(this, kArrangementRoom) {
    // The children are created under the host's window, because their resource ids are nested in
    // its id, and are moved into the panel here.
    for (svl::Control* control :
         {static_cast<svl::Control*>(&list_pane_), static_cast<svl::Control*>(&text_pane_),
          static_cast<svl::Control*>(&list_bar_), static_cast<svl::Control*>(&text_bar_)}) {
        svl::PlaceInside(*control, *this);
    }
    list_bar_.Hide();
    list_pane_.Hide();
    list_pane_.Disable();
    FitVerticalScrollBar(text_bar_);
    text_pane_.AttachScrollBar(nullptr, &text_bar_);
    if (editor_ != nullptr) {
        editor_bar_ = std::make_unique<svl::ScrollBar>(
            parent, Child(parent, svl::ResType::kScrollBar, kEditorBarId));
        editor_->PlaceInside(*this);
        svl::PlaceInside(*editor_bar_, *this);
        FitVerticalScrollBar(*editor_bar_);
        editor_->SetScrollBar(editor_bar_.get());
        // The handler captures the panel, which owns the editor, so the editor must not be handed
        // on to something that outlives the panel.
        editor_->SetStateHandler([this] { OnEditorState(); });
        editor_->GetWindow().Hide();
        editor_bar_->Hide();
    }
    if (view_with_list_.Failed() || view_alone_.Failed() || edit_with_list_.Failed() ||
        edit_alone_.Failed()) {
        WarnLowMemory();
        return;
    }
    BuildArrangements();
    ShowArrangement();
}

EntryPanel::~EntryPanel() = default;

// Without an editor the two edit layouts stay empty. They are never picked then, because
// SetEditMode refuses before edit_mode_ can be set.
void EntryPanel::BuildArrangements() {
    Arrange(view_with_list_, &list_pane_, text_pane_, text_bar_);
    Arrange(view_alone_, nullptr, text_pane_, text_bar_);
    if (editor_ != nullptr) {
        Arrange(edit_with_list_, &list_pane_, editor_->GetWindow(), *editor_bar_);
        Arrange(edit_alone_, nullptr, editor_->GetWindow(), *editor_bar_);
    }
}

LayoutManager& EntryPanel::CurrentArrangement() {
    if (edit_mode_)
        return expression_ ? edit_with_list_ : edit_alone_;
    return expression_ ? view_with_list_ : view_alone_;
}

void EntryPanel::ShowArrangement() {
    // The layouts share windows: the list pane and the text pane each belong to two of them. All
    // are therefore hidden before the current one is shown; hiding another layout afterwards would
    // take a shared window away again.
    for (LayoutManager* layout : {&view_with_list_, &view_alone_, &edit_with_list_, &edit_alone_})
        layout->HideAll();
    LayoutManager& current = CurrentArrangement();
    current.Arrange();
    current.ShowAll();
}

// Only the visible layout follows a new size. The others are arranged when ShowArrangement next
// picks them.
void EntryPanel::Resize() {
    CurrentArrangement().Arrange();
}

void EntryPanel::SetOwner(const LanguagePairRef& pair) {
    pair_ = pair;
    list_pane_.SetLanguagePair(pair);
    text_pane_.SetLanguagePair(pair);
    if (editor_ != nullptr)
        editor_->SetLanguagePair(pair);
}

void EntryPanel::ShowEntries(const CTransChoiceArray* result, const CAccessPath& path,
                             const CDynString& current_text, std::uint8_t current_part_of_speech) {
    static const CTransChoiceArray kNoResult;
    // Substituting a lasting empty result keeps result_ non-null from here on, which
    // ShowSelectedWord relies on when it dereferences it.
    result_ = result != nullptr ? result : &kNoResult;
    expression_word_ = 0;
    expression_ = IsExpressionResult(result_);
    ShowArrangement();
    if (expression_) {
        // The list is filled first because ShowSelectedWord reads its current row. For an
        // expression the caller's path, text and part of speech are not used; the row alone
        // selects what is shown.
        list_pane_.Fill(result_->ElementAt(0));
        list_pane_.Enable();
        list_pane_.Show();
        ShowSelectedWord();
    } else {
        list_pane_.Clear();
        list_pane_.Disable();
        list_pane_.Hide();
        // The host's callback, not edit_mode_, decides who receives the entries. While it answers
        // true the text pane keeps its earlier contents.
        if (callbacks_.is_editing && callbacks_.is_editing()) {
            if (editor_ != nullptr)
                editor_->ShowEntries(result_->ElementAt(0), path);
        } else {
            text_pane_.Fill(*result_, path, current_text, current_part_of_speech);
        }
    }
    InvalidateContents();
}

void EntryPanel::ShowSelectedWord() {
    expression_word_ = list_pane_.GetCurrentItem();
    CAccessPath path;
    // Rows count from 0 and pair selectors from 1, so row 0 gives selector 1 and row 2 gives
    // selector 3.
    path.SetPairSelector(expression_word_ + 1);
    if (callbacks_.is_editing && callbacks_.is_editing()) {
        if (editor_ != nullptr)
            editor_->ShowEntries(result_->ElementAt(0), path);
    } else {
        text_pane_.Fill(*result_, path, CDynString(), 0);
    }
}

void EntryPanel::GetSelectedEntry(EntryPanelRecord& record, std::int32_t& kind) const {
    const EntryPanelContents& contents = text_pane_.GetContents();
    const std::uint8_t current = text_pane_.GetCurrentItem();
    // With nothing selected the index is kNoEntryLine (255), which fails this bounds test as long
    // as there are no more than 255 lines.
    if (current >= contents.lines.size()) {
        record = EntryPanelRecord();
        return;
    }
    const EntryLine& line = contents.lines[current];
    record = contents.records[line.record];
    kind = line.kind;
}

// Unlike a fill, this does not raise the pane's filling_ flag, so a selection reported by the pane
// reaches the host.
void EntryPanel::SelectEntry(std::uint8_t index) {
    text_pane_.SelectItem(index, false);
}

bool EntryPanel::SetEditMode(bool edit) {
    if (editor_ == nullptr)
        return false;
    if (!edit) {
        if (!editor_->QuerySave(true))
            return false;
        // The flag drops before Close because Close reports a state change, and a host asking
        // IsEditMode from that callback must already see view mode. A refused QuerySave leaves
        // everything as it was.
        edit_mode_ = false;
        editor_->Close();
    } else {
        edit_mode_ = true;
    }
    ShowArrangement();
    return true;
}

CDynString EntryPanel::GetEditorWord() const {
    return editor_ != nullptr ? editor_->GetWord() : CDynString();
}

void EntryPanel::InvalidateContents() {
    if (expression_)
        list_pane_.Invalidate();
    if (edit_mode_ && editor_ != nullptr)
        editor_->Invalidate();
    else
        text_pane_.Invalidate();
}

bool EntryPanel::HandleCommand(std::uint16_t command) {
    if (!expression_ || (command != kNextExpressionWord && command != kPreviousExpressionWord))
        return false;
    const std::size_t rows = list_pane_.GetRows().size();
    std::uint16_t word = expression_word_;
    // Moves stop at both ends: with three rows, next at row 2 and previous at row 0 change
    // nothing, yet the command still counts as handled. Adding 1 to the word, instead of
    // subtracting 1 from the row count, avoids wrapping when there are no rows.
    if (command == kNextExpressionWord && word + 1u < rows)
        ++word;
    else if (command == kPreviousExpressionWord && word > 0)
        --word;
    if (word != expression_word_)
        list_pane_.SelectItem(static_cast<std::uint8_t>(word), false);
    return true;
}

// Nothing is read again here; the panes only repaint the lines they hold, and in edit mode not
// even that.
void EntryPanel::RebuildContents() {
    if (edit_mode_)
        return;
    if (expression_)
        list_pane_.Invalidate();
    text_pane_.Invalidate();
}

void EntryPanel::OnListSelect() {
    // The text pane or editor moves to the new word before the host is told, so GetSelectedEntry
    // called from the callback sees the new lines when the text pane was filled.
    ShowSelectedWord();
    InvalidateContents();
    if (callbacks_.list_selection_changed)
        callbacks_.list_selection_changed();
}

void EntryPanel::OnTextSelect() {
    if (callbacks_.text_selection_changed)
        callbacks_.text_selection_changed();
}

void EntryPanel::OnTextActivate() {
    if (callbacks_.text_line_activated)
        callbacks_.text_line_activated();
}

void EntryPanel::OnEditorState() {
    if (callbacks_.editor_notification && editor_ != nullptr)
        callbacks_.editor_notification(*editor_);
}
