#pragma once

#include <cstdint>

#include "core/wide_string.h"

class CEngineInterface;

// The directory of installed engines and their language pairs as the
// translation session walks it. Engines are numbered from 0 in the order
// the directory lists them, the pairs of each engine from 0. Language
// identifiers are Windows identifiers kept to their low 10 bits. An engine
// or pair number that the directory does not list gives -1, 0, an empty
// text or null.
class LanguagePairDirectory {
public:
    LanguagePairDirectory() = default;
    LanguagePairDirectory(const LanguagePairDirectory&) = delete;
    LanguagePairDirectory& operator=(const LanguagePairDirectory&) = delete;
    virtual ~LanguagePairDirectory() = default;

    // The language in which pair names are given.
    virtual void SetInterfaceLang(std::int32_t langId) = 0;
    // Only pairs of that source or target language are listed; 0 for any.
    virtual void SetSourceFilter(std::int32_t langId) = 0;
    virtual void SetTargetFilter(std::int32_t langId) = 0;
    // Only engines of at least that interface level are listed.
    virtual void SetMinimumLevel(std::int32_t level) = 0;
    // No language filters, minimum level 1.
    virtual void Reset() = 0;
    // The number of engines that pass the filters.
    virtual std::int32_t EngineCount() = 0;
    virtual CWideString EngineName(std::int32_t engine) = 0;
    virtual CWideString EngineVersion(std::int32_t engine) = 0;
    virtual std::int32_t EngineLevel(std::int32_t engine) = 0;
    // The number of listed pairs of the engine.
    virtual std::int32_t PairCount(std::int32_t engine) = 0;
    // An interface on the engine; the caller releases it with
    // CEngineInterface::Close.
    virtual CEngineInterface* OpenTranslator(std::int32_t engine) = 0;
    virtual std::int32_t PairSource(std::int32_t engine, std::int32_t pair) = 0;
    virtual std::int32_t PairTarget(std::int32_t engine, std::int32_t pair) = 0;
    // The pair's display name in the interface language.
    virtual CWideString PairName(std::int32_t engine, std::int32_t pair) = 0;
};
