/*
 * Creates the word bodies with a non-throwing new, so TakeBody receives null when the heap
 * refuses; CloneHandle copies the handle, not the word.
 */
#include "model/simple_word_ref.h"

#include "model/simple_word.h"

CSimpleWordRef::CSimpleWordRef(std::int32_t kind, std::int32_t language,
                               std::int32_t secondLanguage) {
    TakeBody(new (std::nothrow) CSimpleWord(kind, language, secondLanguage));
}

std::unique_ptr<CWordRefRoot> CSimpleWordRef::CloneHandle() const {
    return std::unique_ptr<CWordRefRoot>(new (std::nothrow) CSimpleWordRef(*this));
}

void CSimpleWordRef::CreateBody() {
    TakeBody(new (std::nothrow) CSimpleWord);
}
