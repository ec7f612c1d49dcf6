/*
 * Serves objects on the D-Bus session bus through sdbus-c++, calls methods of other connections
 * and reports peers that leave. Incoming arguments pass from the message through ReadValues to a
 * BusMethod handler, and its results go back through WriteValues; Call runs the same two steps the
 * other way round. The state lives in one heap-allocated State, to which the registered callbacks
 * keep a raw pointer, so it must outlive them. Messages are served by Serve (also on a background
 * thread), by ServeUntilSignal with its own poll loop, or by ProcessEvents whenever the descriptor
 * from EventDescriptor turns readable. StopServing ends the first two, and the destructor calls it
 * before it frees any object.
 */
#include "platform/dbus/bus_connection.h"

#include <poll.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <map>
#include <sdbus-c++/sdbus-c++.h>
#include <thread>

#include "platform/dbus/bus_text.h"

namespace {

// The general failure name of D-Bus, used here for values that do not fit their signature and for
// handler exceptions that carry no bus error name of their own.
constexpr const char* kFailedError = "org.freedesktop.DBus.Error.Failed";

// The codes of a signature: "av" is one code, every other character one.
std::vector<std::string> SignatureCodes(const std::string& signature) {
    // "isav" gives "i", "s", "av". An 'a' always takes the next character with it, so "aav" gives
    // "aa" and "v"; a last 'a' with nothing after it stays a code by itself. ReadValues and
    // WriteValues throw on both "aa" and "a".
    std::vector<std::string> codes;
    for (std::size_t i = 0; i < signature.size(); ++i) {
        if (signature[i] == 'a' && i + 1 < signature.size()) {
            codes.push_back(signature.substr(i, 2));
            ++i;
        } else {
            codes.emplace_back(1, signature[i]);
        }
    }
    return codes;
}

// Picks the C++ type by the signature of the value inside. Any other type, such as "u" or "as",
// does not fail the whole message: its signature is kept and its value is dropped.
BusVariant ReadVariant(const sdbus::Variant& variant) {
    const std::string type = variant.peekValueType();
    if (type == "i") {
        return variant.get<std::int32_t>();
    }
    if (type == "b") {
        return variant.get<bool>();
    }
    if (type == "d") {
        return variant.get<double>();
    }
    if (type == "s") {
        return Utf16FromUtf8(variant.get<std::string>());
    }
    return BusOtherValue{type};
}

sdbus::Variant WriteVariant(const BusVariant& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return sdbus::Variant(*number);
    }
    if (const auto* flag = std::get_if<bool>(&value)) {
        return sdbus::Variant(*flag);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return sdbus::Variant(*real);
    }
    if (const auto* text = std::get_if<std::u16string>(&value)) {
        return sdbus::Variant(Utf8FromUtf16(*text));
    }
    // Reached for a BusOtherValue, which has only a signature and so nothing to send. A variant
    // that ReadVariant could not take in therefore cannot be passed on.
    throw sdbus::Error(kFailedError, "a variant of another type cannot be sent");
}

// Each extraction moves the message's read position on, so the codes must be read in signature
// order. An empty signature gives an empty list and leaves the message unread. A content that does
// not match its code makes sdbus-c++ throw, which both callers turn into an error for the caller
// of the method.
std::vector<BusValue> ReadValues(sdbus::Message& message, const std::string& signature) {
    std::vector<BusValue> values;
    for (const std::string& code : SignatureCodes(signature)) {
        if (code == "i") {
            std::int32_t number = 0;
            message >> number;
            values.emplace_back(number);
        } else if (code == "b") {
            bool flag = false;
            message >> flag;
            values.emplace_back(flag);
        } else if (code == "s") {
            std::string text;
            message >> text;
            values.emplace_back(Utf16FromUtf8(text));
        } else if (code == "o") {
            sdbus::ObjectPath path;
            message >> path;
            values.emplace_back(BusObjectPath{path});
        } else if (code == "v") {
            sdbus::Variant variant;
            message >> variant;
            values.emplace_back(ReadVariant(variant));
        } else if (code == "av") {
            std::vector<sdbus::Variant> variants;
            message >> variants;
            std::vector<BusVariant> read;
            for (const sdbus::Variant& variant : variants) {
                read.push_back(ReadVariant(variant));
            }
            values.emplace_back(std::move(read));
        } else if (code == "ay") {
            std::vector<std::uint8_t> bytes;
            message >> bytes;
            values.emplace_back(std::move(bytes));
        } else {
            throw sdbus::Error(kFailedError, "unsupported signature " + signature);
        }
    }
    return values;
}

