/*
 * Runs a translation session against fake engines served by a fake directory, with message boxes
 * recorded instead of shown. A test fills the engine list, opens a session over it and asks for
 * language pairs by overall index or by languages and engine name. The engines record their
 * directions and closed sessions, and the directory logs its queries, so the tests can check both
 * the answer and the way it was found. Several tests circle the limit of ten open translators.
 */
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "core/wide_string.h"
#include "workbench/shell/message_box.h"
#include "workbench/shell/tests/fake_language_pairs.h"
#include "workbench/shell/translation_session.h"

namespace {

std::string Narrow(const CWideString& text) {
    return WideToDynString(text).GetStr();
}

// The boxes shown while a test runs.
struct ShownBox {
    std::int32_t style;
    std::string text;
};

// The box handler is a plain function pointer and cannot reach the fixture, so the record is a
// static shared by the tests; SetUp empties it.
std::vector<ShownBox>& Shown() {
    static std::vector<ShownBox> shown;
    return shown;
}

std::int32_t RecordBox(std::int32_t style, const CDynString& text) {
    Shown().push_back({style, text.GetStr()});
    return kAnswerOk;
}

class TranslationSessionTest : public testing::Test {
protected:
    // The handler is process-wide state, so the one found here is kept and put back in TearDown.
    void SetUp() override {
        Shown().clear();
        previous_ = SetMessageBoxHandler(&RecordBox);
    }
    void TearDown() override { SetMessageBoxHandler(previous_); }

    // A session over `engines`, which the test keeps.
    std::unique_ptr<TranslationSession> Open() {
        // The directory gets pointers to the fixture's engines and log, so a test can change an
        // engine's flags after the session is open.
        return std::make_unique<TranslationSession>(
            std::make_unique<FakeDirectory>(&engines_, &log_));
    }

    // Adding at the end of a deque leaves its elements in place, so addresses such as &engines_[1]
    // stay good while engines are added.
    std::deque<FakeEngine> engines_;
    std::vector<std::string> log_;
    MessageBoxFn previous_ = nullptr;
};

// Engine A holds overall indexes 0 and 1, and B's only pair follows as 2, hence target 12 there.
TEST_F(TranslationSessionTest, OverallIndexesWalkTheEnginesInOrder) {
    engines_.emplace_back("A", 2, std::vector<std::pair<int, int>>{{9, 10}, {10, 9}});
    engines_.emplace_back("B", 1, std::vector<std::pair<int, int>>{{9, 12}});
    auto session = Open();
    // Until CountLanguagePairs has run, lookups answer -1 or an empty reference, the same as for
    // an index out of range afterwards.
    EXPECT_EQ(session->GetPairSource(0), -1) << "before the first count";
    EXPECT_TRUE(session->GetLanguagePair(0).IsEmpty());
    EXPECT_EQ(session->GetEngineCount(), -1);

    ASSERT_EQ(session->CountLanguagePairs(), 3);
    EXPECT_EQ(session->GetEngineCount(), 2);
    EXPECT_EQ(session->GetPairTarget(1), 9);
    EXPECT_EQ(session->GetPairTarget(2), 12);
    EXPECT_EQ(session->GetPairTarget(3), -1);
    EXPECT_EQ(Narrow(session->GetPairEngineName(2)), "B");
    EXPECT_EQ(session->GetPairEngineLevel(1), 2);
    EXPECT_EQ(Narrow(session->GetPairName(2, false)), "9 / 12");
    EXPECT_EQ(Narrow(session->GetPairName(2, true)), "9 / 12 - B Ver 1.0");
    EXPECT_EQ(Narrow(session->GetPairName(-1, true)), "");
    EXPECT_TRUE(session->IsAnyServerReady());

    const LanguagePairRef pair = session->GetLanguagePair(2);
    ASSERT_FALSE(pair.IsEmpty());
    EXPECT_EQ(pair.GetEngine(), &engines_[1]);
    // The engine is given its own pair index, not the overall one: overall pair 2 is pair 0 of
    // engine B.
    EXPECT_EQ(engines_[1].directions.back(), std::make_pair(pair.GetSession(), 0));
}

TEST_F(TranslationSessionTest, NoServerIsReadyWithoutAnEngineOfLevelOne) {
    engines_.emplace_back("A", 2, std::vector<std::pair<int, int>>{{9, 10}});
    // Asked without a count beforehand. In the test above, the engine at level 1 is what makes the
    // answer true.
    EXPECT_FALSE(Open()->IsAnyServerReady());
    // A session without a directory counts no pairs.
    EXPECT_EQ(TranslationSession(nullptr).CountLanguagePairs(), 0);
}

TEST_F(TranslationSessionTest, TheEleventhEngineIsRefusedAndTheOpenOnesStillServe) {
    for (int i = 0; i < 11; ++i) {
        // With one pair for each engine, overall index i belongs to engine i.
        engines_.emplace_back("E" + std::to_string(i), 2, std::vector<std::pair<int, int>>{{9, i}});
    }
    auto session = Open();
    ASSERT_EQ(session->CountLanguagePairs(), 11);
    std::vector<LanguagePairRef> pairs;
    for (int i = 0; i < 10; ++i) {
        // The references are kept so that all ten are held while the eleventh is refused.
        pairs.push_back(session->GetLanguagePair(i));
        EXPECT_FALSE(pairs.back().IsEmpty()) << i;
    }
    EXPECT_TRUE(Shown().empty());
    // The refusal is repeated to show that each attempt brings its own box, not just the first.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_TRUE(session->GetLanguagePair(10).IsEmpty());
        ASSERT_EQ(Shown().size(), static_cast<std::size_t>(attempt + 1));
        EXPECT_EQ(Shown().back().style, kErrorBox);
        EXPECT_EQ(Shown().back().text,
                  "El número máximo de parejas de idiomas está abierto. Intente guardar todos "
                  "los proyectos y reiniciar Lumivox.");
    }
    // This refusal is silent: the box count further down is still 2.
    EXPECT_EQ(session->OpenPair(10), nullptr);
    EXPECT_EQ(session->GetOpenTranslatorCount(), 10);

