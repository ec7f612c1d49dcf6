#pragma once

#include <functional>
#include <memory>

namespace mfc {

// Watches a descriptor for reading from the program's event loop: while it
// lives, `callback` runs on the program's thread whenever the descriptor is
// readable (also in the nested loop of a modal dialog or box). The
// descriptor stays its owner's.
class CDescriptorWatch {
public:
    CDescriptorWatch(int descriptor, std::function<void()> callback);
    CDescriptorWatch(const CDescriptorWatch&) = delete;
    CDescriptorWatch& operator=(const CDescriptorWatch&) = delete;
    ~CDescriptorWatch();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace mfc
