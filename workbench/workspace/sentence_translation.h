#pragma once

#include <cstdint>

#include "documents/services/language_pair_ref.h"
#include "model/sentence_record_ref.h"
#include "model/string_pair_list.h"

// One sentence through the engine in the pair's session: the input words
// with the record (whose word records carry the user's choices) set,
// translated, and the translation and the record the engine answers taken
// into `result` and `record`. Answers the engine's TranslateSentence: 0
// when it refused the sentence, whose error the session then holds.
std::int32_t TranslateSentenceRecord(const LanguagePairRef& pair, const CStringPairList& input,
                                     CSentenceRecordRef& record, CStringPairList& result);
