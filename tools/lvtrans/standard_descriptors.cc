#include "tools/lvtrans/standard_descriptors.h"

#include <utility>

namespace {

constexpr int kLastStandardDescriptor = 2;

} // namespace

ClosedStandardDescriptors::ClosedStandardDescriptors() {
    // A new descriptor takes the lowest free number: while that is a
    // standard one, it stands in for the closed stream.
    for (;;) {
        int error = 0;
        platform::HeldDescriptor null = platform::OpenForReading("/dev/null", error);
        if (!null.IsOpen() || null.Descriptor() > kLastStandardDescriptor) {
            return;
        }
        held_.push_back(std::move(null));
    }
}

bool ClosedStandardDescriptors::IsClosed(int descriptor) const {
    for (const platform::HeldDescriptor& held : held_) {
        if (held.Descriptor() == descriptor) {
            return true;
        }
    }
    return false;
}

void ReportClosedOutput(std::ostream& errors) {
    errors << "lvtrans: cannot write standard output: "
           << platform::SystemErrorText(platform::ClosedDescriptorError()) << '\n';
}

void ReportClosedInput(std::ostream& errors) {
    errors << "lvtrans: cannot read standard input: "
           << platform::SystemErrorText(platform::ClosedDescriptorError()) << '\n';
}
