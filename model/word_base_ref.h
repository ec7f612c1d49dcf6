#pragma once

#include <cstdint>
#include <memory>

#include "model/word_ref.h"

// The handle of plain words: its default body is a CWord.
class CWordBaseRef : public CWordRef {
public:
    // Empty, status 0.
    CWordBaseRef() = default;
    // A new CWord with the two language codes, count 1. When the heap
    // refuses, the handle is empty and its status stays 0.
    CWordBaseRef(std::int32_t language, std::int32_t secondLanguage);
    // Shares the other's body and takes its status.
    CWordBaseRef(const CWordBaseRef& other) = default;
    CWordBaseRef& operator=(const CWordBaseRef& other) = default;

    std::unique_ptr<CWordRefRoot> CloneHandle() const override;
    // A new CWord without language codes (999).
    void CreateBody() override;
};
