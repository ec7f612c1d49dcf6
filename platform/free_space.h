#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The bytes that an unprivileged writer can still put on the file system
// that holds `path` (an existing file or directory, engine text); none when
// the file system cannot be asked.
std::optional<std::uint64_t> AvailableBytes(const std::string& path);

} // namespace platform
