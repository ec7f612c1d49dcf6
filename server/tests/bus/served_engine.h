#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "server/automation_bus_server.h"
#include "server/tests/bus/bus_client.h"

// A server over a test's engine, on a connection of its own that owns the
// test's bus name, with the English-Spanish class object registered and its
// calls answered on the connection's serving thread. Destroying it stops the
// serving before the connection closes.
class ServedEngine {
public:
    // ok() is false, with a failure, when the bus or the class object refused.
    ServedEngine(const char* busName, MTDocApi& engine, ServerLockCount& locks,
                 AutomationBusLimits limits = AutomationBusLimits()) {
        bus_ = Connect();
        if (bus_ == nullptr)
            return;
        std::string error;
        if (!bus_->RequestName(busName, error)) {
            ADD_FAILURE() << error;
            return;
        }
        auto server = std::make_unique<AutomationBusServer>(*bus_, engine, locks, limits);
        if (!server->RegisterClass("{096146a7-a2a7-11cf-a0a7-00aa006db52a}", 0, error)) {
            ADD_FAILURE() << error;
            return;
        }
        server_ = std::move(server);
        bus_->ServeInBackground();
    }

    bool ok() const { return server_ != nullptr; }

private:
    std::unique_ptr<BusConnection> bus_;
    std::unique_ptr<AutomationBusServer> server_;
};
