/*
 * Turns a statvfs query into a byte count.
 */
#include "platform/free_space.h"

#include <sys/statvfs.h>

#include "platform/system_name.h"

namespace platform {

std::optional<std::uint64_t> AvailableBytes(const std::string& path) {
    struct statvfs facts {};
    if (::statvfs(SystemName(path).c_str(), &facts) != 0) {
        return std::nullopt;
    }
    // f_bavail counts units of f_frsize bytes: 1000 units of 4096 give 4096000.
    return static_cast<std::uint64_t>(facts.f_bavail) * facts.f_frsize;
}

} // namespace platform
