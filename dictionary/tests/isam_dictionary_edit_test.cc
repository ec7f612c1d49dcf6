/*
 * Checks the editing calls of a dictionary: reading one spelling's entries, storing, appending and
 * removing them, and filing the form changes that go with them. Entries travel as CEntryList
 * records and form changes as CTaggedPairList lists; the tests read the results back as short
 * strings. Spellings that differ in case share one record, filed under a key such as BANCO. The
 * record's lock links the calls: a read for update or a store takes it, and a release or a
 * releasing store frees it. A refused write has to leave the stored data and the caller's lists as
 * they were.
 */
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "dictionary/entry_forms.h"
#include "dictionary/entry_list.h"
#include "dictionary/isam_dictionary.h"
#include "dictionary/table_status.h"
#include "dictionary/tests/child_holding.h"
#include "dictionary/tests/isam_dictionary_fixture.h"
#include "model/tagged_pair_list.h"
#include "model/tagged_text_list.h"

namespace {

class IsamDictionaryEditTest : public IsamDictionaryFixture {
protected:
    // One form change: the key it is filed under, the form text, its number
    // and flags.
    struct Form {
        const char* key;
        const char* text;
        std::int32_t number = 1;
        std::uint8_t flag1 = 1;
        std::uint8_t flag2 = 0;
    };

    // Form1 carries the root and Form2 the alternative text, which is what Describe prints:
    // Record("casa", "house") reads back as "casa/house".
    static CEntryForms Record(const char* root, const char* altText) {
        CEntryForms record;
        record.SetForm1(root);
        record.SetPartOfSpeech(1);
        record.SetForm2(altText);
        return record;
    }

    // The list keeps the order given here, so a test can pass records out of their sorted order
    // and see where the store puts them.
    static CEntryList ListOf(std::initializer_list<CEntryForms> records) {
        CEntryList list(LangIdOfLanguage(kLangSpanish), LangIdOfLanguage(kLangEnglish));
        for (const CEntryForms& record : records) {
            list.GetEntryFormsList()->Add(record);
        }
        return list;
    }

    static CTaggedPairList FormsOf(std::initializer_list<Form> forms) {
        CTaggedPairList list;
        for (const Form& form : forms) {
            // The pair takes the number and flags before the key and text, the reverse of Form:
            // {"CASITA", "casa", 2} becomes number 2, flags 1 and 0, key CASITA, text casa.
            list.Append(CTaggedTextPair{form.number, form.flag1, form.flag2, form.key, form.text});
        }
        return list;
    }

    // "root/alt" of each record, joined with ','.
    static std::string Describe(const CEntryList& list) {
        std::string text;
        const CEntryDataArray& records = *list.GetEntryFormsList();
        for (std::uint32_t i = 0; i < records.GetCount(); ++i) {
            text += std::string(i == 0 ? "" : ",") + records.GetAt(i).GetForm1().GetStr() + "/" +
                    records.GetAt(i).GetForm2().GetStr();
        }
        return text;
    }

    // "root/alt" of each entry of the headword `key`, joined with ','; "none"
    // when there is none.
    static std::string EntriesOf(CIsamDictionary& dictionary, const char* key) {
        CSimpleWordRef word;
        // Looks up by key, so the string covers the entries of every spelling in the record,
        // unlike GetEntryForms, which answers for one spelling.
        if (!dictionary.FindEntry(key, &word)) {
            return "none";
        }
        std::string text;
        for (std::uint8_t i = 0; i < word.GetEntryCount(); ++i) {
            text += std::string(i == 0 ? "" : ",") + word.GetEntryRoot(i).GetStr() + "/" +
                    word.GetEntryAltText(i).GetStr();
        }
        return text;
    }

