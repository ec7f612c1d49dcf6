#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/dyn_string.h"
#include "documents/services/language_pair_ref.h"
#include "model/trans_choice_array.h"
#include "platform/ui/window.h"
#include "workbench/editing/entry_panel.h"
#include "workbench/editing/lookup_entry_editor.h"
#include "workbench/editing/word_list_panel.h"
#include "workbench/shell/bitmap_button.h"
#include "workbench/shell/focus_ring.h"
#include "workbench/shell/layout_manager.h"

// How a lookup window was opened.
constexpr int kLookupMode = 1;
constexpr int kAddWordMode = 3;

// Strings of the dictionary windows.
constexpr std::uint16_t kLookupTitleString = 1293;
constexpr std::uint16_t kWordNotFoundString = 1299;
constexpr std::uint16_t kLookupKindNameString = 1300;
constexpr std::uint16_t kTooManyLookupWindowsString = 1302;

// The commands of the lookup window's own keys (accelerator table 1294).
constexpr std::uint16_t kLookupTabCommand = 5015;
constexpr std::uint16_t kLookupBackTabCommand = 5016;
constexpr std::uint16_t kLookupReturnCommand = 5023;
constexpr std::uint16_t kLookupCutCommand = 5033;
constexpr std::uint16_t kLookupCopyCommand = 5005;
constexpr std::uint16_t kLookupPasteCommand = 5034;
constexpr std::uint16_t kLookupSearchCommand = 5002;
constexpr std::uint16_t kLookupHelpCommand = 5008;

// The dictionary window's content in any host window built from resource
// 1293: the row of eight buttons, the word list panel, the entry panel with
// its entry editor, the window's two directions and its edit mode. The
// host passes its size, activation and commands on and answers the few
// things the content asks of it.
class LookupContent {
public:
    struct Host {
        // The caption changed.
        std::function<void(const svl::String&)> set_title;
        // The window comes to the top.
        std::function<void()> to_top;
        // A one-word translation activated: the other direction's window on it.
        std::function<void(const LanguagePairRef&, const CDynString&)> show_other_direction;
        // Help topic 6 (viewing) or 8 (editing).
        std::function<void(std::int32_t)> show_help;
        // The inflections of a reading's candidate (1-based) in the pair.
        std::function<void(const LanguagePairRef&, const CTransChoiceRef&, std::uint16_t)>
            show_inflections;
        // The kinds of the application's key tables (its SetAccelerators)
        // in force while the window is active: the window's own, and below
        // them while editing the entry editor's, which reach the editor
        // whatever control of its line has the focus; -1 for none.
        int window_keys = -1;
        int editor_keys = -1;
    };

    // The buttons' numbers in resource 1293.
    enum Button : std::uint16_t {
        kSearchButton = 1,
        kReverseButton,
        kInflectButton,
        kCopyButton,
        kEditButton,
        kAddButton,
        kDeleteButton,
        kHelpButton,
    };
    static constexpr EntryPanelIds kEntryPanelIds{22, 23, 24, 25, 24};

    LookupContent(svl::Window* host, const LanguagePairRef& pair, int mode, Host callbacks,
                  EntryEditor::Clock clock = {});
    LookupContent(const LookupContent&) = delete;
    LookupContent& operator=(const LookupContent&) = delete;

    // The word into the search box and looked up; true when found.
    bool LookUpWord(const CDynString& word, bool message);
    // The pair as the first direction, looked up again.
    void SetLanguagePair(const LanguagePairRef& pair);
    const LanguagePairRef& GetLanguagePair() const { return *current_; }
    // Equivalent to the current pair and, for a look-up, not editing.
    bool MatchesPair(const LanguagePairRef& pair, int mode) const;
    bool IsEditMode() const { return edit_mode_; }
    bool IsWordListShown() const { return list_shown_; }
    const CDynString& GetLookupWord() const { return word_; }

    // The buttons' actions.
    void ToggleWordList();
    void ReverseDirection();
    void Inflect();
    void Copy();
    void ToggleEditMode();
    void AddWord();
    void DeleteWord();
    void Help();
    // The entry panel's selected line activated (a double click or Return
    // on it): a one-word translation opens the other direction's window.
    void OnEntryActivated();

    // The menu and key commands; true when taken. Editing, the entry
    // editor's keys act in the editor, and the keys the window has too
    // (Tab, the clipboard's) there while the editor holds the focus.
    bool Command(std::uint16_t id);
    void Activate();
    void Deactivate();
    // Whether the host may close: editing asks the editor first.
    bool QueryClose();
    void Resize();
    svl::Size GetMinimumSize();

    WordListPanel& GetWordList() { return words_; }
    EntryPanel& GetEntryPanel() { return entries_; }
    EntryEditor& GetEditor() { return editor_->Editor(); }
    BitmapButton& GetButton(Button button) { return *buttons_[button - 1]; }

private:
    void BuildLayouts();
    LayoutManager& CurrentLayout() { return list_shown_ ? with_list_ : alone_; }
    void ShowLayout();
    void SetPairs(const LanguagePairRef& pair);
    void UpdateTitle();
    bool LookUp(bool message);
    void ShowReadings();
    void RefreshButtons();
    bool SwitchEditMode(bool edit);
    bool EnterEditMode();
    void OnWordChanged();
    void OnEditorNotify();
    bool SearchBoxHasFocus();
    // The host's key tables for the edit mode, in the application.
    void SelectKeys();
    // A command of the window's own keys or buttons.
    static bool IsWindowCommand(std::uint16_t id);
    void PasteIntoSearchBox();
    void SelectedTexts(CDynString& source, CDynString& target, std::int32_t& kind) const;

    svl::Window* host_;
    Host callbacks_;
    std::unique_ptr<BitmapButton> buttons_[8];
    WordListPanel words_;
    LookupEntryEditor* editor_;
    EntryPanel entries_;
    LayoutManager with_list_;
    LayoutManager alone_;
    FocusRing ring_;
    LanguagePairRef first_;
    LanguagePairRef second_;
    const LanguagePairRef* current_ = &first_;
    CDynString word_;
    CTransChoiceArray readings_;
    int mode_;
    bool list_shown_ = true;
    bool edit_mode_ = false;
    bool existing_open_ = false;
    bool active_ = true;
};
