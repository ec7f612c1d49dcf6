/*
 * Takes one sentence through the engine's session: the input and record must be stored before
 * translating, and both results are read back afterwards, even when the engine answers 0.
 */
#include "workbench/workspace/sentence_translation.h"

#include "engine/interface/mt_api.h"

std::int32_t TranslateSentenceRecord(const LanguagePairRef& pair, const CStringPairList& input,
                                     CSentenceRecordRef& record, CStringPairList& result) {
    CEngineInterface& engine = *pair.GetEngine();
    pair.SetSentence(input, record);
    const std::int32_t translated = engine.TranslateSentence(pair.GetSession());
    engine.GetTranslatedSentence(pair.GetSession(), result);
    engine.GetSentenceRecord(pair.GetSession(), record);
    return translated;
}
