#pragma once

#include <ostream>
#include <vector>

#include "platform/held_entry.h"

// The standard descriptors, 0 to 2, that lvtrans was started without
// (`<&-`, `>&-`, `2>&-`), each held open on the null device, read only,
// while the object lives. A file that lvtrans or the engine opens then
// never takes such a number, where the translation or the reports would
// be written into it; a write to the held descriptor fails.
class ClosedStandardDescriptors {
public:
    ClosedStandardDescriptors();

    bool InputClosed() const { return IsClosed(0); }
    bool OutputClosed() const { return IsClosed(1); }

private:
    bool IsClosed(int descriptor) const;

    std::vector<platform::HeldDescriptor> held_;
};

// Says on `errors` in one line that standard output, closed when lvtrans
// started, cannot be written, or that standard input cannot be read.
void ReportClosedOutput(std::ostream& errors);
void ReportClosedInput(std::ostream& errors);
