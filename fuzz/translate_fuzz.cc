// Translate over the shipped data: an engine started once on the run
// directory that the build made, as lvtrans starts it; each input, a
// Windows-1252 text, is translated as one sentence from English to Spanish
// in one session.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/wide_string.h"
#include "fuzz/english_spanish_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static EnglishSpanishEngine translator;
    if (translator.engine == nullptr) {
        __builtin_trap();
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    translator.engine->Translate(translator.session, CWideString(text.c_str()));
    translator.engine->Error(translator.session);
    return 0;
}
