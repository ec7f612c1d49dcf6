#include "documents/sentence_owner.h"

#include "core/wide_string.h"
#include "engine/interface/mt_api.h"

bool CEngineSentenceOwner::IsAbbreviation(const CDynString& word) {
    return engine_.IsAbbr(session_, DynToWideString(word)) == 1;
}
