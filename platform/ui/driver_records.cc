/*
 * Holds one process-wide record set, built at the first call.
 */
#include "platform/ui/driver_records.h"

namespace svl {

DriverRecords& GetDriverRecords() {
    static DriverRecords records;
    return records;
}

} // namespace svl
