/*
 * Checks that writes made while a CEditBatch is open on a dictionary are kept or undone together.
 * The writes go through the dictionary itself, not through the batch object, which only marks
 * where the group begins and ends with Finish or Cancel. The first write that fails settles the
 * outcome: later writes are refused with its status, and Finish returns that status. The results
 * are read through the same dictionary, or through another one opened on the same files, and cover
 * words, forms, abbreviations and counts.
 */
#include "dictionary/edit_batch.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "dictionary/customized_dictionary.h"
#include "dictionary/dictionary_list.h"
#include "dictionary/isam_dictionary.h"
#include "dictionary/look_up_session.h"
#include "dictionary/table_status.h"
#include "dictionary/tests/entry_edits.h"
#include "dictionary/tests/isam_dictionary_fixture.h"

namespace {

class EditBatchTest : public IsamDictionaryFixture {
protected:
    // One stored word is there from the start, so a Count of 1 after an undone batch means that
    // nothing of the batch remained.
    void SetUp() override { Create({{"casa", 1, "house"}}); }

    // Appends `root` meaning `meaning`, with the form `form` when given.
    static std::int32_t Append(CDictionary& dictionary, const char* root, const char* meaning,
                               const char* form = nullptr, std::int32_t member = 0) {
        // The root is used both as the record's first text and as the word given to AppendEntry,
        // because the write is refused when their keys differ.
        CEntryList entries = OneEntryList(root, meaning);
        CTaggedPairList forms = FormChange(form, root);
        return dictionary.AppendEntry(member, root, &entries, forms);
    }

    // A record whose first text has another key than the word: refused.
    static std::int32_t AppendBroken(CDictionary& dictionary, std::int32_t member = 0) {
        // The list is well formed in itself. Only pairing the key OTRA with the word's key ROTA
        // makes the write fail, with TBL_BAD_WRITE_PARAMETERS.
        CEntryList entries = OneEntryList("otra", "other");
        CTaggedPairList none;
        return dictionary.AppendEntry(member, "rota", &entries, none);
    }

    // FindEntry is given the key and not the spelling, so callers pass PERRO for the root "perro".
    static bool Knows(CDictionary& dictionary, const char* key) {
        CSimpleWordRef word;
        return dictionary.FindEntry(key, &word);
    }

