/*
 * Stands in for translation engines and the directory that lists them, so tests can choose the
 * pairs and provoke refusals. A FakeEngine records the sessions closed and the directions set on
 * it. FakeDirectory works on a deque of such engines owned by the test and recomputes the filtered
 * list at each query, so a changed filter takes effect at once. Engine and pair indexes therefore
 * count only what passes the current filters. Filter changes, counts and successful opens go to a
 * log that the test also owns, in the order of the calls.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/wide_string.h"
#include "engine/interface/tests/engine_interface_stub.h"
#include "workbench/shell/language_pair_directory.h"

// Fake engines and their directory for the tests of the session and of the
// dialogs that list its pairs; a pair's name is "<source> / <target>".

// One engine: its name, version, level, the pairs it offers and what
// happens to its sessions.
class FakeEngine : public CEngineInterfaceStub {
public:
    FakeEngine(std::string name, std::int32_t level, std::vector<std::pair<int, int>> pairs)
        : name_(std::move(name)), level_(level), pairs_(std::move(pairs)) {}

    CWideString Name(std::int32_t) override { return CWideString(name_.c_str()); }
    CWideString Version() override { return CWideString("1.0"); }
    std::int32_t APILevel() override { return level_; }
    // Numbers run 1, 2, 3 and so on for each engine. A refusal answers -1 and uses up no number.
    std::int32_t NewSession() override { return refuses_sessions ? -1 : next_session_++; }
    void CloseSession(std::int32_t session) override { closed.push_back(session); }
    void Close() override { ++close_count; }
    // The direction is the pair's position in the full list, whatever filter a directory has set:
    // with {9,10} and {10,9}, asking for 10 to 9 gives 1. Unknown pairs and refusals both answer
    // -1.
    std::int32_t Direction(std::int32_t source, std::int32_t target) override {
        for (std::size_t i = 0; i < pairs_.size(); ++i) {
            if (pairs_[i] == std::pair<int, int>(source, target) && !refuses_directions) {
                return static_cast<std::int32_t>(i);
            }
        }
        return -1;
    }
    void SetDirection(std::int32_t session, std::int32_t direction) override {
        directions.emplace_back(session, direction);
    }

    const std::string& GetName() const { return name_; }
    std::int32_t GetLevel() const { return level_; }
    const std::vector<std::pair<int, int>>& Pairs() const { return pairs_; }

    // The two switches may be set at any time and apply from the next call on; the fields after
    // them are the record a test reads.
    bool refuses_directions = false;
    bool refuses_sessions = false;
    int close_count = 0;
    std::vector<std::int32_t> closed;
    std::vector<std::pair<std::int32_t, std::int32_t>> directions;

private:
    std::string name_;
    std::int32_t level_;
    std::vector<std::pair<int, int>> pairs_;
    std::int32_t next_session_ = 1;
};

// A directory over fake engines that filters them as the engine's own
// does and logs the filter settings and counts.
class FakeDirectory : public LanguagePairDirectory {
public:
    // Neither pointer is owned: the engines and the log must outlive the directory.
    explicit FakeDirectory(std::deque<FakeEngine>* engines, std::vector<std::string>* log)
        : engines_(engines), log_(log) {}

    void SetInterfaceLang(std::int32_t) override {}
    void SetSourceFilter(std::int32_t langId) override {
        source_ = langId;
        log_->push_back("source " + std::to_string(langId));
    }
    void SetTargetFilter(std::int32_t langId) override {
        target_ = langId;
        log_->push_back("target " + std::to_string(langId));
    }
    void SetMinimumLevel(std::int32_t level) override {
        level_ = level;
        log_->push_back("level " + std::to_string(level));
    }
    // Goes back to the starting state, in which 0 lets every language through and the minimum
    // level is 1.
    void Reset() override {
        source_ = target_ = 0;
        level_ = 1;
        log_->push_back("reset");
    }
    // The count is logged, while the name, version, level and pair queries are not, so a test can
    // see how often the list was counted anew.
    std::int32_t EngineCount() override {
        log_->push_back("count");
        return static_cast<std::int32_t>(Listed().size());
    }
    CWideString EngineName(std::int32_t engine) override {
        FakeEngine* listed = At(engine);
        return listed != nullptr ? CWideString(listed->GetName().c_str()) : CWideString();
    }
    CWideString EngineVersion(std::int32_t engine) override {
        return At(engine) != nullptr ? CWideString("1.0") : CWideString();
    }
    std::int32_t EngineLevel(std::int32_t engine) override {
        return At(engine) != nullptr ? At(engine)->GetLevel() : 0;
    }
    std::int32_t PairCount(std::int32_t engine) override {
        return At(engine) != nullptr ? static_cast<std::int32_t>(PairsOf(*At(engine)).size()) : 0;
    }
    // Hands out the fake itself, which still belongs to the deque. An index out of range gives
    // null and leaves no line in the log.
    CEngineInterface* OpenTranslator(std::int32_t engine) override {
        if (At(engine) != nullptr) {
            log_->push_back("open " + At(engine)->GetName());
        }
        return At(engine);
    }
    std::int32_t PairSource(std::int32_t engine, std::int32_t pair) override {
        return Pair(engine, pair).first;
    }
    std::int32_t PairTarget(std::int32_t engine, std::int32_t pair) override {
        return Pair(engine, pair).second;
    }
    CWideString PairName(std::int32_t engine, std::int32_t pair) override {
        // A missing pair comes back as -1 and gives an empty name; a found one reads like "9 /
        // 10".
        const std::pair<int, int> found = Pair(engine, pair);
        return found.first < 0 ? CWideString()
                               : CWideString((std::to_string(found.first) + " / " +
                                              std::to_string(found.second))
                                                 .c_str());
    }

private:
    // The pairs that pass both language filters, in the engine's own order. With {9,10} and
    // {10,9}, a source filter of 9 leaves only the first.
    std::vector<std::pair<int, int>> PairsOf(const FakeEngine& engine) const {
        std::vector<std::pair<int, int>> pairs;
        for (const auto& pair : engine.Pairs()) {
            if ((source_ == 0 || pair.first == source_) &&
                (target_ == 0 || pair.second == target_)) {
                pairs.push_back(pair);
            }
        }
        return pairs;
    }
    std::vector<FakeEngine*> Listed() const {
        std::vector<FakeEngine*> listed;
        for (FakeEngine& engine : *engines_) {
            // An engine is listed if its level reaches the minimum and at least one of its pairs
            // is left; one without pairs would take up an index with nothing behind it.
            if (engine.GetLevel() >= level_ && !PairsOf(engine).empty()) {
                listed.push_back(&engine);
            }
        }
        return listed;
    }
    // Finds an engine by its position in the filtered list, so the same index can mean another
    // engine after a filter change. Negative and too large indexes give null.
    FakeEngine* At(std::int32_t engine) const {
        const std::vector<FakeEngine*> listed = Listed();
        return engine >= 0 && engine < static_cast<std::int32_t>(listed.size())
                   ? listed[static_cast<std::size_t>(engine)]
                   : nullptr;
    }
    std::pair<int, int> Pair(std::int32_t engine, std::int32_t pair) const {
        if (At(engine) == nullptr) {
            return {-1, -1};
        }
        // The index counts filtered pairs, unlike FakeEngine::Direction: with {9,10}, {10,9} and a
        // source filter of 10, pair 0 here is {10,9}, whose direction is 1.
        const std::vector<std::pair<int, int>> pairs = PairsOf(*At(engine));
        return pair >= 0 && pair < static_cast<std::int32_t>(pairs.size())
                   ? pairs[static_cast<std::size_t>(pair)]
                   : std::pair<int, int>(-1, -1);
    }

    // Adding engines at either end of a deque leaves the existing ones in place, so pointers
    // handed out earlier stay valid.
    std::deque<FakeEngine>* engines_;
    std::vector<std::string>* log_;
    std::int32_t source_ = 0;
    std::int32_t target_ = 0;
    std::int32_t level_ = 1;
};
