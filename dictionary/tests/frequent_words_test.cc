/*
 * Follows frequent words from a line of text to answers given from memory. The first tests take
 * the parts singly: trimming a line, reading a word file and the cache itself. The fixture then
 * opens a dictionary with a word file beside it and changes the table through a second object, so
 * a look-up that still succeeds must have been answered from memory.
 */
#include "dictionary/frequent_words.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "dictionary/isam_dictionary.h"
#include "dictionary/tests/isam_dictionary_fixture.h"
#include "model/entry_ref.h"

namespace {

std::string Joined(const CDynStringArray& words) {
    std::string text;
    for (std::uint32_t i = 0; i < words.GetCount(); ++i) {
        text += (i == 0 ? "" : "|") + std::string(words.GetAt(i).GetStr());
    }
    return text;
}

TEST(FrequentWordsTest, LineGivesTheWordWithoutBlanksTabsAndReturns) {
    // Blanks, tabs and returns go from both ends but stay inside the word, as in "de nada". A line
    // of nothing else gives an empty word.
    const std::pair<const char*, const char*> cases[] = {
        {"casa", "casa"},   {"casa\t   ", "casa"},  {"  casa \t", "casa"}, {"casa\r", "casa"},
        {"\tcasa", "casa"}, {"de nada", "de nada"}, {"a\tb", "a\tb"},      {"", ""},
        {" \t \r", ""},
    };
    for (const auto& [line, word] : cases) {
        EXPECT_STREQ(FrequentWordOfLine(line).GetStr(), word) << line;
    }
}

TEST(FrequentWordsTest, FileGivesOneWordPerLineWhateverTheLineEnds) {
    TempDirectory dir;
    // Mixes line ends on purpose: an empty line gives no word, "gato" ends in a bare newline, and
    // the last line counts although nothing ends it.
    dir.Write("a.frq", "casa\r\nperro\t  \r\n\r\ngato\nde nada");
    CDynStringArray words;
    ASSERT_TRUE(ReadFrequentWordFile((dir / "a.frq").c_str(), words));
    EXPECT_EQ(Joined(words), "casa|perro|gato|de nada");

    CDynStringArray none;
    EXPECT_FALSE(ReadFrequentWordFile((dir / "missing.frq").c_str(), none));
    EXPECT_EQ(none.GetCount(), 0u);
}

TEST(FrequentWordsTest, CacheSharesReplacesAndForgetsWords) {
    CFrequentWordCache cache;
    CSimpleWordRef casa(1, kLangSpanish, kLangEnglish);
    casa.AddEntryFromText("casa");
    ASSERT_TRUE(cache.Add("CASA", casa));
    const CSimpleWordRef* found = cache.Find("CASA");
    ASSERT_NE(found, nullptr);
    // The same body means that the cache shares the word it was given instead of making a deep
    // copy.
    EXPECT_EQ(found->GetBody(), casa.GetBody());
    // The cache compares keys as they are, so callers have to pass the upper-case entry key.
    EXPECT_EQ(cache.Find("casa"), nullptr);

    CSimpleWordRef home(1, kLangSpanish, kLangEnglish);
    home.AddEntryFromText("hogar");
    ASSERT_TRUE(cache.Add("CASA", home));
    // A second Add under the same key replaces the word; the first one is no longer found.
    EXPECT_EQ(cache.Find("CASA")->GetBody(), home.GetBody());

    cache.Forget("CASA");
    EXPECT_EQ(cache.Find("CASA"), nullptr);
    EXPECT_EQ(cache.GetStatus(), 0);
}

// A dictionary with CASA, PERRO and GATO whose frequent-word file lists
// "casa" (with a tab and blanks after it), a word it lacks and "perro".
class FrequentWordDictionaryTest : public IsamDictionaryFixture {
protected:
    void SetUp() override {
        Create({{"casa", 1, "house"}, {"perro", 1, "dog"}, {"gato", 1, "cat"}});
        // Has to be written before the dictionary is opened, because the listed entries are loaded
        // then: a test below deletes CASA before its first look-up and still finds it.
        dir_.Write("ESGEN.frq", "casa\t  \r\n\r\nzorro\r\nperro\r\n");
        dictionary_ = Make(CIsamDictionary::kOpenExisting);
        ASSERT_EQ(dictionary_->GetStatus(), 0);
    }

