// The members the translation server offers through automation and the
// workbench uses to describe and configure a session.

#include "core/lang_string.h"
#include "core/language_table.h"
#include "core/message_hook.h"
#include "dictionary/dictionary_list.h"
#include "engine/language_guess.h"
#include "engine/translation_engine.h"
#include "model/access_path.h"
#include "morphology/word_analyzer_body.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

constexpr char kVersion[] = "2.0.0, VC5.0, 0, 0";
constexpr std::int32_t kApiLevel = 2;
// These codes are left in the session's last_error, because the members that set them return
// nothing or give another answer: 10 from SetInterfaceLang, 11 from IsAbbr, 12 from SetDirection.
constexpr std::int32_t kErrorUnknownLanguage = 10;
constexpr std::int32_t kErrorAnalysis = 11;
constexpr std::int32_t kErrorDirection = 12;

// The session keeps the LANGID its caller gave, while the option texts are asked for by language
// number, so the conversion is made at each use.
std::int32_t InterfaceLanguage(const CEngineSession& session) {
    return LanguageOfLangId(session.interface_lang_id);
}

// The LANGID of the language an analyzer of the session works in; 0 when
// the direction has none.
std::int32_t AnalyzerLangId(const CWordAnalyzer* analyzer) {
    return analyzer == nullptr ? 0 : LangIdOfLanguage(analyzer->GetLanguage());
}

} // namespace

CWideString CTranslationEngine::Name(std::int32_t interfaceLangId) {
    return GetEngineName(interfaceLangId);
}

CWideString CTranslationEngine::Copyright(std::int32_t interfaceLangId) {
    return GetEngineCopyright(interfaceLangId);
}

CWideString CTranslationEngine::Version() {
    return CWideString(kVersion);
}

std::int32_t CTranslationEngine::APILevel() {
    return kApiLevel;
}

std::int32_t CTranslationEngine::AlwaysTrue() {
    return 1;
}

// The count is signed so that the members taking a direction can compare it with a signed index
// and catch negative ones.
std::int32_t CTranslationEngine::DirectionCount() {
    return static_cast<std::int32_t>(directions_.GetCount());
}

std::int32_t CTranslationEngine::SourceLang(std::int32_t direction) {
    // The range is checked before the cast: -1 as an unsigned index would be 4294967295. An index
    // out of range answers -1, which is no LANGID of a direction.
    if (direction < 0 || direction >= DirectionCount()) {
        return -1;
    }
    return directions_.GetAt(static_cast<std::uint32_t>(direction)).source_lang_id;
}

std::int32_t CTranslationEngine::TargetLang(std::int32_t direction) {
    if (direction < 0 || direction >= DirectionCount()) {
        return -1;
    }
    return directions_.GetAt(static_cast<std::uint32_t>(direction)).target_lang_id;
}

// Searches the list from the start and answers the index that SourceLang, TargetLang and
// SetDirection take. Both LANGIDs must match exactly, so 0x0809 does not find a direction listed
// under 0x0409.
std::int32_t CTranslationEngine::Direction(std::int32_t sourceLangId, std::int32_t targetLangId) {
    for (std::int32_t i = 0; i < DirectionCount(); ++i) {
        const CDirectionEntry& entry = directions_.GetAt(static_cast<std::uint32_t>(i));
        if (entry.source_lang_id == sourceLangId && entry.target_lang_id == targetLangId) {
            return i;
        }
    }
    // An installed pair whose rule base is missing offers no direction: the
    // first request for it says why.
    for (std::uint32_t i = 0; i < unlisted_directions_.GetCount(); ++i) {
        const CUnlistedDirection& unlisted = unlisted_directions_.GetAt(i);
        if (unlisted.source_lang_id == sourceLangId && unlisted.target_lang_id == targetLangId &&
            !unlisted.reported) {
            ReportMessage(("Couldn't open " + unlisted.rule_base).GetStr());
            // The mark goes through EntryAt because `unlisted` is a const view. Once it is set,
            // later requests for the pair get -1 without another message.
            unlisted_directions_.EntryAt(i).reported = true;
        }
    }
    return -1;
}

CWideString CTranslationEngine::LangName(std::int32_t langId, std::int32_t interfaceLangId) {
    return GetLanguageDisplayName(langId, interfaceLangId);
}

