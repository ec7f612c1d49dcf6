#pragma once

#include "office/bridges/office_host.h"

namespace office {

// The adapter of the shipped bridges: on this system neither office
// application exists, so no application is ever found and every export
// but the window-class tests answers "not available".
class AbsentOfficeHostAdapter : public OfficeHostAdapter {
public:
    std::unique_ptr<OfficeApplication> FindApplication(const std::string&) override {
        return nullptr;
    }
};

} // namespace office
