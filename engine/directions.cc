/*
 * Lists the directions the installed language pairs offer and fills in each one only when it is
 * opened. MakeDirections adds entries that hold just two LANGIDs; OpenDirection turns these back
 * into languages, has the table file open the pair and stores what MakeDirection takes from the
 * pair's record. A direction keeps pointers to the record's analyzers, so they must outlive it.
 */
#include "engine/directions.h"

#include <utility>

#include "core/language_table.h"
#include "dictionary/dictionary_list.h"
#include "morphology/word_analyzer_body.h"
#include "rules/open_rule_base.h"

namespace {

constexpr std::int32_t kLangIdBits = 0xFFFF;

// The abbreviations of the analyzer's dictionary list; the shared set of
// an analyzer without dictionaries otherwise.
const CStringSet* AbbreviationsOf(const CWordAnalyzer& analyzer) {
    CDictionaryList* list = DictionaryListOf(&analyzer);
    return list != nullptr ? &list->GetAbbreviations() : &GlobalStringSet();
}

CTranslationDirection DirectionOf(const CWordAnalyzer& source, const CWordAnalyzer& target,
                                  CSentenceTranslatorBase* translator, const COptionSet& options) {
    CTranslationDirection direction;
    direction.source_analyzer = &source;
    direction.target_analyzer = &target;
    direction.source_abbreviations = AbbreviationsOf(source);
    direction.target_abbreviations = AbbreviationsOf(target);
    direction.translator = translator;
    direction.options = options;
    return direction;
}

} // namespace

CTranslationDirection MakeDirection(const CTableFile& tableFile, std::int32_t source,
                                    std::int32_t target) {
    bool forward = false;
    const CLanguagePairRecord* record =
        FindPairRecord(tableFile.GetPairRecords(), source, target, forward);
    if (record == nullptr) {
        return CTranslationDirection();
    }
    // One record serves both ways. Going back swaps the analyzers and takes the translator and
    // options of that way.
    if (forward) {
        return DirectionOf(record->analyzer_a, record->analyzer_b, record->translator_ab,
                           record->options_ab);
    }
    return DirectionOf(record->analyzer_b, record->analyzer_a, record->translator_ba,
                       record->options_ba);
}

void MakeDirections(const CTableFile& tableFile, CDirectionList& list,
                    CUnlistedDirections& unlisted) {
    for (std::uint32_t k = 0; k < tableFile.GetPairCount(); ++k) {
        const CLanguagePairRecord& record = tableFile.GetPairRecord(k);
        const bool pending = record.files == CLanguagePairRecord::Files::kPending;
        // Each record gives a to b, then b to a, so when no way is left out, record k takes the
        // indexes 2k and 2k + 1.
        for (const auto& [source, target] : {std::pair{record.language_a, record.language_b},
                                             std::pair{record.language_b, record.language_a}}) {
            const std::int32_t sourceLangId = LangIdOfLanguage(source) & kLangIdBits;
            const std::int32_t targetLangId = LangIdOfLanguage(target) & kLangIdBits;
            // Only a pending record has its rule base looked for, and each way separately, so a
            // pair may offer one direction and leave the other unlisted.
            if (pending && !RuleBaseExists(source, target)) {
                unlisted.Add(CUnlistedDirection{sourceLangId, targetLangId,
                                                RuleBaseFileName(source, target), false});
            } else {
                list.Add(
                    CDirectionEntry{sourceLangId, targetLangId, CTranslationDirection(), false});
            }
        }
    }
}

void OpenDirection(CTableFile& tableFile, CDirectionEntry& entry) {
    if (entry.opened) {
        return;
    }
    // Set before the attempt, so a pair that fails to open is not tried again; its direction stays
    // the default one.
    entry.opened = true;
    const std::int32_t source = LanguageOfLangId(entry.source_lang_id);
    const std::int32_t target = LanguageOfLangId(entry.target_lang_id);
    if (tableFile.OpenPair(source, target)) {
        entry.direction = MakeDirection(tableFile, source, target);
    }
}

CDictionaryList* DictionaryListOf(const CWordAnalyzer* analyzer) {
    // No analyzer, no body and a body of another class all end as null here, so callers need a
    // single test.
    const auto* body =
        analyzer == nullptr ? nullptr : dynamic_cast<const CWordAnalyzerBody*>(analyzer->GetBody());
    return body != nullptr ? body->GetDictionaryList() : nullptr;
}

void ApplyDictionarySelection(const CTranslationDirection& direction,
                              const CDynPairArray& selection) {
    // A direction without a dictionary list ignores the selection.
    if (CDictionaryList* list = DictionaryListOf(direction.source_analyzer)) {
        list->SetSelection(selection);
    }
}
