/*
 * Presents the directions of a server description as a filtered list of matches. Setters only
 * record a criterion and drop the old result; the getters call Collect, which rebuilds the list
 * when the count is 0. Match numbers index that list, not the description's directions, and so
 * lose their meaning once a filter changes.
 */
#include "engine/language_pair_filter.h"

#include <new>

#include "core/language_table.h"
#include "engine/translation_engine.h"

namespace {

// Keeps the low ten bits of a LANGID, its primary language: 0x0409 and 0x0809 both become 0x009.
constexpr std::int32_t kLangIdMask = 0x3FF;

} // namespace

CLanguagePairFilter::CLanguagePairFilter(CServerDescription* description)
    : interface_lang_(GetDefaultLangId() & kLangIdMask), description_(description) {}

// Closes the description and then deletes the object, so it must have been made with new and must
// not be used afterwards.
void CLanguagePairFilter::Release() {
    description_->Close();
    delete this;
}

void CLanguagePairFilter::SetInterfaceLang(std::int32_t langId) {
    interface_lang_ = langId & kLangIdMask;
    match_count_ = 0;
}

// A language that masks to 0 switches this filter off, since Collect takes 0 as no restriction.
void CLanguagePairFilter::SetSourceFilter(std::int32_t langId) {
    source_filter_ = static_cast<std::uint16_t>(langId & kLangIdMask);
    match_count_ = 0;
}

void CLanguagePairFilter::SetTargetFilter(std::int32_t langId) {
    target_filter_ = static_cast<std::uint16_t>(langId & kLangIdMask);
    match_count_ = 0;
}

void CLanguagePairFilter::SetMinimumLevel(std::int32_t level) {
    minimum_level_ = level;
    match_count_ = 0;
}

// Leaves the interface language as set; only the criteria for pairs return to their defaults.
void CLanguagePairFilter::Reset() {
    minimum_level_ = 1;
    source_filter_ = 0;
    target_filter_ = 0;
    match_count_ = 0;
}

void CLanguagePairFilter::Collect() {
    // A count of 0 means either not collected or nothing found, so a filter without matches
    // searches again on each call.
    if (match_count_ != 0) {
        return;
    }
    const std::int32_t directions = description_->DirectionCount();
    const bool levelPasses = description_->APILevel() >= minimum_level_;
    // The level belongs to the whole description: below the minimum no direction is taken. The
    // kMaxMatches bound keeps the writes inside matches_, and further matches are left out.
    for (std::int32_t i = 0; levelPasses && i < directions && match_count_ < kMaxMatches; ++i) {
        if ((source_filter_ == 0 || source_filter_ == description_->SourceLang(i)) &&
            (target_filter_ == 0 || target_filter_ == description_->TargetLang(i))) {
            matches_[static_cast<std::size_t>(match_count_++)] = i;
        }
    }
}

// Turns a match number into a direction index. If only directions 2 and 5 pass, match 1 gives 5
// and match 2 gives -1.
std::int32_t CLanguagePairFilter::MatchDirection(std::int32_t match) {
    Collect();
    return match >= 0 && match < match_count_ ? matches_[static_cast<std::size_t>(match)] : -1;
}

bool CLanguagePairFilter::HasPairs() {
    Collect();
    return match_count_ != 0;
}

CWideString CLanguagePairFilter::Name() {
    Collect();
    return description_->Name(interface_lang_);
}

CWideString CLanguagePairFilter::Version() {
    Collect();
    return description_->Version();
}

CWideString CLanguagePairFilter::Copyright() {
    Collect();
    return description_->Copyright(interface_lang_);
}

std::int32_t CLanguagePairFilter::APILevel() {
    Collect();
    return description_->APILevel();
}

std::int32_t CLanguagePairFilter::PairCount() {
    Collect();
    return match_count_;
}

CEngineInterface* CLanguagePairFilter::GetEngine() {
    Collect();
    return GetTranslationEngine(CWideString());
}

std::int32_t CLanguagePairFilter::SourceLang(std::int32_t match) {
    const std::int32_t direction = MatchDirection(match);
    return direction >= 0 ? description_->SourceLang(direction) : -1;
}

std::int32_t CLanguagePairFilter::TargetLang(std::int32_t match) {
    const std::int32_t direction = MatchDirection(match);
    return direction >= 0 ? description_->TargetLang(direction) : -1;
}

CWideString CLanguagePairFilter::PairName(std::int32_t match) {
    // Unlike the two methods above, passes the -1 of an unknown match on to the description.
    return description_->PairName(MatchDirection(match), interface_lang_);
}

CLanguagePairFilter* CreateLanguagePairFilter() {
    GetTranslationEngine(CWideString());
    // Null when the allocation fails; otherwise the caller ends the object's life with Release.
    return new (std::nothrow) CLanguagePairFilter(&GetServerDescription());
}
