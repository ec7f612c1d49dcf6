// What the web core does as libPvSpa.so is loaded into a process and as it
// is unloaded (or the process ends), whatever the program that loaded it.
#include "core/unload_release.h"
#include "platform/ui/mfc/win_app.h"

namespace {

class CoreLibraryLifetime {
public:
    CoreLibraryLifetime() { mfc::KeepToolkitLoaded(); }

private:
    CUnloadRelease release_;
};

// Built before every other object of the library with a static life, so
// that it is the last to go.
const CoreLibraryLifetime lifetime __attribute__((init_priority(101)));

} // namespace
