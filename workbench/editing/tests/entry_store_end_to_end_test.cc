/*
 * Takes the entry editor's dictionary access through a whole cycle on a real engine: load, lock,
 * change, store, unlock, then read back. NewPair opens a new session on the same engine each time,
 * so one test can store through one session and read through another. The other test follows an
 * inflected word to the entries of its root. Both also check that no message box was opened.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "core/tests/reported_messages.h"
#include "core/wide_string.h"
#include "documents/services/language_pair_ref.h"
#include "engine/tests/run_directory.h"
#include "engine/translation_engine.h"
#include "platform/ui/testing/ui_driver.h"
#include "workbench/editing/entry_dictionary_access.h"
#include "workbench/editing/tests/entry_fixtures.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/config_file.h"

namespace {

// A fixed clock lets the stored time stamp be compared exactly.
constexpr std::int32_t kNow = 1700000000;

// The entry editor over a real engine in a writable English-Spanish run
// directory of its own, where "cat" translates as "gato".
class EntryStoreEndToEndTest : public testing::Test {
protected:
    void SetUp() override {
        // The directory has to be laid out before the engine is initialized, since the engine
        // works on its files.
        run_.LayOut({{kLangEnglish, kLangSpanish}});
        engine_.Initialize(CWideString());
        settings_.SetInitials(CDynString("ABC"));
        application_.SetConfigFile(&settings_);
    }
    // application_ holds the address of settings_, which is declared later and so destroyed first.
    // Clearing it here keeps that pointer from outliving its target.
    void TearDown() override { application_.SetConfigFile(nullptr); }

    LanguagePairRef NewPair() {
        const std::int32_t session = engine_.NewSession();
        engine_.SetDirection(session, 0);
        return LanguagePairRef(&engine_, session);
    }

    ReportedMessages reports_;
    RunDirectory run_;
    CTranslationEngine engine_;
    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    ConfigFile settings_;
};

TEST_F(EntryStoreEndToEndTest, AStoredTranslationReachesAnotherSessionWithItsStamps) {
    const LanguagePairRef editor = NewPair();
    EntryDictionaryAccess access(editor, [] { return kNow; });
    EntryRecordList records;
    ASSERT_TRUE(access.LoadWords({CDynString("cat")}, records));
    ASSERT_EQ(records.GetCount(), 1u);
    ASSERT_TRUE(access.LockEntries(records));

    // A reference into the record, so changes to senses are what StoreEntries later receives. The
    // noun is edited as a local object and must be put back at index 0.
    CEntryDataArray& senses = *records.At(0)->entries.GetEntryFormsList();
    CEntryForms noun = senses.GetAt(0);
    noun.SetForm2(CDynString("minino"));
    senses.SetAtGrow(0, noun);
    senses.Add(Sense("cat", kVerbCode, kDoesNotInflect, "vomitar"));
    ASSERT_TRUE(access.StoreEntries(records));
    access.UnlockEntries(records);
    EXPECT_TRUE(driver_.Boxes().empty());

    const LanguagePairRef reader = NewPair();
    // The second session answers with the new word in place of "gato", so the change is not
    // confined to the session that stored it.
    EXPECT_EQ(Str(reader.TranslateText(CDynString("cat"))), "minino");
    const CEntryList read = engine_.GetEntries(reader.GetSession(), 0, CWideString("cat"));
    ASSERT_EQ(read.GetEntryFormsList()->GetCount(), 2u);
    const CEntryForms first = read.GetEntryFormsList()->GetAt(0);
    // The stamps come from two places: the initials from the settings given in SetUp, the number
    // from the clock passed to access.
    EXPECT_EQ(Str(first.GetForm5()), "ABC");
    EXPECT_EQ(first.GetNumber(), kNow);
    EXPECT_EQ(read.GetEntryFormsList()->GetAt(1).GetTag(), kDoesNotInflect)
        << "a word that does not inflect stays so through the editor's store";
}

TEST_F(EntryStoreEndToEndTest, AWordsReadingLeadsToItsEntries) {
    const LanguagePairRef editor = NewPair();
    EntryDictionaryAccess access(editor);
    CDynString word("cats");
    access.FindWordChoice(word);
    EXPECT_FALSE(access.GetChoice().IsEmpty());
    EXPECT_EQ(Str(word), "cats") << "the surface text the path designates";
    EXPECT_EQ(Str(access.GetCurrentWord()), "cats");

    EntryRecordList records;
    // The entries come from the reading's root, so the record is for "cat" although the current
    // word remains "cats", even after RefreshChoice.
    ASSERT_TRUE(access.LoadEntries(access.GetChoice(), records));
    ASSERT_EQ(records.GetCount(), 1u) << "the root word's one dictionary";
    EXPECT_EQ(Str(records.ElementAt(0).word), "cat");
    EXPECT_EQ(Str(records.ElementAt(0).entries.GetEntryFormsList()->GetAt(0).GetForm2()), "gato");
    access.RefreshChoice();
    EXPECT_EQ(Str(access.GetCurrentWord()), "cats");
    EXPECT_TRUE(driver_.Boxes().empty());
}

} // namespace
