/*
 * Reaches an office application through calls on the session bus. FindApplication opens a
 * connection, asks the host for the application's root object and hands both to a
 * BusOfficeApplication, whose Invoke sends each member call over that same connection. Transport
 * errors and malformed replies alike come back as null or nullopt, so callers cannot tell them
 * apart.
 */
#include "office/bridges/bus_office_host.h"

#include "office/bridges/office_host_bus.h"
#include "platform/dbus/bus_connection.h"

namespace office {
namespace {

BusReply CallHost(BusConnection& bus, const char* method, const std::vector<BusValue>& arguments,
                  const std::string& outSignature, std::chrono::milliseconds timeout) {
    return bus.Call(kOfficeHostBusName, kOfficeHostPath, kOfficeHostInterface, method, arguments,
                    outSignature, timeout);
}

// Whatever is not a number is taken as a string; std::get would throw for a further alternative,
// so one added to MemberArgument needs its own branch here.
BusVariant BusArgument(const MemberArgument& argument) {
    if (const auto* number = std::get_if<std::int32_t>(&argument))
        return *number;
    return BusTextOf(std::get<std::string>(argument));
}

class BusOfficeApplication : public OfficeApplication {
public:
    BusOfficeApplication(std::unique_ptr<BusConnection> bus, OfficeObject root,
                         std::chrono::milliseconds timeout)
        : bus_(std::move(bus)), root_(root), timeout_(timeout) {}

    OfficeObject Root() const override { return root_; }

    // The reply is a kind, a number and a text, and the kind says which of the two counts: kind 1
    // with 42 and an empty text gives the number 42. All three must have the right type, even the
    // unused one.
    std::optional<MemberResult> Invoke(OfficeObject object, std::int32_t member, MemberCall call,
                                       const std::vector<MemberArgument>& arguments) override {
        std::vector<BusVariant> values;
        for (const MemberArgument& argument : arguments)
            values.push_back(BusArgument(argument));
        const BusReply reply = CallHost(
            *bus_, "Invoke", {object, member, static_cast<std::int32_t>(call), std::move(values)},
            "iis", timeout_);
        if (!reply.ok() || reply.results.size() != 3)
            return std::nullopt;
        const auto* kind = std::get_if<std::int32_t>(&reply.results[0]);
        const auto* answered = std::get_if<std::int32_t>(&reply.results[1]);
        const auto* text = std::get_if<std::u16string>(&reply.results[2]);
        if (kind == nullptr || answered == nullptr || text == nullptr)
            return std::nullopt;
        switch (*kind) {
        case 0:
            // Success without a value, which callers must keep apart from the nullopt of a failed
            // call.
            return MemberResult{};
        case 1:
            return MemberResult{*answered};
        case 2:
            return MemberResult{Windows1252OfBusText(*text)};
        default:
            return std::nullopt;
        }
    }

private:
    std::unique_ptr<BusConnection> bus_;
    OfficeObject root_;
    std::chrono::milliseconds timeout_;
};

} // namespace

std::unique_ptr<OfficeApplication>
BusOfficeHostAdapter::FindApplication(const std::string& progId) {
    std::string error;
    std::unique_ptr<BusConnection> bus = BusConnection::OpenSessionBus(error);
    if (bus == nullptr)
        return nullptr;
    const BusReply reply = CallHost(*bus, "Application", {BusTextOf(progId)}, "i", timeout_);
    if (!reply.ok() || reply.results.size() != 1)
        return nullptr;
    const auto* root = std::get_if<std::int32_t>(&reply.results.front());
    // Zero stands for no application, so root_ is never zero in an application made here.
    if (root == nullptr || *root == 0)
        return nullptr;
    // The application takes over the connection, which therefore lives exactly as long as it does.
    return std::make_unique<BusOfficeApplication>(std::move(bus), *root, timeout_);
}

} // namespace office
