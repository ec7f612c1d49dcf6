#include "tools/lvtrans/stream_failure.h"

#include "platform/system_error.h"

namespace {

// ": " and the system's words for the reason of the last failed call; empty
// when no call gave one (a stream that failed of its own).
std::string Reason(int error) {
    return error == 0 ? std::string() : ": " + platform::SystemErrorText(error);
}

} // namespace

bool OutputWritten(const std::ostream& output, std::ostream& errors) {
    if (output) {
        return true;
    }
    // The standard streams tell only that a write failed; why is the
    // reason the failed write left behind.
    const int error = platform::LastSystemError();
    if (!platform::IsBrokenPipe(error)) {
        errors << "lvtrans: cannot write standard output" << Reason(error) << '\n';
    }
    return false;
}

bool OutputFlushed(std::ostream& output, std::ostream& errors) {
    output.flush();
    return OutputWritten(output, errors);
}

void ReportUnreadableInput(const std::string& what, std::ostream& errors) {
    const int error = platform::LastSystemError();
    errors << "lvtrans: cannot read " << what << Reason(error) << '\n';
}
