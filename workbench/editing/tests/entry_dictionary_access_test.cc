/*
 * Tests loading, locking, storing and deleting words against an engine that keeps its words in
 * memory and logs what it is asked. A load turns words into one record per dictionary that holds
 * them, a lock makes the records editable or gives everything back, and a store stamps the senses
 * that were changed. The tests check the order of the log, the boxes shown and the words left in
 * the engine. Both dictionaries hold "cat", so a step can succeed in one and fail in the other.
 */
#include "workbench/editing/entry_dictionary_access.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "documents/services/language_pair_ref.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/ui_driver.h"
#include "workbench/editing/feature_spec.h"
#include "workbench/editing/tests/entry_fixtures.h"
#include "workbench/editing/tests/recording_dictionary_engine.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/config_file.h"

namespace {

constexpr std::int32_t kNow = 1700000000;

// A pair with the dictionaries "General" and "Users", and an application
// whose settings give the initials "ABC".
class EntryDictionaryAccessTest : public testing::Test {
protected:
    EntryDictionaryAccessTest() {
        svl::GetResMgr().SetString(19100, "Diccionario");
        // The % is replaced by text 19100, so the box begins "Diccionario Error en la base de
        // datos."
        svl::GetResMgr().SetString(19112, "% Error en la base de datos.");
        svl::GetResMgr().SetString(19116, "Error al bloquear/desbloquear registros.");
        settings_.SetInitials(CDynString("ABC"));
        application_.SetConfigFile(&settings_);
        engine_.Put(0, "cat", ListOf({Sense("cat", kNounCode, 0, "gato", "VRN", 10)}));
        // The times 10, 20 and 30 tell the three senses apart, so a test can see which of them was
        // stamped anew.
        engine_.Put(1, "cat",
                    ListOf({Sense("cat", kNounCode, 0, "minino", "VRN", 20),
                            Sense("cat", kVerbCode, kDoesNotInflect, "vomitar", "VRN", 30)}));
    }
    // The settings are a member of this fixture, so the application has to let go of them before
    // they are destroyed.
    ~EntryDictionaryAccessTest() override { application_.SetConfigFile(nullptr); }

