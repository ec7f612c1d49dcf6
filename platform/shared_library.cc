#include "platform/shared_library.h"

#include <dlfcn.h>

#include "platform/file_system.h"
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

std::string ModuleFileNameOf(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) {
        return std::string();
    }
    // The program itself is reported under the name it was started by,
    // which need not be a full one.
    if (info.dli_fname[0] != '/') {
        return ModuleFileName();
    }
    return EngineName(info.dli_fname);
}

void* FindProgramSymbol(const char* name) {
    return dlsym(RTLD_DEFAULT, name);
}

} // namespace platform
