#pragma once

#include <cstdint>
#include <memory>

#include "documents/services/language_pair_ref.h"
#include "platform/ui/controls.h"
#include "workbench/shell/options_dictionaries_page.h"
#include "workbench/shell/options_general_page.h"
#include "workbench/shell/options_translate_page.h"
#include "workbench/shell/tab_dlg_sheet.h"

class ConfigFile;
class OptionSet;
class ToolWindow;
class TranslationSession;

// "Opciones" (resource 265): the translation options and the dictionary
// choice of a language pair, and the application's settings (initials,
// bell, detail), on three pages: "~Traducir", "~Diccionarios" and
// "Gene~ral". It edits a copy of the options of the active window: a
// project's own options, the pair of a window that has a pair but no
// options (then only "~Diccionarios" can be used), or with neither the
// application's defaults from the settings. OK applies the copy; Cancel
// drops it.
class OptionsDialog : public TabDlgSheet {
public:
    static constexpr std::uint16_t kResource = 265;
    static constexpr std::int16_t kTranslatePage = 0;
    static constexpr std::int16_t kDictionariesPage = 1;
    static constexpr std::int16_t kGeneralPage = 2;
    // The controls of the pair shared by the Translate and Dictionaries
    // pages.
    static constexpr std::uint16_t kPairGroupId = 30;
    static constexpr std::uint16_t kSelectPairId = 31;
    static constexpr std::uint16_t kPairNameId = 32;

    // `session` lists the pairs "~Seleccionar..." offers; it may be null.
    OptionsDialog(svl::Window* parent, TranslationSession* session, std::int16_t startPage);
    ~OptionsDialog() override;

    void OK() override;
    void Help() override;

    // The options being edited.
    OptionSet& GetWorkingOptions() { return *working_; }
    // The working options are the application's defaults.
    bool IsApplicationDefaults() const;
    // The entry of the working options the pages edit; -1 until a pair is
    // chosen.
    std::int16_t GetCurrentEntry() const { return current_entry_; }
    void SetCurrentEntry(std::int16_t entry) { current_entry_ = entry; }
    // The pair whose options and dictionaries are shown.
    LanguagePairRef& GetCurrentPair() { return current_pair_; }
    // The pair of the pages when the working options hold at most one:
    // their owner's, else the session's only pair.
    LanguagePairRef SinglePair() const;
    // The active window had a language pair but no options.
    bool IsPairOnlyWindow() const { return pair_only_; }
    TranslationSession* GetSession() const { return session_; }

    svl::GroupBox& GetPairGroup() { return pair_group_; }
    svl::FixedText& GetPairName() { return pair_name_; }
    svl::PushButton& GetSelectButton() { return select_; }
    OptionsTranslatePage& GetTranslatePage() { return translate_; }
    OptionsDictionariesPage& GetDictionariesPage() { return dictionaries_; }
    OptionsGeneralPage& GetGeneralPage() { return general_; }

    // "~Seleccionar...": the language-pair dialog; the chosen pair becomes
    // the current one and both pair pages show it.
    void SelectLanguagePair();
    // The current pair becomes `pair`: its name shows, and for the
    // application's defaults its stored options are applied to it.
    void ShowPair(const LanguagePairRef& pair);

protected:
    std::int32_t HelpContext() const override;

private:
    void LoadOptions();
    void LayOut();
    ToolWindow* ActiveWindow() const;

    TranslationSession* session_;
    std::unique_ptr<OptionSet> working_;
    std::int16_t current_entry_ = -1;
    LanguagePairRef current_pair_;
    LanguagePairRef window_pair_;
    bool pair_only_ = false;
    TabButton translate_tab_;
    TabButton dictionaries_tab_;
    TabButton general_tab_;
    svl::GroupBox pair_group_;
    svl::FixedText pair_name_;
    svl::PushButton select_;
    OptionsTranslatePage translate_;
    OptionsDictionariesPage dictionaries_;
    OptionsGeneralPage general_;
};
