#include "office/bridges/bus_office_host.h"

namespace office {

// The test builds of the bridges reach the test office host on the bus.
OfficeHostAdapter& BridgeHostAdapter() {
    static BusOfficeHostAdapter adapter(std::chrono::seconds(5));
    return adapter;
}

} // namespace office