    // A second dictionary object on the same files deletes `key`, which the
    // first one does not see unless it reads the table.
    void DeleteBehindItsBack(const char* key) {
        const auto other = Make(CIsamDictionary::kOpenExisting);
        ASSERT_TRUE(other->DeleteEntry(key));
    }

    std::unique_ptr<CIsamDictionary> dictionary_;
};

TEST_F(FrequentWordDictionaryTest, ListedWordsAreAnsweredFromMemory) {
    DeleteBehindItsBack("CASA");
    DeleteBehindItsBack("GATO");
    CSimpleWordRef word;
    ASSERT_TRUE(dictionary_->FindEntry("CASA", &word));
    // The deleted entry is still answered, from memory. GATO is not listed, so its look-up goes to
    // the table and misses.
    EXPECT_EQ(Describe(word), "casa/house");
    EXPECT_FALSE(dictionary_->FindEntry("GATO", &word));
    // Being listed is not enough: a listed word without an entry is simply not found, and that is
    // no error.
    EXPECT_FALSE(dictionary_->FindEntry("ZORRO", &word));
    EXPECT_EQ(dictionary_->GetStatus(), 0);
}

TEST_F(FrequentWordDictionaryTest, CachedEntriesComeBackWithoutTaggedTexts) {
    CSimpleWordRef word;
    ASSERT_TRUE(dictionary_->FindEntry("PERRO", &word));
    CDictEntryRef entry = word.GetEntryAt(0);
    // Fills the list of an entry that may share its data with the cached word; the next look-up
    // must not show it.
    entry.TaggedTextsRef().Append(CTaggedText{1, 0, 0, "perros"});

    CSimpleWordRef again;
    ASSERT_TRUE(dictionary_->FindEntry("PERRO", &again));
    ASSERT_EQ(again.GetEntryCount(), 1);
    CDictEntryRef cached = again.GetEntryAt(0);
    EXPECT_EQ(cached.TaggedTextsRef().GetCount(), 0u);
}

TEST_F(FrequentWordDictionaryTest, EditsOfACachedWordAreSeenByTheNextLookUp) {
    CSimpleWordRef word = WordOf({{"casa", 1, "home"}});
    ASSERT_TRUE(dictionary_->AddEntry(&word));
    CSimpleWordRef found;
    ASSERT_TRUE(dictionary_->FindEntry("CASA", &found));
    // The old meaning "house" was loaded at opening, so the edit has to drop or replace the cached
    // word.
    EXPECT_EQ(Describe(found), "casa/home");

    ASSERT_TRUE(dictionary_->DeleteEntry("PERRO"));
    EXPECT_FALSE(dictionary_->FindEntry("PERRO", &found));
    EXPECT_EQ(dictionary_->GetStatus(), 0);

    // Written again, it is read from the table.
    word = WordOf({{"perro", 1, "hound"}});
    ASSERT_TRUE(dictionary_->AddEntry(&word));
    ASSERT_TRUE(dictionary_->FindEntry("PERRO", &found));
    EXPECT_EQ(Describe(found), "perro/hound");
}

TEST_F(FrequentWordDictionaryTest, CreatedDictionaryReadsNoFrequentWords) {
    dir_.Write("ESNEW.frq", "casa\r\n");
    const auto created = Make(CIsamDictionary::kCreate, "ESNEW");
    ASSERT_EQ(created->GetStatus(), 0);
    CSimpleWordRef word;
    // The new dictionary has no entries, so the listed word must not turn up, and the file beside
    // it must not disturb creation.
    EXPECT_FALSE(created->FindEntry("CASA", &word));
}

} // namespace
