#include "dictionary/answer_cache.h"

#include <string>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "core/language_table.h"
#include "model/simple_word_ref.h"
#include "model/tagged_text_list.h"

namespace {

CDynString KeyOf(int i) {
    return ("K" + std::to_string(i)).c_str();
}

CTaggedTextList FormsOf(const char* text) {
    CTaggedTextList forms;
    forms.Append(CTaggedText{1, 1, 0, text});
    return forms;
}

TEST(AnswerCacheTest, KeepsFoundAndMissingAnswersUnderTheirKeys) {
    CAnswerCache<CTaggedTextList> cache(4);
    EXPECT_EQ(cache.Find("CASA"), nullptr);
    const CTaggedTextList casas = FormsOf("casa");
    cache.Add("CASAS", &casas);
    cache.Add("ZORRO", nullptr);

    const auto* found = cache.Find("CASAS");
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->found);
    ASSERT_EQ(found->value.GetCount(), 1u);
    EXPECT_STREQ(found->value.GetAt(0).text.GetStr(), "casa");
    const auto* missing = cache.Find("ZORRO");
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->found);
    EXPECT_EQ(cache.Find("casas"), nullptr) << "keys are compared exactly";

    cache.Add("ZORRO", &casas);
    EXPECT_TRUE(cache.Find("ZORRO")->found) << "a later answer replaces the earlier";

    cache.Clear();
    EXPECT_EQ(cache.Find("CASAS"), nullptr);
    cache.Add("CASAS", nullptr);
    EXPECT_NE(cache.Find("CASAS"), nullptr) << "it keeps answers again after Clear";
}

TEST(AnswerCacheTest, CachedWordsShareTheirBodies) {
    CAnswerCache<CSimpleWordRef> cache(2);
    CSimpleWordRef word(1, kLangSpanish, kLangEnglish);
    word.AddEntryFromText("casa");
    cache.Add("CASA", &word);
    EXPECT_EQ(cache.Find("CASA")->value.GetBody(), word.GetBody());
}

TEST(AnswerCacheTest, AFullCacheGivesUpAnAnswerNotAskedForSinceTheLastSweep) {
    CAnswerCache<CTaggedTextList> cache(3);
    for (int i = 0; i < 3; ++i) {
        cache.Add(KeyOf(i), nullptr);
    }
    // K1 is asked for again; the sweep passes over it and takes K0's place.
    ASSERT_NE(cache.Find(KeyOf(1)), nullptr);
    cache.Add(KeyOf(3), nullptr);
    EXPECT_EQ(cache.Find(KeyOf(0)), nullptr);
    EXPECT_NE(cache.Find(KeyOf(1)), nullptr);
    EXPECT_NE(cache.Find(KeyOf(3)), nullptr);

    // Many new keys: the cache never holds more than its capacity, and keeps
    // the key asked for between them.
    for (int i = 4; i < 40; ++i) {
        cache.Add(KeyOf(i), nullptr);
        ASSERT_NE(cache.Find(KeyOf(1)), nullptr) << i;
    }
    int kept = 0;
    for (int i = 0; i < 40; ++i) {
        kept += cache.Find(KeyOf(i)) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(kept, 3);
}

TEST(AnswerCacheTest, NoCapacityOrNoMemoryKeepsNothing) {
    CAnswerCache<CTaggedTextList> none(0);
    none.Add("CASA", nullptr);
    EXPECT_EQ(none.Find("CASA"), nullptr);

    CAnswerCache<CTaggedTextList> cache(4);
    cache.SetCapacity(0);
    cache.Add("CASA", nullptr);
    EXPECT_EQ(cache.Find("CASA"), nullptr);

    // The places cannot be had: nothing is kept, and nothing breaks.
    CAnswerCache<CTaggedTextList> starved(4);
    FailNextHeapAllocations(1000);
    starved.Add("CASA", nullptr);
    FailNextHeapAllocations(0);
    EXPECT_EQ(starved.Find("CASA"), nullptr);

    // The places grow with the answers: when a growth is refused, the
    // answers kept so far are forgotten together with their places, and the
    // cache keeps answers again afterwards.
    CAnswerCache<CTaggedTextList> growing(100);
    const CTaggedTextList forms = FormsOf("casa");
    for (int i = 0; i < 5; ++i) {
        growing.Add(KeyOf(i), &forms);
    }
    ASSERT_NE(growing.Find(KeyOf(4)), nullptr);
    FailNextHeapAllocations(1000);
    growing.Add(KeyOf(5), &forms);
    FailNextHeapAllocations(0);
    EXPECT_EQ(growing.Find(KeyOf(0)), nullptr);
    EXPECT_EQ(growing.Find(KeyOf(5)), nullptr);
    for (int i = 6; i < 40; ++i) {
        growing.Add(KeyOf(i), &forms);
    }
    for (int i = 6; i < 40; ++i) {
        const auto* answer = growing.Find(KeyOf(i));
        ASSERT_NE(answer, nullptr) << i;
        EXPECT_TRUE(answer->found);
        EXPECT_EQ(answer->value.GetCount(), 1u);
    }
}

} // namespace
