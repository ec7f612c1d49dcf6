#pragma once

#include <cstdint>
#include <memory>

#include "documents/services/language_pair_ref.h"
#include "model/sentence_record_ref.h"
#include "model/string_pair_list.h"
#include "model/trans_choice_array.h"
#include "platform/ui/controls.h"
#include "workbench/editing/entry_panel.h"
#include "workbench/shell/bitmap_button.h"
#include "workbench/shell/dialog_base.h"
#include "workbench/shell/layout_manager.h"
#include "workbench/workspace/sentence_word_pane.h"

class ProjectWindow;

// What the interactive dialog works on for the project window's current
// sentence: its source words, its translation's words and its sentence
// record. A sentence without a stored record is translated first with the
// detail option on, so that it has one. False when the sentence cannot be
// sought.
bool LoadInteractiveSentence(ProjectWindow& window, CStringPairList& source,
                             CStringPairList& target, CSentenceRecordRef& record);

// The user steers the translation of one sentence of a project window word
// by word: the source and the translation as rows of words, the selected
// word's dictionary entries below them. Choosing a translation, or ticking
// the literal or no-expressions box, changes the word's record in the
// dialog's copy of the sentence record; "Traducir oración" translates the
// sentence again with it in the dialog's own session; "~Aceptar" stores the
// result in the project (result 1), "~Cancelar" leaves it (result 0). The
// previous and next buttons move the window to another sentence, asking
// first whether to store a changed one.
class InteractiveDialog : public DialogBase {
public:
    static constexpr std::uint16_t kResource = 1258;
    // "¿Desea guardar la oración actual antes de continuar?"
    static constexpr std::uint16_t kSaveQuestionString = 1258;
    // The engine refused the sentence: its error number in place of '%'.
    static constexpr std::uint16_t kEngineErrorString = 15597;
    static constexpr std::int32_t kHelpContext = 22;

    static constexpr std::uint16_t kAcceptId = 1;
    static constexpr std::uint16_t kCancelId = 2;
    static constexpr std::uint16_t kPreviousId = 3;
    static constexpr std::uint16_t kNextId = 4;
    static constexpr std::uint16_t kTranslateId = 5;
    static constexpr std::uint16_t kHelpId = 7;
    static constexpr std::uint16_t kLiteralId = 8;
    static constexpr std::uint16_t kNoExpressionsId = 9;
    static constexpr std::uint16_t kSourcePaneId = 130;
    static constexpr std::uint16_t kTargetPaneId = 131;
    static constexpr EntryPanelIds kEntryPanelIds{303, 300, 302, 305, 304};

    InteractiveDialog(svl::Window* parent, ProjectWindow& window, const CStringPairList& source,
                      const CStringPairList& target, const CSentenceRecordRef& record,
                      const LanguagePairRef& pair);
    ~InteractiveDialog() override;

    SentenceWordPane& GetSourcePane() { return *source_pane_; }
    SentenceWordPane& GetTargetPane() { return *target_pane_; }
    InteractiveEntryPanel& GetEntryPanel() { return *entry_panel_; }
    const CSentenceRecordRef& GetSentenceRecord() const { return record_; }
    const CStringPairList& GetTargetWords() const { return target_words_; }
    // The word record of the selected word; -1 for none.
    std::int32_t GetCurrentWordRecord() const { return current_; }
    // A translation was chosen or a box ticked since the sentence was
    // loaded or stored.
    bool HasPendingChanges() const { return pending_; }
    const LanguagePairRef& GetLanguagePair() const { return pair_; }

    // "Traducir oración": the sentence translated again in the dialog's
    // session; an engine that refuses it leaves it as it was, its error
    // shown.
    void TranslateAgain();
    // The sentence translated with the record through the window's
    // session and stored as its translation, with the record as its
    // detail text. False, nothing stored, when the engine refused it.
    bool ApplyToProject();
    // "Oración anterior" (-1) and "Oración siguiente" (1).
    void MoveToSentence(int step);

private:
    void BuildLayout();
    void ShowSentence();
    void LinkTargetGroups();
    void UpdateMoveButtons();
    void OnSourceSelected();
    void OnTargetSelected();
    // The target piece of the current source word, selected.
    void SelectTargetOfSource();
    void ShowCurrentEntries();
    void OnTranslationChosen();
    void OnExpressionWordSelected();
    void OnFlagToggled(std::uint32_t bit, const svl::CheckBox& box);
    // The refusal of the engine of `pair`'s session, in an error box.
    void ShowEngineError(const LanguagePairRef& pair);

    ProjectWindow& window_;
    LanguagePairRef pair_;
    CStringPairList source_words_;
    CStringPairList target_words_;
    CSentenceRecordRef record_;
    CTransChoiceArray lookup_;

    svl::PushButton accept_;
    svl::PushButton cancel_;
    BitmapButton previous_;
    BitmapButton next_;
    BitmapButton translate_;
    BitmapButton help_;
    svl::CheckBox literal_;
    svl::CheckBox no_expressions_;
    // The bars first: the panes hand them back their handlers when they go.
    svl::ScrollBar source_bar_;
    svl::ScrollBar target_bar_;
    std::unique_ptr<SentenceWordPane> source_pane_;
    std::unique_ptr<SentenceWordPane> target_pane_;
    std::unique_ptr<InteractiveEntryPanel> entry_panel_;
    LayoutManager layout_;

    std::int32_t current_ = -1;
    std::int32_t source_position_ = -1;
    std::int32_t target_position_ = -1;
    std::uint16_t expression_word_ = 0;
    bool pending_ = false;
    bool in_source_handler_ = false;
    bool in_target_handler_ = false;
    bool selecting_line_ = false;
};
