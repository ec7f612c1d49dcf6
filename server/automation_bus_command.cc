#include <string>
#include <vector>

#include "server/automation_bus_names.h"
#include "server/automation_bus_server.h"

BusReply AutomationBusServer::Command(const std::string& path, const BusCall& call) {
    BusReply refusal;
    if (Target(path, call.sender, true, refusal) == nullptr) {
        return refusal;
    }
    // Every field of a request is handed to the engine, whose work grows
    // with the texts: requests are held to the size of a text to translate.
    if (std::get<std::vector<std::uint8_t>>(call.arguments[1]).size() > limits_.maxTextBytes) {
        return BusReply::Error(kTooLargeError, "the command's stream is too large");
    }
    const std::int32_t command = std::get<std::int32_t>(call.arguments[0]);
    std::vector<std::uint8_t> stream = std::get<std::vector<std::uint8_t>>(call.arguments[1]);

    CommandPolicy policy;
    policy.userDictionaryDirectory = limits_.userDictionaryDirectory;
    policy.allowsSession = [this, &call](std::int32_t engineSession) {
        for (const auto& [objectPath, entry] : sessions_) {
            if (entry.owner == call.sender && entry.session->engine_session() == engineSession) {
                return true;
            }
        }
        return false;
    };
    const std::int32_t result = sessions_.at(path).session->Command(command, stream, policy);
    return BusReply{{result, std::move(stream)}, {}, {}};
}
