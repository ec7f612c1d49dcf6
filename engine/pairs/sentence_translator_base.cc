/*
 * Supplies the base translator's default calls, which leave output, record and status as they
 * were, and the read-and-clear of the status.
 */
#include "engine/pairs/sentence_translator_base.h"

#include <utility>

void CSentenceTranslatorBase::TranslateSentence(CEngineSession*, const CStringPairList&,
                                                CStringPairList&, CSentenceRecordRef&,
                                                const CNodeRef&, const COptionSettings&,
                                                TranslationProgressFn, void*) {}

void CSentenceTranslatorBase::BeginDebugTranslation(CEngineSession*, const CStringPairList&,
                                                    CStringPairList&, CSentenceRecordRef&,
                                                    const CNodeRef&, CRuleSessionRef&,
                                                    const COptionSettings&) {}

// A status of 5 is returned once; a second call gives 0 unless SetStatus came between.
std::int32_t CSentenceTranslatorBase::TakeStatus() {
    return std::exchange(status_, 0);
}
