/*
 * Hands out one adapter, built at the first call and shared by later ones.
 */
#include "office/bridges/absent_office_host.h"

namespace office {

OfficeHostAdapter& BridgeHostAdapter() {
    static AbsentOfficeHostAdapter adapter;
    return adapter;
}

} // namespace office
