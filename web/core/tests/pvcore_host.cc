// pvcore_host LIBRARY unload|keep
//
// A test program (built for the tests, never installed) that links no
// toolkit: a program of another kind that loads the web core by name, as
// a host may. It starts the core (PVInit), sets and reads the cache count,
// asks for a page's address and ends the core (PVClose), twice; then it
// unloads the library ("unload") or ends the process with the library
// still loaded ("keep"). Prints one line per call: "init <result>",
// "count <set result> <count>", "about <address>", "close <result>", and,
// after unloading, "unloaded", or "still loaded" when the library stayed
// in the process. Exit status 0 when every export was found; the sanitised
// build's checkers deny it when anything leaks or breaks, also while the
// process ends.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/shared_library.h"

namespace {

using ResultFn = std::int32_t (*)();
using SetCountFn = std::int32_t (*)(std::int32_t);
using GetCountFn = std::int32_t (*)(std::int32_t*);
using AddressFn = std::int32_t (*)(char*, std::int32_t, std::uint32_t);

constexpr std::uint32_t kSpanishModernSort = 0x0C0A;

} // namespace

int main(int argc, char** argv) {
    const bool keep = argc == 3 && std::strcmp(argv[2], "keep") == 0;
    if (argc != 3 || (!keep && std::strcmp(argv[2], "unload") != 0)) {
        std::fprintf(stderr, "usage: pvcore_host LIBRARY unload|keep\n");
        return 2;
    }
    ResultFn init = nullptr;
    {
        const platform::SharedLibrary library(argv[1]);
        init = reinterpret_cast<ResultFn>(library.FindSymbol("PVInit"));
        const auto close = reinterpret_cast<ResultFn>(library.FindSymbol("PVClose"));
        const auto set_count = reinterpret_cast<SetCountFn>(library.FindSymbol("PVSetCacheCount"));
        const auto get_count = reinterpret_cast<GetCountFn>(library.FindSymbol("PVGetCacheCount"));
        const auto about = reinterpret_cast<AddressFn>(library.FindSymbol("PVGetAboutURL"));
        if (init == nullptr || close == nullptr || set_count == nullptr || get_count == nullptr ||
            about == nullptr) {
            std::fprintf(stderr, "pvcore_host: %s lacks an export\n", argv[1]);
            return 1;
        }
        for (int round = 0; round < 2; ++round) {
            std::printf("init %d\n", init());
            std::int32_t count = 0;
            const std::int32_t set = set_count(20 + round);
            get_count(&count);
            std::printf("count %d %d\n", set, count);
            char address[512];
            about(address, sizeof address, kSpanishModernSort);
            std::printf("about %s\n", address);
            std::printf("close %d\n", close());
        }
        std::fflush(stdout);
        // The process ends here, its exit routines run, the library loaded.
        if (keep)
            std::exit(0);
    }
    // No module holds the export's code once the library is gone.
    const bool gone = platform::ModuleFileNameOf(reinterpret_cast<const void*>(init)).empty();
    std::printf(gone ? "unloaded\n" : "still loaded\n");
    return 0;
}
