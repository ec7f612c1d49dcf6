#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/dyn_string.h"
#include "documents/services/language_pair_ref.h"
#include "model/access_path.h"
#include "model/trans_choice_ref.h"
#include "platform/ui/accelerator.h"
#include "platform/ui/controls.h"
#include "rulelang/vocabulary/attr_spec_list.h"
#include "workbench/editing/edit_field_panel.h"
#include "workbench/editing/editor_fonts.h"
#include "workbench/editing/entry_dictionary_access.h"
#include "workbench/editing/entry_outline.h"
#include "workbench/editing/entry_record_list.h"
#include "workbench/editing/spin_edit_panel.h"
#include "workbench/editing/spin_field_panel.h"
#include "workbench/shell/canvas_control.h"

// What the specify-inflections dialog is opened with for a section, and
// on OK gives back: the class and the attributes.
struct MorphologyRequest {
    CDynString word;
    std::uint8_t partOfSpeech = 0;
    std::int32_t gender = 0;
    std::uint8_t inflectionClass = 0;
    CAttrSpecList attributes;
};

// The editor of one word's dictionary entries: an outline of lines (a
// root word per dictionary holding the word, its part-of-speech sections,
// their translation lines) painted on the control, the current line edited
// through the field panel of its kind laid over it. It locks the word
// while the user edits it, validates every line before storing, and tells
// its host about what happened through the state handler. The host is any
// window: the editor reaches nothing beyond its parent and the callbacks.
//
// States told to the host: 0 an existing word opened or the editor closed,
// 1 a new entry opened, 2 the entry stored, deleted or reloaded after a
// change, 3 a line other than the first became current, 4 accept or reject
// ended without a change, 5 Tab on the last line, 6 Shift+Tab on the first.
class EntryEditor : public CanvasControl {
public:
    static constexpr int kOpened = 0;
    static constexpr int kNewOpened = 1;
    static constexpr int kStored = 2;
    static constexpr int kLineChosen = 3;
    static constexpr int kUnchanged = 4;
    static constexpr int kPastLastLine = 5;
    static constexpr int kBeforeFirstLine = 6;

    using StateHandler = std::function<void(EntryEditor&)>;
    // The specify-inflections dialog: true on OK, the request then holding
    // the chosen class and attributes.
    using MorphologyDialog = std::function<bool(MorphologyRequest&)>;
    // The attributes dialog for a section or translation line: true when
    // it changed the node.
    using AttributesDialog = std::function<bool(EntryNode&)>;
    using Clock = EntryDictionaryAccess::Clock;

    // The panels' controls come from the resource of `parent`. `clock`
    // (seconds since 1970) stamps the lines; it defaults to the system's.
    EntryEditor(svl::Window* parent, svl::ResId id, Clock clock = {});
    // Asks about unsaved changes (4318), then unlocks the word.
    ~EntryEditor() override;

    void SetLanguagePair(const LanguagePairRef& pair);
    // The host's accept and reject buttons: their clicks accept and reject.
    void SetButtons(svl::PushButton* accept, svl::PushButton* reject);
    // The host's vertical bar: it scrolls by lines.
    void SetScrollBar(svl::ScrollBar* bar);
    // Moves the editor into a panel of its window that arranges it, the
    // controls of its lines with it.
    void PlaceInside(svl::Window& panel);
    void SetStateHandler(StateHandler handler) { state_handler_ = std::move(handler); }
    void SetMorphologyDialog(MorphologyDialog dialog) { morphology_dialog_ = std::move(dialog); }
    void SetAttributesDialog(AttributesDialog dialog) { attributes_dialog_ = std::move(dialog); }
    int GetState() const { return state_; }

    // Opens the entry the path designates in the reading, after asking
    // about unsaved changes.
    void ShowEntries(const CTransChoiceRef& choice, const CAccessPath& path);
    // Opens the entries of a root word, after asking about unsaved changes.
    void ShowWord(const CDynString& word);
    // Opens a new entry (one blank noun in the last chosen dictionary),
    // after asking about unsaved changes.
    void AddWord();
    // Deletes the root word of the current line from its dictionary, after
    // asking (4310, 4311); 4319 for a word of the fixed part, 4320 when
    // another process holds the word; nothing for a new entry.
    void DeleteWord();
    // True when the editor may be left: nothing changed, or the user chose
    // to store (and it was stored) or to drop the changes. Without `ask`,
    // false on any change.
    bool QuerySave(bool ask);
    // Validates, stores and reloads; without a change only validates and
    // tells 4. A store that fails keeps the edits, the modified state and
    // edit mode.
    void Accept();
    // Drops the changes after asking (4316); without a change tells 4.
    void Reject();
    // Unlocks the word, tells 0 and hides the editor.
    void Close();
    // The host's activation and deactivation.
    void Activate() { InstallAccelerators(); }
    void RemoveAccelerator() { svl::RemoveAccel(&keys_); }
    bool AreAcceleratorsInstalled() const { return svl::IsAccelInserted(&keys_); }
    // The editor or a control of its current line has the focus.
    bool HasFocusWithin() const;

