/*
 * Carries option sets between the settings, the language pairs' sessions and the active window.
 * The functions that apply a set pass the resulting status to ShowRefusedSelection, so a refusal
 * is shown but does not stop the steps that follow. A missing application or settings object is
 * not an error: the step that needs it is skipped.
 */
#include "workbench/shell/option_set_windows.h"

#include "documents/services/option_set.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/config_file.h"
#include "workbench/shell/table_error.h"
#include "workbench/shell/tool_window.h"

void ShowRefusedSelection(std::int16_t status) {
    if (status != 0) {
        ShowTableError(kDictionarySubject, status);
    }
}

void ApplyStoredOptions(const LanguagePairRef& pair) {
    const ApplicationBase* application = GetApplicationBase();
    if (ConfigFile* config = application != nullptr ? application->GetConfigFile() : nullptr) {
        ShowRefusedSelection(config->ApplyMatchingEntry(pair));
    }
}

void InitFromPair(OptionSet& set, const LanguagePairRef& pair) {
    if (set.GetKind() != OptionSet::kProjectKind) {
        return;
    }
    // The entry must have its pair before the stored defaults are taken, and the defaults must be
    // in before the set is applied.
    set.InitEntryFromPair(0, pair);
    const ApplicationBase* application = GetApplicationBase();
    const ConfigFile* config = application != nullptr ? application->GetConfigFile() : nullptr;
    if (config != nullptr) {
        set.TakeDefaultsFrom(*config);
    }
    ShowRefusedSelection(set.ApplyToSession(pair));
}

void ApplyToActiveWindow(OptionSet& set) {
    const ApplicationBase* application = GetApplicationBase();
    // The cast gives null for a document window that is no ToolWindow.
    auto* window = application != nullptr
                       ? dynamic_cast<ToolWindow*>(application->GetActiveDocWindow())
                       : nullptr;
    if (set.GetKind() != OptionSet::kProjectKind || window == nullptr) {
        return;
    }
    if (window->HasOptions()) {
        window->SetOptions(set);
        ShowRefusedSelection(set.ApplyToOwner());
    } else if (window->HasLanguagePair()) {
        // The set is applied to a local reference, which is then handed back to the window.
        LanguagePairRef pair = window->GetLanguagePair();
        ShowRefusedSelection(set.ApplyToSession(pair));
        window->SetLanguagePair(pair);
    }
}
