/*
 * Reads the bus server's limits from its settings, starting from the defaults of the struct and
 * replacing a value only when the setting is usable. The user dictionary directory is the
 * exception: it is taken as it stands, empty included.
 */
#include "server/automation_bus_limits.h"

#include <charconv>

#include "engine/registry/server_values.h"
#include "platform/file_system.h"
#include "server/engine_text.h"

namespace {

std::vector<std::string> DefaultDocumentRoots() {
    std::vector<std::string> roots;
    for (std::string root :
         {platform::EnvironmentValue("HOME"), platform::EnvironmentValue("XDG_RUNTIME_DIR"),
          platform::TemporaryDirectory()}) {
        if (!root.empty()) {
            roots.push_back(std::move(root));
        }
    }
    // Stands in for the temporary directory that the loop skipped as empty.
    if (platform::TemporaryDirectory().empty()) {
        roots.emplace_back("/tmp");
    }
    return roots;
}

} // namespace

AutomationBusLimits ReadAutomationBusLimits(const CWideString& serverName) {
    AutomationBusLimits limits;
    const std::string perClient =
        EngineText(ReadMtApiServerValue(serverName, CWideString("MaxSessionsPerClient")));
    std::int32_t value = 0;
    const auto [end, error] =
        std::from_chars(perClient.data(), perClient.data() + perClient.size(), value);
    // The whole text must be a number: "12x" stops before the end and " 12" fails at once, so both
    // leave the default of 64, as do 0 and 2000.
    if (!perClient.empty() && error == std::errc() && end == perClient.data() + perClient.size() &&
        value >= 1 && value <= limits.maxSessions) {
        limits.maxSessionsPerClient = value;
    }
    const std::string roots =
        EngineText(ReadMtApiServerValue(serverName, CWideString("DocumentRoots")));
    std::size_t start = 0;
    while (start < roots.size()) {
        std::size_t end = roots.find(':', start);
        if (end == std::string::npos) {
            end = roots.size();
        }
        // Empty pieces are dropped: "/a::/b" gives "/a" and "/b".
        if (end > start) {
            limits.documentRoots.push_back(roots.substr(start, end - start));
        }
        start = end + 1;
    }
    // Also reached when the setting holds nothing but colons.
    if (limits.documentRoots.empty()) {
        limits.documentRoots = DefaultDocumentRoots();
    }
    limits.userDictionaryDirectory =
        EngineText(ReadMtApiServerValue(serverName, CWideString("UserDictionaryDirectory")));
    return limits;
}
