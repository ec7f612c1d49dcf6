// mdfconvert <selector library> <source> <target>
//
// Loads the filter selector by its full name, calls its MDFConvert with the
// two paths and prints the answer; 563 when the selector cannot be loaded,
// 564 when it lacks the export. For tests that need a process of their own.

#include <cstdio>

#include "platform/shared_library.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: mdfconvert <selector library> <source> <target>\n");
        return 2;
    }
    using Convert = int (*)(const char*, const char*);
    const platform::SharedLibrary selector(argv[1]);
    int answer = 563;
    if (selector.IsLoaded()) {
        auto* convert = reinterpret_cast<Convert>(selector.FindSymbol("MDFConvert"));
        answer = convert == nullptr ? 564 : convert(argv[2], argv[3]);
    }
    std::printf("%d\n", answer);
    std::fflush(stdout);
    return 0;
}