// Every value must already hold the alternative that its code names; nothing is converted, so an
// int32 for "b" throws. Values before the bad one are in the message by then, which is why both
// callers send it only after this returns.
void WriteValues(sdbus::Message& message, const std::vector<BusValue>& values,
                 const std::string& signature) {
    const std::vector<std::string> codes = SignatureCodes(signature);
    // Both lists are indexed together below, so equal lengths keep values[i] within range.
    if (codes.size() != values.size()) {
        throw sdbus::Error(kFailedError, "wrong number of values for " + signature);
    }
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const BusValue& value = values[i];
        const std::string& code = codes[i];
        if (code == "i" && std::holds_alternative<std::int32_t>(value)) {
            message << std::get<std::int32_t>(value);
        } else if (code == "b" && std::holds_alternative<bool>(value)) {
            message << std::get<bool>(value);
        } else if (code == "s" && std::holds_alternative<std::u16string>(value)) {
            message << Utf8FromUtf16(std::get<std::u16string>(value));
        } else if (code == "o" && std::holds_alternative<BusObjectPath>(value)) {
            message << sdbus::ObjectPath(std::get<BusObjectPath>(value).path);
        } else if (code == "v" && std::holds_alternative<BusVariant>(value)) {
            message << WriteVariant(std::get<BusVariant>(value));
        } else if (code == "av" && std::holds_alternative<std::vector<BusVariant>>(value)) {
            std::vector<sdbus::Variant> variants;
            for (const BusVariant& item : std::get<std::vector<BusVariant>>(value)) {
                variants.push_back(WriteVariant(item));
            }
            message << variants;
        } else if (code == "ay" && std::holds_alternative<std::vector<std::uint8_t>>(value)) {
            message << std::get<std::vector<std::uint8_t>>(value);
        } else {
            throw sdbus::Error(kFailedError, "a value does not match the signature " + signature);
        }
    }
}

// Calls `onSignal` on a thread of its own the moment `signalHandle` (a
// signalfd) shows a signal, while the serving thread may still be inside a
// call, and raises `signalled`; the signal itself stays for the serving
// thread to read. Ends without a call when destroyed first.
class SignalWatch {
public:
    // Without both descriptors no thread is started, and the destructor then has nothing to join.
    // The signal handle stays the caller's, and `signalled` is held by reference: both must
    // outlive this object.
    SignalWatch(int signalHandle, std::function<void()> onSignal, std::atomic<bool>& signalled)
        : quit_(::eventfd(0, EFD_CLOEXEC)) {
        if (signalHandle < 0 || quit_ < 0) {
            return;
        }
        thread_ =
            std::thread([signalHandle, quit = quit_, onSignal = std::move(onSignal), &signalled] {
                pollfd handles[2] = {{signalHandle, POLLIN, 0}, {quit, POLLIN, 0}};
                // An interrupted poll is not an event, so it is started again with no time limit.
                while (::poll(handles, 2, -1) < 0 && errno == EINTR) {
                }
                if ((handles[0].revents & POLLIN) != 0) {
                    // Raised before onSignal runs, so that the serving loop takes no further
                    // request while the callback is still at work.
                    signalled = true;
                    if (onSignal) {
                        onSignal();
                    }
                }
            });
    }
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;
    ~SignalWatch() {
        if (thread_.joinable()) {
            const std::uint64_t one = 1;
            // Makes the eventfd readable, which ends the thread's poll even if the thread only
            // reaches it later, as the count stays until it is read. The join then also waits for
            // an onSignal that is still running.
            static_cast<void>(::write(quit_, &one, sizeof one));
            thread_.join();
        }
        if (quit_ >= 0) {
            ::close(quit_);
        }
    }

private:
    // Closed only after the join, since the thread polls it until it ends.
    int quit_;
    std::thread thread_;
};

} // namespace

