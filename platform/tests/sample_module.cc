// A library for the shared-library tests to load: two exported functions.

#include <string>

#include "platform/shared_library.h"

extern "C" __attribute__((visibility("default"))) int SampleAnswer() {
    return 42;
}

// The name the module was loaded under, as the module itself learns it.
extern "C" __attribute__((visibility("default"))) const char* SampleModuleName() {
    static std::string name;
    name = platform::ModuleFileNameOf(reinterpret_cast<const void*>(&SampleAnswer));
    return name.c_str();
}
