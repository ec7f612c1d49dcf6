#pragma once

#include <cstddef>
#include <string>

namespace platform {

// `length` letters and digits drawn at random, for a name that must not be
// taken already: the caller makes it exclusively and draws again while the
// name exists.
std::string RandomNamePart(std::size_t length);

} // namespace platform
