// The inflection dialogs' lists: the ".idf" definitions of the session's
// source language, loaded on first use and shared by every session of that
// language.

#include "core/language_table.h"
#include "engine/inflection_definitions_loader.h"
#include "engine/translation_engine.h"
#include "model/access_path.h"

// The answer is an index into inflection_definitions_, or -1 when there is no such session or the
// entry cannot be added. New entries go to the end, so an index stays good until the list is
// emptied. The source language alone is the key: what was loaded with the interface language of
// the first session to ask serves the later ones too.
std::int32_t CTranslationEngine::GetInflectionDefinitions(std::int32_t session) {
    const CEngineSession* state = GetSession(session);
    if (state == nullptr) {
        return -1;
    }
    const std::int32_t language = SessionSourceLang(session);
    for (std::uint32_t i = 0; i < inflection_definitions_.GetCount(); ++i) {
        if (inflection_definitions_.GetAt(i).source_lang_id == language) {
            return static_cast<std::int32_t>(i);
        }
    }
    // Definitions that failed to load stay as an empty entry, so that the
    // file is not read again for that language.
    InflectionDefinitionsEntry entry;
    entry.source_lang_id = language;
    entry.definitions = LoadInflectionDefinitions(language, state->interface_lang_id,
                                                  GetLanguageFileStem(LanguageOfLangId(language)) +
                                                      CDynString(".idf"));
    // Without the entry nothing is remembered: the status is cleared, and the next call tries to
    // load the file again.
    if (!inflection_definitions_.Add(std::move(entry))) {
        inflection_definitions_.SetStatus(0);
        return -1;
    }
    // The new entry is the last one: with three entries the answer is 2.
    return static_cast<std::int32_t>(inflection_definitions_.GetCount()) - 1;
}

// Null covers three cases: no session, no room for the entry, and definitions that did not load.
// The methods below then answer 0 or an empty text, or do nothing. The pointer is borrowed from
// the list and must not be kept past FreeInflectionDefinitions.
const CInflectionDefinitions* CTranslationEngine::DefinitionsOf(std::int32_t session) {
    const std::int32_t index = GetInflectionDefinitions(session);
    // The sign is tested before the cast, which would turn -1 into 4294967295.
    return index >= 0
               ? inflection_definitions_.GetAt(static_cast<std::uint32_t>(index)).definitions.get()
               : nullptr;
}

// Indexes handed out by GetInflectionDefinitions mean nothing after this; the next request for a
// language loads its file again.
void CTranslationEngine::FreeInflectionDefinitions() {
    inflection_definitions_.RemoveAll();
}

std::int32_t CTranslationEngine::CountForms(std::int32_t session, char letter) {
    const CInflectionDefinitions* definitions = DefinitionsOf(session);
    // A plain char may be signed: the byte 0xC4 would then widen to -60, while the cast makes it
    // 196.
    return definitions != nullptr ? definitions->CountForms(static_cast<std::uint8_t>(letter)) : 0;
}

CWideString CTranslationEngine::FormName(std::int32_t session, char letter, std::int32_t index) {
    const CInflectionDefinitions* definitions = DefinitionsOf(session);
    return definitions != nullptr
               ? DynToWideString(definitions->FormName(static_cast<std::uint8_t>(letter), index))
               : CWideString();
}

std::int32_t CTranslationEngine::CountInflections(std::int32_t session, char letter,
                                                  std::int32_t inflectionClass) {
    const CInflectionDefinitions* definitions = DefinitionsOf(session);
    return definitions != nullptr
               ? definitions->CountInflections(static_cast<std::uint8_t>(letter), inflectionClass)
               : 0;
}

CWideString CTranslationEngine::InflectionName(std::int32_t session, char letter,
                                               std::int32_t inflectionClass, std::int32_t index) {
    const CInflectionDefinitions* definitions = DefinitionsOf(session);
    return definitions != nullptr ? DynToWideString(definitions->InflectionName(
                                        static_cast<std::uint8_t>(letter), inflectionClass, index))
                                  : CWideString();
}

void CTranslationEngine::ForEachAttribute(std::int32_t session, const CNodeRef& node,
                                          std::intptr_t first, std::intptr_t second,
                                          std::intptr_t third) {
    const CInflectionDefinitions* definitions = DefinitionsOf(session);
    if (definitions == nullptr) {
        return;
    }
    // The definitions set the form on a choice; the node's own choice is
    // shared, so the attributes are carried back onto the node.
    CTransChoiceRef choice = node.GetTransChoice();
    // Only the low 8 bits of the first argument and the low 32 bits of the other two reach the
    // definitions.
    definitions->ForEachAttribute(choice, static_cast<std::uint8_t>(first),
                                  static_cast<std::int32_t>(second),
                                  static_cast<std::int32_t>(third));
    const CAccessPath here;
    for (std::int32_t attribute = 0; attribute < CInflectionDefinitions::kSynthAttrCount;
         ++attribute) {
        // Each attribute is written back, changed or not, since nothing here tells which ones the
        // definitions touched.
        node.SetSynthAttr(here, attribute, choice.GetSynthAttr(here, attribute));
    }
}
