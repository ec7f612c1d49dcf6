#pragma once

#include <cstdint>

#include "core/wide_string.h"
#include "engine/interface/mt_api.h"

// The engine described as an automation server with one translator per
// direction: names, ProgIDs and class identifiers, from the engine of the
// process. It never makes the engine: until the engine exists every answer
// that needs it is empty, 0 or -1.
class CServerDescription {
public:
    // Where the description finds the engine: null while there is none.
    using EngineSource = CEngineInterface* (*)();

    explicit CServerDescription(EngineSource engine) : engine_(engine) {}
    CServerDescription(const CServerDescription&) = delete;
    CServerDescription& operator=(const CServerDescription&) = delete;
    virtual ~CServerDescription() = default;

    // Nothing: the description holds no state.
    virtual void Close();
    // The engine's own answers; empty, 0 or -1 with no engine.
    virtual CWideString Name(std::int32_t interfaceLangId);
    virtual CWideString Copyright(std::int32_t interfaceLangId);
    virtual CWideString Version();
    virtual std::int32_t APILevel();
    virtual std::int32_t DirectionCount();
    // "Tessaline." followed by the English names of the direction's source
    // and target language joined with "."; empty when either language is
    // not above 0 or there is no engine.
    virtual CWideString TranslatorProgID(std::int32_t direction);
    // TranslatorProgID followed by ".1"; empty when that is empty.
    virtual CWideString TranslatorVersionedProgID(std::int32_t direction);
    // The class identifier of the direction's translator
    // (GetLanguagePairGuid); empty with no engine.
    virtual CWideString TranslatorCLSID(std::int32_t direction);
    // "Tessaline", "Tessaline.1" and the server's class identifier.
    virtual CWideString ServerName();
    virtual CWideString ServerProgID();
    virtual CWideString ServerCLSID();
    virtual std::int32_t SourceLang(std::int32_t direction);
    virtual std::int32_t TargetLang(std::int32_t direction);
    // The names of the direction's two languages in the interface language,
    // joined with "/"; empty with no engine.
    virtual CWideString PairName(std::int32_t direction, std::int32_t interfaceLangId);

private:
    EngineSource engine_;
};

// The description of the process's engine (ExistingTranslationEngine).
CServerDescription& GetServerDescription();
