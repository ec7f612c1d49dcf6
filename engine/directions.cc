#include "engine/directions.h"

#include "core/language_table.h"
#include "dictionary/dictionary_list.h"
#include "morphology/word_analyzer_body.h"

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

CDirectionEntry EntryOf(const CTableFile& tableFile, std::int32_t source, std::int32_t target) {
    return CDirectionEntry{LangIdOfLanguage(source) & kLangIdBits,
                           LangIdOfLanguage(target) & kLangIdBits,
                           MakeDirection(tableFile, source, target)};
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
    if (forward) {
        return DirectionOf(record->analyzer_a, record->analyzer_b, record->translator_ab,
                           record->options_ab);
    }
    return DirectionOf(record->analyzer_b, record->analyzer_a, record->translator_ba,
                       record->options_ba);
}

void MakeDirections(const CTableFile& tableFile, CDirectionList& list) {
    for (std::uint32_t k = 0; k < tableFile.GetPairCount(); ++k) {
        const CLanguagePairRecord& record = tableFile.GetPairRecord(k);
        list.Add(EntryOf(tableFile, record.language_a, record.language_b));
        list.Add(EntryOf(tableFile, record.language_b, record.language_a));
    }
}

CDictionaryList* DictionaryListOf(const CWordAnalyzer* analyzer) {
    const auto* body =
        analyzer == nullptr ? nullptr : dynamic_cast<const CWordAnalyzerBody*>(analyzer->GetBody());
    return body != nullptr ? body->GetDictionaryList() : nullptr;
}

void ApplyDictionarySelection(const CTranslationDirection& direction,
                              const CDynPairArray& selection) {
    if (CDictionaryList* list = DictionaryListOf(direction.source_analyzer)) {
        list->SetSelection(selection);
    }
}
