/*
 * Checks that creating a dictionary through OptionSet makes it in both directions of a language
 * pair, without turning the caller's own session round. The fake engine keeps a source language
 * per session and notes the one in force at each creation, so the recorded list shows direction,
 * order and number of calls. Queued statuses let a test refuse either call and see which status
 * comes back.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/wide_string.h"
#include "documents/services/language_pair_ref.h"
#include "documents/services/option_set.h"
#include "engine/interface/tests/engine_interface_stub.h"

namespace {

constexpr std::int32_t kEnglish = 9;
constexpr std::int32_t kSpanish = 10;

// An engine of English-Spanish both ways whose sessions keep their own
// direction; it records every dictionary it is asked to create and
// answers each with the next status queued (0 when none is left).
class DirectionEngine : public CEngineInterfaceStub {
public:
    struct Created {
        std::int32_t source;
        std::string name;
        std::int32_t shared;
        std::string description;
        bool operator==(const Created&) const = default;
    };

    // Sessions are numbered from 1 and start out as English to Spanish.
    std::int32_t NewSession() override {
        source_[next_] = kEnglish;
        return next_++;
    }
    // The copy gets its own entry in the map, so a later SetDirection on it leaves the original
    // session alone.
    std::int32_t Duplicate(std::int32_t session) override {
        source_[next_] = source_[session];
        return next_++;
    }
    void CloseSession(std::int32_t session) override { source_.erase(session); }
    // Yields the code SetDirection takes: 0 for English to Spanish, 1 for the reverse, -1 for a
    // pair the engine lacks.
    std::int32_t Direction(std::int32_t source, std::int32_t target) override {
        return source == kEnglish && target == kSpanish   ? 0
               : source == kSpanish && target == kEnglish ? 1
                                                          : -1;
    }
    void SetDirection(std::int32_t session, std::int32_t direction) override {
        source_[session] = direction == 0 ? kEnglish : kSpanish;
    }
    std::int32_t SessionSourceLang(std::int32_t session) override { return source_[session]; }
    std::int32_t SessionTargetLang(std::int32_t session) override {
        return source_[session] == kEnglish ? kSpanish : kEnglish;
    }
    // The source is read at the moment of the call, so a direction set afterwards would not show
    // in the record.
    std::int32_t CreateDictionary(std::int32_t session, const CWideString& name,
                                  std::int32_t shared, const CWideString& description) override {
        created.push_back({source_[session], WideToDynString(name).GetStr(), shared,
                           WideToDynString(description).GetStr()});
        if (statuses.empty()) {
            return 0;
        }
        const std::int32_t status = statuses.front();
        statuses.erase(statuses.begin());
        return status;
    }

    std::vector<Created> created;
    std::vector<std::int32_t> statuses;

private:
    // Source language by session; the target is derived from it. Looking up a closed or unknown
    // session with operator[] inserts 0, which is neither language.
    std::map<std::int32_t, std::int32_t> source_;
    std::int32_t next_ = 1;
};

// Comparing whole vectors pins the order too: the pair's own direction first, then the reverse,
// with name, shared flag and description the same in both.
TEST(OptionSetCreateTest, ADictionaryIsMadeForBothDirectionsAndThePairKeepsItsOwn) {
    DirectionEngine engine;
    const LanguagePairRef pair(&engine, engine.NewSession());
    EXPECT_EQ(OptionSet::CreateDictionary(pair, "Mi_dic", true, "Mis palabras"), 0);
    EXPECT_EQ(engine.created,
              (std::vector<DirectionEngine::Created>{{kEnglish, "Mi_dic", 1, "Mis palabras"},
                                                     {kSpanish, "Mi_dic", 1, "Mis palabras"}}));
    // The caller's reference still runs English to Spanish.
    EXPECT_EQ(engine.SessionSourceLang(pair.GetSession()), kEnglish);
    EXPECT_EQ(engine.SessionTargetLang(pair.GetSession()), kSpanish);
}

// With {0, 35} the first call succeeds, the second is refused and 35 is answered after two calls;
// with {48} the reverse direction is never tried.
TEST(OptionSetCreateTest, TheStatusOfTheLastCallIsAnswered) {
    struct Case {
        std::vector<std::int32_t> statuses;
        std::int16_t answer;
        std::size_t calls;
    };
    // A refusal in the first direction stops there; one in the reverse
    // direction is answered after both calls.
    for (const Case& c : {Case{{48}, 48, 1}, Case{{0, 35}, 35, 2}, Case{{}, 0, 2}}) {
        DirectionEngine engine;
        engine.statuses = c.statuses;
        const LanguagePairRef pair(&engine, engine.NewSession());
        EXPECT_EQ(OptionSet::CreateDictionary(pair, "local", false, ""), c.answer);
        EXPECT_EQ(engine.created.size(), c.calls);
    }
    // A reference without an engine has no session to create in and answers -1.
    EXPECT_EQ(OptionSet::CreateDictionary(LanguagePairRef(), "x", false, ""), -1);
}

} // namespace
