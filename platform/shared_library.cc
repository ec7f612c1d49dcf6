#include "platform/shared_library.h"

#include <dlfcn.h>

#include "platform/system_name.h"

namespace platform {

SharedLibrary::SharedLibrary(const std::string& path) {
    const std::string name = SystemName(path);
    if (name.empty() || name.front() != '/') {
        return;
    }
    handle_ = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
}

SharedLibrary::~SharedLibrary() {
    if (handle_ != nullptr) {
        dlclose(handle_);
    }
}

void* SharedLibrary::FindSymbol(const char* name) const {
    if (handle_ == nullptr) {
        return nullptr;
    }
    return dlsym(handle_, name);
}

} // namespace platform
