// Runs under a private session bus (dbus-run-session): the generic command
// of an in-process server over the real English-Spanish engine, called by
// two clients on connections of their own.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/language_table.h"
#include "engine/tests/run_directory.h"
#include "engine/translation_engine.h"
#include "model/bin_archive.h"
#include "model/memory_archive_stream.h"
#include "platform/dbus/bus_connection.h"
#include "server/automation_bus_names.h"
#include "server/automation_bus_server.h"
#include "server/server_stream.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr const char* kBusName = "org.varnemont.Tessaline.CommandTest";
// The last part is the class id that SetUp registers, without its braces and hyphens. The two must
// be changed together.
constexpr const char* kClassPath =
    "/org/varnemont/Tessaline/Class/096146a7a2a711cfa0a700aa006db52a";
constexpr std::int32_t kFirstAbbreviation = 93;
// Engine session numbers tried when looking for a client's own.
constexpr std::int32_t kSessionsTried = 64;

std::unique_ptr<BusConnection> Connect() {
    std::string error;
    auto connection = BusConnection::OpenSessionBus(error);
    EXPECT_NE(connection, nullptr) << error;
    return connection;
}

std::string CreateInstance(BusConnection& client) {
    const BusReply reply =
        client.Call(kBusName, kClassPath, kClassFactoryInterface, "CreateInstance", {}, "o");
    EXPECT_TRUE(reply.ok()) << reply.errorName;
    return reply.ok() ? std::get<BusObjectPath>(reply.results[0]).path : std::string();
}

// The request holds a single 32-bit number, the engine session it is meant for. A client can put
// any number there, and that is what the test tries out.
Bytes SessionRequest(std::int32_t engineSession) {
    CMemoryArchiveStream stream;
    CBinArchive archive(stream);
    archive.WriteInt32(engineSession);
    return stream.GetBytes();
}

// The reply carries the command's result and a byte stream. The argument is a general bus value so
// that a test can also send something other than bytes.
BusReply Command(BusConnection& client, const std::string& session, std::int32_t command,
                 BusValue stream) {
    return client.Call(kBusName, session, kSessionInterface, "Command",
                       {command, std::move(stream)}, "iay");
}

class CommandEngineBusTest : public ::testing::Test {
protected:
    // The bus name is taken and the class registered before serving starts, and the clients
    // connect last, so no call can arrive before there is an object to answer it.
    void SetUp() override {
        run_.LayOut({{kLangEnglish, kLangSpanish}});
        engine_.Initialize(CWideString());
        serverBus_ = Connect();
        ASSERT_NE(serverBus_, nullptr);
        std::string error;
        ASSERT_TRUE(serverBus_->RequestName(kBusName, error)) << error;
        server_ = std::make_unique<AutomationBusServer>(*serverBus_, engine_, locks_,
                                                        AutomationBusLimits());
        ASSERT_TRUE(server_->RegisterClass("{096146a7-a2a7-11cf-a0a7-00aa006db52a}", 0, error))
            << error;
        serverBus_->ServeInBackground();
        first_ = Connect();
        second_ = Connect();
        ASSERT_NE(first_, nullptr);
        ASSERT_NE(second_, nullptr);
    }

    // The clients leave first. The server was built on serverBus_, so it has to go before that
    // connection does.
    void TearDown() override {
        first_.reset();
        second_.reset();
        server_.reset();
        serverBus_.reset();
    }

    RunDirectory run_;
    CTranslationEngine engine_;
    ServerLockCount locks_{1, [] {}};
    std::unique_ptr<BusConnection> serverBus_;
    std::unique_ptr<AutomationBusServer> server_;
    std::unique_ptr<BusConnection> first_;
    std::unique_ptr<BusConnection> second_;
};

TEST_F(CommandEngineBusTest, ARequestReachesOnlyTheCallersOwnEngineSessions) {
    const std::string mine = CreateInstance(*first_);
    const std::string theirs = CreateInstance(*second_);

    // Each client's request is answered for exactly one engine session
    // number: that of its own session.
    std::vector<std::int32_t> accepted;
    // Both clients' sessions are open by now, so if the number of the second client's engine
    // session were among those tried and let through, it would appear as another accepted one.
    for (std::int32_t engineSession = 0; engineSession < kSessionsTried; ++engineSession) {
        const Bytes request = SessionRequest(engineSession);
        const BusReply reply = Command(*first_, mine, kFirstAbbreviation, request);
        ASSERT_TRUE(reply.ok()) << reply.errorName;
        if (std::get<std::int32_t>(reply.results[0]) == 0) {
            accepted.push_back(engineSession);
            // A result of 0 comes with a new stream, from which the abbreviation is read.
            Bytes response = std::get<Bytes>(reply.results[1]);
            ServerStream stream(response);
            CBinArchive archive(stream);
            CWideString abbreviation;
            archive.ReadWideString(abbreviation);
            EXPECT_GT(abbreviation.GetLength(), 0u);
        } else {
            // A refusal is not a bus error: the call succeeds with the result -1, and the request
            // comes back byte for byte.
            EXPECT_EQ(std::get<std::int32_t>(reply.results[0]), -1);
            EXPECT_EQ(std::get<Bytes>(reply.results[1]), request);
        }
    }
    ASSERT_EQ(accepted.size(), 1u);

    // This number was just accepted from the first client. Sent by the second client through its
    // own session it gets -1, so the number alone gives no access.
    const Bytes foreign = SessionRequest(accepted[0]);
    const BusReply refused = Command(*second_, theirs, kFirstAbbreviation, foreign);
    ASSERT_TRUE(refused.ok()) << refused.errorName;
    EXPECT_EQ(std::get<std::int32_t>(refused.results[0]), -1);
    EXPECT_EQ(std::get<Bytes>(refused.results[1]), foreign);

    // Here the second client uses the first one's session path, which is stopped earlier, by the
    // bus server, with an error reply instead of a result.
    EXPECT_EQ(Command(*second_, mine, kFirstAbbreviation, foreign).errorName, kAccessDeniedError);
    // Text is not accepted in place of the byte array, whatever it contains.
    EXPECT_EQ(Command(*first_, mine, kFirstAbbreviation, std::u16string(u"\u0001")).errorName,
              kInvalidArgsError);
    Bytes oversized = SessionRequest(accepted[0]);
    // The added zero bytes leave the valid session number at the front, so the size, one byte over
    // the limit, is what gets the request refused.
    oversized.resize(AutomationBusLimits().maxTextBytes + 1);
    EXPECT_EQ(Command(*first_, mine, kFirstAbbreviation, oversized).errorName, kTooLargeError);
}

} // namespace