// The connection is declared first and so destroyed last, after the objects registered on it.
struct BusConnection::State {
    std::unique_ptr<sdbus::IConnection> connection;
    std::map<std::string, std::unique_ptr<sdbus::IObject>> objects;
    // Removed objects, which still answer (their handlers find nothing)
    // until they are freed. A handler may remove its own object, so they are
    // freed only outside their handlers: when a call to a live object or a
    // signal arrives.
    std::vector<std::pair<std::string, std::unique_ptr<sdbus::IObject>>> retired;
    // Replaced by WatchPeersLeaving and read by the bus signal callback; may be empty.
    std::function<void(const std::string&)> peerLeft;
    // Set once the match for departures has been asked for, so that a later handler replaces the
    // old one without a second subscription.
    bool watchingPeers = false;
    // The thread of ServeInBackground. The library's own serving thread
    // would end the process when the bus goes away; this one ends quietly.
    std::thread servingThread;
    // Asks ServeUntilSignal to end; set from any thread.
    std::atomic<bool> stopRequested{false};
    // EventDescriptor's epoll descriptor, watching the bus's descriptor and
    // `wake`, an eventfd raised when messages wait in the connection's
    // queue, where the bus's descriptor no longer shows them.
    int events = -1;
    int wake = -1;
    // The bus's descriptor while `events` watches it; gone once the bus
    // went away.
    int busFd = -1;
    bool busGone = false;

    // Watches the bus's descriptor for what the connection waits for now,
    // and raises `wake` when messages are queued already.
    void Rearm() {
        // Without EventDescriptor there is nothing to watch, which lets Call and ProcessEvents
        // come here unconditionally.
        if (events < 0 || busGone) {
            return;
        }
        sdbus::IConnection::PollData data{};
        try {
            data = connection->getEventLoopPollData();
        } catch (const sdbus::Error&) {
            return;
        }
        epoll_event watch{};
        // On Linux the poll bits for reading and writing have the same values as the epoll ones,
        // so they can be passed over as they are.
        watch.events = static_cast<std::uint32_t>(data.events);
        watch.data.fd = data.fd;
        // The first successful pass adds the descriptor; later ones only change the events it is
        // watched for.
        if (busFd < 0) {
            if (::epoll_ctl(events, EPOLL_CTL_ADD, data.fd, &watch) == 0) {
                busFd = data.fd;
            }
        } else {
            ::epoll_ctl(events, EPOLL_CTL_MOD, busFd, &watch);
        }
        // A timeout of zero means the connection has work it can do at once. The bus's descriptor
        // may be silent about it, so `wake` makes the epoll descriptor readable instead.
        if (data.getPollTimeout() == 0) {
            const std::uint64_t one = 1;
            static_cast<void>(::write(wake, &one, sizeof one));
        }
    }
};

BusConnection::BusConnection(std::unique_ptr<State> state) : state_(std::move(state)) {}

BusConnection::~BusConnection() {
    // Serving must end first: a background thread could otherwise still be inside a handler of an
    // object freed below. The objects then go while their connection still exists.
    StopServing();
    state_->objects.clear();
    state_->retired.clear();
    if (state_->events >= 0) {
        ::close(state_->events);
        ::close(state_->wake);
    }
}

