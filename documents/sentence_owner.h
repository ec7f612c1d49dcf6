#pragma once

#include <cstdint>

#include "core/dyn_string.h"

class LanguagePairRef;
class MTApi;

// What the sentence reader asks of the one who reads a document: whether a
// word that ends in '.' (the period included) is an abbreviation of the
// document's source language, so that its period ends no sentence.
class CSentenceOwner {
public:
    CSentenceOwner() = default;
    CSentenceOwner(const CSentenceOwner&) = delete;
    CSentenceOwner& operator=(const CSentenceOwner&) = delete;
    virtual ~CSentenceOwner() = default;

    virtual bool IsAbbreviation(const CDynString& word) = 0;
};

// The engine as owner: the abbreviations of the source language of one of
// its sessions (MTApi::IsAbbr).
class CEngineSentenceOwner : public CSentenceOwner {
public:
    // `engine` must outlive the owner.
    CEngineSentenceOwner(MTApi& engine, std::int32_t session)
        : engine_(engine), session_(session) {}

    bool IsAbbreviation(const CDynString& word) override;

private:
    MTApi& engine_;
    std::int32_t session_;
};

// A language pair as owner: the abbreviations of the source language of the
// pair's session (LanguagePairRef::IsAbbr); none for an empty reference.
class CPairSentenceOwner : public CSentenceOwner {
public:
    // `pair` must outlive the owner.
    explicit CPairSentenceOwner(const LanguagePairRef& pair) : pair_(pair) {}

    bool IsAbbreviation(const CDynString& word) override;

private:
    const LanguagePairRef& pair_;
};
