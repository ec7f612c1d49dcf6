/*
 * Keeps one session's choices as value indices, one per option, on top of a shared COptionSet. The
 * choices start as a copy of the set's defaults, and changes touch only that copy, not the set.
 * Names are resolved to indices by the set, in the session's language or, for GetChoiceName, in
 * English.
 */
#include "core/option_settings.h"

COptionSettings::COptionSettings(const COptionSet& set, std::int32_t language)
    : set_(set), language_(language) {
    // Set before the copy so that a failed growth reaches error_. The set's own load error is not
    // taken over; it stays with GetOptionSet.
    choices_.SetErrorCell(&error_);
    choices_ = set.GetDefaults();
}

// The default constructor ties choices_ to this object's own error_ before the assignment fills
// it.
COptionSettings::COptionSettings(const COptionSettings& other) : COptionSettings() {
    *this = other;
}

COptionSettings& COptionSettings::operator=(const COptionSettings& other) {
    if (this != &other) {
        set_ = other.set_;
        choices_ = other.choices_;
        language_ = other.language_;
    }
    return *this;
}

void COptionSettings::SetChoiceByName(const CDynString& option_name, const CDynString& value_name) {
    const std::int32_t option = set_.FindOption(option_name, language_);
    const std::int32_t value = set_.FindValueOf(option, value_name, language_);
    if (option >= 0 && value >= 0) {
        SetChoice(option, value);
    }
}

void COptionSettings::SetChoice(std::int32_t option, std::int32_t value) {
    // The range test must come first, since SetAtGrow would otherwise lengthen the array for an
    // option the set does not have.
    if (option < 0 || option >= set_.GetOptionCount() || value < 0 ||
        value >= set_.GetValueCount(option)) {
        return;
    }
    choices_.SetAtGrow(static_cast<std::uint32_t>(option), static_cast<std::uint32_t>(value));
}

std::int32_t COptionSettings::GetChoice(std::int32_t option) const {
    if (option < 0 || static_cast<std::uint32_t>(option) >= choices_.GetCount()) {
        return -1;
    }
    return static_cast<std::int32_t>(choices_.GetAt(static_cast<std::uint32_t>(option)));
}

CDynString COptionSettings::GetChoiceText(std::int32_t option) const {
    const std::int32_t choice = GetChoice(option);
    if (choice < 0) {
        return CDynString();
    }
    return set_.GetValueName(option, choice, language_);
}

CDynString COptionSettings::GetChoiceName(const CDynString& option_name) const {
    const std::int32_t option = set_.FindOption(option_name, kOptionEnglish);
    // An unknown name gives option -1, for which GetChoice also answers -1, so the one test below
    // covers both cases.
    const std::int32_t choice = GetChoice(option);
    if (choice < 0) {
        return CDynString();
    }
    return set_.GetValueName(option, choice, kOptionEnglish);
}
