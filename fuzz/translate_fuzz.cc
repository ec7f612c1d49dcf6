// Translate over the shipped data: an engine started once on the run
// directory that the build made, as lvtrans starts it; each input, a
// Windows-1252 text, is translated as one sentence from English to Spanish
// in one session.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/language_table.h"
#include "core/wide_string.h"
#include "engine/startup_sources.h"
#include "engine/translation_engine.h"

namespace {

struct Translator {
    Translator() {
        StartupSources().program_file_name = [] { return CDynString(LV_RUN_DIR "/lvtrans"); };
        engine = GetTranslationEngine(CWideString());
        if (engine == nullptr) {
            return;
        }
        session = engine->NewSession();
        engine->SetDirection(session, engine->Direction(LangIdOfLanguage(kLangEnglish),
                                                        LangIdOfLanguage(kLangSpanish)));
    }

    CEngineInterface* engine = nullptr;
    std::int32_t session = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Translator translator;
    if (translator.engine == nullptr) {
        __builtin_trap();
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    translator.engine->Translate(translator.session, CWideString(text.c_str()));
    translator.engine->Error(translator.session);
    return 0;
}
