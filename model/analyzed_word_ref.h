#pragma once

#include <cstdint>
#include <memory>

#include "model/word_ext_ref.h"

// The handle of analysed words: its default body is a CAnalyzedWord.
class CAnalyzedWordRef : public CWordExtRef {
public:
    // Empty, status 0.
    CAnalyzedWordRef() = default;
    // A new CAnalyzedWord with the two language codes, count 1. When the
    // heap refuses, the handle is empty and its status stays 0.
    CAnalyzedWordRef(std::int32_t language, std::int32_t secondLanguage);
    // Shares the other's body and takes its status.
    CAnalyzedWordRef(const CAnalyzedWordRef& other) = default;
    CAnalyzedWordRef& operator=(const CAnalyzedWordRef& other) = default;

    std::unique_ptr<CWordRefRoot> CloneHandle() const override;
    // A new CAnalyzedWord without language codes (999).
    void CreateBody() override;

    // The handle gets a new CAnalyzedWord of its own with the other word's
    // two language codes and its entries (sharing their bodies), and takes
    // the other's status; pairs, extra texts and analysed entry are not
    // taken over. When the body cannot be made, the handle is left empty
    // and still takes the other's status. `other` may be this handle.
    void AssignFrom(const CWordRef& other);
};
