#pragma once

#include <memory>

#include "model/word_base_ref.h"

// The handle of words with pairs and extra texts: its default body is a
// CWordExt.
class CWordExtRef : public CWordBaseRef {
public:
    // Empty, status 0.
    CWordExtRef() = default;
    // Shares the other's body and takes its status.
    CWordExtRef(const CWordExtRef& other) = default;
    CWordExtRef& operator=(const CWordExtRef& other) = default;

    std::unique_ptr<CWordRefRoot> CloneHandle() const override;
    // A new CWordExt without language codes (999).
    void CreateBody() override;

    // True when GetPairCount is not 0; false on an empty handle.
    bool HasPairs() const { return GetPairCount() != 0; }
};
