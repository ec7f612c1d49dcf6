#pragma once

#include <cstdint>

#include "core/language_table.h"
#include "core/wide_string.h"
#include "engine/startup_sources.h"
#include "engine/translation_engine.h"

// An engine started on the run directory that the build made, as lvtrans
// starts it, with one session that translates English into Spanish; a null
// engine when it could not start.
struct EnglishSpanishEngine {
    EnglishSpanishEngine() {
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
