#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"

// The common base of the switch parsers (the workbench's program arguments,
// the engine's command line and "engine.cfg"). It owns the parsed values, one
// text per numbered slot; a derived parser decides which switch fills which
// slot and reads the slots back by number.
class CCommandLine {
public:
    CCommandLine() = default;
    virtual ~CCommandLine() = default;

    // The base accepts every argument list.
    virtual bool ProcessArgs(int argc, const char* const* argv);

    // Stores `value` in `slot`, growing the slots as needed.
    void SetArg(std::uint8_t slot, const CDynString& value);

    // 0, or 1 once a step of a derived parser's start-up has failed.
    std::int32_t GetStatus() const { return status_; }

protected:
    std::int32_t status_ = 0;
    CDynStringArray arguments_;
};