    // The limit counts translators, not sessions. Engine 3 is already open, so it gives another
    // session, with a number of its own.
    const LanguagePairRef again = session->GetLanguagePair(3);
    ASSERT_FALSE(again.IsEmpty());
    EXPECT_EQ(again.GetEngine(), &engines_[3]);
    EXPECT_NE(again.GetSession(), pairs[3].GetSession());
    EXPECT_EQ(Shown().size(), 2u);

    // The references are dropped before CloseAll closes the translators they refer to.
    pairs.clear();
    session->CloseAll();
    for (int i = 0; i < 11; ++i) {
        // Each of the ten open engines is closed exactly once, though engine 3 served two
        // sessions; the eleventh was never opened.
        EXPECT_EQ(engines_[static_cast<std::size_t>(i)].close_count, i < 10 ? 1 : 0) << i;
    }
    EXPECT_EQ(session->GetPairSource(0), -1) << "the directory is released";
}

TEST_F(TranslationSessionTest, APairWithoutADirectionGivesAnEmptyReferenceAndClosesTheSession) {
    engines_.emplace_back("A", 2, std::vector<std::pair<int, int>>{{9, 10}});
    engines_[0].refuses_directions = true;
    auto session = Open();
    ASSERT_EQ(session->CountLanguagePairs(), 1);
    EXPECT_TRUE(session->GetLanguagePair(0).IsEmpty());
    // Session 1 had been opened before the direction was refused, so it must be closed again or it
    // would stay open with no reference to it.
    EXPECT_EQ(engines_[0].closed, std::vector<std::int32_t>{1});
    EXPECT_TRUE(engines_[0].directions.empty());

    engines_[0].refuses_directions = false;
    // Directions are allowed again, so only the missing session can make the reference empty here.
    engines_[0].refuses_sessions = true;
    EXPECT_TRUE(session->GetLanguagePair(0).IsEmpty()) << "no session, no reference";
    EXPECT_TRUE(engines_[0].directions.empty());
}

struct FindCase {
    const char* what;
    std::vector<std::pair<std::string, std::int32_t>> engines; // name and level
    const char* wanted;
    const char* used; // empty: none
    std::vector<std::string> log;
};

