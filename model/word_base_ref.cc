/*
 * Creates CWord bodies with the non-throwing new and passes them to TakeBody; cloning copies the
 * handle, so both share one body.
 */
#include "model/word_base_ref.h"

#include "model/word.h"

CWordBaseRef::CWordBaseRef(std::int32_t language, std::int32_t secondLanguage) {
    TakeBody(new (std::nothrow) CWord(language, secondLanguage));
}

std::unique_ptr<CWordRefRoot> CWordBaseRef::CloneHandle() const {
    return std::unique_ptr<CWordRefRoot>(new (std::nothrow) CWordBaseRef(*this));
}

void CWordBaseRef::CreateBody() {
    TakeBody(new (std::nothrow) CWord);
}
