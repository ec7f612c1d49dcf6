/*
 * Asks a server description and a language pair filter about a small engine, and about having
 * none. The description is built on a function, not on an engine, and that function returns a
 * pointer the tests set and clear, so an engine can come and go between two questions. The filter
 * sits on the description and numbers only the directions that pass its settings. The last test
 * leaves the fixture and works with the process's own engine.
 */
#include "engine/server_description.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/language_pair_filter.h"
#include "engine/tests/pair_engine.h"

namespace {

// Null stands for no engine. It borrows what engine_ owns, so TearDown clears it before the base
// class's own TearDown runs.
CEngineInterface* described = nullptr;

CEngineInterface* DescribedEngine() {
    return described;
}

// A description and a filter over an engine with the English-Spanish,
// French-German and English-French pairs (directions EN>ES, ES>EN, FR>DE,
// DE>FR, EN>FR, FR>EN).
class ServerDescriptionTest : public PairEngineTest {
protected:
    void SetUp() override {
        PairEngineTest::SetUp();
        // Pair i yields directions 2i and 2i + 1, the second reversed: pair 1, French and German,
        // gives 2 as FR>DE and 3 as DE>FR.
        MakeEngine(
            {{kLangEnglish, kLangSpanish}, {kLangFrench, kLangGerman}, {kLangEnglish, kLangFrench}},
            {});
        described = engine_.get();
    }
    void TearDown() override {
        described = nullptr;
        PairEngineTest::TearDown();
    }

    // The source and target LANGIDs of every match, "9>10 10>9 ...".
    static std::string Matches(CLanguagePairFilter& filter) {
        std::string text;
        for (std::int32_t i = 0; i < filter.PairCount(); ++i) {
            text += (i == 0 ? "" : " ") + std::to_string(filter.SourceLang(i)) + ">" +
                    std::to_string(filter.TargetLang(i));
        }
        return text;
    }

    CServerDescription description_{DescribedEngine};
};

TEST_F(ServerDescriptionTest, TranslatorsAreNamedFromTheEnglishLanguageNames) {
    EXPECT_EQ(Narrow(description_.TranslatorProgID(0)), "Tessaline.English.Spanish");
    EXPECT_EQ(Narrow(description_.TranslatorVersionedProgID(0)), "Tessaline.English.Spanish.1");
    EXPECT_EQ(Narrow(description_.TranslatorProgID(3)), "Tessaline.German.French");
    EXPECT_EQ(Narrow(description_.TranslatorProgID(6)), "") << "no such direction";
    EXPECT_EQ(Narrow(description_.TranslatorVersionedProgID(6)), "");
    EXPECT_TRUE(description_.TranslatorCLSID(0) == GetLanguagePairGuid(9, 10));
    EXPECT_EQ(Narrow(description_.PairName(0, 9)), "English/Spanish");
    // Direction 2 named in language 10, Spanish. The accented letters are single bytes, and each
    // escape ends where it should because "s" and "n" are not hex digits.
    EXPECT_EQ(Narrow(description_.PairName(2, 10)), "franc\xE9s/alem\xE1n");
    EXPECT_EQ(Narrow(description_.ServerName()), "Tessaline");
    EXPECT_EQ(Narrow(description_.ServerProgID()), "Tessaline.1");
    EXPECT_EQ(Narrow(description_.ServerCLSID()), "{096146a7-a2a7-11cf-a0a7-00aa006db52a}");
    EXPECT_EQ(Narrow(description_.Name(7)), "Tessaline");
    EXPECT_EQ(description_.APILevel(), 2);
    EXPECT_EQ(description_.DirectionCount(), 6);
    EXPECT_EQ(description_.SourceLang(4), 9);
    EXPECT_EQ(description_.TargetLang(4), 12);
}

TEST_F(ServerDescriptionTest, WithoutAnEngineTheAnswersAreEmpty) {
    described = nullptr;
    EXPECT_EQ(Narrow(description_.Name(9)), "");
    EXPECT_EQ(Narrow(description_.Version()), "");
    EXPECT_EQ(description_.DirectionCount(), 0);
    EXPECT_EQ(description_.APILevel(), 0);
    EXPECT_EQ(description_.SourceLang(0), -1);
    EXPECT_EQ(Narrow(description_.TranslatorProgID(0)), "");
    EXPECT_EQ(Narrow(description_.TranslatorCLSID(0)), "");
    EXPECT_EQ(Narrow(description_.PairName(0, 9)), "");
    EXPECT_EQ(Narrow(description_.ServerName()), "Tessaline");

    // The process's own description does not make the engine.
    EXPECT_EQ(GetServerDescription().DirectionCount(), 0);
    EXPECT_EQ(Narrow(GetServerDescription().Name(9)), "");
    EXPECT_EQ(ExistingTranslationEngine(), nullptr);
}

TEST_F(ServerDescriptionTest, TheFilterListsTheDirectionsThatPass) {
    CLanguagePairFilter filter(&description_);
    EXPECT_EQ(Matches(filter), "9>10 10>9 12>7 7>12 9>12 12>9");

    filter.SetSourceFilter(12);
    EXPECT_EQ(Matches(filter), "12>7 12>9");
    // 0x400 | 9 is 0x409, and its low 10 bits are 9, English. The source filter still holds, so of
    // "12>7" and "12>9" the second remains.
    filter.SetTargetFilter(0x400 | 9);
    EXPECT_EQ(Matches(filter), "12>9") << "LANGIDs are masked to 10 bits";

    filter.SetInterfaceLang(10);
    // The index counts matches, not directions: match 0 is direction 5, FR>EN.
    EXPECT_EQ(Narrow(filter.PairName(0)), "franc\xE9s/ingl\xE9s");
    EXPECT_EQ(filter.SourceLang(1), -1) << "no second match";
    EXPECT_EQ(Narrow(filter.Name()), "Tessaline");

    // The description's level is 2, so asking for 3 shuts out all six directions. Reset then lifts
    // the source, target and level limits together.
    filter.SetMinimumLevel(3);
    EXPECT_FALSE(filter.HasPairs());
    EXPECT_EQ(filter.PairCount(), 0);
    filter.Reset();
    EXPECT_TRUE(filter.HasPairs());
    EXPECT_EQ(filter.PairCount(), 6);
}

TEST_F(ServerDescriptionTest, AnEmptyResultIsCollectedAgain) {
    CLanguagePairFilter filter(&description_);
    described = nullptr;
    EXPECT_FALSE(filter.HasPairs());
    described = engine_.get();
    EXPECT_TRUE(filter.HasPairs()) << "the engine came after the first question";
}

TEST(LanguagePairFilterTest, CreatingAFilterStartsTheEngine) {
    // The test proves something only if no engine exists yet, since one already running would
    // satisfy the later checks.
    ASSERT_EQ(ExistingTranslationEngine(), nullptr);
    CLanguagePairFilter* filter = CreateLanguagePairFilter();
    ASSERT_NE(filter, nullptr);
    EXPECT_NE(ExistingTranslationEngine(), nullptr);
    EXPECT_EQ(filter->GetEngine(), ExistingTranslationEngine());
    EXPECT_TRUE(filter->Version() == CWideString("2.0.0, VC5.0, 0, 0"));
    filter->Release();
}

} // namespace