    // "text:number" of each item filed under `key`, joined with ','; "none"
    // when the key is not in the form index.
    static std::string FormIndexOf(CIsamDictionary& dictionary, const char* key) {
        CTaggedTextList forms;
        // GetForms answers false for a key without items, so "none" also shows that removing the
        // last item took the key out of the index.
        if (!dictionary.GetForms(key, forms)) {
            return "none";
        }
        std::string text;
        for (std::uint32_t i = 0; i < forms.GetCount(); ++i) {
            text += std::string(i == 0 ? "" : ",") + forms.GetAt(i).text.GetStr() + ":" +
                    std::to_string(forms.GetAt(i).number);
        }
        return text;
    }

    // A dictionary holding "Banco" and two entries of "banco" under the key
    // BANCO, and "casa" with the form CASAS.
    std::unique_ptr<CIsamDictionary> MakeBanco() {
        auto dictionary = Make(CIsamDictionary::kCreate);
        CSimpleWordRef banco =
            WordOf({{"Banco", 1, "Bank of Spain"}, {"banco", 1, "bench"}, {"banco", 1, "bank"}});
        EXPECT_TRUE(dictionary->AddEntry(&banco));
        CTaggedPairList forms = FormsOf({{"CASAS", "casa"}});
        // The refused call must leave the forms in the list, because the same list goes into the
        // append below and is what files casa under CASAS.
        EXPECT_EQ(dictionary->AppendEntry(0, "casa", nullptr, forms), TBL_BAD_WRITE_PARAMETERS)
            << "nothing to write for a new word";
        CEntryList casa = ListOf({Record("casa", "house")});
        EXPECT_EQ(dictionary->AppendEntry(0, "casa", &casa, forms), 0);
        return dictionary;
    }
};

TEST_F(IsamDictionaryEditTest, SpellingsOfOneKeyAreReadAndStoredApart) {
    const auto dictionary = MakeBanco();
    // The lookup finds the record by its key BANCO and then picks the entries spelled exactly
    // "banco", in their stored order.
    const CEntryList banco = dictionary->GetEntryForms(0, "banco");
    EXPECT_EQ(Describe(banco), "banco/bench,banco/bank");
    EXPECT_EQ(banco.GetFirstLanguage(), LangIdOfLanguage(kLangSpanish));
    EXPECT_EQ(banco.GetSecondLanguage(), LangIdOfLanguage(kLangEnglish));
    EXPECT_EQ(Describe(dictionary->GetEntryForms(0, "Banco")), "Banco/Bank of Spain");
    // The record BANCO exists but no entry has this spelling, so the list is empty, just as for
    // the missing word perro; neither case sets an error status.
    EXPECT_EQ(Describe(dictionary->GetEntryForms(0, "BANCO")), "");
    EXPECT_EQ(Describe(dictionary->GetEntryForms(0, "perro")), "");
    EXPECT_EQ(dictionary->GetStatus(), 0);
    EXPECT_TRUE(dictionary->HasEntryText(0, "banco"));
    EXPECT_TRUE(dictionary->HasEntryText(0, "Banco"));
    EXPECT_FALSE(dictionary->HasEntryText(0, "BANCO"));
    EXPECT_FALSE(dictionary->HasEntryText(0, "perro"));

    // "Banco" sorts below "banco": its new entry goes after the entries of
    // the other spelling; the "banco" records replace the old ones.
    CEntryList records = ListOf(
        {Record("banco", "seat"), Record("Banco", "central bank"), Record("banco", "bench")});
    CTaggedPairList none;
    EXPECT_EQ(dictionary->StoreEntry(0, "banco", &records, none, none), 0);
    EXPECT_EQ(dictionary->GetStatus(), 0);
    // Before the store the record held banco/bench, banco/bank and Banco/Bank of Spain. The two
    // banco entries give way to seat and bench in the order passed, so bank is gone, while central
    // bank is added to the Banco entry instead of replacing it.
    EXPECT_EQ(EntriesOf(*dictionary, "BANCO"),
              "banco/seat,banco/bench,Banco/Bank of Spain,Banco/central bank");
    // No read for update came before the store, so the lock freed here is one that StoreEntry took
    // itself and kept.
    EXPECT_EQ(dictionary->ReleaseEntry(0, "banco"), 0);

    // Takes out both Banco entries and leaves the record in place, because banco entries remain
    // under the same key.
    EXPECT_EQ(dictionary->RemoveEntry(0, "Banco", none), 0);
    EXPECT_EQ(EntriesOf(*dictionary, "BANCO"), "banco/seat,banco/bench");
    // A missing word is reported through the return value alone; the status of the dictionary
    // stays 0.
    EXPECT_EQ(dictionary->RemoveEntry(0, "perro", none), TBL_RECNOTFOUND);
    EXPECT_EQ(dictionary->GetStatus(), 0);
}

TEST_F(IsamDictionaryEditTest, StoredRecordsKeepEveryFieldOfTheirEntries) {
    const auto dictionary = Make(CIsamDictionary::kCreate);
    // Each field gets a value of its own, so that two fields swapped or dropped on the way to the
    // record and back would show below.
    CEntryForms record;
    record.SetForm1("canto");
    record.SetPartOfSpeech(2);
    record.SetTag(5);
    CAttrSpecList features;
    features.Parse("+Animate+Gender=Fem");
    record.SetFeatures(features);
    record.SetForm2("song");
    record.SetForm3("cant-o");
    record.SetForm4("a note");
    record.SetCode('X');
    record.SetForm5("own text");
    record.SetNumber(77);
    CEntryList list = ListOf({record});
    CTaggedPairList none;
    ASSERT_EQ(dictionary->StoreEntryAndRelease(0, "canto", &list, none, none), 0);

    const CEntryList read = dictionary->GetEntryForms(0, "canto");
    ASSERT_EQ(read.GetEntryFormsList()->GetCount(), 1u);
    const CEntryForms& stored = read.GetEntryFormsList()->GetAt(0);
    EXPECT_STREQ(stored.GetForm1().GetStr(), "canto");
    EXPECT_EQ(stored.GetPartOfSpeech(), 2);
    EXPECT_EQ(stored.GetTag(), 5);
    // Compared in text form on both sides, so the check does not depend on how the text passed to
    // Parse was written.
    EXPECT_STREQ(stored.GetFeatures().ToString().GetStr(), features.ToString().GetStr());
    EXPECT_STREQ(stored.GetForm2().GetStr(), "song");
    EXPECT_STREQ(stored.GetForm3().GetStr(), "cant-o");
    EXPECT_STREQ(stored.GetForm4().GetStr(), "a note");
    EXPECT_EQ(stored.GetCode(), 'X');
    EXPECT_STREQ(stored.GetForm5().GetStr(), "own text");
    EXPECT_EQ(stored.GetNumber(), 77);
}

TEST_F(IsamDictionaryEditTest, RecordLocksFollowTheEditingOrder) {
    const auto dictionary = MakeBanco();
    CTaggedPairList none;
    CEntryList casa = ListOf({Record("casa", "home")});

    // The entries read are of no interest here; the call is made for the lock it puts on the
    // record.
    dictionary->GetEntryFormsForUpdate(0, "casa");
    EXPECT_EQ(dictionary->ReleaseEntry(0, "casa"), 0);
    EXPECT_EQ(dictionary->ReleaseEntry(0, "casa"), TBL_DATA_WASNT_LOCKED) << "freed already";

    dictionary->GetEntryFormsForUpdate(0, "casa");
    EXPECT_EQ(dictionary->StoreEntry(0, "casa", &casa, none, none), 0);
    EXPECT_EQ(dictionary->ReleaseEntry(0, "casa"), 0) << "StoreEntry keeps the lock";

    dictionary->GetEntryFormsForUpdate(0, "casa");
    // This store frees the lock that the read for update took, so the release after it finds
    // nothing to free.
    EXPECT_EQ(dictionary->StoreEntryAndRelease(0, "casa", &casa, none, none), 0);
    EXPECT_EQ(dictionary->ReleaseEntry(0, "casa"), TBL_DATA_WASNT_LOCKED);

    CEntryList perro = ListOf({Record("perro", "dog")});
    // There is no record to lock before this call. The store makes it and holds its lock, so the
    // caller has to release it just as after storing an existing word.
    EXPECT_EQ(dictionary->StoreEntry(0, "perro", &perro, none, none), 0);
    EXPECT_EQ(dictionary->ReleaseEntry(0, "perro"), 0) << "a new record is locked by the store";
    CEntryList gato = ListOf({Record("gato", "cat")});
    EXPECT_EQ(dictionary->StoreEntryAndRelease(0, "gato", &gato, none, none), 0)
        << "a new record has no lock to free";
    // Compare the releases above: a record that exists but is not locked gives
    // TBL_DATA_WASNT_LOCKED, while a word without a record gives 0.
    EXPECT_EQ(dictionary->ReleaseEntry(0, "nada"), 0) << "a missing word is no error";
    EXPECT_EQ(dictionary->GetStatus(), 0);
}

TEST_F(IsamDictionaryEditTest, FormChangesGoToTheFormIndexKeyByKey) {
    const auto dictionary = MakeBanco();
    EXPECT_EQ(FormIndexOf(*dictionary, "CASAS"), "casa:1");
    CEntryList casa = ListOf({Record("casa", "house")});
    // CASAS holds casa:1 at this point. One store is to take that item out, put caso:5 in its
    // place and open the two new keys CASITA and CASONA.
    CTaggedPairList add =
        FormsOf({{"CASITA", "casa", 2}, {"CASAS", "caso", 5}, {"CASONA", "casa"}});
    // The second removal names caso with number 9 and first flag 3, while the caso added by the
    // same store has number 5 and first flag 1. That item must still be there afterwards.
    CTaggedPairList remove = FormsOf({{"CASAS", "casa", 1, 1, 0}, {"CASAS", "caso", 9, 3, 0}});
    EXPECT_EQ(dictionary->StoreEntry(0, "casa", &casa, add, remove), 0);
    // A successful store empties both lists, so passing the same lists again does not repeat the
    // changes.
    EXPECT_EQ(add.GetCount(), 0u);
    EXPECT_EQ(remove.GetCount(), 0u);
    EXPECT_EQ(FormIndexOf(*dictionary, "CASAS"), "caso:5") << "removals come first";
    EXPECT_EQ(FormIndexOf(*dictionary, "CASITA"), "casa:2");
    EXPECT_EQ(FormIndexOf(*dictionary, "CASONA"), "casa:1");

    // A remove that matches no item's flags leaves the item.
    remove = FormsOf({{"CASAS", "caso", 5, 2, 1}});
    // The removal has the right key, text and number, but asks for flags 2 and 1 where the item
    // has 1 and 0, so the flags alone keep the item. The add list is still empty from the store
    // before.
    EXPECT_EQ(dictionary->StoreEntryAndRelease(0, "casa", &casa, add, remove), 0);
    EXPECT_EQ(FormIndexOf(*dictionary, "CASAS"), "caso:5");
}

// The record, its abbreviation and the form index change together or not at
// all: a form item the index cannot hold (a first flag above 31) fails the
// last step, and everything before it is put back.
TEST_F(IsamDictionaryEditTest, AWriterThatFailsHalfWayLeavesEverythingAsItWas) {
    const auto dictionary = MakeBanco();
    CEntryList casa = ListOf({Record("casa", "hut")});
    // CASITA is a valid item and comes before CASOTA, whose first flag 40 is over the limit of 31.
    // The store therefore fails with work already done that has to be undone.
    CTaggedPairList add = FormsOf({{"CASITA", "casa"}, {"CASOTA", "casa", 1, 40}});
    CTaggedPairList remove = FormsOf({{"CASAS", "casa"}});
    EXPECT_EQ(dictionary->StoreEntry(0, "casa", &casa, add, remove), TBL_BAD_WRITE_PARAMETERS);
    EXPECT_EQ(dictionary->GetStatus(), 0);
    EXPECT_EQ(EntriesOf(*dictionary, "CASA"), "casa/house");
    EXPECT_EQ(FormIndexOf(*dictionary, "CASAS"), "casa:1");
    EXPECT_EQ(FormIndexOf(*dictionary, "CASITA"), "none");
    // Both lists keep their items on a failure, unlike after a successful store; the append below
    // passes the same add list again to fail in the same way.
    EXPECT_EQ(add.GetCount(), 2u) << "the caller may try again";
    EXPECT_EQ(remove.GetCount(), 1u);

    // A new word this time: undoing the append means taking away the record and the abbreviation
    // ETC., not putting older contents back.
    CEntryList etc = ListOf({Record("etc.", "and so on")});
    EXPECT_EQ(dictionary->AppendEntry(0, "etc.", &etc, add), TBL_BAD_WRITE_PARAMETERS);
    EXPECT_EQ(EntriesOf(*dictionary, "ETC."), "none");
    EXPECT_FALSE(dictionary->GetAbbreviations().Contains("ETC."));
    // The two records are BANCO and CASA; the count must not keep the one for etc. that was
    // undone.
    EXPECT_EQ(dictionary->Count(), 2);

    // A second dictionary reads the files afresh, which shows that the changes were undone on disk
    // and not just in the memory of the first one.
    const auto reopened = Make(CIsamDictionary::kOpenExisting);
    EXPECT_FALSE(reopened->GetAbbreviations().Contains("ETC."));
    EXPECT_EQ(EntriesOf(*reopened, "CASA"), "casa/house");
    EXPECT_EQ(FormIndexOf(*reopened, "CASAS"), "casa:1");
}

TEST_F(IsamDictionaryEditTest, RemovingTheOnlySpellingDeletesTheRecordItsFormsAndAbbreviation) {
    {
        // The inner block closes this dictionary before the files are opened again below, so the
        // later checks rest on what was stored.
        const auto dictionary = MakeBanco();
        CEntryList etc = ListOf({Record("etc.", "and so on")});
        // The form is filed under ETC without the point, while the record and the abbreviation
        // have the key ETC. with it; the removal has to clear both keys.
        CTaggedPairList add = FormsOf({{"ETC", "etc."}});
        ASSERT_EQ(dictionary->AppendEntry(0, "etc.", &etc, add), 0);
        EXPECT_TRUE(dictionary->GetAbbreviations().Contains("ETC."));
        EXPECT_EQ(FormIndexOf(*dictionary, "ETC"), "etc.:1");

        // The flags default to the same 1 and 0 as in the add list, so the removal matches the
        // item filed above.
        CTaggedPairList remove = FormsOf({{"ETC", "etc."}});
        EXPECT_EQ(dictionary->RemoveEntry(0, "etc.", remove), 0);
        EXPECT_EQ(dictionary->GetStatus(), 0);
        EXPECT_FALSE(dictionary->Contains("ETC."));
        EXPECT_FALSE(dictionary->GetAbbreviations().Contains("ETC."));
        EXPECT_EQ(FormIndexOf(*dictionary, "ETC"), "none");
    }
    const auto reopened = Make(CIsamDictionary::kOpenExisting);
    EXPECT_FALSE(reopened->GetAbbreviations().Contains("ETC."));
    EXPECT_FALSE(reopened->Contains("ETC."));
}

TEST_F(IsamDictionaryEditTest, AppendingToAnAbsentDictionaryCreatesItsFiles) {
    // Opening succeeds although the dictionary has no files yet; the first append makes them, the
    // form index among them.
    const auto dictionary = Make(CIsamDictionary::kOpenOrCreateLater);
    ASSERT_EQ(dictionary->GetStatus(), 0);
    CEntryList house = ListOf({Record("casa", "house")});
    CTaggedPairList none;
    EXPECT_EQ(dictionary->AppendEntry(0, "casa", &house, none), 0);
    // An append adds to what the record holds, where a store would replace the entries of the
    // spelling: house stays, home follows it, and Casa comes after the casa entries.
    CEntryList home = ListOf({Record("casa", "home"), Record("Casa", "House of")});
    EXPECT_EQ(dictionary->AppendEntry(0, "casa", &home, none), 0);
    EXPECT_EQ(EntriesOf(*dictionary, "CASA"), "casa/house,casa/home,Casa/House of");
    EXPECT_EQ(dictionary->ReleaseEntry(0, "casa"), TBL_DATA_WASNT_LOCKED)
        << "the append frees the lock it took";
    EXPECT_TRUE(dictionary->HasFormIndex());
    // One record, though it holds three entries, since casa and Casa share the key CASA. The count
    // comes from a second dictionary that reads the new files.
    EXPECT_EQ(Make(CIsamDictionary::kOpenExisting)->Count(), 1);
}

TEST_F(IsamDictionaryEditTest, AStoreThatWouldMisfileOrEmptyTheRecordIsRefused) {
    const auto dictionary = MakeBanco();
    CTaggedPairList none;
    // "perro" sorts after "casa" and would come first, filing the record
    // under PERRO.
    CEntryList perro = ListOf({Record("perro", "dog")});
    // A valid form change goes along with the bad records, to show that the refusal stops the form
    // index from changing as well.
    CTaggedPairList add = FormsOf({{"CASAS", "perro"}});
    EXPECT_EQ(dictionary->StoreEntry(0, "casa", &perro, add, none), TBL_BAD_WRITE_PARAMETERS);
    EXPECT_EQ(EntriesOf(*dictionary, "CASA"), "casa/house");
    EXPECT_EQ(EntriesOf(*dictionary, "PERRO"), "none");
    EXPECT_EQ(FormIndexOf(*dictionary, "CASAS"), "casa:1");

    // An empty list would leave the record CASA without entries. It is refused like a null list;
    // taking a word out is the work of RemoveEntry.
    CEntryList empty = ListOf({});
    EXPECT_EQ(dictionary->StoreEntry(0, "casa", &empty, none, none), TBL_BAD_WRITE_PARAMETERS);
    EXPECT_EQ(dictionary->StoreEntry(0, "casa", nullptr, none, none), TBL_BAD_WRITE_PARAMETERS);
    EXPECT_EQ(EntriesOf(*dictionary, "CASA"), "casa/house");
    EXPECT_EQ(dictionary->GetStatus(), 0);
}

TEST_F(IsamDictionaryEditTest, ARecordAnotherProcessEditsCannotBeStored) {
    // Makes the files and closes the dictionary, so that the child and this process each open one
    // of their own.
    MakeBanco().reset();
    // Set in the child only, where it keeps the lock until the child ends.
    std::unique_ptr<CIsamDictionary> held;
    // The child reports success when it has read the single casa entry for update with status 0,
    // which means that it holds the lock before this process tries to write.
    ChildHolding editor([this, &held] {
        held = Make(CIsamDictionary::kOpenExisting);
        const CEntryList read = held->GetEntryFormsForUpdate(0, "casa");
        return held->GetStatus() == 0 && read.GetEntryFormsList()->GetCount() == 1;
    });
    ASSERT_TRUE(editor.Succeeded());

    const auto dictionary = Make(CIsamDictionary::kOpenExisting);
    CEntryList casa = ListOf({Record("casa", "hut")});
    CTaggedPairList add = FormsOf({{"CASITA", "casa"}});
    CTaggedPairList none;
    // The refused store leaves CASITA in the add list, and the store made after the child's
    // release files it from there.
    EXPECT_EQ(dictionary->StoreEntry(0, "casa", &casa, add, none), TBL_DATA_ALREADY_LOCKED);
    EXPECT_EQ(dictionary->RemoveEntry(0, "casa", none), TBL_DATA_ALREADY_LOCKED);
    // A read for update has no status to return, so a locked record shows as an empty list
    // together with the status of the dictionary.
    EXPECT_EQ(Describe(dictionary->GetEntryFormsForUpdate(0, "casa")), "");
    EXPECT_EQ(dictionary->TakeStatus(), TBL_DATA_ALREADY_LOCKED);
    EXPECT_EQ(EntriesOf(*dictionary, "CASA"), "casa/house") << "reading stays free";
    EXPECT_EQ(FormIndexOf(*dictionary, "CASITA"), "none");

    editor.Release();
    EXPECT_EQ(dictionary->StoreEntryAndRelease(0, "casa", &casa, add, none), 0);
    EXPECT_EQ(EntriesOf(*dictionary, "CASA"), "casa/hut");
    EXPECT_EQ(FormIndexOf(*dictionary, "CASITA"), "casa:1");
}

TEST_F(IsamDictionaryEditTest, RootsStepInKeyOrderAndWithinAKeyWithSharpSAsDoubleS) {
    // Built directly, since Make of the fixture is tied to Spanish and English, and this test
    // needs German roots.
    CIsamDictionary dictionary(kLangGerman, kLangEnglish, Path("DEGEN"), CIsamDictionary::kCreate,
                               "");
    ASSERT_EQ(dictionary.GetStatus(), 0);
    // Each inner list is one record: MAS, MASSE with three spellings, and MAST. The spellings are
    // given in the reverse of the order expected below, so that order must come from the
    // dictionary. The literal is split after \xDF because a hex escape runs on over following hex
    // digits, and "e" is one.
    for (std::initializer_list<const char*> roots : {std::initializer_list<const char*>{"Mas"},
                                                     {"Ma\xDF"
                                                      "e",
                                                      "Masse", "masse"},
                                                     {"Mast"}}) {
        CSimpleWordRef word(CEntryRecord::kWordKind, kLangGerman, kLangEnglish);
        for (const char* root : roots) {
            word.AddEntry(MakeTestEntry({.root = root, .partOfSpeech = 1, .altText = "x"}));
        }
        ASSERT_TRUE(dictionary.AddEntry(&word));
    }

    const std::string order[] = {"Mas", "masse", "Masse",
                                 "Ma\xDF"
                                 "e",
                                 "Mast"};
    // Five roots make four neighbouring pairs, and each pair is stepped in both directions. Inside
    // MASSE the steps go from spelling to spelling; elsewhere they cross from one record to the
    // next.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        EXPECT_EQ(dictionary.NextRoot(0, order[i].c_str()).GetStr(), order[i + 1]) << order[i];
        EXPECT_EQ(dictionary.PreviousRoot(0, order[i + 1].c_str()).GetStr(), order[i])
            << order[i + 1];
    }
    EXPECT_STREQ(dictionary.NextRootOf("Masa").GetStr(), "masse") << "from a word not there";
    // Mat is not there either: MAST sorts below MAT, because S comes before T, so Mast is the last
    // root before it.
    EXPECT_STREQ(dictionary.PreviousRootOf("Mat").GetStr(), "Mast");
    // Stepping off either end gives an empty string and leaves the status 0, so a caller must test
    // the text to see that the walk is over.
    EXPECT_STREQ(dictionary.NextRoot(0, "Mast").GetStr(), "");
    EXPECT_EQ(dictionary.GetStatus(), 0);
    EXPECT_STREQ(dictionary.PreviousRoot(0, "Mas").GetStr(), "");
    EXPECT_EQ(dictionary.GetStatus(), 0);
}

} // namespace
