#pragma once

#include <array>
#include <cstdint>

#include "core/wide_string.h"
#include "engine/interface/mt_api.h"
#include "engine/server_description.h"

// The workbench's view of the server description: the directions that pass
// an optional source, target and API-level filter, with names in the
// user's interface language. LANGIDs are kept masked to their low 10 bits.
// The matching directions are collected on the first question after a
// setting changed; an empty result is collected again on every question.
class CLanguagePairFilter {
public:
    // The most directions the engine offers (15 pairs, two directions each).
    static constexpr std::int32_t kMaxMatches = 30;

    // Asks `description`, which must outlive the filter; no filter, level
    // 1, names in the user's default language.
    explicit CLanguagePairFilter(CServerDescription* description);
    CLanguagePairFilter(const CLanguagePairFilter&) = delete;
    CLanguagePairFilter& operator=(const CLanguagePairFilter&) = delete;
    virtual ~CLanguagePairFilter() = default;

    // Closes the description and deletes the filter, which must have been
    // made with new (CreateLanguagePairFilter).
    virtual void Release();
    // Each stores its setting and clears the matches.
    virtual void SetInterfaceLang(std::int32_t langId);
    virtual void SetSourceFilter(std::int32_t langId);
    virtual void SetTargetFilter(std::int32_t langId);
    virtual void SetMinimumLevel(std::int32_t level);
    // Level 1, no source or target filter; clears the matches.
    virtual void Reset();
    // True when some direction passes the filter.
    virtual bool HasPairs();
    // The description's answers, names in the interface language.
    virtual CWideString Name();
    virtual CWideString Version();
    virtual CWideString Copyright();
    virtual std::int32_t APILevel();
    // The number of matching directions.
    virtual std::int32_t PairCount();
    // The engine of the process, made and started when it does not exist.
    virtual CEngineInterface* GetEngine();
    // The source and target LANGID and the pair name of the n-th matching
    // direction; for an n that is no match, -1 and the name of direction -1
    // ("/" with an engine).
    virtual std::int32_t SourceLang(std::int32_t match);
    virtual std::int32_t TargetLang(std::int32_t match);
    virtual CWideString PairName(std::int32_t match);

private:
    // Collects the matches unless some are held.
    void Collect();
    // The direction of the n-th match; -1 when there is none.
    std::int32_t MatchDirection(std::int32_t match);

    std::int32_t minimum_level_ = 1;
    std::uint16_t source_filter_ = 0;
    std::uint16_t target_filter_ = 0;
    std::int32_t interface_lang_;
    std::int32_t match_count_ = 0;
    std::array<std::int32_t, kMaxMatches> matches_{};
    CServerDescription* description_;
};

// A new filter over the process's description, after making and starting
// the engine (GetTranslationEngine); null when there is no memory for it.
CLanguagePairFilter* CreateLanguagePairFilter();
