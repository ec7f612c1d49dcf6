#include <cstdio>

#include "core/dyn_string.h"
#include "morphology/inflection/table_dumper.h"
#include "platform/system_name.h"
#include "tools/datatool/commands.h"

CDynString EngineText(const char* argument) {
    return CDynString(platform::EngineName(argument).c_str());
}

std::int32_t TableFileLanguage(const char* argument) {
    const std::int32_t language = LanguageOfTableFile(EngineText(argument));
    if (language == 0) {
        std::fprintf(stderr,
                     "lvdata: %s: the file name names no language (English, Spanish, French, "
                     "German, Italian, Portug)\n",
                     argument);
    }
    return language;
}

void PrintReport(const char* text) {
    std::fprintf(stderr, "lvdata: %s\n", platform::SystemText(text).c_str());
}
