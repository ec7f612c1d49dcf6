#pragma once

#include <cstdint>

namespace mfc {

// Milliseconds on the layer's clock, the one its timers follow (the test
// driver's while it lives).
std::uint64_t GetTickCount();

} // namespace mfc
