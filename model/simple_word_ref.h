#pragma once

#include <cstdint>
#include <memory>

#include "model/word_base_ref.h"

// The handle of the dictionaries' result words: its default body is a
// CSimpleWord.
class CSimpleWordRef : public CWordBaseRef {
public:
    // Empty, status 0.
    CSimpleWordRef() = default;
    // A new CSimpleWord of the kind with the two language codes, count 1.
    // When the heap refuses, the handle is empty and its status stays 0.
    CSimpleWordRef(std::int32_t kind, std::int32_t language, std::int32_t secondLanguage);
    // Shares the other's body and takes its status.
    CSimpleWordRef(const CSimpleWordRef& other) = default;
    CSimpleWordRef& operator=(const CSimpleWordRef& other) = default;

    std::unique_ptr<CWordRefRoot> CloneHandle() const override;
    // A new CSimpleWord without language codes (999) and of kind 0.
    void CreateBody() override;
};
