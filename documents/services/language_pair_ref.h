#pragma once

#include <cstdint>

#include "core/dyn_string.h"

class CEngineInterface;

// A reference to one session of a translation engine: the engine's
// interface (not owned; it outlives every reference) and the number of a
// session inside it. Copies are values of their own: copying a reference
// duplicates its session (CEngineInterface::Duplicate) and destroying one
// closes its session, so two references never share a session number. An
// empty reference has no engine and session -1.
class LanguagePairRef {
public:
    LanguagePairRef() = default;
    // Takes over `session` of `engine`; a null engine gives an empty
    // reference.
    LanguagePairRef(CEngineInterface* engine, std::int32_t session);
    // A duplicate of the other's session when it has an engine; else the
    // other's number, and no engine call.
    LanguagePairRef(const LanguagePairRef& other);
    // Nothing when assigned to itself; otherwise closes its own session and
    // takes the other's engine and a duplicate of its session.
    LanguagePairRef& operator=(const LanguagePairRef& other);
    // Closes the session when an engine is bound.
    virtual ~LanguagePairRef();

    CEngineInterface* GetEngine() const { return engine_; }
    std::int32_t GetSession() const { return session_; }
    bool IsEmpty() const { return engine_ == nullptr; }

    // True when `word` (ending in its period) is an abbreviation of the
    // session's source language; false for an empty reference.
    bool IsAbbr(const CDynString& word) const;

private:
    // Closes the session, if any, and leaves the reference empty.
    void Close();

    CEngineInterface* engine_ = nullptr;
    std::int32_t session_ = -1;
};
