/*
 * Exercises what CDictionary and CDictionaryCursor give to a class that overrides little more than
 * it must. MapDictionary keeps its headwords in a sorted map and supplies Contains and
 * ReadNearest, from which the inherited FindEntry has to make an exact look-up that reports
 * failures through the status. MapCursor passes SeekNearest on to the same dictionary, so the
 * inherited Seek can be compared with it. The other tests fix the default answers, flags and
 * languages.
 */
#include "dictionary/dictionary.h"

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "dictionary/entry_key.h"
#include "dictionary/table_status.h"
#include "model/entry_handle.h"
#include "model/simple_word_ref.h"

namespace {

// A dictionary over a sorted map from key to the roots filed under it,
// giving only what a class must; ReadNearest stands on the key or the last
// key before it, as the current-format dictionary does. `failure` makes
// Contains fail with that status.
class MapDictionary : public CDictionary {
public:
    MapDictionary() : CDictionary(kLangEnglish, kLangSpanish) {}

    // Files the root under the key built for the source language, which is why the tests look up
    // "HOUSE" for "house". A second root with the same key would replace the first.
    void Add(const char* root) {
        headwords_[MakeEntryKey(root, GetSourceLanguage()).GetStr()] = root;
    }

    // Status that Contains sets; 0 lets it answer from the map.
    std::int32_t failure = 0;

    bool ReadNearest(CDynString key, CWordRef* word) override {
        SetStatus(0);
        // Done before the map is searched, so a call that finds nothing leaves no old entries. The
        // word is used without a check and must not be null.
        word->ClearEntries();
        // upper_bound gives the first key after the wanted one, so one step back lands on the key
        // itself or the last before it. With APPLE and HOUSE, BANANA finds HOUSE and steps back to
        // APPLE.
        auto found = headwords_.upper_bound(key.GetStr());
        if (found == headwords_.begin()) {
            // Nothing lies before the wanted key. In an empty map that is a miss; otherwise the
            // first headword is taken, as for AARDVARK, which gets APPLE.
            if (found == headwords_.end()) {
                return false;
            }
        } else {
            --found;
        }
        word->AddEntry(
            CEntryHandle(found->second.c_str(), 1, 0, CAttrValues(), CFeatureBits(), " ", "", ""));
        return true;
    }
    bool FindLongestPrefix(CDynString, std::uint8_t*, CWordRef*) override { return false; }
    bool Contains(CDynString key) override {
        // Writes the status on success too, so a value left from an earlier call is gone.
        SetStatus(failure);
        return failure == 0 && headwords_.contains(key.GetStr());
    }
    bool StepHeadword(std::int32_t, std::uint8_t, CWordRef*) override { return false; }

private:
    std::map<std::string, std::string> headwords_;
};

// The cursor keeps no position of its own: seeking is passed to the dictionary and the steps
// answer false.
class MapCursor : public CDictionaryCursor {
public:
    explicit MapCursor(MapDictionary* dictionary) : dictionary_(dictionary) {}

    bool SeekNearest(CWordRef* word, CDynString key) override {
        return dictionary_->ReadNearest(key, word);
    }
    bool Next(CWordRef*) override { return false; }
    bool Previous(CWordRef*) override { return false; }
    bool Reread(CWordRef*) override { return false; }

private:
    // Borrowed, so the dictionary has to outlive the cursor.
    MapDictionary* dictionary_;
};

class DictionaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        dictionary_.Add("apple");
        dictionary_.Add("house");
    }

    MapDictionary dictionary_;
    CSimpleWordRef word_{1, kLangEnglish, kLangSpanish};
};

TEST_F(DictionaryTest, FindEntryAnswersOnlyTheExactKey) {
    EXPECT_TRUE(dictionary_.FindEntry("HOUSE", &word_));
    ASSERT_EQ(word_.GetEntryCount(), 1);
    EXPECT_STREQ(word_.GetEntryAt(0).GetRoot().GetStr(), "house");

    // Absent keys, before, between and after the headwords: false, no
    // error, and the handle's entries are gone.
    for (const char* key : {"AARDVARK", "BANANA", "ZEBRA", "HOUS", ""}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(dictionary_.FindEntry(key, &word_));
        EXPECT_FALSE(dictionary_.HasError());
        EXPECT_EQ(word_.GetEntryCount(), 0);
    }
}

