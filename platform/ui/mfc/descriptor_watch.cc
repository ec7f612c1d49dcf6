/*
 * Runs a call-back from Qt's event loop when a descriptor is readable. The notifier and the
 * call-back share a heap-allocated State whose address the connection captures.
 */
#include "platform/ui/mfc/descriptor_watch.h"

#include <QSocketNotifier>

namespace mfc {

struct CDescriptorWatch::State {
    QSocketNotifier notifier;
    std::function<void()> callback;

    State(int descriptor, std::function<void()> call)
        : notifier(descriptor, QSocketNotifier::Read), callback(std::move(call)) {}
};

CDescriptorWatch::CDescriptorWatch(int descriptor, std::function<void()> callback)
    : state_(std::make_unique<State>(descriptor, std::move(callback))) {
    State* state = state_.get();
    // State is used again after the call-back returns, so the watch must outlive a call in
    // progress.
    QObject::connect(&state->notifier, &QSocketNotifier::activated, [state] {
        // Quiet while the call-back runs: a box it shows runs the loop again.
        state->notifier.setEnabled(false);
        state->callback();
        state->notifier.setEnabled(true);
    });
}

CDescriptorWatch::~CDescriptorWatch() = default;

} // namespace mfc
