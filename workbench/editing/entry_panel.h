#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/dyn_string.h"
#include "documents/services/language_pair_ref.h"
#include "model/access_path.h"
#include "model/trans_choice_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/drawing_control.h"
#include "workbench/editing/entry_list_pane.h"
#include "workbench/editing/entry_panel_editor.h"
#include "workbench/editing/entry_panel_lines.h"
#include "workbench/editing/entry_text_pane.h"
#include "workbench/shell/layout_manager.h"

// The numbers of the panel's controls in the host's resource.
struct EntryPanelIds {
    std::uint16_t panel;
    std::uint16_t list_pane;
    std::uint16_t text_pane;
    std::uint16_t list_bar;
    std::uint16_t text_bar;
};

// The commands that move through the words of an expression.
constexpr std::uint16_t kNextExpressionWord = 5017;
constexpr std::uint16_t kPreviousExpressionWord = 5018;

// What the dictionaries hold for a word: the text pane with its headword,
// parts of speech, genders and translations and, for a multi-word
// expression, the list pane with the expression's words above it. A panel
// built with an editor lets it take the panes' place in edit mode.
class EntryPanel : public svl::DrawingControl {
public:
    // The host's optional callbacks.
    struct Callbacks {
        std::function<bool()> is_editing;
        // After the text pane was filled for the newly selected word.
        std::function<void()> list_selection_changed;
        std::function<void()> text_selection_changed;
        std::function<void()> text_line_activated;
        std::function<void(EntryPanelEditor&)> editor_notification;
    };

    // The editor's window and bar in the host's resource.
    static constexpr std::uint16_t kEditorId = 201;
    static constexpr std::uint16_t kEditorBarId = 202;

    // Without an editor the panel has view mode only.
    EntryPanel(svl::Window* parent, const EntryPanelIds& ids,
               std::unique_ptr<EntryPanelEditor> editor = nullptr);
    ~EntryPanel() override;

    void SetCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
    // The pair (copied) for the panel, its panes and the editor.
    void SetOwner(const LanguagePairRef& pair);

    // Shows a look-up result (kept by the host; null for none): an
    // expression's words in the list pane, the entries in the text pane
    // or, while the host edits, the editor. The line reading the current
    // text with the part of speech is marked.
    void ShowEntries(const CTransChoiceArray* result, const CAccessPath& path,
                     const CDynString& current_text, std::uint8_t current_part_of_speech);
    void SetMode(bool has_entries) { has_entries_ = has_entries; }
    bool HasEntries() const { return has_entries_; }
    bool IsExpression() const { return expression_; }
    std::uint16_t GetExpressionWord() const { return expression_word_; }

    // A copy of the selected line's record and its kind; with no lines the
    // record is cleared and the kind left.
    void GetSelectedEntry(EntryPanelRecord& record, std::int32_t& kind) const;
    // Selects a line as a keyboard move does.
    void SelectEntry(std::uint8_t index);
    // Switches between the panes and the editor; leaving edit mode asks
    // the editor first. True when the mode changed.
    bool SetEditMode(bool edit);
    bool IsEditMode() const { return edit_mode_; }
    CDynString GetEditorWord() const;

    virtual void InvalidateContents();
    // The expression commands; true when handled.
    virtual bool HandleCommand(std::uint16_t command);
    virtual void RebuildContents();
    void Resize() override;

    EntryListPane& GetListPane() { return list_pane_; }
    EntryTextPane& GetTextPane() { return text_pane_; }
    EntryPanelEditor* GetEditor() { return editor_.get(); }

private:
    friend class EntryListPane;
    friend class EntryTextPane;

    void BuildArrangements();
    LayoutManager& CurrentArrangement();
    void ShowArrangement();
    // The text pane or the editor onto the list pane's current word.
    void ShowSelectedWord();
    void OnListSelect();
    void OnTextSelect();
    void OnTextActivate();
    void OnEditorState();

    // The bars come first: the panes and the editor hand them back their
    // handlers when they go, so the bars must outlive them.
    svl::ScrollBar list_bar_;
    svl::ScrollBar text_bar_;
    std::unique_ptr<svl::ScrollBar> editor_bar_;
    EntryListPane list_pane_;
    EntryTextPane text_pane_;
    std::unique_ptr<EntryPanelEditor> editor_;
    LayoutManager view_with_list_;
    LayoutManager view_alone_;
    LayoutManager edit_with_list_;
    LayoutManager edit_alone_;
    bool has_entries_ = false;
    bool expression_ = false;
    bool edit_mode_ = false;
    std::uint16_t expression_word_ = 0;
    LanguagePairRef pair_;
    const CTransChoiceArray* result_ = nullptr;
    Callbacks callbacks_;
};

// The panel of the interactive translation dialog: no editor.
class InteractiveEntryPanel : public EntryPanel {
public:
    InteractiveEntryPanel(svl::Window* parent, const EntryPanelIds& ids)
        : EntryPanel(parent, ids) {}
};
