#pragma once

#include <functional>

namespace svl {

// A handler the layer calls back: a window's select, close or idle call.
// It gets the caller's object and answers a number the caller may read.
using Link = std::function<long(void*)>;

} // namespace svl