// Without a session there is no current pair to pass along, so both LANGIDs are 0, the same value
// AnalyzerLangId gives for a missing analyzer.
std::int32_t CTranslationEngine::GuessLang(const CWideString& text) {
    return GuessLanguage(directions_, WideToDynString(text), 0, 0, SourceAnalyzers());
}

// Guesses as GuessLang does, but also passes the LANGIDs of the session's current pair. A bad
// session answers 0 here, not -1.
std::int32_t CTranslationEngine::GuessLangInSession(std::int32_t session, const CWideString& text) {
    const CEngineSession* found = GetSession(session);
    if (found == nullptr) {
        return 0;
    }
    return GuessLanguage(directions_, WideToDynString(text),
                         AnalyzerLangId(found->direction.source_analyzer),
                         AnalyzerLangId(found->direction.target_analyzer), SourceAnalyzers());
}

void CTranslationEngine::SetInterfaceLang(std::int32_t session, std::int32_t langId) {
    CEngineSession* found = GetSession(session);
    if (found == nullptr) {
        return;
    }
    const std::int32_t language = LanguageOfLangId(langId);
    // A LANGID that maps to no language of its own is refused before anything changes, so the
    // session keeps its former interface language and only last_error tells of the failure.
    if (language == kLangDefault) {
        found->last_error = kErrorUnknownLanguage;
        return;
    }
    // Both are set together: InterfaceLanguage derives the language of later calls from the first,
    // and the option settings hold their own.
    found->interface_lang_id = langId;
    found->option_settings.SetLanguage(language);
}

std::int32_t CTranslationEngine::GetInterfaceLang(std::int32_t session) {
    const CEngineSession* found = GetSession(session);
    return found != nullptr ? found->interface_lang_id : -1;
}

// Switches the session to another direction and replaces its options and dictionary selection with
// those of the new pair. A bad session or an absent table file ends the call with no error
// recorded; a bad index records kErrorDirection and leaves the session's direction as it was.
void CTranslationEngine::SetDirection(std::int32_t session, std::int32_t direction) {
    CEngineSession* found = GetSession(session);
    if (found == nullptr || table_file_ == nullptr) {
        return;
    }
    if (direction < 0 || direction >= DirectionCount()) {
        found->last_error = kErrorDirection;
        return;
    }
    const CDirectionEntry& entry = directions_.GetAt(static_cast<std::uint32_t>(direction));
    found->direction = UsedDirection(static_cast<std::uint32_t>(direction));
    // This must follow the assignment of the direction, whose options it reads. Choices made for
    // the former direction are dropped, but the interface language carries over.
    found->option_settings = COptionSettings(found->direction.options, InterfaceLanguage(*found));
    found->dictionary_selection =
        table_file_->PairDictionarySelection(entry.source_lang_id, entry.target_lang_id);
    // The session's copy alone does not reach the source analyzer's dictionary list, so the
    // selection is handed to the list as well.
    ApplyDictionarySelection(found->direction, found->dictionary_selection);
}

// A bad session answers -1, while a session whose direction has no source analyzer answers 0, so a
// caller can tell the two apart.
std::int32_t CTranslationEngine::SessionSourceLang(std::int32_t session) {
    const CEngineSession* found = GetSession(session);
    return found != nullptr ? AnalyzerLangId(found->direction.source_analyzer) : -1;
}

std::int32_t CTranslationEngine::SessionTargetLang(std::int32_t session) {
    const CEngineSession* found = GetSession(session);
    return found != nullptr ? AnalyzerLangId(found->direction.target_analyzer) : -1;
}

std::int32_t CTranslationEngine::OptionCount(std::int32_t session) {
    const CEngineSession* found = GetSession(session);
    return found != nullptr ? found->option_settings.GetOptionSet().GetOptionCount() : 0;
}

CWideString CTranslationEngine::OptionName(std::int32_t session, std::int32_t option) {
    const CEngineSession* found = GetSession(session);
    if (found == nullptr) {
        return CWideString();
    }
    return DynToWideString(
        found->option_settings.GetOptionSet().GetOptionName(option, InterfaceLanguage(*found)));
}

// A bad session answers -1 here, whereas OptionCount answers 0 for it.
std::int32_t CTranslationEngine::OptionValueCount(std::int32_t session, std::int32_t option) {
    const CEngineSession* found = GetSession(session);
    return found != nullptr ? found->option_settings.GetOptionSet().GetValueCount(option) : -1;
}

