#pragma once

// SIGTERM and SIGINT as a descriptor that an event loop watches, so that a
// windowed program ends through its own loop (its windows closed, its
// connections let go) when it is asked to stop.
namespace platform {

class StopSignalDescriptor {
public:
    // Blocks SIGTERM and SIGINT for the process (before any thread starts)
    // and opens a descriptor that becomes readable when one arrives; -1 from
    // Get when it cannot be made (the signals then keep their default).
    StopSignalDescriptor();
    StopSignalDescriptor(const StopSignalDescriptor&) = delete;
    StopSignalDescriptor& operator=(const StopSignalDescriptor&) = delete;
    // Closes the descriptor and lets the signals through again.
    ~StopSignalDescriptor();

    int Get() const { return descriptor_; }
    // Takes the signals that arrived; false when none had.
    bool Take();

private:
    int descriptor_ = -1;
};

} // namespace platform