TEST_F(DictionaryTest, FindEntryFailuresStayInTheStatusUntilTaken) {
    EXPECT_FALSE(dictionary_.FindEntry("HOUSE", nullptr));
    // A missing word is reported as a status although HOUSE exists; taking the status also resets
    // it to 0.
    EXPECT_EQ(dictionary_.TakeStatus(), TBL_RECNOTFOUND);
    EXPECT_EQ(dictionary_.GetStatus(), 0);

    // Only Contains looks at this field, so the error can reach FindEntry's caller by no other
    // way.
    dictionary_.failure = TBL_READ_ERROR;
    EXPECT_FALSE(dictionary_.FindEntry("HOUSE", &word_));
    EXPECT_TRUE(dictionary_.HasError());
    EXPECT_EQ(dictionary_.TakeStatus(), TBL_READ_ERROR);
    EXPECT_FALSE(dictionary_.HasError());

    // The next look-up starts from status 0.
    dictionary_.failure = 0;
    // Puts an old error in place by hand: the look-up must clear it, not fail because of it.
    dictionary_.SetStatus(TBL_READ_ERROR);
    EXPECT_TRUE(dictionary_.FindEntry("APPLE", &word_));
    EXPECT_EQ(dictionary_.GetStatus(), 0);
}

TEST_F(DictionaryTest, SeekNeedsTheExactKeyWhereSeekNearestTakesANeighbour) {
    MapCursor cursor(&dictionary_);
    // BANANA lies between the two headwords, so the nearest is apple. Seek with the same key must
    // refuse that neighbour, empty the word and leave the status at 0.
    EXPECT_TRUE(cursor.SeekNearest(&word_, "BANANA"));
    EXPECT_STREQ(word_.GetEntryAt(0).GetRoot().GetStr(), "apple");

    EXPECT_FALSE(cursor.Seek(&word_, "BANANA"));
    EXPECT_EQ(word_.GetEntryCount(), 0);
    EXPECT_EQ(cursor.GetStatus(), 0);

    EXPECT_TRUE(cursor.Seek(&word_, "HOUSE"));
    EXPECT_STREQ(word_.GetEntryAt(0).GetRoot().GetStr(), "house");

    EXPECT_FALSE(cursor.Seek(nullptr, "HOUSE"));
    // Same answer to a null word as FindEntry gives, but kept in the cursor's own status.
    EXPECT_EQ(cursor.GetStatus(), TBL_RECNOTFOUND);
}

TEST_F(DictionaryTest, CursorDefaults) {
    MapCursor cursor(&dictionary_);
    EXPECT_FALSE(cursor.NextHeadword(&word_));
    EXPECT_FALSE(cursor.PreviousHeadword(&word_));
    // By default a lock is granted, so callers can use Lock and Unlock with a cursor that does not
    // override them.
    EXPECT_TRUE(cursor.Lock(&word_));
    cursor.Unlock();
    EXPECT_EQ(cursor.Origin(), 0);
}