CWideString CTranslationEngine::OptionValueName(std::int32_t session, std::int32_t option,
                                                std::int32_t value) {
    const CEngineSession* found = GetSession(session);
    if (found == nullptr) {
        return CWideString();
    }
    return DynToWideString(found->option_settings.GetOptionSet().GetValueName(
        option, value, InterfaceLanguage(*found)));
}

// Gives the text of the value now chosen for the option; OptionValueName names whichever value the
// caller passes.
CWideString CTranslationEngine::GetOptionValueName(std::int32_t session, std::int32_t option) {
    const CEngineSession* found = GetSession(session);
    if (found == nullptr) {
        return CWideString();
    }
    return DynToWideString(found->option_settings.GetChoiceText(option));
}

std::int32_t CTranslationEngine::GetOptionValue(std::int32_t session, std::int32_t option) {
    const CEngineSession* found = GetSession(session);
    return found != nullptr ? found->option_settings.GetChoice(option) : -1;
}

// Chooses a value by its text. The settings look the option up by name too, so the index is first
// turned into the option's name in the session's interface language.
void CTranslationEngine::SetOptionValueName(std::int32_t session, std::int32_t option,
                                            const CWideString& valueName) {
    CEngineSession* found = GetSession(session);
    if (found == nullptr) {
        return;
    }
    const CDynString optionName =
        found->option_settings.GetOptionSet().GetOptionName(option, InterfaceLanguage(*found));
    // An empty name means there is no option to address, and the call changes nothing.
    if (optionName.GetLength() == 0) {
        return;
    }
    found->option_settings.SetChoiceByName(optionName, WideToDynString(valueName));
}

void CTranslationEngine::SetOptionValue(std::int32_t session, std::int32_t option,
                                        std::int32_t value) {
    if (CEngineSession* found = GetSession(session); found != nullptr) {
        found->option_settings.SetChoice(option, value);
    }
}

std::int32_t CTranslationEngine::GetOptionDefault(std::int32_t session, std::int32_t option) {
    const CEngineSession* found = GetSession(session);
    // A negative option is stopped here because the cast below would turn it into a huge index.
    if (found == nullptr || option < 0) {
        return 0;
    }
    const CDynUIntArray& defaults = found->option_settings.GetOptionSet().GetDefaults();
    // Only the low byte of the stored default is returned, so the answer lies between 0 and 255: a
    // stored 0x0102 gives 2.
    return static_cast<std::uint8_t>(defaults.GetAt(static_cast<std::uint32_t>(option)));
}

// A text counts as an abbreviation when it passes two tests: its key is in the source language's
// abbreviation set, and the source analyzer finds a reading for it that is not marked as an
// unknown word.
std::int32_t CTranslationEngine::IsAbbr(std::int32_t session, const CWideString& text) {
    CEngineSession* found = GetSession(session);
    if (found == nullptr) {
        return 0;
    }
    const CWordAnalyzer* analyzer = found->direction.source_analyzer;
    const CStringSet* abbreviations = found->direction.source_abbreviations;
    // The language is needed for the key below. The fallback only keeps this line valid without an
    // analyzer; the test that follows then stops before a key is made.
    const std::int32_t language = analyzer != nullptr ? analyzer->GetLanguage() : kLangDefault;
    const CDynString word = WideToDynString(text);
    if (analyzer == nullptr || abbreviations == nullptr ||
        !abbreviations->Contains(MakeEntryKey(word, language))) {
        return 0;
    }
    CTransChoiceArray readings = analyzer->AnalyzeToken(word, 0, nullptr);
    // The first reading speaks for all: when it carries the unknown-word attribute, the whole set
    // is discarded and the answer becomes 0.
    if (readings.GetCount() != 0 &&
        readings.GetAt(0).GetSynthAttr(CAccessPath(), kAttrUnknownWord).AsNumber() != 0) {
        readings.RemoveAll();
    }
    // The analyzer body keeps its status after the call, so it is reset here, or a later call
    // would find this one's failure. The session gets kErrorAnalysis whatever the status was, and
    // the answer still depends on the readings alone.
    if (CWordAnalyzerBase* body = analyzer->GetBody(); body != nullptr && body->GetStatus() != 0) {
        body->SetStatus(0);
        found->last_error = kErrorAnalysis;
    }
    return readings.GetCount() != 0 ? 1 : 0;
}
