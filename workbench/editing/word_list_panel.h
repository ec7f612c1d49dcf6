#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "platform/ui/controls.h"
#include "platform/ui/drawing_control.h"
#include "platform/ui/link.h"
#include "platform/ui/timer.h"
#include "workbench/editing/word_list_view.h"
#include "workbench/shell/history_combo_box.h"
#include "workbench/shell/layout_manager.h"

class LanguagePairRef;

// The area of the word list panel in its owner's resource: a control that
// draws nothing and reports its new sizes.
class WordListPanelFrame : public svl::DrawingControl {
public:
    WordListPanelFrame(svl::Window* parent, svl::ResId id) : svl::DrawingControl(parent, id) {}
    void SetResizeHdl(const svl::Link& handler) { resize_ = handler; }
    void Resize() override;

private:
    svl::Link resize_;
};

// The numbers of the panel's controls in the owner's resource.
struct WordListPanelIds {
    std::uint16_t frame;
    std::uint16_t search_label;
    std::uint16_t search_box;
    std::uint16_t list_label;
    std::uint16_t list_view;
    std::uint16_t scroll_bar;
    std::uint16_t accept;
    std::uint16_t reject;
};
// In the lookup window (1293) and the word search window (4350).
constexpr WordListPanelIds kLookupWordListIds{16, 17, 18, 19, 20, 21, 9, 10};
constexpr WordListPanelIds kWordSearchWordListIds{9, 1, 1, 2, 2, 1, 10, 11};

// The search area of the dictionary windows: a search box with its
// history and, beside it, the headword list that follows what is typed.
// Whenever the panel settles on a word it calls the owner's change link.
// Typing goes on without positioning the list until the keys pause.
class WordListPanel {
public:
    // The history keeps this many texts.
    static constexpr std::uint16_t kHistoryCount = 20;
    // How long the keys must pause before the list follows the text.
    static constexpr std::uint32_t kSettleMilliseconds = 150;

    WordListPanel(svl::Window* owner, const CDynString& search_text, const WordListPanelIds& ids);
    WordListPanel(const WordListPanel&) = delete;
    WordListPanel& operator=(const WordListPanel&) = delete;

    // Lays the panel out, binds the pair (not owned) to the list and
    // positions it on the search text.
    void SetLanguagePair(const LanguagePairRef* pair);
    void Show();
    void Hide();
    // The editor's accept and reject buttons, off at first.
    void ShowButtons();
    void HideButtons();
    void SetChangeLink(const svl::Link& link) { change_ = link; }
    // The word into the search box, all selected, and the list onto it;
    // the box takes the source language's accent string.
    void SetWord(const CDynString& word, bool clear_history);
    // Positions the list on the search text; true when the analysis knew
    // it (else the current word becomes the list's).
    bool Refresh();
    const CDynString& GetCurrentWord() const { return current_; }

    HistoryComboBox& GetSearchBox() { return search_box_; }
    WordListView& GetListView() { return list_view_; }
    svl::ScrollBar& GetScrollBar() { return scroll_bar_; }
    svl::PushButton& GetAcceptButton() { return accept_; }
    svl::PushButton& GetRejectButton() { return reject_; }
    WordListPanelFrame& GetFrame() { return frame_; }

private:
    void BuildLayout();
    CDynString SearchText() const;
    void OnSearchModify();
    void OnSearchSelect();
    void OnListSelect();
    void OnListDoubleClick();
    void CallChange();

    svl::Window* owner_;
    WordListPanelFrame frame_;
    svl::FixedText search_label_;
    HistoryComboBox search_box_;
    svl::FixedText list_label_;
    WordListView list_view_;
    svl::ScrollBar scroll_bar_;
    svl::PushButton accept_;
    svl::PushButton reject_;
    LayoutManager layout_;
    svl::Timer settle_;
    const LanguagePairRef* pair_ = nullptr;
    bool buttons_on_ = false;
    CDynString current_;
    svl::Link change_;
};