    // Loads and locks "cat", then gives the first sense of record `index`
    // the translation `translation`.
    void EditFirstSense(std::uint32_t index, const char* translation) {
        ASSERT_TRUE(access_.LoadWords({CDynString("cat")}, records_));
        // The lock is still held when this returns, so the test can store at once.
        ASSERT_TRUE(access_.LockEntries(records_));
        CEntryDataArray& senses = *records_.At(index)->entries.GetEntryFormsList();
        // A copy of the sense is changed and then written back at the same index; the record has
        // the new translation only after SetAtGrow.
        CEntryForms edited = senses.GetAt(0);
        edited.SetForm2(CDynString(translation));
        senses.SetAtGrow(0, edited);
    }

    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    ConfigFile settings_;
    RecordingDictionaryEngine engine_{{"General", "Users"}};
    LanguagePairRef pair_{&engine_, 4};
    EntryDictionaryAccess access_{pair_, [] { return kNow; }};
    EntryRecordList records_;
};

TEST_F(EntryDictionaryAccessTest, AWordGetsOneRecordPerDictionaryHoldingItInThePairsOrder) {
    ASSERT_TRUE(access_.LoadWords({CDynString("cat"), CDynString("dog")}, records_));

    ASSERT_EQ(records_.GetCount(), 2u);
    EXPECT_EQ(records_.ElementAt(0).dictionary, 0);
    EXPECT_EQ(records_.ElementAt(1).dictionary, 1);
    EXPECT_EQ(records_.ElementAt(1).entries.GetEntryFormsList()->GetCount(), 2u);
    EXPECT_EQ(engine_.log, (std::vector<std::string>{"read 0 cat", "read 1 cat"}))
        << "only the dictionaries holding the word are read";
    EXPECT_EQ(records_.ElementAt(7).entries.GetEntryFormsList()->GetCount(), 0u)
        << "out of range, the shared empty record";

    // The list still holds the two records of "cat"; a load replaces them even when it finds
    // nothing.
    ASSERT_TRUE(access_.LoadWords({CDynString("dog")}, records_));
    EXPECT_EQ(records_.GetCount(), 0u) << "a root word no dictionary holds gives no record";
}

TEST_F(EntryDictionaryAccessTest, ANewEntryIsOneBlankNounInTheLastChosenDictionary) {
    access_.SetLastDictionary(1);
    // An empty choice reference asks for a new entry.
    ASSERT_TRUE(access_.LoadEntries(CTransChoiceRef(), records_));

    ASSERT_EQ(records_.GetCount(), 1u);
    EXPECT_EQ(records_.ElementAt(0).dictionary, 1);
    const CEntryForms sense = records_.ElementAt(0).entries.GetEntryFormsList()->GetAt(0);
    EXPECT_EQ(sense.GetPartOfSpeech(), kNounCode);
    EXPECT_EQ(sense.GetTag(), 0);
    EXPECT_EQ(sense.GetCode(), '*');
    // The blank sense already has the user's initials and the current time, before anything is
    // typed.
    EXPECT_EQ(Str(sense.GetForm5()), "ABC");
    EXPECT_EQ(sense.GetNumber(), kNow);
    EXPECT_EQ(sense.GetFeatures().GetCount(), 0u);
}

TEST_F(EntryDictionaryAccessTest, LockingTakesEveryRecordAndUnlockingReleasesThem) {
    ASSERT_TRUE(access_.LoadWords({CDynString("cat")}, records_));
    // Drops the two reads, so the log below begins with the first lock.
    engine_.log.clear();

    EXPECT_TRUE(access_.LockEntries(records_));
    EXPECT_TRUE(access_.IsEditable());
    access_.UnlockEntries(records_);
    EXPECT_FALSE(access_.IsEditable());
    access_.UnlockEntries(records_);

    EXPECT_EQ(engine_.log, (std::vector<std::string>{"lock 0 cat", "lock 1 cat", "release 0 cat",
                                                     "release 1 cat"}))
        << "a second unlock of a read-only editor releases nothing";
    EXPECT_TRUE(driver_.Boxes().empty());
}

TEST_F(EntryDictionaryAccessTest, ALockHeldElsewhereReleasesInReverseSilentlyAndStaysReadOnly) {
    ASSERT_TRUE(access_.LoadWords({CDynString("cat")}, records_));
    // Dictionary 0 can be locked and dictionary 1 cannot, so a lock already taken has to be given
    // back.
    engine_.heldElsewhere.insert({1, "cat"});
    engine_.releaseStatus = 34;
    engine_.log.clear();

    EXPECT_FALSE(access_.LockEntries(records_));

    EXPECT_FALSE(access_.IsEditable());
    // The record whose lock was refused is released as well, and before the one that was locked.
    EXPECT_EQ(engine_.log, (std::vector<std::string>{"lock 0 cat", "lock 1 cat", "release 1 cat",
                                                     "release 0 cat"}));
    EXPECT_TRUE(driver_.Boxes().empty()) << "neither 35 nor a release answered 34 shows a box";
}

TEST_F(EntryDictionaryAccessTest, AnotherLockStatusIsShownOnceAndRollsBack) {
    ASSERT_TRUE(access_.LoadWords({CDynString("cat")}, records_));
    engine_.lockStatus = 40;
    engine_.log.clear();

    EXPECT_FALSE(access_.LockEntries(records_));

    // The first refusal ends the locking: dictionary 1 is neither locked nor released.
    EXPECT_EQ(engine_.log, (std::vector<std::string>{"lock 0 cat", "release 0 cat"}));
    ASSERT_EQ(driver_.Boxes().size(), 1u);
    // rfind limited to position 0 tests the beginning of the text, so the box may say more after
    // it.
    EXPECT_EQ(driver_.Boxes()[0].text.Bytes().rfind("Diccionario Error en la base de datos.", 0),
              0u);
}

TEST_F(EntryDictionaryAccessTest, StoringStampsTheEditedSensesAndKeepsDoesNotInflect) {
    EditFirstSense(1, "michino");

    EXPECT_TRUE(access_.StoreEntries(records_));

    EXPECT_EQ(engine_.log.back(), "store 1 cat");
    const CEntryDataArray& general = *engine_.words[{0, "cat"}].GetEntryFormsList();
    EXPECT_EQ(Str(general.GetAt(0).GetForm5()), "VRN") << "an unchanged sense keeps its stamp";
    EXPECT_EQ(general.GetAt(0).GetNumber(), 10);
    // Of the two senses in this record the edited one gets the new initials and time, while its
    // neighbour keeps its tag and the time 30.
    const CEntryDataArray& stored = *engine_.words[{1, "cat"}].GetEntryFormsList();
    ASSERT_EQ(stored.GetCount(), 2u);
    EXPECT_EQ(Str(stored.GetAt(0).GetForm2()), "michino");
    EXPECT_EQ(Str(stored.GetAt(0).GetForm5()), "ABC");
    EXPECT_EQ(stored.GetAt(0).GetNumber(), kNow);
    EXPECT_EQ(stored.GetAt(1).GetTag(), kDoesNotInflect);
    EXPECT_EQ(stored.GetAt(1).GetNumber(), 30);

    // A separate list is filled, so what is checked comes from the engine and not from the edited
    // records.
    EntryRecordList again;
    ASSERT_TRUE(access_.LoadWords({CDynString("cat")}, again));
    EXPECT_FALSE(access_.IsEditable()) << "a new load unlocks first";
    const CEntryDataArray& read = *again.ElementAt(1).entries.GetEntryFormsList();
    EXPECT_EQ(Str(read.GetAt(0).GetForm2()), "michino");
    EXPECT_EQ(read.GetAt(1).GetTag(), kDoesNotInflect);
}

TEST_F(EntryDictionaryAccessTest, AStoreRefusedAsChangedMeanwhileIsShownAndKeepsTheEdit) {
    EditFirstSense(0, "gatito");
    // Set after the lock was taken, so it is the store that is refused.
    engine_.storeStatus = 35;

    EXPECT_FALSE(access_.StoreEntries(records_));

    EXPECT_EQ(engine_.log.back(), "store 1 cat") << "the other records are still stored";
    ASSERT_EQ(driver_.Boxes().size(), 2u);
    EXPECT_NE(driver_.Boxes()[0].text.Bytes().find("Error al bloquear/desbloquear registros."),
              std::string::npos);
    // The user's initials must not stay on a sense whose store failed, though the new translation
    // does.
    const CEntryForms kept = records_.ElementAt(0).entries.GetEntryFormsList()->GetAt(0);
    EXPECT_EQ(Str(kept.GetForm2()), "gatito");
    EXPECT_EQ(Str(kept.GetForm5()), "VRN") << "the edit is kept as the user left it";
    // The dictionary still has the old translation; the refused edit lives on in the record alone.
    EXPECT_EQ(Str(engine_.words[{0, "cat"}].GetEntryFormsList()->GetAt(0).GetForm2()), "gato");
}

TEST_F(EntryDictionaryAccessTest, DeletingShowsARefusal) {
    // Deleting takes a dictionary and a word and needs no load or lock first.
    EXPECT_TRUE(access_.DeleteWord(1, CDynString("cat")));
    EXPECT_EQ(engine_.words.count({1, "cat"}), 0u);
    engine_.removeStatus = 40;
    EXPECT_FALSE(access_.DeleteWord(0, CDynString("cat")));
    // One box for the refusal, none for the deletion that worked.
    EXPECT_EQ(driver_.Boxes().size(), 1u);
}

TEST(EntryEditorHelpersTest, FeatureSpecsAreCopiedAndDictionaryNamesMayBeLong) {
    CAttrSpecList source;
    source.Parse(CDynString("+Animate+Human"));
    CAttrSpecList target;
    target.Parse(CDynString("+Plural"));
    // The target had +Plural, which must be gone afterwards: assigning replaces the list instead
    // of adding to it.
    const CAttrSpecList& answer = AssignFeatureSpec(target, source);
    EXPECT_EQ(&answer, &target);
    EXPECT_TRUE(target.Equals(source));
    EXPECT_EQ(Str(target.ToString()), Str(source.ToString()));
    EXPECT_EQ(MaxDictionaryNameLength(), 31);
}

} // namespace
