/*
 * Ties a search box, a headword list and a scroll bar together so that they stand on the same
 * word. Typed text passes through OnSearchModify, which waits for a pause before Refresh positions
 * the list; a choice in the list goes the other way, into the search box. Both paths end in
 * current_ and the owner's change link. Until SetLanguagePair has bound a pair that is not empty,
 * Refresh does nothing and returns false.
 */
#include "workbench/editing/word_list_panel.h"

#include <algorithm>
#include <string>

#include "documents/services/language_pair_ref.h"
#include "platform/ui/application.h"
#include "platform/ui/combo_field.h"
#include "workbench/shell/control_sizer.h"
#include "workbench/shell/window_sizes.h"

namespace {

using A = LayoutAttachment;

constexpr std::uint8_t kLayoutRoom = 10;
// The list shows at least this many lines.
constexpr std::int32_t kMinimumLines = 5;

svl::ResId Child(svl::Window* owner, svl::ResType type, std::uint16_t id) {
    return svl::ResId{type, id}.In(owner->GetResId());
}

CDynString DynText(const svl::String& text) {
    return CDynString(text.GetBuffer());
}

// Leaves 4 pixels to spare in width and never makes the label lower than it was: a text 10 high in
// a label of 12 keeps 12, a text of 15 raises it to 15.
void SizeToText(svl::Control& label) {
    const svl::Size text = label.GetCtrlTextSize(label.GetText());
    label.SetSizePixel({text.width + 4, std::max(text.height, label.GetSizePixel().height)});
}

} // namespace

// The link is empty until the panel's constructor sets it, so a resize before that does nothing.
void WordListPanelFrame::Resize() {
    if (resize_)
        resize_(this);
}

// The handlers set here capture `this`, so the panel must stay where it is in memory; the deleted
// copy operations keep to that.
WordListPanel::WordListPanel(svl::Window* owner, const CDynString& search_text,
                             const WordListPanelIds& ids)
    : owner_(owner), frame_(owner, Child(owner, svl::ResType::kControl, ids.frame)),
      search_label_(owner, Child(owner, svl::ResType::kFixedText, ids.search_label)),
      search_box_(owner, Child(owner, svl::ResType::kComboBox, ids.search_box)),
      list_label_(owner, Child(owner, svl::ResType::kFixedText, ids.list_label)),
      list_view_(owner, Child(owner, svl::ResType::kControl, ids.list_view)),
      scroll_bar_(owner, Child(owner, svl::ResType::kScrollBar, ids.scroll_bar)),
      accept_(owner, Child(owner, svl::ResType::kPushButton, ids.accept)),
      reject_(owner, Child(owner, svl::ResType::kPushButton, ids.reject)),
      layout_(owner, kLayoutRoom) {
    search_box_.SetMaxCount(kHistoryCount);
    BuildLayout();
    // Set before the modify link is, so the first text does not run OnSearchModify while the panel
    // is being built.
    search_box_.SetText(svl::String(std::string(search_text.GetStr(), search_text.GetLength())));
    accept_.Hide();
    reject_.Hide();
    settle_.SetTimeout(kSettleMilliseconds);
    // The timer runs the same handler as a keystroke. If input is waiting again when it fires, the
    // handler starts another pause.
    settle_.SetTimeoutHdl([this](void*) {
        OnSearchModify();
        return 0L;
    });
    search_box_.SetModifyHdl([this](void*) {
        OnSearchModify();
        return 0L;
    });
    search_box_.SetSelectHdl([this](void*) {
        OnSearchSelect();
        return 0L;
    });
    list_view_.SetSelectHdl([this](void*) {
        OnListSelect();
        return 0L;
    });
    list_view_.SetDoubleClickHdl([this](void*) {
        OnListDoubleClick();
        return 0L;
    });
    frame_.SetResizeHdl([this](void*) {
        layout_.Arrange();
        return 0L;
    });
}

// Sizes come first, then the attachments that place the controls against each other. The scroll
// bar refers to the list, which is added after it, and the list refers back to the scroll bar;
// ResolveLinks runs later, in SetLanguagePair, when both are there.
void WordListPanel::BuildLayout() {
    SizeToText(search_label_);
    SizeToText(list_label_);
    ControlSizer buttons(0, 3);
    buttons.Measure(&accept_, 3, 3);
    buttons.Measure(&reject_, 3, 3);
    buttons.Apply();
    // With a text height of 14 the list gets at least 5 * 14 = 70 pixels, and a taller one keeps
    // its height. The inner max covers a text height of zero.
    const std::int32_t lines = kMinimumLines * std::max(1, list_view_.GetTextHeight());
    list_view_.SetSizePixel(
        {list_view_.GetSizePixel().width, std::max(list_view_.GetSizePixel().height, lines)});
    FitVerticalScrollBar(scroll_bar_);

    layout_.Add({&frame_, 0, A::Init(AttachFree), A::Init(AttachFree), A::Init(AttachFree),
                 A::Init(AttachFree)});
    layout_.Add({&search_label_, 0, A::InitMarginTo(AttachInside, &frame_, 0), A::Init(AttachFree),
                 A::InitMarginTo(AttachInside, &frame_, 0), A::Init(AttachFree)});
    layout_.Add({&search_box_, 0, A::InitTo(AttachAlign, &search_label_),
                 A::Init(AttachOwnerMiddle), A::InitTo(AttachNextTo, &search_label_),
                 A::InitMarginTo(AttachInside, &frame_, 0)});
    layout_.Add({&accept_, 0, A::InitTo(AttachAlign, &search_box_), A::Init(AttachFree),
                 A::Init(AttachFree), A::InitMarginTo(AttachInside, &frame_, 0)});
    layout_.Add({&reject_, 0, A::InitTo(AttachNextTo, &accept_), A::Init(AttachFree),
                 A::Init(AttachFree), A::InitMarginTo(AttachInside, &frame_, 0)});
    layout_.Add({&list_label_, 0, A::Init(AttachOwnerMiddle), A::Init(AttachFree),
                 A::InitMarginTo(AttachInside, &frame_, 0), A::Init(AttachFree)});
    layout_.Add({&scroll_bar_, 0, A::Init(AttachFree), A::InitMarginTo(AttachInside, &frame_, 0),
                 A::InitTo(AttachAlign, &list_view_), A::InitTo(AttachAlign, &list_view_)});
    layout_.Add({&list_view_, 0, A::InitTo(AttachAlign, &list_label_),
                 A::InitTo(AttachAbut, &scroll_bar_), A::InitTo(AttachNextTo, &list_label_),
                 A::InitMarginTo(AttachInside, &frame_, 0)});
}