    // A form is filed under its own key, so "perros" is sought as PERROS and not under its root.
    static bool HasForm(CDictionary& dictionary, const char* key) {
        CTaggedTextList forms;
        return dictionary.GetForms(key, forms);
    }
};

TEST_F(EditBatchTest, AFinishedBatchKeepsEveryWriteWithItsForms) {
    const auto dictionary = Make(CIsamDictionary::kOpenExisting);
    {
        CEditBatch batch(*dictionary);
        ASSERT_EQ(batch.GetBeginStatus(), 0);
        ASSERT_EQ(Append(*dictionary, "perro", "dog", "perros"), 0);
        ASSERT_EQ(Append(*dictionary, "etc.", "and so on"), 0);
        EXPECT_TRUE(Knows(*dictionary, "PERRO")) << "the batch reads its own writes";
        EXPECT_EQ(batch.Finish(), 0);
        EXPECT_EQ(batch.Finish(), 0) << "a second Finish does nothing";
    }
    const auto reopened = Make(CIsamDictionary::kOpenExisting);
    EXPECT_TRUE(Knows(*reopened, "PERRO"));
    EXPECT_TRUE(HasForm(*reopened, "PERROS"));
    EXPECT_TRUE(reopened->GetAbbreviations().Contains("ETC."));
    // The three are casa from SetUp, perro and etc.; the form perros is not counted as a word.
    EXPECT_EQ(reopened->Count(), 3);
}

TEST_F(EditBatchTest, AFailedWriteUndoesTheWholeBatchAndRefusesTheWritesAfterIt) {
    const auto dictionary = Make(CIsamDictionary::kOpenExisting);
    CEditBatch batch(*dictionary);
    ASSERT_EQ(Append(*dictionary, "perro", "dog", "perros"), 0);
    ASSERT_EQ(Append(*dictionary, "etc.", "and so on"), 0);
    // Unlike the two writes before it, this one extends an entry already on file, so undoing it
    // means bringing the old record back, not just removing a new one.
    ASSERT_EQ(Append(*dictionary, "casa", "home", "casas"), 0);
    EXPECT_EQ(AppendBroken(*dictionary), TBL_BAD_WRITE_PARAMETERS);
    EXPECT_EQ(Append(*dictionary, "gato", "cat"), TBL_BAD_WRITE_PARAMETERS)
        << "a write after the failure is refused";
    // AddEntry answers with a bool, so the refusal shows here as false instead of as the failure's
    // status.
    CSimpleWordRef word = WordOf({{"zorro", 1, "fox"}});
    EXPECT_FALSE(dictionary->AddEntry(&word));
    EXPECT_EQ(batch.Finish(), TBL_BAD_WRITE_PARAMETERS);

    // PERRO and ETC. were accepted before the failure, GATO and ZORRO refused after it; none of
    // the four may remain.
    for (const char* key : {"PERRO", "GATO", "ZORRO", "ETC."}) {
        EXPECT_FALSE(Knows(*dictionary, key)) << key;
    }
    EXPECT_FALSE(HasForm(*dictionary, "PERROS"));
    EXPECT_FALSE(HasForm(*dictionary, "CASAS"));
    CSimpleWordRef casa;
    ASSERT_TRUE(dictionary->FindEntry("CASA", &casa));
    EXPECT_EQ(Describe(casa), "casa/house") << "the entry the batch appended to is as before";
    EXPECT_FALSE(dictionary->GetAbbreviations().Contains("ETC."));
    EXPECT_EQ(dictionary->Count(), 1);

    // The batch object is still in scope, but Finish has ended it, so this write stands alone.
    // With casa it makes the 2 counted next.
    EXPECT_EQ(Append(*dictionary, "gato", "cat"), 0) << "writes after the batch work again";
    EXPECT_EQ(Make(CIsamDictionary::kOpenExisting)->Count(), 2);
}

TEST_F(EditBatchTest, CancelAndNestedBatchesEndAtTheOutermost) {
    const auto dictionary = Make(CIsamDictionary::kOpenExisting);
    {
        CEditBatch outer(*dictionary);
        {
            CEditBatch inner(*dictionary);
            ASSERT_EQ(Append(*dictionary, "perro", "dog"), 0);
            // An inner Finish returns 0 without making anything final: perro still depends on how
            // the outer batch ends.
            EXPECT_EQ(inner.Finish(), 0);
        }
        outer.Cancel();
    }
    EXPECT_FALSE(Knows(*dictionary, "PERRO")) << "the outer end undid the inner batch";

    {
        CEditBatch outer(*dictionary);
        CEditBatch inner(*dictionary);
        ASSERT_EQ(Append(*dictionary, "perro", "dog"), 0);
        // A cancel in either batch condemns both, yet the outer Finish returns 0. That 0 therefore
        // means that no write failed, not that the writes were kept.
        inner.Cancel();
        EXPECT_EQ(outer.Finish(), 0) << "a cancel is no failure";
    }
    EXPECT_FALSE(Knows(*dictionary, "PERRO")) << "an inner cancel undoes the whole batch";
}

TEST_F(EditBatchTest, ABatchCommitsAtItsEndWhicheverSessionSurroundsOrOutlivesIt) {
    const auto dictionary = Make(CIsamDictionary::kOpenExisting);
    const CIsamTable& table = *dictionary->GetEntryTable();
    // A session that ends while the batch it began before is open.
    auto session = std::make_unique<CLookUpSession>(*dictionary);
    // Both objects are held by unique_ptr so that the one begun first can also end first, which
    // nested scopes would not allow.
    auto batch = std::make_unique<CEditBatch>(*dictionary);
    ASSERT_EQ(Append(*dictionary, "perro", "dog"), 0);
    session.reset();
    // The table must still be writing here: the end of the session may not end the batch's work
    // early.
    EXPECT_TRUE(table.IsWriting());
    EXPECT_EQ(batch->Finish(), 0);
    EXPECT_FALSE(table.IsWriting());

    // A session that begins inside the batch and outlives it.
    batch = std::make_unique<CEditBatch>(*dictionary);
    ASSERT_EQ(Append(*dictionary, "gato", "cat"), 0);
    session = std::make_unique<CLookUpSession>(*dictionary);
    EXPECT_TRUE(Knows(*dictionary, "GATO"));
    EXPECT_EQ(batch->Finish(), 0);
    // The session is still alive at this point, so the writing has to stop with the batch and not
    // wait for the session.
    EXPECT_FALSE(table.IsWriting());
    EXPECT_TRUE(Knows(*dictionary, "PERRO"));
}

TEST_F(EditBatchTest, ABatchOnAnAbsentDictionaryHoldsTheFilesFromTheWriteThatMakesThem) {
    // This mode puts off making the files until a write needs them, so the status is 0 although
    // nothing named ESNEW exists yet, and the batch begins before there are files to hold.
    const auto absent = Make(CIsamDictionary::kOpenOrCreateLater, "ESNEW");
    ASSERT_EQ(absent->GetStatus(), 0);
    {
        CEditBatch batch(*absent);
        ASSERT_EQ(Append(*absent, "perro", "dog"), 0);
        ASSERT_EQ(Append(*absent, "gato", "cat"), 0);
        batch.Cancel();
    }
    EXPECT_FALSE(Knows(*absent, "PERRO"));
    EXPECT_EQ(absent->Count(), 0);
    const auto reopened = Make(CIsamDictionary::kOpenExisting, "ESNEW");
    EXPECT_EQ(reopened->GetStatus(), 0) << "the files stay, empty";
    EXPECT_EQ(reopened->Count(), 0);
}

TEST_F(EditBatchTest, ABatchOverAListIsUndoneInEveryMemberWhenOneWriteFails) {
    Create({{"uno", 1, "one"}}, "ESUSER");
    CDictionaryList list(kLangSpanish, kLangEnglish);
    // The list takes over the released pointers. The member numbers passed to Append follow the
    // order of these calls: 0 is ESGEN and 1 is ESUSER.
    ASSERT_TRUE(list.Add(Make(CIsamDictionary::kOpenExisting).release(), "ESGEN", 0));
    ASSERT_TRUE(list.Add(Make(CIsamDictionary::kOpenExisting, "ESUSER").release(), "ESUSER", 0));
    {
        CEditBatch batch(list);
        ASSERT_EQ(Append(list, "perro", "dog", nullptr, 0), 0);
        ASSERT_EQ(Append(list, "etc.", "and so on", nullptr, 1), 0);
        EXPECT_TRUE(list.GetAbbreviations().Contains("ETC."));
        // The failure happens in member 1, but perro, written to member 0, has to go as well.
        EXPECT_EQ(AppendBroken(list, 1), TBL_BAD_WRITE_PARAMETERS);
        EXPECT_EQ(batch.Finish(), TBL_BAD_WRITE_PARAMETERS);
    }
    EXPECT_FALSE(Knows(list, "PERRO"));
    EXPECT_FALSE(Knows(list, "ETC."));
    EXPECT_FALSE(list.GetAbbreviations().Contains("ETC."));

    {
        CEditBatch batch(list);
        ASSERT_EQ(Append(list, "perro", "dog", nullptr, 0), 0);
        ASSERT_EQ(Append(list, "gato", "cat", nullptr, 1), 0);
        EXPECT_EQ(batch.Finish(), 0);
    }
    EXPECT_TRUE(Knows(*Make(CIsamDictionary::kOpenExisting), "PERRO"));
    EXPECT_TRUE(Knows(*Make(CIsamDictionary::kOpenExisting, "ESUSER"), "GATO"));
}

TEST_F(EditBatchTest, ACustomizedDictionaryBatchesItsCustomization) {
    const auto base = Make(CIsamDictionary::kOpenExisting);
    const auto customization = Make(CIsamDictionary::kOpenOrCreateLater, "CUSTOM", "Customization");
    CCustomizedDictionary customized(base.get(), customization.get());
    {
        CEditBatch batch(customized);
        ASSERT_EQ(Append(customized, "casa", "home"), 0);
        ASSERT_EQ(Append(customized, "etc.", "and so on"), 0);
        EXPECT_TRUE(customized.GetAbbreviations().Contains("ETC."));
        batch.Cancel();
    }
    // The batch wrote its casa to the customization, so cancelling leaves no CASA there and the
    // lookup below answers with the base's entry, without "home".
    EXPECT_FALSE(Knows(*customization, "CASA"));
    EXPECT_FALSE(customized.GetAbbreviations().Contains("ETC."));
    CSimpleWordRef casa;
    ASSERT_TRUE(customized.FindEntry("CASA", &casa));
    EXPECT_EQ(Describe(casa), "casa/house");
}

} // namespace
