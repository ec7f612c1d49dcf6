#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// A source of MDF units: the characters of a file (CMdfFileReader) or of a
// text, or the items cut from such characters (CMdfReader).
class CMdfStream {
public:
    CMdfStream() = default;
    CMdfStream(const CMdfStream&) = delete;
    CMdfStream& operator=(const CMdfStream&) = delete;
    virtual ~CMdfStream() = default;

    // The next unit (a character 0 to 255, or the kind of the next item);
    // -1 at the end or after an error.
    virtual int Next() = 0;
    // Back to the beginning.
    virtual void Rewind() = 0;
    // Steps back `count` units.
    virtual void Back(std::int32_t count) = 0;
    // The text of the last unit.
    virtual CDynString GetText() = 0;

    // 0, or an MDF status (documents/mdf_status.h).
    std::int32_t GetStatus() const { return status_; }
    void SetStatus(std::int32_t status) { status_ = status; }

protected:
    std::int32_t status_ = 0;
};
