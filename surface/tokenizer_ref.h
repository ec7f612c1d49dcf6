#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/counted_handle.h"
#include "surface/tokenizer.h"

// A copy-on-write handle to a tokenizer body of the variant its markup flag
// names. Copies share the body; each operation first makes the body the
// handle's own (a new body when there is none, a Clone when it is shared).
// When that fails the status becomes 3000 and the handle has no body: the
// scanners then answer their end kinds and the texts are empty.
class CTokenizerRef : public CCountedHandle<CTokenizerRef, CTokenizer> {
public:
    // No body yet; `markup` picks the variant made on first use, which
    // reads no text until Reset.
    explicit CTokenizerRef(bool markup) : markup_(markup) {}
    // A body over `text` from its first character, status 0. When it cannot
    // be made the handle stays empty, with status 0, and the body made on
    // first use starts on `text` too.
    CTokenizerRef(bool markup, const CDynString* text);
    CTokenizerRef(const CTokenizerRef& other) = default;
    CTokenizerRef& operator=(const CTokenizerRef& other) = default;
    ~CTokenizerRef() = default;

    bool IsMarkup() const { return markup_; }

    // CTokenizer::Reset on the handle's own body.
    void Reset(const CDynString* text, std::uint32_t position);
    // The scanners on the handle's own body; without one 7, 7, 3 and 6.
    int NextToken();
    int ScanToken();
    int ScanRun();
    int ScanWithLineEnds();
    // The body's token text and extra; a shared empty string without a body.
    const CDynString& TokenText();
    const CDynString& TokenExtra();
    // The body's offset (CTokenizer::GetOffset); 0 without a body.
    std::uint32_t GetOffset() const;

private:
    friend class CCountedHandle<CTokenizerRef, CTokenizer>;

    // A body over the handle's first text, of the variant the flag names.
    void CreateBody();
    // The handle's own body, or null when it could not be had.
    CTokenizer* OwnBody();

    bool markup_;
    const CDynString* first_text_ = nullptr;
};
