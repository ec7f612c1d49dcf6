/*
 * Turns SIGTERM and SIGINT into readable data through a signalfd, which Take drains.
 */
#include "platform/stop_signal.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace platform {
namespace {

sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    return signals;
}

} // namespace

StopSignalDescriptor::StopSignalDescriptor() {
    const sigset_t signals = StopSignals();
    descriptor_ = ::signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK);
    // Blocked only once the descriptor exists; otherwise the signals would be held with nothing to
    // read them.
    if (descriptor_ >= 0)
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

StopSignalDescriptor::~StopSignalDescriptor() {
    if (descriptor_ < 0)
        return;
    ::close(descriptor_);
    const sigset_t signals = StopSignals();
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
}

bool StopSignalDescriptor::Take() {
    bool taken = false;
    signalfd_siginfo info;
    // The descriptor is non-blocking, so read fails once nothing is waiting, which ends the loop.
    while (descriptor_ >= 0 && ::read(descriptor_, &info, sizeof info) == sizeof info)
        taken = true;
    return taken;
}

} // namespace platform
