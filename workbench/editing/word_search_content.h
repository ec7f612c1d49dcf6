#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "documents/services/language_pair_ref.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"
#include "workbench/editing/inflection_forms.h"
#include "workbench/editing/inflection_view.h"
#include "workbench/editing/word_list_panel.h"
#include "workbench/shell/bitmap_button.h"
#include "workbench/shell/focus_ring.h"
#include "workbench/shell/layout_manager.h"

// Strings of the word search window.
constexpr std::uint16_t kWordNotKnownString = 4351;
constexpr std::uint16_t kWordSearchTitleString = 4352;
constexpr std::uint16_t kWordSearchKindNameString = 4353;

// The commands of the word search window's own keys (accelerator table
// 259) and its buttons'.
constexpr std::uint16_t kWordSearchTabCommand = 5015;
constexpr std::uint16_t kWordSearchBackTabCommand = 5016;
constexpr std::uint16_t kWordSearchReturnCommand = 5023;
constexpr std::uint16_t kWordSearchSearchCommand = 5002;
constexpr std::uint16_t kWordSearchCopyCommand = 5005;
constexpr std::uint16_t kWordSearchHelpCommand = 5008;
constexpr std::uint16_t kWordSearchCutCommand = 5033;
constexpr std::uint16_t kWordSearchPasteCommand = 5034;

// The word search window's content in any host window built from resource
// 4350: four buttons, the word list panel, the list of a reading's forms and
// the inflection view. The window analyses the word the panel settles on,
// lists the forms of its part of speech that produce words, and shows the
// inflections of the selected form; it turns to the other direction on the
// word's translation. The host passes its size, activation and commands on.
class WordSearchContent {
public:
    struct Host {
        // The caption changed.
        std::function<void(const svl::String&)> set_title;
        // The window comes to the top.
        std::function<void()> to_top;
    };

    // The buttons' numbers in resource 4350.
    enum Button : std::uint16_t {
        kSearchButton = 1,
        kCopyButton,
        kReverseButton,
        kHelpButton,
    };
    static constexpr std::uint16_t kFormsList = 10;
    static constexpr std::uint16_t kInflectionView = 11;

    // Opens on the source language's own name.
    WordSearchContent(svl::Window* host, const LanguagePairRef& pair, Host callbacks);
    WordSearchContent(const WordSearchContent&) = delete;
    WordSearchContent& operator=(const WordSearchContent&) = delete;

    // To the top, the word into the search box and looked up: an unknown
    // word gives message 4351 when asked, and the nearest headword (the
    // source language's own name for an empty word) is shown instead.
    // True when the word itself had readings.
    bool LookUpWord(const CDynString& word, bool message);
    // The word analysed (into the search box first when asked); its first
    // reading shown. A word without readings leaves the window as it was.
    void ShowWord(const CDynString& word, bool update_search);
    // The reading and its candidate shown; the root into the search box
    // when asked.
    void ShowReading(const CTransChoiceRef& reading, std::uint16_t candidate, bool update_search);
    // The current pair becomes `pair`; its reading's root analysed again.
    void SetLanguagePair(const LanguagePairRef& pair);
    const LanguagePairRef& GetLanguagePair() const { return current_; }
    bool MatchesPair(const LanguagePairRef& pair) const { return current_.IsEquivalent(pair); }

    // The buttons' actions.
    void ToggleWordList();
    void Copy();
    void SwitchLanguages();
    void Help();
    // The forms list's selection changed.
    void OnFormSelected();
    // The row whose inflection produces the searched word, else the first
    // row of the first form.
    void SelectMatchingForm();

    // The menu and key commands; true when taken.
    bool Command(std::uint16_t id);
    void Activate();
    void Deactivate();
    void Resize();
    svl::Size GetMinimumSize();

    const WordReading& GetReading() const { return reading_; }
    // The form shown at each position of the forms list.
    const std::vector<std::int32_t>& GetFormMap() const { return form_map_; }
    bool IsWordListShown() const { return list_shown_; }
    WordListPanel& GetWordList() { return words_; }
    svl::ListBox& GetFormsList() { return forms_; }
    InflectionView& GetView() { return view_; }
    BitmapButton& GetButton(Button button) { return *buttons_[button - 1]; }

private:
    void BuildLayouts();
    LayoutManager& CurrentLayout() { return list_shown_ ? with_list_ : alone_; }
    void ShowLayout();
    void UpdateTitle();
    bool LookUp(bool message);
    void Rebuild();
    void LoadPartOfSpeechNames();
    CDynString PartOfSpeechName(std::uint8_t part_of_speech) const;
    CDynString SourceLanguageName() const;
    void SizeFormsList();
    bool SearchBoxHasFocus();

    svl::Window* host_;
    Host callbacks_;
    std::unique_ptr<BitmapButton> buttons_[4];
    WordListPanel words_;
    svl::ListBox forms_;
    InflectionView view_;
    LayoutManager with_list_;
    LayoutManager alone_;
    FocusRing ring_;
    LanguagePairRef current_;
    LanguagePairRef first_;
    LanguagePairRef second_;
    WordReading reading_;
    CDynStringArray part_of_speech_names_;
    std::int32_t names_language_ = -1;
    std::int32_t last_part_of_speech_ = -1;
    CDynString word_;
    std::vector<std::int32_t> form_map_;
    bool list_shown_ = true;
};
