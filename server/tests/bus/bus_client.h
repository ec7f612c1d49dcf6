#pragma once

#include <memory>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "platform/dbus/bus_connection.h"
#include "server/automation_bus_names.h"

// What the clients of the bus tests share: the path of the class object the
// servers register, a connection of their own to the session bus, and a new
// session of a server's class object.

inline constexpr const char* kClassPath =
    "/org/varnemont/Tessaline/Class/096146a7a2a711cfa0a700aa006db52a";

inline std::unique_ptr<BusConnection> Connect() {
    std::string error;
    auto connection = BusConnection::OpenSessionBus(error);
    EXPECT_NE(connection, nullptr) << error;
    return connection;
}

// The object path of a new session of the server that owns `busName`;
// empty, with a failure, when the class object refused.
inline std::string CreateInstance(BusConnection& client, const char* busName) {
    const BusReply reply =
        client.Call(busName, kClassPath, kClassFactoryInterface, "CreateInstance", {}, "o");
    EXPECT_TRUE(reply.ok()) << reply.errorName;
    return reply.ok() ? std::get<BusObjectPath>(reply.results[0]).path : std::string();
}
