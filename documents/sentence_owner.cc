/*
 * Passes each abbreviation query on to an engine session, where only the answer 1 means yes, or to
 * a language pair.
 */
#include "documents/sentence_owner.h"

#include "core/wide_string.h"
#include "documents/services/language_pair_ref.h"
#include "engine/interface/mt_api.h"

bool CEngineSentenceOwner::IsAbbreviation(const CDynString& word) {
    return engine_.IsAbbr(session_, DynToWideString(word)) == 1;
}

bool CPairSentenceOwner::IsAbbreviation(const CDynString& word) {
    return pair_.IsAbbr(word);
}
