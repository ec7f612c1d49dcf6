#include <cstdio>
#include <cstring>
#include <string>

#include "core/message_hook.h"
#include "tools/datatool/commands.h"
#include "tools/dictsource/dictionary_loader.h"

int RunDictionaryCommand(int argc, const char* const* argv) {
    const bool phrases = argc == 5 && std::strcmp(argv[4], "--phrases") == 0;
    if ((argc != 4 && !phrases) || std::strcmp(argv[2], "--tables") != 0) {
        std::fprintf(stderr, "usage: lvdata dictionary <source> <dictionary path> --tables "
                             "<directory> [--phrases]\n");
        return kExitUsage;
    }
    DictionaryLoadError error;
    bool loaded = false;
    {
        const PrintedReports reports;
        loaded = LoadDictionarySource(argv[0], argv[1], argv[3], error,
                                      phrases ? PhraseReadings::kFromHeadwords
                                              : PhraseReadings::kFromPatterns);
    }
    if (!loaded) {
        std::fprintf(stderr, "lvdata: %s\n", error.Text().c_str());
        return kExitFailure;
    }
    return kExitSuccess;
}
