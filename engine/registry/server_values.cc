/*
 * Reads one setting of a server from the registry store, turning the server's path into a single
 * key level. Failures of the store itself go to the message hook, while other failures just give
 * the empty text.
 */
#include "engine/registry/server_values.h"

#include <cstdint>
#include <string>

#include "core/message_hook.h"
#include "platform/registry_store.h"

namespace {

constexpr char kServersKey[] = "MTAPI\\Servers\\";

// A store that exists but was not read is worth a report: without it the
// engine starts without its shared data and nobody would know why.
void ReportUnreadStore(platform::RegistryStatus status) {
    const std::string text = "Registry store " + platform::RegistryStoreFileName() + ": " +
                             platform::RegistryStatusText(status);
    ReportMessage(text.c_str());
}

} // namespace

CDynString RegistryKeyName(const CDynString& text) {
    CDynString name(text);
    for (std::uint32_t i = 0; i < name.GetLength(); ++i) {
        if (name.CharAt(i) == '\\') {
            name.SetAt(i, '/');
        }
    }
    return name;
}

CWideString ReadMtApiServerValue(const CWideString& serverName, const CWideString& valueName) {
    const CDynString server = WideToDynString(serverName);
    if (server.GetLength() > kMaxServerNameLength) {
        return CWideString();
    }
    // Only the server name is rewritten, as its backslashes would split the key: "c:\prog" with
    // "SharedPath" gives "MTAPI\Servers\c:/prog\SharedPath".
    const CDynString key =
        CDynString(kServersKey) + RegistryKeyName(server) + "\\" + WideToDynString(valueName);
    std::string value;
    const platform::RegistryStatus status =
        platform::ReadRegistryValue(platform::RegistryRoot::kClassesRoot,
                                    std::string(key.GetStr(), key.GetLength()), "", value);
    switch (status) {
    case platform::RegistryStatus::kOk:
        break;
    case platform::RegistryStatus::kUnsafe:
    case platform::RegistryStatus::kMalformed:
    case platform::RegistryStatus::kFileFailure:
        ReportUnreadStore(status);
        return CWideString();
    // A missing value ends here without a report, since a setting may simply not be set.
    default:
        return CWideString();
    }
    // The bound leaves room for a terminator: 255 characters pass, 256 do not.
    if (value.size() >= kServerValueBufferSize) {
        return CWideString();
    }
    return CWideString(value.c_str());
}
