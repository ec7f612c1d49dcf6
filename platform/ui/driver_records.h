#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/resource_file/res_id.h"
#include "platform/ui/ui_string.h"

// What the layer notes for the test driver while one lives: the warning
// beeps given, the times the program slept waiting for events, and every
// text given to the controls the driver watches. Included by the layer's
// sources and its test driver only.
namespace svl {

struct DriverRecords {
    std::uint32_t beeps = 0;
    std::uint32_t event_waits = 0;
    // The controls watched, each with the texts it was given, in order.
    std::map<ResId, std::vector<String>> texts;
};

DriverRecords& GetDriverRecords();

} // namespace svl