TEST_F(DictionaryTest, OperationsAClassDoesNotGiveAnswerTheDefaults) {
    // Calls go through the base class, as they do for code that knows only CDictionary.
    CDictionary& d = dictionary_;
    EXPECT_EQ(d.CreateCursor(), nullptr);
    // One shared empty set, whichever dictionary asks.
    MapDictionary other;
    EXPECT_EQ(&d.GetAbbreviations(), &other.GetAbbreviations());
    // Because the set is shared by all dictionaries that keep the default, its address is
    // compared, not just its contents.
    EXPECT_EQ(&d.GetAbbreviations(), &GlobalStringSet());
    EXPECT_EQ(d.GetAbbreviations().GetLanguage(), kLangDefault);
    EXPECT_FALSE(d.GetAbbreviations().Contains("ETC."));

    EXPECT_TRUE(d.IsModifiable());
    EXPECT_TRUE(d.CanWrite());
    CTaggedTextList forms;
    EXPECT_FALSE(d.GetForms("HOUSE", forms));
    EXPECT_FALSE(d.HasFormIndex());
    EXPECT_TRUE(d.SetSelection(EmptyPairArray()));
    EXPECT_EQ(d.FirstMember(), nullptr);
    EXPECT_EQ(d.WritableMember(), nullptr);
    EXPECT_FALSE(d.AddEntry(&word_));
    EXPECT_FALSE(d.DeleteEntry("HOUSE"));
    EXPECT_FALSE(d.Reserved2());
    EXPECT_FALSE(d.Reserved4());
    EXPECT_TRUE(d.Reserved5());
    EXPECT_EQ(d.Reserved6(), 0);
    EXPECT_EQ(d.Count(), 0);
    EXPECT_EQ(d.CurrentOrdinal(), 0);
    EXPECT_EQ(d.KeyAtPosition(50).GetLength(), 0u);
    EXPECT_EQ(d.MemberCount(), 0);
    EXPECT_EQ(d.MemberIndex("GEN"), -1);
    EXPECT_EQ(d.MemberName(0).GetLength(), 0u);

    const CDictDescriptor info = d.GetInfo();
    EXPECT_EQ(info.name.GetLength(), 0u);
    EXPECT_EQ(info.sourceLanguage, 0);
    EXPECT_EQ(info.enabled, 0);
    CDictDescriptorArray descriptors;
    EXPECT_FALSE(d.FillInfo(descriptors));
    EXPECT_EQ(descriptors.GetCount(), 0u);

    EXPECT_FALSE(d.HasEntryText(0, "house"));
    EXPECT_EQ(d.GetEntryForms(0, "house").GetEntryFormsList()->GetCount(), 0u);
    EXPECT_EQ(d.GetEntryFormsForUpdate(0, "house").GetEntryFormsList()->GetCount(), 0u);
    CEntryList entries;
    CTaggedPairList add;
    CTaggedPairList remove;
    // MapDictionary gives none of these writers, so an answer of 0 here does not mean that an
    // entry was stored.
    EXPECT_EQ(d.AppendEntry(0, "house", &entries, add), 0);
    EXPECT_EQ(d.StoreEntry(0, "house", &entries, add, remove), 0);
    EXPECT_EQ(d.StoreEntryAndRelease(0, "house", &entries, add, remove), 0);
    EXPECT_EQ(d.RemoveEntry(0, "house", remove), 0);
    EXPECT_EQ(d.ReleaseEntry(0, "house"), 0);
    EXPECT_EQ(d.NextRoot(0, "house").GetLength(), 0u);
    EXPECT_EQ(d.PreviousRoot(0, "house").GetLength(), 0u);
    EXPECT_EQ(d.NextRootOf("house").GetLength(), 0u);
    EXPECT_EQ(d.PreviousRootOf("house").GetLength(), 0u);
    std::uint8_t flag = 7;
    EXPECT_FALSE(d.IsKnownWord("house", &flag));
    EXPECT_EQ(d.NearestHeadword("house", &flag).GetLength(), 0u);
    EXPECT_EQ(d.NextHeadword("house", &flag).GetLength(), 0u);
    EXPECT_EQ(d.PreviousHeadword("house", &flag).GetLength(), 0u);
    // Still the starting value: the default look-ups leave the caller's flag untouched, so callers
    // should set it first.
    EXPECT_EQ(flag, 7);
    EXPECT_FALSE(d.HasError());
}

TEST_F(DictionaryTest, FlagsAndLanguages) {
    EXPECT_EQ(dictionary_.GetSourceLanguage(), kLangEnglish);
    EXPECT_EQ(dictionary_.GetTargetLanguage(), kLangSpanish);
    // A new dictionary is enabled and has its location flag off. Both are then flipped to values
    // that differ from each other, so a mix-up of the two would show.
    EXPECT_FALSE(dictionary_.GetLocation());
    EXPECT_TRUE(dictionary_.IsEnabled());
    dictionary_.SetLocation(true);
    dictionary_.SetEnabled(false);
    EXPECT_TRUE(dictionary_.GetLocation());
    EXPECT_FALSE(dictionary_.IsEnabled());
}

} // namespace
