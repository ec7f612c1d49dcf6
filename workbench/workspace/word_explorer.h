#pragma once

#include <cstdint>

#include "documents/services/language_pair_ref.h"
#include "model/string_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "workbench/workspace/word_check_request.h"

class MdiChildBase;

// The word explorer (modeless, resource 1360, "Explorador de palabras -"
// and the pair's name): walks the active document window's text to each
// word its language pair does not know, proposes base forms of it, and
// ignores it, ignores it everywhere, changes it once or everywhere, or
// opens it in the dictionary's entry editor. Every step is one word-check
// operation of the window (MdiChildBase); the walk itself is the window's.
// The application makes it once and keeps it; closing only hides it.
class WordExplorer : public svl::ModelessDialog {
public:
    static constexpr std::uint16_t kResource = 1360;
    static constexpr std::uint16_t kWordLabel = 1;
    static constexpr std::uint16_t kWordField = 1;
    static constexpr std::uint16_t kReplacementLabel = 2;
    static constexpr std::uint16_t kReplacementBox = 2;
    static constexpr std::uint16_t kIgnoreCapitalsBox = 4;
    static constexpr std::uint16_t kIgnoreDigitsBox = 5;
    static constexpr std::uint16_t kStartButton = 11;
    static constexpr std::uint16_t kIgnoreButton = 6;
    static constexpr std::uint16_t kIgnoreAllButton = 7;
    static constexpr std::uint16_t kChangeButton = 8;
    static constexpr std::uint16_t kChangeAllButton = 9;
    static constexpr std::uint16_t kAddButton = 10;
    static constexpr std::uint16_t kHelpButton = 12;
    static constexpr std::uint16_t kCloseButton = 13;
    // "... ¿Desea revisar el resto del documento?" and "... ha terminado."
    static constexpr std::uint16_t kSelectionDoneString = 1361;
    static constexpr std::uint16_t kExplorationDoneString = 1362;
    static constexpr std::int32_t kHelpContext = 23;

    explicit WordExplorer(svl::Window* parent);

    // Takes the active document window as its target; true when there is
    // one that offers the word check.
    bool HasTarget();
    // A new exploration of the target: over its selection when it has
    // one, else over its whole text; the ignore-all list starts empty.
    void Start();

    // The buttons' actions; each does nothing without a target.
    void Ignore();
    void IgnoreAll();
    void Change();
    void ChangeAll();
    void AddToDictionary();
    // Hides the dialog, with the word buttons disabled and no word shown.
    void Close();

    // The last search's outcome (WordCheckRequest's statuses).
    std::int16_t GetStatus() const { return status_; }

private:
    void Arrange();
    // The target := the active document window when it takes the word
    // check; the title, the buttons and the request follow it.
    void BindTarget();
    void OnStart();
    // Steps to the next unknown word, asking at the end of a selection and
    // saying when the exploration is over.
    void FindNext();
    void ShowWord();
    void ReadControls();
    void EnableButtons();
    void DisableWordButtons();

    MdiChildBase* target_ = nullptr;
    // The window the pair was taken from.
    const MdiChildBase* pair_window_ = nullptr;
    LanguagePairRef pair_;
    WordCheckRequest request_;
    CStringArray ignore_list_{true};
    std::int16_t status_ = WordCheckRequest::kPassComplete;
    svl::String base_title_;

    svl::FixedText word_label_;
    svl::Edit word_;
    svl::FixedText replacement_label_;
    svl::ComboBox replacement_;
    svl::CheckBox ignore_capitals_;
    svl::CheckBox ignore_digits_;
    svl::PushButton start_;
    svl::PushButton ignore_;
    svl::PushButton ignore_all_;
    svl::PushButton change_;
    svl::PushButton change_all_;
    svl::PushButton add_;
    svl::PushButton help_;
    svl::PushButton close_;
};
