// The translation server's generic command over an engine that answers
// empty values. The first byte chooses the command (0 to 95, 95 one
// without a method), the rest is the request. A refused call leaves the
// stream as it was; a carried-out one keeps the request's length or grows
// it by the response only, and a command without a method writes nothing.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/interface/engine_slots.h"
#include "engine/interface/tests/engine_interface_stub.h"
#include "server/generic_command.h"

namespace {

class LevelTwoEngine : public CEngineInterfaceStub {
public:
    std::int32_t APILevel() override { return 2; }
};

// The longest response of the empty values: an empty dictionary descriptor
// or entry list (texts 4 bytes, numbers 4, flags 1).
constexpr std::size_t kLongestEmptyResponse = 20;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::int32_t command = data[0] % 96;
    const std::vector<std::uint8_t> request(data + 1, data + size);
    std::vector<std::uint8_t> stream = request;
    LevelTwoEngine engine;
    CommandPolicy policy;
    policy.allowsSession = [](std::int32_t session) { return session >= 0; };
    const std::int32_t result = RunGenericCommand(engine, command, stream, policy);
    if (result != 0 && result != -1) {
        __builtin_trap();
    }
    if (result == -1 || EngineSlotOfCommand(command) < 0) {
        if (stream != request) {
            __builtin_trap();
        }
        return 0;
    }
    if (stream.size() < request.size() ||
        stream.size() > std::max(request.size(), kLongestEmptyResponse)) {
        __builtin_trap();
    }
    return 0;
}