    // A command of the editor's keys (entry_editor_keys.h); true when
    // handled.
    bool Command(std::uint16_t id);
    // Deletes the current line: a root word as DeleteWord, a section or
    // line after asking unless blank; the only section of a word (4345) or
    // the only line of a section (4346) stays.
    void DeleteCurrent();
    // A new section (one blank line) after the current one; a blank section
    // of the word becomes current instead.
    void NewSection();
    // A new line after the current one; a blank line of the section
    // becomes current instead.
    void NewLine();
    // Swaps the current section or line with its previous or next sibling.
    void MoveUp();
    void MoveDown();
    // F5 on a section line: the specify-inflections dialog.
    void EditMorphology();
    // F6 on a section or translation line: the attributes dialog.
    void EditAttributes();

    const CDynString& GetEditorWord() const { return access_.GetCurrentWord(); }
    bool IsEditable() const { return access_.IsEditable(); }
    bool IsNewEntry() const { return new_entry_; }
    bool IsModified() const { return modified_; }
    int GetLineCount() const { return line_count_; }
    int GetCurrentLine() const { return current_line_; }
    int GetTopLine() const { return top_line_; }
    // The node of a line; null beyond the last.
    EntryNode* NodeAt(int line);
    EntryFieldHandler1& Outline() { return root_; }
    EditFieldPanel& WordPanel() { return word_panel_; }
    SpinFieldPanel& SectionPanel() { return section_panel_; }
    SpinEditPanel& LinePanel() { return line_panel_; }

    void Paint(const svl::Rectangle& rectangle) override;
    void Resize() override;
    void MouseButtonDown(const svl::MouseEvent& event) override;
    void MouseMove(const svl::MouseEvent& event) override;
    void MouseButtonUp(const svl::MouseEvent& event) override;
    void GetFocus() override;

private:
    // Where the entries come from: a reading (and path), or root words.
    enum class Source { kChoice, kWords };

    void Notify(int state);
    void InstallAccelerators();

    bool LoadOutline();
    void OpenExisting();
    void OpenNew();
    void Reload();
    void RefreshAfterLoad();
    void DeactivatePanel();
    bool SaveEntries();
    void DiscardChanges();
    void ReloadAfterSave();
    bool ValidateAll(bool messages);

    void CountLines();
    int LineOf(EntryNode* node);
    std::int32_t LineY(int line) const;
    int VisibleLines() const;
    FieldPanel* PanelOf(const EntryNode& node);
    void LoadPanel();
    bool ReadPanel();
    void CommitPanel(bool hide);
    void SelectLine(int line, bool force, bool focus);
    void SelectLineAt(svl::Point point);
    void GoToLine(int line);
    void MoveBy(int lines);
    // Scrolls so that the line is visible.
    void ShowLine(int line);
    void UpdateScrollBar();
    void OnScroll();
    // The edited node changed place or went: repaint and select `node`.
    void AfterStructureChange(EntryNode* node);
    EntryNode* CurrentNode();
    CDynString FillPlaceholders(std::uint16_t id);
    EntryFieldHandler4* NewBlankLine();

    LanguagePairRef pair_;
    EntryFieldHandler1 root_{pair_};
    EntryDictionaryAccess access_;
    EntryRecordList records_;
    Clock clock_;
    EditorFonts fonts_;
    EditFieldPanel word_panel_;
    SpinFieldPanel section_panel_;
    SpinEditPanel line_panel_;
    FieldPanel* current_panel_ = nullptr;
    EntryNode* current_node_ = nullptr;
    svl::Accelerator keys_;

    Source source_ = Source::kWords;
    std::vector<CDynString> words_;
    bool new_entry_ = false;
    bool modified_ = false;
    bool busy_ = false;
    bool dragging_ = false;

    std::int32_t line_height_ = 1;
    std::int32_t top_margin_ = 0;
    int line_count_ = 0;
    int top_line_ = 0;
    int current_line_ = -1;
    int last_top_line_ = -1;

    svl::PushButton* accept_ = nullptr;
    svl::PushButton* reject_ = nullptr;
    svl::ScrollBar* bar_ = nullptr;
    StateHandler state_handler_;
    MorphologyDialog morphology_dialog_;
    AttributesDialog attributes_dialog_;
    int state_ = kOpened;
};