std::unique_ptr<BusConnection> BusConnection::OpenSessionBus(std::string& error) {
    auto state = std::make_unique<State>();
    try {
        state->connection = sdbus::createSessionBusConnection();
    } catch (const sdbus::Error& failure) {
        error = failure.what();
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<BusConnection>(new BusConnection(std::move(state)));
}

std::string BusConnection::UniqueName() const {
    return state_->connection->getUniqueName();
}

bool BusConnection::RequestName(const std::string& name, std::string& error) {
    try {
        state_->connection->requestName(name);
    } catch (const sdbus::Error& failure) {
        error = failure.what();
        return false;
    }
    return true;
}

bool BusConnection::AddObject(const std::string& path, std::vector<BusMethod> methods,
                              std::string& error) {
    // Only live objects count here; a removed one has left this map for `retired`.
    if (state_->objects.count(path) != 0) {
        error = "the object path " + path + " is taken";
        return false;
    }
    try {
        // The object is held locally until everything is registered. If a step throws, it is
        // destroyed on the way out and `objects` has no entry for the path.
        auto object = sdbus::createObject(*state_->connection, path);
        for (BusMethod& method : methods) {
            // The path and the method are copied, since the callback outlives this function. The
            // State is a raw pointer, valid because the destructor clears the objects before the
            // State goes.
            auto callback = [state = state_.get(), path, method](sdbus::MethodCall call) {
                // Example: a handler of "/a" removes "/a", and its object waits in `retired` while
                // the handler finishes; the next call to a live "/b" frees it here, before its own
                // handler starts.
                if (state->objects.count(path) != 0) {
                    state->retired.clear();
                }
                BusReply answer;
                try {
                    answer = method.handler(
                        BusCall{call.getSender(), ReadValues(call, method.inSignature)});
                } catch (const sdbus::Error&) {
                    // sdbus::Error is itself a std::exception, so it needs the earlier catch to
                    // keep its own error name. This also covers arguments that ReadValues refuses.
                    throw;
                } catch (const std::exception& failure) {
                    // Only the bus's own errors may leave a handler.
                    throw sdbus::Error(kFailedError, failure.what());
                }
                if (!answer.ok()) {
                    // Throwing is how sdbus-c++ is told to answer with an error; any results in
                    // the answer are dropped.
                    throw sdbus::Error(answer.errorName, answer.errorMessage);
                }
                auto reply = call.createReply();
                // Results that do not fit outSignature throw here, before the send, so the caller
                // gets an error and not a half-filled reply.
                WriteValues(reply, answer.results, method.outSignature);
                reply.send();
            };
            object->registerMethod(method.interfaceName, method.name, method.inSignature,
                                   method.outSignature, std::move(callback));
        }
        // The methods above are only collected until this call puts the object on the bus.
        object->finishRegistration();
        state_->objects.emplace(path, std::move(object));
    } catch (const sdbus::Error& failure) {
        error = failure.what();
        return false;
    }
    return true;
}

void BusConnection::RemoveObject(const std::string& path) {
    const auto found = state_->objects.find(path);
    if (found == state_->objects.end()) {
        return;
    }
    // Moved, not destroyed, because the caller may be one of this object's own handlers. The move
    // comes before the erase, which ends the map entry. An unknown path changes nothing.
    state_->retired.emplace_back(path, std::move(found->second));
    state_->objects.erase(found);
}

void BusConnection::WatchPeersLeaving(std::function<void(const std::string&)> handler) {
    state_->peerLeft = std::move(handler);
    if (state_->watchingPeers) {
        return;
    }
    state_->watchingPeers = true;
    // The floating slot ties the subscription to the connection, which the State owns, so the
    // captured State pointer stays valid for as long as signals can come.
    state_->connection->addMatch(
        "type='signal',sender='org.freedesktop.DBus',interface='org.freedesktop.DBus',"
        "member='NameOwnerChanged'",
        [state = state_.get()](sdbus::Message& signal) {
            std::string name;
            std::string oldOwner;
            std::string newOwner;
            signal >> name >> oldOwner >> newOwner;
            // Unique names begin with ':' and an empty new owner means the name is gone. (":1.42",
            // ":1.42", "") is reported; ("org.example.App", ":1.42", "") is not, as a connection
            // can give up a well-known name and stay.
            if (!name.empty() && name[0] == ':' && newOwner.empty() && state->peerLeft) {
                state->retired.clear();
                state->peerLeft(name);
            }
        },
        sdbus::floating_slot);
}

bool BusConnection::Serve() {
    try {
        // Returns once StopServing calls leaveEventLoop; an exception is taken as the loss of the
        // bus.
        state_->connection->enterEventLoop();
    } catch (const sdbus::Error&) {
        return false;
    }
    return true;
}

void BusConnection::HoldStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    // The mask is not restored here. A signal that comes meanwhile stays pending, so the signalfd
    // of ServeUntilSignal is readable from the start.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

// Each turn serves what is queued, sleeps until the bus, a signal or the next tick needs
// attention, then looks at the signal before the tick.
BusConnection::ServeEnd BusConnection::ServeUntilSignal(std::chrono::milliseconds interval,
                                                        const std::function<void()>& tick,
                                                        std::function<void()> onSignal) {
    using Clock = std::chrono::steady_clock;
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    sigset_t previous;
    // Blocked before the signalfd is made, because an unblocked signal would take its default
    // action and not wait to be read. The old mask is kept for the end.
    pthread_sigmask(SIG_BLOCK, &signals, &previous);
    const int signalHandle = ::signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK);
    // A stop asked for before this point is forgotten; only one that comes later ends the loop.
    state_->stopRequested = false;
    ServeEnd end = ServeEnd::kStopped;
    Clock::time_point nextTick = Clock::now() + interval;
    // Declared before the watch, whose thread writes to it, so that it is destroyed after it.
    std::atomic<bool> signalled{false};
    auto watch = std::make_unique<SignalWatch>(signalHandle, std::move(onSignal), signalled);
    try {
        for (;;) {
            // Both flags are looked at between requests, so a stop asked for inside a handler
            // takes effect after that call, even with more requests queued.
            while (!state_->stopRequested && !signalled &&
                   state_->connection->processPendingRequest()) {
            }
            if (state_->stopRequested) {
                break;
            }
            const sdbus::IConnection::PollData data = state_->connection->getEventLoopPollData();
            // The sleep never goes past the next tick, which also bounds how long a stopRequested
            // set by another thread can go unnoticed while no call is served.
            auto wait =
                std::chrono::duration_cast<std::chrono::milliseconds>(nextTick - Clock::now());
            if (const auto busWait = data.getRelativeTimeout()) {
                // Rounded up so that poll does not wake just before the bus's deadline and spin.
                // With 250 ms to the tick and 40.2 ms to the deadline the wait is 41 ms. An
                // overdue tick gives a negative wait, raised to 0 below because poll takes a
                // negative timeout as no limit.
                wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(*busWait));
            }
            pollfd handles[2] = {{data.fd, data.events, 0}, {signalHandle, POLLIN, 0}};
            ::poll(handles, signalHandle >= 0 ? 2 : 1,
                   static_cast<int>(std::max<std::int64_t>(wait.count(), 0)));
            if (signalHandle >= 0 && (signalled || (handles[1].revents & POLLIN) != 0)) {
                signalfd_siginfo info;
                // Takes the signal out of the pending set. Left there, it would be delivered with
                // its earlier action if the restored mask lets it through. The handle is
                // non-blocking, so the read cannot hang.
                static_cast<void>(::read(signalHandle, &info, sizeof info));
                end = ServeEnd::kSignal;
                break;
            }
            if (Clock::now() >= nextTick) {
                tick();
                // Counted from the end of the tick, so a slow tick or a long call delays later
                // ticks and does not make them pile up.
                nextTick = Clock::now() + interval;
            }
        }
    } catch (const sdbus::Error&) {
        end = ServeEnd::kBusGone;
    }
    // Joins the watching thread before the signal handle it polls is closed, so onSignal has also
    // finished by the time this function returns.
    watch.reset();
    if (signalHandle >= 0) {
        ::close(signalHandle);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return end;
}

