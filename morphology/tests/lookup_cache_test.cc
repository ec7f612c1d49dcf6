/*
 * Checks a cache of analyzed words: how its keys are formed, which word it drops when full, that
 * its readings are independent of the caller's copies, and when it is emptied. The tests insert
 * small words made by WordOf and ask for them through Cached, which shows a hit as the root and a
 * miss as "-". A look-up also counts as a use, so the order of the checks matters wherever
 * eviction is tested.
 */
#include "morphology/lookup_cache.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "dictionary/dictionary_list.h"
#include "model/dict_entry_ref.h"
#include "model/tagged_pair_list.h"
#include "morphology/inflection/tests/memory_dictionary.h"

namespace {

std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// A word with one reading of the root.
CAnalyzedWordRef WordOf(const char* root) {
    CAnalyzedWordRef word(kLangGerman, kLangEnglish);
    word.AddEntry(CDictEntryRef(root, 1, 0, CAttrValues(), CFeatureBits(), CDynString(),
                                CDynString(), CDynString()));
    return word;
}

// The root of the first reading that a look-up of the key gives; "-" on a
// miss.
std::string Cached(CLookupCache& cache, const char* text, std::uint8_t flag) {
    CAnalyzedWordRef word;
    return cache.Lookup(CDynString(text), flag, 0, word) ? Text(word.GetEntryRoot(0)) : "-";
}

TEST(LookupCacheTest, KeysCarryOneCharacterPerFlag) {
    // Each flag adds one character, "1" for zero and "0" for any other value, so 7 and 2 give the
    // same ending as 1 and 1 would.
    EXPECT_EQ(Text(CLookupCache::MakeKey("Haus", 0, 0)), "Haus11");
    EXPECT_EQ(Text(CLookupCache::MakeKey("Haus", 1, 0)), "Haus01");
    EXPECT_EQ(Text(CLookupCache::MakeKey("Haus", 7, 2)), "Haus00");

    CLookupCache cache;
    EXPECT_EQ(cache.GetStatus(), 0);
    EXPECT_TRUE(cache.Insert("Haus", 0, 0, WordOf("Haus")));
    // The same text under another flag is a separate entry and does not replace the first.
    // Capitals count as well, so "haus" is separate and "HAUS" is not found.
    EXPECT_TRUE(cache.Insert("Haus", 1, 0, WordOf("Haus, initial")));
    EXPECT_TRUE(cache.Insert("haus", 0, 0, WordOf("haus")));
    EXPECT_EQ(Cached(cache, "Haus", 0), "Haus");
    EXPECT_EQ(Cached(cache, "Haus", 1), "Haus, initial");
    EXPECT_EQ(Cached(cache, "haus", 0), "haus");
    EXPECT_EQ(Cached(cache, "HAUS", 0), "-");
    cache.Clear();
    EXPECT_EQ(Cached(cache, "Haus", 0), "-");
}

TEST(LookupCacheTest, TheTwoHundredAndFirstWordEvictsTheLeastRecentlyUsed) {
    CLookupCache cache;
    // Fills the cache to its limit of 200 words without evicting one.
    for (int i = 0; i < 200; ++i) {
        const std::string word = "w" + std::to_string(i);
        ASSERT_TRUE(cache.Insert(word.c_str(), 0, 0, WordOf(word.c_str())));
    }
    EXPECT_EQ(Cached(cache, "w0", 0), "w0") << "w0 used again: w1 is now the oldest";
    // Word 201 pushes out w1 alone, because the look-up above made w0 the most recently used.
    EXPECT_TRUE(cache.Insert("w200", 0, 0, WordOf("w200")));
    EXPECT_EQ(Cached(cache, "w1", 0), "-");
    EXPECT_EQ(Cached(cache, "w0", 0), "w0");
    EXPECT_EQ(Cached(cache, "w2", 0), "w2");
    EXPECT_EQ(Cached(cache, "w200", 0), "w200");
}

TEST(LookupCacheTest, CachedReadingsOutliveChangesOfTheWordInserted) {
    CLookupCache cache;
    CAnalyzedWordRef prototype = WordOf("Haus");
    cache.Insert("Haus", 0, 0, prototype);
    // Changes the word after it was inserted; the cache must go on giving "Haus" and not "Maus".
    prototype.ClearEntries();
    prototype.AddEntry(WordOf("Maus").GetEntryAt(0));

    CAnalyzedWordRef again;
    ASSERT_TRUE(cache.Lookup("Haus", 0, 0, again));
    EXPECT_EQ(Text(again.GetEntryRoot(0)), "Haus");
    again.SetEntrySurface(0, "changed");
    EXPECT_EQ(Cached(cache, "Haus", 0), "Haus") << "the hit shares, the change copies";
}

TEST(LookupCacheTest, ADictionaryChangeThroughTheListEmptiesTheCache) {
    CDictionaryList dictionaries(kLangGerman, kLangEnglish);
    ASSERT_TRUE(dictionaries.Add(new MemoryDictionary(kLangGerman, kLangEnglish), "A.CDS", 0));
    // Declared after the list it watches, so the cache is destroyed first.
    CLookupCache cache(&dictionaries);
    cache.Insert("Haus", 0, 0, WordOf("Haus"));
    EXPECT_EQ(Cached(cache, "Haus", 0), "Haus");

    CTaggedPairList add;
    CTaggedPairList remove;
    // A write without records is enough to empty the cache, since the list itself reports the
    // change.
    dictionaries.StoreEntry(0, "Maus", nullptr, add, remove);
    EXPECT_EQ(Cached(cache, "Haus", 0), "-") << "an entry stored, no engine involved";

    // The store emptied the cache, so it is filled again; the hit on the next line shows that the
    // later miss is due to the selection.
    cache.Insert("Haus", 0, 0, WordOf("Haus"));
    EXPECT_EQ(Cached(cache, "Haus", 0), "Haus");
    CDynPairArray selection;
    selection.Add(CIntPair(0, 0));
    dictionaries.SetSelection(selection);
    EXPECT_EQ(Cached(cache, "Haus", 0), "-") << "the selection changed";
}

} // namespace
