// Serving a connection from the program's own loop (EventDescriptor,
// ProcessEvents) and until SIGTERM (ServeUntilSignal), under a private
// session bus.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "platform/dbus/bus_connection.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kInterface = "org.varnemont.Test";

std::unique_ptr<BusConnection> Open() {
    std::string error;
    auto bus = BusConnection::OpenSessionBus(error);
    EXPECT_NE(bus, nullptr) << error;
    return bus;
}

bool Readable(int descriptor, int milliseconds) {
    pollfd watch{descriptor, POLLIN, 0};
    return poll(&watch, 1, milliseconds) == 1;
}

// A connection serving "Echo" at /test, recording the thread it served on.
struct Served {
    std::unique_ptr<BusConnection> bus = Open();
    std::thread::id served_on;

    Served() {
        std::string error;
        EXPECT_TRUE(bus->AddObject("/test",
                                   {{kInterface, "Echo", "s", "s",
                                     [this](const BusCall& call) {
                                         served_on = std::this_thread::get_id();
                                         return BusReply{{call.arguments[0]}, {}, {}};
                                     }}},
                                   error))
            << error;
    }
    // Serves from this thread until `call` has its answer.
    BusReply ServeUntil(std::future<BusReply>& call) {
        for (int round = 0; round < 200 && call.wait_for(0ms) != std::future_status::ready;
             ++round) {
            if (Readable(bus->EventDescriptor(), 50))
                EXPECT_TRUE(bus->ProcessEvents());
        }
        return call.get();
    }
};

std::future<BusReply> CallEcho(BusConnection& caller, const std::string& peer) {
    return std::async(std::launch::async, [&caller, peer] {
        return caller.Call(peer, "/test", kInterface, "Echo", {std::u16string(u"hi")}, "s");
    });
}

TEST(LoopServingTest, CallsAreServedOnTheThreadThatProcessesTheEvents) {
    Served served;
    ASSERT_GE(served.bus->EventDescriptor(), 0);
    auto caller = Open();
    std::future<BusReply> call = CallEcho(*caller, served.bus->UniqueName());
    const BusReply reply = served.ServeUntil(call);
    ASSERT_TRUE(reply.ok()) << reply.errorMessage;
    EXPECT_EQ(std::get<std::u16string>(reply.results[0]), u"hi");
    EXPECT_EQ(served.served_on, std::this_thread::get_id());
}

TEST(LoopServingTest, ACallThatArrivedWhileTheConnectionWaitedInACallIsAnnounced) {
    Served served;
    const int descriptor = served.bus->EventDescriptor();
    ASSERT_GE(descriptor, 0);
    // A peer that answers slowly, so that another call reaches the served
    // connection while it waits for that answer.
    auto slow = Open();
    std::string error;
    ASSERT_TRUE(slow->AddObject("/test",
                                {{kInterface, "Echo", "s", "s",
                                  [](const BusCall& call) {
                                      std::this_thread::sleep_for(300ms);
                                      return BusReply{{call.arguments[0]}, {}, {}};
                                  }}},
                                error));
    slow->ServeInBackground();
    auto caller = Open();
    std::future<BusReply> waiting;
    std::thread early([&] {
        std::this_thread::sleep_for(100ms);
        waiting = CallEcho(*caller, served.bus->UniqueName());
    });
    EXPECT_TRUE(
        served.bus
            ->Call(slow->UniqueName(), "/test", kInterface, "Echo", {std::u16string(u"slow")}, "s")
            .ok());
    early.join();
    // The call came in during the wait: the descriptor tells of it at once.
    EXPECT_TRUE(Readable(descriptor, 1000));
    EXPECT_TRUE(served.ServeUntil(waiting).ok());
}

// A signal that comes while a call is served runs the stop call-back at
// once, on a thread of its own, so that the call's work can end; then the
// serving ends with kSignal. The handler works until it is asked to stop,
// as a long translation does (a minute at most, so that a fault fails
// rather than hangs).
TEST(LoopServingTest, ASignalDuringALongCallAsksItsWorkToStopAndEndsServing) {
    BusConnection::HoldStopSignals();
    const auto server = Open();
    const auto client = Open();
    std::atomic<bool> started{false};
    std::atomic<bool> stop{false};
    bool stoppedInCall = false;
    std::string error;
    ASSERT_TRUE(server->AddObject("/test",
                                  {{kInterface, "Work", "", "b",
                                    [&](const BusCall&) {
                                        started = true;
                                        const auto end = std::chrono::steady_clock::now() + 60s;
                                        while (!stop && std::chrono::steady_clock::now() < end) {
                                            std::this_thread::sleep_for(1ms);
                                        }
                                        stoppedInCall = stop;
                                        return BusReply{{stop.load()}, {}, {}};
                                    }}},
                                  error))
        << error;
    const std::string peer = server->UniqueName();
    std::thread caller([&] { client->Call(peer, "/test", kInterface, "Work", {}, "b", 90s); });
    std::thread signaller([&] {
        while (!started) {
            std::this_thread::sleep_for(1ms);
        }
        ::kill(::getpid(), SIGTERM);
    });
    const BusConnection::ServeEnd end = server->ServeUntilSignal(
        50ms, [] {}, [&] { stop = true; });
    signaller.join();
    EXPECT_EQ(end, BusConnection::ServeEnd::kSignal);
    EXPECT_TRUE(stoppedInCall);
    server->StopServing();
    client->StopServing();
    caller.join();
}

} // namespace