// The layout has to be arranged before Refresh, because the list works out its number of lines
// from its height. The pair is kept as a pointer and must outlive its use here. A null pair is
// accepted and leaves the list unpositioned.
void WordListPanel::SetLanguagePair(const LanguagePairRef* pair) {
    layout_.ResolveLinks();
    layout_.Arrange();
    pair_ = pair;
    list_view_.SetLanguagePair(pair, &scroll_bar_);
    Refresh();
}

void WordListPanel::Show() {
    layout_.Arrange();
    layout_.ShowAll();
    // ShowAll covers the two buttons as well, since they are part of the layout, so they are
    // hidden again unless they were switched on.
    if (!buttons_on_) {
        accept_.Hide();
        reject_.Hide();
    }
}

void WordListPanel::Hide() {
    layout_.HideAll();
}

void WordListPanel::ShowButtons() {
    // Remembered so that a later Show leaves the buttons visible.
    buttons_on_ = true;
    accept_.Show();
    reject_.Show();
}

void WordListPanel::HideButtons() {
    buttons_on_ = false;
    accept_.Hide();
    reject_.Hide();
}

// Does not call the change link itself; an owner that sets a word has to do its own follow-up.
void WordListPanel::SetWord(const CDynString& word, bool clear_history) {
    if (clear_history)
        search_box_.Clear();
    const svl::String text(std::string(word.GetStr(), word.GetLength()));
    search_box_.SetText(text);
    svl::SetFieldSelection(search_box_, {0, static_cast<std::int32_t>(text.Len())});
    // Set before Refresh, which replaces it with the list's word when the analysis does not know
    // this one.
    current_ = word;
    Refresh();
    if (pair_ != nullptr && !pair_->IsEmpty()) {
        CDynString source;
        // GetCharMaps fills both maps, but the search box needs just the source side.
        CDynString target;
        pair_->GetCharMaps(source, target);
        search_box_.SetEquivalences(source);
    }
}

CDynString WordListPanel::SearchText() const {
    return DynText(search_box_.GetText());
}

// False means either no usable pair or an unknown word. Only in the second case does current_
// change; when the word is found, setting current_ is left to the caller.
bool WordListPanel::Refresh() {
    if (pair_ == nullptr || pair_->IsEmpty())
        return false;
    const bool found = list_view_.SetCurrent(SearchText());
    if (!found)
        current_ = list_view_.GetCurrent();
    return found;
}

// While more input is waiting, the look-up is put off and the timer restarted, so fast typing does
// not pay for a dictionary search at each key.
void WordListPanel::OnSearchModify() {
    svl::Application* application = svl::GetpApp();
    if (application != nullptr && application->AnyInput()) {
        settle_.Start();
        return;
    }
    settle_.Stop();
    if (pair_ == nullptr || pair_->IsEmpty())
        return;
    const CDynString before = current_;
    // A known word is kept as typed, not as the list's headword, which is a root and may differ
    // from it. The link is called only if the word changed, so typing that settles on the same
    // word stays quiet.
    current_ = Refresh() ? SearchText() : list_view_.GetCurrent();
    if (!(current_ == before))
        CallChange();
}

// Choosing from the history is a finished entry: a pending pause is cancelled, and the change link
// is called even if the word is the same as before. For an unknown word the focus goes back to the
// box, and the word the list stands on becomes current.
void WordListPanel::OnSearchSelect() {
    settle_.Stop();
    const std::string text = search_box_.GetText().Bytes();
    svl::SetFieldSelection(search_box_, {0, static_cast<std::int32_t>(text.size())});
    if (Refresh()) {
        current_ = SearchText();
    } else {
        search_box_.GrabFocus();
        current_ = list_view_.GetCurrent();
    }
    CallChange();
}

// No Refresh here, as the list already stands on the word and only the box has to follow.
void WordListPanel::OnListSelect() {
    const CDynString& word = list_view_.GetCurrent();
    search_box_.SetText(svl::String(std::string(word.GetStr(), word.GetLength())));
    current_ = word;
    CallChange();
}

// The list calls either its select link or its double-click link for one release of the button, so
// this handler does the work of a selection too. In the list, only a double click adds the word to
// the history.
void WordListPanel::OnListDoubleClick() {
    const CDynString& word = list_view_.GetCurrent();
    search_box_.AddEntry(svl::String(std::string(word.GetStr(), word.GetLength())));
    OnListSelect();
}

void WordListPanel::CallChange() {
    if (change_)
        change_(this);
}