// The log shows up to three searches, each starting with a reset: two at level 2, then one without
// a level. A match by name stops after the first, while an engine at level 1 needs all three.
// Whenever the name is not found but an engine exists, engine 0 is opened.
TEST_F(TranslationSessionTest, FindLanguagePairFallsBackToTheFirstEngine) {
    const std::vector<std::string> filtered2 = {"reset", "source 9", "target 10", "level 2",
                                                "count"};
    const std::vector<std::string> filtered = {"reset", "source 9", "target 10", "count"};
    // Strings the searches together and appends the tail. Two searches of five entries, one of
    // four and one open make a log of fifteen.
    auto join = [](std::vector<std::vector<std::string>> parts, std::vector<std::string> tail) {
        std::vector<std::string> all;
        for (const auto& part : parts) {
            all.insert(all.end(), part.begin(), part.end());
        }
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    const std::vector<FindCase> cases = {
        {"an engine of that name at level 2",
         {{"A", 2}, {"B", 2}},
         "B",
         "B",
         join({filtered2}, {"open B"})},
        {"none of that name; engine 0 at level 2",
         {{"A", 2}, {"B", 3}},
         "X",
         "A",
         join({filtered2}, {"open A"})},
        {"none of that name; engine 0 above level 2 among two",
         {{"A", 3}, {"B", 2}},
         "X",
         "A",
         join({filtered2, filtered2}, {"open A"})},
        {"none of that name; one engine above level 2",
         {{"A", 3}},
         "X",
         "A",
         join({filtered2}, {"open A"})},
        {"none at level 2 or above",
         {{"A", 1}},
         "X",
         "A",
         join({filtered2, filtered2, filtered}, {"open A"})},
        {"no engine offers the pair", {}, "X", "", join({filtered2, filtered2, filtered}, {})},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The session and pair of the previous round are gone by now, as they live inside the loop
        // body, so the engines can be cleared.
        engines_.clear();
        log_.clear();
        for (const auto& [name, level] : c.engines) {
            engines_.emplace_back(name, level, std::vector<std::pair<int, int>>{{9, 10}});
        }
        auto session = Open();
        // The fakes report version 1.0, as the pair names above show, so asking for 9.9 shows that
        // a different version does not stop a match by name.
        const LanguagePairRef pair =
            session->FindLanguagePair(9, 10, CWideString(c.wanted), CWideString("9.9"));
        if (*c.used == '\0') {
            EXPECT_TRUE(pair.IsEmpty());
        } else {
            ASSERT_FALSE(pair.IsEmpty());
            EXPECT_EQ(static_cast<FakeEngine*>(pair.GetEngine())->GetName(), c.used);
        }
        EXPECT_EQ(log_, c.log);
    }
}

// The open translator is found although it was opened for the opposite pair: 10 to 9 is its pair
// 1, so a new session is set to direction 1.
TEST_F(TranslationSessionTest, FindLanguagePairUsesAnOpenTranslatorOfThatName) {
    engines_.emplace_back("A", 2, std::vector<std::pair<int, int>>{{9, 10}, {10, 9}});
    auto session = Open();
    session->CountLanguagePairs();
    const LanguagePairRef first = session->GetLanguagePair(0);
    // Clearing the log here leaves only what the search itself asks of the directory.
    log_.clear();
    const LanguagePairRef found = session->FindLanguagePair(10, 9, CWideString("A"), {});
    ASSERT_FALSE(found.IsEmpty());
    EXPECT_EQ(found.GetEngine(), first.GetEngine());
    EXPECT_TRUE(log_.empty()) << "the directory is not asked";
    EXPECT_EQ(engines_[0].directions.back(), std::make_pair(found.GetSession(), 1));
    EXPECT_EQ(session->GetOpenTranslatorCount(), 1);
}

TEST_F(TranslationSessionTest, FindLanguagePairIsRefusedWithTenOtherTranslatorsOpen) {
    for (int i = 0; i < 11; ++i) {
        engines_.emplace_back("E" + std::to_string(i), 2,
                              std::vector<std::pair<int, int>>{{9, 10 + i}});
    }
    auto session = Open();
    session->CountLanguagePairs();
    std::vector<LanguagePairRef> pairs;
    for (int i = 0; i < 10; ++i) {
        pairs.push_back(session->GetLanguagePair(i));
    }
    // Engine E10 offers 9 to 20 but would be the eleventh translator. E2 below is among the open
    // ones and still serves.
    EXPECT_TRUE(session->FindLanguagePair(9, 20, CWideString("E10"), {}).IsEmpty());
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_FALSE(session->FindLanguagePair(9, 12, CWideString("E2"), {}).IsEmpty());
}

} // namespace
