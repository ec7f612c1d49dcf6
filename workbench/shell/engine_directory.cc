/*
 * Presents the engine's one language-pair filter as a directory of at most one engine. Filter
 * changes and Reset pass straight through, while queries about an engine first ask Listed, so a
 * narrower filter can make the engine disappear from later answers. MakeEngineDirectory creates
 * the filter and hands it to the directory, which releases it when destroyed.
 */
#include "workbench/shell/engine_directory.h"

#include <new>

#include "engine/language_pair_filter.h"

namespace {

// The engine's language-pair filter seen as a directory of one engine,
// listed while some direction passes the filters.
class FilterDirectory : public LanguagePairDirectory {
public:
    // Takes over the caller's hold on the filter: the destructor releases it, so the caller must
    // not.
    explicit FilterDirectory(CLanguagePairFilter* filter) : filter_(filter) {}
    ~FilterDirectory() override { filter_->Release(); }

    void SetInterfaceLang(std::int32_t langId) override { filter_->SetInterfaceLang(langId); }
    void SetSourceFilter(std::int32_t langId) override { filter_->SetSourceFilter(langId); }
    void SetTargetFilter(std::int32_t langId) override { filter_->SetTargetFilter(langId); }
    void SetMinimumLevel(std::int32_t level) override { filter_->SetMinimumLevel(level); }
    void Reset() override { filter_->Reset(); }
    std::int32_t EngineCount() override { return filter_->HasPairs() ? 1 : 0; }
    CWideString EngineName(std::int32_t engine) override {
        return Listed(engine) ? filter_->Name() : CWideString();
    }
    CWideString EngineVersion(std::int32_t engine) override {
        return Listed(engine) ? filter_->Version() : CWideString();
    }
    std::int32_t EngineLevel(std::int32_t engine) override {
        return Listed(engine) ? filter_->APILevel() : 0;
    }
    std::int32_t PairCount(std::int32_t engine) override {
        return Listed(engine) ? filter_->PairCount() : 0;
    }
    CEngineInterface* OpenTranslator(std::int32_t engine) override {
        return Listed(engine) ? filter_->GetEngine() : nullptr;
    }
    std::int32_t PairSource(std::int32_t engine, std::int32_t pair) override {
        return Listed(engine) ? filter_->SourceLang(pair) : -1;
    }
    std::int32_t PairTarget(std::int32_t engine, std::int32_t pair) override {
        return Listed(engine) ? filter_->TargetLang(pair) : -1;
    }
    CWideString PairName(std::int32_t engine, std::int32_t pair) override {
        // Listed comes first, so the count is asked only for a listed engine; a pair outside 0 to
        // count - 1 gives an empty name.
        return Listed(engine) && pair >= 0 && pair < filter_->PairCount() ? filter_->PairName(pair)
                                                                          : CWideString();
    }

private:
    // Asked anew on each call, never stored, because any filter setter may change the answer.
    bool Listed(std::int32_t engine) { return engine == 0 && filter_->HasPairs(); }

    CLanguagePairFilter* filter_;
};

} // namespace

std::unique_ptr<LanguagePairDirectory> MakeEngineDirectory() {
    CLanguagePairFilter* filter = CreateLanguagePairFilter();
    if (filter == nullptr) {
        return nullptr;
    }
    // With nothrow a failed allocation gives null instead of an exception, so the filter, which
    // has no owner yet, can still be released. The caller gets null for either failure.
    auto* directory = new (std::nothrow) FilterDirectory(filter);
    if (directory == nullptr) {
        filter->Release();
    }
    return std::unique_ptr<LanguagePairDirectory>(directory);
}
