/*
 * Gives the handle a new analysed word, or null without memory.
 */
#include "morphology/inflection/form_result.h"

#include <new>

#include "model/analyzed_word.h"

CFormResult::CFormResult(std::int32_t language, std::int32_t secondLanguage) {
    TakeBody(new (std::nothrow) CAnalyzedWord(language, secondLanguage));
}
