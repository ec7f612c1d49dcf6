/*
 * Answers questions about the server and its translation directions, partly from fixed strings and
 * partly by forwarding to the engine. Each forwarding method asks engine_ afresh and keeps
 * nothing, so an engine made later is seen by the next call. Translator identifiers are derived
 * from the two language ids that the engine gives for a direction.
 */
#include "engine/server_description.h"

#include "core/language_table.h"
#include "engine/translation_engine.h"

namespace {

// ProgIDs are built with this fixed language, so they do not change with the interface language a
// caller uses.
constexpr std::int32_t kEnglishLangId = 9;
constexpr char kServerName[] = "Tessaline";
constexpr char kServerProgId[] = "Tessaline.1";
constexpr char kServerClsid[] = "{096146a7-a2a7-11cf-a0a7-00aa006db52a}";

} // namespace

void CServerDescription::Close() {}

CWideString CServerDescription::Name(std::int32_t interfaceLangId) {
    CEngineInterface* engine = engine_();
    return engine != nullptr ? engine->Name(interfaceLangId) : CWideString();
}

CWideString CServerDescription::Copyright(std::int32_t interfaceLangId) {
    CEngineInterface* engine = engine_();
    return engine != nullptr ? engine->Copyright(interfaceLangId) : CWideString();
}

CWideString CServerDescription::Version() {
    CEngineInterface* engine = engine_();
    return engine != nullptr ? engine->Version() : CWideString();
}

std::int32_t CServerDescription::APILevel() {
    CEngineInterface* engine = engine_();
    return engine != nullptr ? engine->APILevel() : 0;
}

std::int32_t CServerDescription::DirectionCount() {
    CEngineInterface* engine = engine_();
    // With 0 as the answer, a caller looping over the directions does nothing while there is no
    // engine.
    return engine != nullptr ? engine->DirectionCount() : 0;
}

CWideString CServerDescription::TranslatorProgID(std::int32_t direction) {
    CEngineInterface* engine = engine_();
    if (engine == nullptr) {
        return CWideString();
    }
    const std::int32_t source = engine->SourceLang(direction);
    const std::int32_t target = engine->TargetLang(direction);
    // Ids of 0 or below name no language here, and stopping keeps a half-built identifier from
    // getting out. For languages named English and Spanish, the result is the server name followed
    // by ".English.Spanish".
    if (source <= 0 || target <= 0) {
        return CWideString();
    }
    return CWideString(kServerName) + CWideString(".") + engine->LangName(source, kEnglishLangId) +
           CWideString(".") + engine->LangName(target, kEnglishLangId);
}

CWideString CServerDescription::TranslatorVersionedProgID(std::int32_t direction) {
    const CWideString progId = TranslatorProgID(direction);
    // The length test covers both a missing engine and a rejected direction, so a bare ".1" is
    // never returned.
    return progId.GetLength() != 0 ? progId + CWideString(".1") : CWideString();
}

CWideString CServerDescription::TranslatorCLSID(std::int32_t direction) {
    CEngineInterface* engine = engine_();
    if (engine == nullptr) {
        return CWideString();
    }
    return GetLanguagePairGuid(engine->SourceLang(direction), engine->TargetLang(direction));
}

CWideString CServerDescription::ServerName() {
    return CWideString(kServerName);
}

CWideString CServerDescription::ServerProgID() {
    return CWideString(kServerProgId);
}

CWideString CServerDescription::ServerCLSID() {
    return CWideString(kServerClsid);
}

std::int32_t CServerDescription::SourceLang(std::int32_t direction) {
    CEngineInterface* engine = engine_();
    return engine != nullptr ? engine->SourceLang(direction) : -1;
}

std::int32_t CServerDescription::TargetLang(std::int32_t direction) {
    CEngineInterface* engine = engine_();
    return engine != nullptr ? engine->TargetLang(direction) : -1;
}

CWideString CServerDescription::PairName(std::int32_t direction, std::int32_t interfaceLangId) {
    CEngineInterface* engine = engine_();
    if (engine == nullptr) {
        return CWideString();
    }
    return engine->LangName(engine->SourceLang(direction), interfaceLangId) + CWideString("/") +
           engine->LangName(engine->TargetLang(direction), interfaceLangId);
}

CServerDescription& GetServerDescription() {
    // The function itself is passed, not its result, so building this object on the first call
    // neither needs an engine nor fixes which one is used.
    static CServerDescription description(ExistingTranslationEngine);
    return description;
}
