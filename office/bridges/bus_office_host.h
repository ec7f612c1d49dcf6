#pragma once

#include <chrono>

#include "office/bridges/office_host.h"

namespace office {

// The adapter of the bridges' test builds: it reaches the test office host
// on the session bus (office_host_bus.h), each call waiting at most
// `timeout`. No bus or no host: no application.
class BusOfficeHostAdapter : public OfficeHostAdapter {
public:
    explicit BusOfficeHostAdapter(std::chrono::milliseconds timeout) : timeout_(timeout) {}
    std::unique_ptr<OfficeApplication> FindApplication(const std::string& progId) override;

private:
    std::chrono::milliseconds timeout_;
};

} // namespace office
