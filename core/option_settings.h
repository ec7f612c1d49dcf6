#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/lang_text_list.h"
#include "core/option_set.h"

// The option choices of one session: a value index per option of a shared
// option set, and the language (internal code) in which the session names
// options and values.
class COptionSettings {
public:
    // No set; language English.
    COptionSettings() { choices_.SetErrorCell(&error_); }
    // Shares `set` and starts from its defaults.
    COptionSettings(const COptionSet& set, std::int32_t language);
    COptionSettings(const COptionSettings& other);
    // Takes the other's set, choices and language.
    COptionSettings& operator=(const COptionSettings& other);

    // 3000 once the choices could not be stored.
    std::int32_t GetError() const { return error_; }
    const COptionSet& GetOptionSet() const { return set_; }
    std::int32_t GetLanguage() const { return language_; }
    void SetLanguage(std::int32_t language) { language_ = language; }

    // Chooses the value named `value_name` of the option named
    // `option_name`, both in the settings' language; nothing changes when
    // either is not found.
    void SetChoiceByName(const CDynString& option_name, const CDynString& value_name);
    // Chooses `value` of `option` when both are in range; otherwise nothing
    // changes.
    void SetChoice(std::int32_t option, std::int32_t value);
    // The chosen value index; -1 for an option out of range.
    std::int32_t GetChoice(std::int32_t option) const;
    // The name of the chosen value in the settings' language; empty for an
    // option out of range (and for a chosen index that has no value).
    CDynString GetChoiceText(std::int32_t option) const;
    // The English name of the value chosen for the option whose English name
    // is `option_name`, whatever the settings' language; empty when there is
    // no such option. How the engine reads its own options.
    CDynString GetChoiceName(const CDynString& option_name) const;

private:
    std::int32_t error_ = OPTION_FILE_OK;
    COptionSet set_;
    CDynUIntArray choices_;
    std::int32_t language_ = kOptionEnglish;
};
