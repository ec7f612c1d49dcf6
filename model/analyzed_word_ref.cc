#include "model/analyzed_word_ref.h"

#include "model/analyzed_word.h"

CAnalyzedWordRef::CAnalyzedWordRef(std::int32_t language, std::int32_t secondLanguage) {
    TakeBody(new (std::nothrow) CAnalyzedWord(language, secondLanguage));
}

std::unique_ptr<CWordRefRoot> CAnalyzedWordRef::CloneHandle() const {
    return std::unique_ptr<CWordRefRoot>(new (std::nothrow) CAnalyzedWordRef(*this));
}

void CAnalyzedWordRef::CreateBody() {
    TakeBody(new (std::nothrow) CAnalyzedWord);
}

// The new body is filled before this handle lets go of its own, so that
// assigning a handle from itself keeps the entries.
void CAnalyzedWordRef::AssignFrom(const CWordRef& other) {
    const std::int32_t status = other.GetStatus();
    auto* word = new (std::nothrow) CAnalyzedWord(other.GetLanguage(), other.GetSecondLanguage());
    if (word != nullptr) {
        for (std::uint8_t i = 0; i < other.GetEntryCount(); ++i) {
            word->SetEntryAt(i, other.GetEntryAt(i));
        }
    }
    TakeBody(word);
    SetStatus(status);
}