void BusConnection::ServeInBackground() {
    // Assigning to a std::thread that is still joinable would end the process.
    if (state_->servingThread.joinable()) {
        return;
    }
    state_->servingThread = std::thread([this] { Serve(); });
}

void BusConnection::StopServing() {
    // The flag ends ServeUntilSignal, and leaveEventLoop ends the library's loop inside Serve, so
    // one call covers both ways of serving.
    state_->stopRequested = true;
    state_->connection->leaveEventLoop();
    std::thread& thread = state_->servingThread;
    // A handler may ask for the stop from the serving thread, which cannot join itself. The thread
    // then stays joinable, and a later call from another thread joins it.
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) {
        thread.join();
    }
}

int BusConnection::EventDescriptor() {
    // Later calls return the same descriptor. It belongs to the connection, which closes it on
    // destruction.
    if (state_->events >= 0) {
        return state_->events;
    }
    const int events = ::epoll_create1(EPOLL_CLOEXEC);
    const int wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    epoll_event watch{};
    watch.events = EPOLLIN;
    watch.data.fd = wake;
    // All or nothing: if any step failed, whatever was opened is closed and the State stays
    // untouched, so a later call can try again.
    if (events < 0 || wake < 0 || ::epoll_ctl(events, EPOLL_CTL_ADD, wake, &watch) != 0) {
        if (events >= 0) {
            ::close(events);
        }
        if (wake >= 0) {
            ::close(wake);
        }
        return -1;
    }
    state_->events = events;
    state_->wake = wake;
    // Needs `events` and `wake` set already. It adds the bus's descriptor and reports messages
    // that were queued before the program began to watch.
    state_->Rearm();
    return events;
}

