#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "office/lvwp32/translation_context.h"
#include "office/word_link/word_processor_link.h"

class PosteditDialog;
class ProgressDialog;

// The add-in's state while the host has it loaded: its link to the host
// (not owned), the translation context, the post-edit dialog of a run, the
// names of the host's menus and the texts of the add-in's menu.
class AddinState {
public:
    // Status of a state made without a working link.
    static constexpr std::int16_t kNoLink = 116;
    // Status of a menu or help text missing from the string table.
    static constexpr std::int16_t kMissingText = 120;

    AddinState(word::WordProcessorLink* link, const word::LinkStrings* strings);
    AddinState(const AddinState&) = delete;
    AddinState& operator=(const AddinState&) = delete;
    ~AddinState();

    std::int16_t Status() const { return status_; }
    // Recognises the host's language and puts the add-in's menu in front of
    // the host's Tools menu; answers the status.
    std::int16_t InstallMenus();
    // Undoes what InstallMenus did to the host's menus and ends the
    // translator connection.
    void Remove();

    // The choice of the language pair (VRNTranslateDirection): 0, or 112
    // when there is no session afterwards.
    std::int32_t DirectionCommand();
    // The translation settings (VRNTranslateOptions): 0, or 112.
    std::int32_t OptionsCommand();

    // One translation run from inside the progress dialog: the document
    // (TranslationContext::kDocumentRun), the selection or the sentence at
    // the selection. Answers the run's status (5: nothing to translate,
    // 4: no such mode). A translator's error, and sentences too long to
    // read, are told once at the end.
    std::int16_t Run(int mode, ProgressDialog* progress);

    TranslationContext& Context() { return context_; }
    word::WordProcessorLink& Link() { return *link_; }
    // The post-edit dialog of the running translation; made when first
    // asked for.
    PosteditDialog& Postedit();
    void ClosePostedit();
    const std::string& MenuName() const { return menu_name_; }
    const std::string& DirectionItem() const { return direction_item_; }

private:
    std::int16_t ChooseBlock();
    std::int16_t AddItems();
    // The direction item's text after a dialog chose another direction.
    void RelabelDirection();
    // The dialog kind (0 none, 1 two-button choice, 2 pair list, 3 server
    // list) by what the directory lists.
    int DirectionDialogKind();

    std::int16_t DocumentOrSelectionRun(int mode);
    std::int16_t SentenceRun();
    std::int16_t SelectCurrentSentence();
    // After the sentence that began at `remembered`; 5 at the end.
    std::int16_t NextSentence(std::int32_t remembered);
    // 0 to go on.
    std::int16_t TranslateSelected();
    // Whether the user wants the run to stop (asked after Stop or Escape).
    bool StopCheck();
    void ReportRunProblems();

    struct RunRange {
        std::int32_t start = 0;
        std::int32_t limit = 0;
        std::int32_t sentence_start = 0;
        std::int32_t sentence_end = 0;
    };

    std::int16_t status_ = 0;
    RunRange range_;
    ProgressDialog* progress_ = nullptr;
    int skipped_sentences_ = 0;
    bool translator_failed_ = false;
    word::WordProcessorLink* link_;
    TranslationContext context_;
    std::unique_ptr<PosteditDialog> postedit_;
    const word::LinkStrings* strings_;
    std::string separator_name_;
    std::string tools_name_;
    std::string second_tools_name_;
    std::string edit_menu_;
    std::string menu_name_;
    std::string direction_text_;
    std::string direction_item_;
    std::string selection_item_;
    std::string document_item_;
    std::string sentence_item_;
    std::string settings_item_;
};
