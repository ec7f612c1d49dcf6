// What the web core does as libPvSpa.so is loaded into a process and as it
// is unloaded (or the process ends), whatever the program that loaded it.
#include "core/block_pool.h"
#include "platform/ui/mfc/win_app.h"

namespace {

class CoreLibraryLifetime {
public:
    CoreLibraryLifetime() { mfc::KeepToolkitLoaded(); }
    CoreLibraryLifetime(const CoreLibraryLifetime&) = delete;
    CoreLibraryLifetime& operator=(const CoreLibraryLifetime&) = delete;
    // The string buffers that the library's objects gave back wait on the
    // free lists of its own copy of the core library, which go with it when
    // it is unloaded: they go back to the heap, after every other object of
    // the library has gone.
    ~CoreLibraryLifetime() { FreeBlockPools(); }
};

// Built before every other object of the library with a static life, so
// that it is the last to go.
CoreLibraryLifetime lifetime __attribute__((init_priority(101)));

} // namespace
