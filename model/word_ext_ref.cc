/*
 * CreateBody allocates a word body, while CloneHandle allocates just a handle sharing this one's.
 */
#include "model/word_ext_ref.h"

#include "model/word_ext.h"

std::unique_ptr<CWordRefRoot> CWordExtRef::CloneHandle() const {
    return std::unique_ptr<CWordRefRoot>(new (std::nothrow) CWordExtRef(*this));
}

void CWordExtRef::CreateBody() {
    TakeBody(new (std::nothrow) CWordExt);
}
