#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// A connection to the session bus: objects with methods served from it,
// calls to other connections' objects, and word of peers that leave the
// bus. Texts are UTF-16 here and UTF-8 on the bus; an unpaired surrogate
// travels as U+FFFD.

// A variant ("v") holding a type other than i, b, d or s: only its
// signature is kept.
struct BusOtherValue {
    std::string signature;
    bool operator==(const BusOtherValue&) const = default;
};
using BusVariant = std::variant<std::int32_t, bool, double, std::u16string, BusOtherValue>;

struct BusObjectPath {
    std::string path;
    bool operator==(const BusObjectPath&) const = default;
};

// One argument or result, by the signature it travels as: "i", "b", "s",
// "o", "v", "av", "ay" (bytes as they stand, not text).
using BusValue = std::variant<std::int32_t, bool, std::u16string, BusObjectPath, BusVariant,
                              std::vector<BusVariant>, std::vector<std::uint8_t>>;

struct BusCall {
    std::string sender; // the calling connection's unique name
    std::vector<BusValue> arguments;
};

// A method's answer: results, or an error when errorName is not empty.
struct BusReply {
    std::vector<BusValue> results;
    std::string errorName;
    std::string errorMessage;

    static BusReply Error(std::string name, std::string message) {
        return BusReply{{}, std::move(name), std::move(message)};
    }
    bool ok() const { return errorName.empty(); }
};

// A method of an object: its signatures are made of the codes of BusValue.
// Calls with other arguments are refused by the bus layer with
// "org.freedesktop.DBus.Error.InvalidArgs" before the handler runs.
struct BusMethod {
    std::string interfaceName;
    std::string name;
    std::string inSignature;
    std::string outSignature;
    std::function<BusReply(const BusCall&)> handler;
};

class BusConnection {
public:
    // A new connection to the session bus of the environment
    // (DBUS_SESSION_BUS_ADDRESS); null, with the reason in `error`, when the
    // bus cannot be reached.
    static std::unique_ptr<BusConnection> OpenSessionBus(std::string& error);

    BusConnection(const BusConnection&) = delete;
    BusConnection& operator=(const BusConnection&) = delete;
    // Stops serving, removes the objects and leaves the bus.
    ~BusConnection();

    std::string UniqueName() const;
    // Takes a well-known name; false, with the reason, when the bus refuses.
    bool RequestName(const std::string& name, std::string& error);

    // Serves `methods` at `path` (unknown paths answer
    // "org.freedesktop.DBus.Error.UnknownObject"); false, with the reason,
    // when the path is taken or malformed. Handlers run on the serving
    // thread, one call at a time; they may add and remove objects, their
    // own included.
    bool AddObject(const std::string& path, std::vector<BusMethod> methods, std::string& error);
    void RemoveObject(const std::string& path);

    // Calls `handler` with a connection's unique name when it leaves the
    // bus; an empty handler stops the calls. Set while not serving.
    void WatchPeersLeaving(std::function<void(const std::string& uniqueName)> handler);

    // Serves on this thread until StopServing; false when the bus went away.
    bool Serve();
    // Holds SIGTERM and SIGINT back from their default action on the
    // calling thread and the threads it starts afterwards, until
    // ServeUntilSignal takes them: a stop asked for while a server is still
    // starting then ends it as one asked for while it serves. Called on the
    // program's main thread before the bus is opened.
    static void HoldStopSignals();
    // How ServeUntilSignal ended.
    enum class ServeEnd { kStopped, kSignal, kBusGone };
    // Serves on this thread, as Serve does, and also ends when SIGTERM or
    // SIGINT comes (they are held back from their default action while it
    // serves); `tick` runs on this thread about every `interval` between
    // calls. `onSignal`, when given, runs on a thread of its own the moment
    // the signal comes, while a long call may still be served: it should
    // only ask that call's work to stop, so that the serving ends soon after.
    // Called on the program's main thread before any other thread starts,
    // so that no other thread takes the signals.
    ServeEnd ServeUntilSignal(std::chrono::milliseconds interval, const std::function<void()>& tick,
                              std::function<void()> onSignal = {});
    // Serves on a thread of its own until StopServing or destruction;
    // nothing more while that thread is running.
    void ServeInBackground();
    void StopServing();

    // Serving from the program's own event loop, instead of Serve: a
    // descriptor that becomes readable when calls or answers have arrived
    // (also those the connection took in while it waited in Call), and
    // ProcessEvents to serve them on the calling thread. -1 when the system
    // gives no descriptor. Not with ServeInBackground.
    int EventDescriptor();
    // Serves every call and signal that has arrived; false when the bus went
    // away.
    bool ProcessEvents();

    // Calls a method and waits for its answer, reading the results by
    // `outSignature`; a failure of the call or of the bus is an error reply,
    // as is no answer within `timeout` (zero: the bus's default).
    BusReply Call(const std::string& destination, const std::string& path,
                  const std::string& interfaceName, const std::string& method,
                  const std::vector<BusValue>& arguments, const std::string& outSignature,
                  std::chrono::milliseconds timeout = std::chrono::milliseconds(0));

private:
    struct State;
    explicit BusConnection(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};
