#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/dbus/bus_connection.h"

// The road from the automation client to the translation server: calls on
// the server's objects, each waited for at most the transport's timeout.
// The bus transport reaches the server's well-known name
// "org.varnemont.Tessaline", which the bus starts on the first call when
// the server is installed for activation; tests put a fake in its place.
class MTApiTransport {
public:
    MTApiTransport() = default;
    MTApiTransport(const MTApiTransport&) = delete;
    MTApiTransport& operator=(const MTApiTransport&) = delete;
    virtual ~MTApiTransport() = default;

    // Calls `method` of `interfaceName` on the server's object at `path`,
    // reading the results by `outSignature`. A failed call, a dead server
    // and no answer within the timeout are error replies.
    virtual BusReply Call(const std::string& path, const std::string& interfaceName,
                          const std::string& method, const std::vector<BusValue>& arguments,
                          const std::string& outSignature) = 0;
};

// How long a call to the server may take before it counts as failed.
struct MTApiClientSettings {
    std::chrono::milliseconds callTimeout{std::chrono::seconds(30)};
};

// A transport over a new connection to the session bus; null, with the
// reason in `error`, when the bus cannot be reached.
std::unique_ptr<MTApiTransport> OpenBusTransport(const MTApiClientSettings& settings,
                                                 std::string& error);
