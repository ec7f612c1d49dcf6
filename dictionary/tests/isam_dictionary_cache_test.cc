/*
 * Checks that answers kept from earlier look-ups give way once the files change, be it through the
 * same object, a second object, a dictionary list or a cancelled batch. Most tests ask first, so
 * that there is an answer to go stale, then change the entry and ask again. Look and FormsOf turn
 * the answers into values that can be compared, and take any CDictionary, so a list can be asked
 * like a single dictionary.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "dictionary/dictionary_list.h"
#include "dictionary/edit_batch.h"
#include "dictionary/isam_dictionary.h"
#include "dictionary/look_up_session.h"
#include "dictionary/table_status.h"
#include "dictionary/tests/entry_edits.h"
#include "dictionary/tests/isam_dictionary_fixture.h"
#include "model/dict_entry_ref.h"
#include "model/tagged_pair_list.h"

namespace {

// The read cache and look-up sessions within one process: a dictionary
// ESGEN with casa ("house") and perro ("dog"), casas filed as a form of
// casa, and a second dictionary object on the same files that changes them
// behind the first one's back.
class IsamDictionaryCacheTest : public IsamDictionaryFixture {
protected:
    void SetUp() override {
        Create({{"casa", 1, "house"}, {"perro", 1, "dog"}});
        dictionary_ = Make(CIsamDictionary::kOpenExisting);
        // Stores casa again with its meaning unchanged, this time with casas as a form.
        ASSERT_EQ(StoreOneEntry(*dictionary_, "casa", "house", "casas"), 0);
    }

    // "root/meaning" of `key`'s first entry, or "none".
    static std::string Look(CDictionary& dictionary, const char* key) {
        CSimpleWordRef word;
        return dictionary.FindEntry(key, &word) ? Describe(word) : "none";
    }

    // The number of form items filed under `key`.
    static std::uint32_t FormsOf(CDictionary& dictionary, const char* key) {
        CTaggedTextList forms;
        return dictionary.GetForms(key, forms) ? forms.GetCount() : 0;
    }

    std::unique_ptr<CIsamDictionary> dictionary_;
};

TEST_F(IsamDictionaryCacheTest, ChangesMadeBehindTheDictionarysBackAreSeen) {
    // Asked first, so that the answers are kept: found, not there, forms.
    EXPECT_EQ(Look(*dictionary_, "CASA"), "casa/house");
    EXPECT_EQ(Look(*dictionary_, "GATO"), "none");
    EXPECT_EQ(FormsOf(*dictionary_, "CASAS"), 1u);
    EXPECT_EQ(FormsOf(*dictionary_, "GATOS"), 0u);

    const auto other = Make(CIsamDictionary::kOpenExisting);
    ASSERT_EQ(StoreOneEntry(*other, "casa", "home"), 0);
    ASSERT_EQ(StoreOneEntry(*other, "gato", "cat", "gatos"), 0);
    EXPECT_EQ(Look(*dictionary_, "CASA"), "casa/home");
    EXPECT_EQ(Look(*dictionary_, "GATO"), "gato/cat");
    EXPECT_EQ(FormsOf(*dictionary_, "GATOS"), 1u);

    ASSERT_TRUE(other->DeleteEntry("GATO"));
    // GATO was last answered as found, so the session must not begin with that kept answer after
    // the deletion.
    CLookUpSession session(*dictionary_);
    EXPECT_EQ(Look(*dictionary_, "GATO"), "none") << "in a session as well";
}

TEST_F(IsamDictionaryCacheTest, OwnEditsAreSeenAtOnceInAndOutOfASession) {
    EXPECT_EQ(Look(*dictionary_, "PERRO"), "perro/dog");
    ASSERT_EQ(StoreOneEntry(*dictionary_, "perro", "hound", "perros"), 0);
    EXPECT_EQ(Look(*dictionary_, "PERRO"), "perro/hound");

    // Stays open to the end of the test, so the edits below all happen inside the session.
    CLookUpSession session(*dictionary_);
    EXPECT_EQ(FormsOf(*dictionary_, "PERROS"), 1u);
    ASSERT_EQ(StoreOneEntry(*dictionary_, "perro", "dog", "perritos"), 0)
        << "an edit inside a session";
    EXPECT_EQ(Look(*dictionary_, "PERRO"), "perro/dog");
    // Filing perritos does not take away perros, which the last check still finds.
    EXPECT_EQ(FormsOf(*dictionary_, "PERRITOS"), 1u);
    CTaggedPairList remove;
    remove.Append(CTaggedTextPair{1, 1, 0, "PERROS", "perro"});
    CTaggedPairList none;
    // A null entry list together with a form to remove is refused as a whole, so the form has to
    // be still filed afterwards.
    EXPECT_EQ(dictionary_->StoreEntryAndRelease(0, "perro", nullptr, none, remove),
              TBL_BAD_WRITE_PARAMETERS);
    EXPECT_EQ(FormsOf(*dictionary_, "PERROS"), 1u) << "a refused edit changed nothing";
}

TEST_F(IsamDictionaryCacheTest, KeptEntriesComeBackWithoutTaggedTexts) {
    // The first look-up reads the table and keeps the word, the second
    // answers from what was kept; each user fills the entries' lists.
    for (int pass = 0; pass < 2; ++pass) {
        CSimpleWordRef word;
        ASSERT_TRUE(dictionary_->FindEntry("PERRO", &word));
        CDictEntryRef entry = word.GetEntryAt(0);
        // On the second pass the text appended by the first must not show, even though the word
        // now comes from memory.
        EXPECT_EQ(entry.TaggedTextsRef().GetCount(), 0u) << pass;
        entry.TaggedTextsRef().Append(CTaggedText{1, 0, 0, "perros"});
    }
}

TEST_F(IsamDictionaryCacheTest, NothingReadFromAWriteNotYetCommittedIsKept) {
    {
        CEditBatch batch(*dictionary_);
        ASSERT_EQ(StoreOneEntry(*dictionary_, "gato", "cat", "gatos"), 0);
        // Inside the batch the dictionary sees its own write. These look-ups are what could leave
        // an uncommitted answer behind.
        EXPECT_EQ(Look(*dictionary_, "GATO"), "gato/cat");
        EXPECT_EQ(FormsOf(*dictionary_, "GATOS"), 1u);
        batch.Cancel();
    }
    // After Cancel the entry is not in the table, so a kept "gato/cat" would show here.
    EXPECT_EQ(Look(*dictionary_, "GATO"), "none");
    EXPECT_EQ(FormsOf(*dictionary_, "GATOS"), 0u);
}

TEST_F(IsamDictionaryCacheTest, WithoutAReadCacheAnswersAreTheSame) {
    dictionary_->SetReadCacheSize(0);
    EXPECT_EQ(Look(*dictionary_, "CASA"), "casa/house");
    // The temporary dictionary object is gone at the end of the statement, so the new meaning has
    // to be read from the files.
    ASSERT_EQ(StoreOneEntry(*Make(CIsamDictionary::kOpenExisting), "casa", "home"), 0);
    EXPECT_EQ(Look(*dictionary_, "CASA"), "casa/home");
}

TEST_F(IsamDictionaryCacheTest, SessionsNestAndSpanTheListsMembers) {
    Create({{"uno", 1, "one"}}, "ESUSER");
    CDictionaryList list(kLangSpanish, kLangEnglish);
    // release() gives the raw pointer away, so no unique_ptr here deletes the dictionary any more.
    // The order of adding matters: ESGEN becomes member 0.
    ASSERT_TRUE(list.Add(Make(CIsamDictionary::kOpenExisting).release(), "ESGEN", 0));
    ASSERT_TRUE(list.Add(Make(CIsamDictionary::kOpenExisting, "ESUSER").release(), "ESUSER", 0));
    {
        CLookUpSession outer(list);
        {
            CLookUpSession inner(list);
            EXPECT_EQ(Look(list, "UNO"), "uno/one");
        }
        // The inner session has ended, but the outer one still holds, and look-ups go on working
        // in it.
        EXPECT_EQ(Look(list, "CASA"), "casa/house");
        ASSERT_EQ(StoreOneEntry(list, "uno", "single"), 0);
        // ESUSER still has uno as "one". The store went to ESGEN, which comes first in the list,
        // so its "single" is the answer.
        EXPECT_EQ(Look(list, "UNO"), "uno/single");
    }
    EXPECT_EQ(Look(*Make(CIsamDictionary::kOpenExisting), "UNO"), "uno/single")
        << "the list's writes go to its member 0";
}

} // namespace
