#pragma once

#include "workbench/shell/application_base.h"

// The application's wait pointer for the life of the object.
class WaitPointer {
public:
    WaitPointer() : application_(GetApplicationBase()) {
        if (application_ != nullptr) {
            application_->BeginWait();
        }
    }
    ~WaitPointer() {
        if (application_ != nullptr) {
            application_->EndWait();
        }
    }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;

private:
    ApplicationBase* application_;
};
