#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "core/wide_string.h"
#include "documents/services/language_pair_ref.h"
#include "engine/interface/tests/engine_interface_stub.h"

namespace {

// Hands out session numbers, records what happens to them and knows one
// abbreviation.
class SessionEngine : public CEngineInterfaceStub {
public:
    std::int32_t Duplicate(std::int32_t session) override {
        duplicated.push_back(session);
        return next_session++;
    }
    void CloseSession(std::int32_t session) override { closed.push_back(session); }
    std::int32_t IsAbbr(std::int32_t session, const CWideString& text) override {
        asked.push_back(session);
        return WideToDynString(text) == CDynString("etc.") ? 1 : 0;
    }

    std::int32_t next_session = 10;
    std::vector<std::int32_t> duplicated;
    std::vector<std::int32_t> closed;
    std::vector<std::int32_t> asked;
};

TEST(LanguagePairRefTest, EmptyReferenceHasNoEngineAndNoSession) {
    const LanguagePairRef empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.GetSession(), -1);
    EXPECT_FALSE(empty.IsAbbr("etc."));
    const LanguagePairRef copy = empty;
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(copy.GetSession(), -1);
}

TEST(LanguagePairRefTest, CopiesHoldSessionsOfTheirOwn) {
    SessionEngine engine;
    {
        const LanguagePairRef original(&engine, 3);
        {
            const LanguagePairRef copy = original;
            EXPECT_EQ(copy.GetEngine(), &engine);
            EXPECT_EQ(copy.GetSession(), 10);
            EXPECT_EQ(engine.duplicated, std::vector<std::int32_t>{3});
        }
        EXPECT_EQ(engine.closed, std::vector<std::int32_t>{10}) << "the copy closes its own";
        EXPECT_EQ(original.GetSession(), 3);
    }
    EXPECT_EQ(engine.closed, (std::vector<std::int32_t>{10, 3}));
}

TEST(LanguagePairRefTest, AssignmentClosesItsSessionAndDuplicatesTheOther) {
    SessionEngine engine;
    LanguagePairRef first(&engine, 1);
    const LanguagePairRef second(&engine, 2);
    first = second;
    EXPECT_EQ(engine.closed, std::vector<std::int32_t>{1});
    EXPECT_EQ(engine.duplicated, std::vector<std::int32_t>{2});
    EXPECT_EQ(first.GetSession(), 10);

    LanguagePairRef& same = first;
    first = same;
    EXPECT_EQ(engine.closed.size(), 1u) << "assigning to itself keeps the session";
    EXPECT_EQ(engine.duplicated.size(), 1u);
    EXPECT_EQ(first.GetSession(), 10);

    first = LanguagePairRef();
    EXPECT_EQ(engine.closed, (std::vector<std::int32_t>{1, 10}));
    EXPECT_TRUE(first.IsEmpty());
}

TEST(LanguagePairRefTest, AbbreviationsAreAskedInTheReferencesSession) {
    SessionEngine engine;
    const LanguagePairRef pair(&engine, 7);
    EXPECT_TRUE(pair.IsAbbr("etc."));
    EXPECT_FALSE(pair.IsAbbr("house."));
    EXPECT_EQ(engine.asked, (std::vector<std::int32_t>{7, 7}));
}

} // namespace