bool BusConnection::ProcessEvents() {
    if (state_->wake >= 0) {
        std::uint64_t count = 0;
        // Emptied before serving, so that a `wake` raised by a handler's own Call is not lost. The
        // eventfd is non-blocking: with a count of zero the read just fails.
        static_cast<void>(::read(state_->wake, &count, sizeof count));
    }
    try {
        while (state_->connection->processPendingRequest()) {
        }
    } catch (const sdbus::Error&) {
        // A bus that went away would keep the descriptor readable for ever.
        if (state_->events >= 0 && state_->busFd >= 0) {
            ::epoll_ctl(state_->events, EPOLL_CTL_DEL, state_->busFd, nullptr);
        }
        // Keeps Rearm from putting the dead descriptor back; `events` itself stays open for the
        // program's event loop.
        state_->busGone = true;
        return false;
    }
    // Serving may have changed what the connection waits for, such as room to write answers.
    state_->Rearm();
    return true;
}

BusReply BusConnection::Call(const std::string& destination, const std::string& path,
                             const std::string& interfaceName, const std::string& method,
                             const std::vector<BusValue>& arguments,
                             const std::string& outSignature, std::chrono::milliseconds timeout) {
    try {
        auto proxy = sdbus::createProxy(*state_->connection, destination, path);
        auto call = proxy->createMethodCall(interfaceName, method);
        std::string inSignature;
        for (const BusValue& argument : arguments) {
            // The order must be that of the alternatives in BusValue, since index() picks the
            // code; the assertion below checks only the count. An int32 and a text give "is".
            static const char* const kCodes[] = {"i", "b", "s", "o", "v", "av", "ay"};
            static_assert(std::size(kCodes) == std::variant_size_v<BusValue>);
            inSignature += kCodes[argument.index()];
        }
        WriteValues(call, arguments, inSignature);
        // The library takes microseconds: 250 ms is passed as 250000.
        auto reply = proxy->callMethod(call, std::chrono::microseconds(timeout).count());
        // Calls that came in while this one waited are queued now.
        state_->Rearm();
        return BusReply{ReadValues(reply, outSignature), {}, {}};
    } catch (const sdbus::Error& failure) {
        // A call that failed, by a timeout for example, may also have queued incoming messages
        // while it waited.
        state_->Rearm();
        // Keeps the name the other side or the library gave, so callers can tell the errors apart.
        // Arguments or results that do not fit their signature end here too.
        return BusReply::Error(failure.getName(), failure.getMessage());
    }
}
