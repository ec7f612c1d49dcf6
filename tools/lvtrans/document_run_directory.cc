#include "tools/lvtrans/document_run_directory.h"

#include <fstream>
#include <iterator>

#include "documents/selector_conversion.h"
#include "platform/system_name.h"

namespace {

constexpr char kPrefix[] = "lvtrans-";
constexpr char kTargetNote[] = "/target";

// Removes the work directory of the conversion that the ended run of
// `directory` left beside its target, when it left one.
void RemoveConversionLeftovers(const std::string& directory) {
    std::ifstream note(platform::SystemName(directory + kTargetNote), std::ios::binary);
    const std::string target((std::istreambuf_iterator<char>(note)),
                             std::istreambuf_iterator<char>());
    if (!target.empty()) {
        RemoveEndedConversionDirectories(target);
    }
}

} // namespace

DocumentRunDirectory::DocumentRunDirectory(const std::string& target) {
    platform::RemoveEndedWorkDirectories(std::string(), kPrefix, RemoveConversionLeftovers);
    directory_ = platform::WorkDirectory(std::string(), kPrefix);
    if (!directory_.IsMade()) {
        return;
    }
    std::ofstream(platform::SystemName(directory_.Path() + kTargetNote), std::ios::binary)
        << target;
    platform::SetTemporaryDirectory(directory_.Path());
}
