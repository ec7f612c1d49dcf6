/*
 * Opens a connection to the session bus and wraps it in a transport that sends each call to one
 * well-known name under one fixed time limit. The factory gives null when no connection opens, so
 * a transport it returns holds a connection and owns it until destroyed.
 */
#include "office/mtapi_transport.h"

namespace {

constexpr char kServerBusName[] = "org.varnemont.Tessaline";

class BusTransport final : public MTApiTransport {
public:
    BusTransport(std::unique_ptr<BusConnection> bus, std::chrono::milliseconds timeout)
        : bus_(std::move(bus)), timeout_(timeout) {}

    BusReply Call(const std::string& path, const std::string& interfaceName,
                  const std::string& method, const std::vector<BusValue>& arguments,
                  const std::string& outSignature) override {
        return bus_->Call(kServerBusName, path, interfaceName, method, arguments, outSignature,
                          timeout_);
    }

private:
    std::unique_ptr<BusConnection> bus_;
    std::chrono::milliseconds timeout_;
};

} // namespace

std::unique_ptr<MTApiTransport> OpenBusTransport(const MTApiClientSettings& settings,
                                                 std::string& error) {
    std::unique_ptr<BusConnection> bus = BusConnection::OpenSessionBus(error);
    if (!bus) {
        return nullptr;
    }
    // A zero timeout would be the bus's own default; the setting is a limit.
    const std::chrono::milliseconds timeout =
        settings.callTimeout.count() > 0 ? settings.callTimeout : std::chrono::milliseconds(1);
    // The limit is at least 1 ms by now: a setting of 0 or -5 ms became 1, while 500 stays 500.
    return std::make_unique<BusTransport>(std::move(bus), timeout);
}
