/*
 * Checks CEntryForms, a record whose fields live in a body that copies share until one of them
 * changes, and the lists and conversions built on it. A record starts without a body and answers
 * defaults; its first setter makes a body, and a setter on a shared body works on a copy. When the
 * heap refuses that allocation, the record is left with no body, the defaults and an out-of-memory
 * status. The last tests take records from the entries of a word, and compare an entry made from a
 * record with the one read back from its packed bytes.
 */
#include "dictionary/entry_forms.h"

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "core/language_table.h"
#include "dictionary/entry_forms_conversion.h"
#include "dictionary/entry_list.h"
#include "dictionary/tests/entry_record_io.h"

namespace {

CAttrSpecList Specs(const char* text) {
    CAttrSpecList specs;
    specs.Parse(text);
    return specs;
}

// A record with every field set.
CEntryForms FullRecord() {
    // Each value differs from the default that ExpectDefaults looks for, so a field missed by a
    // copy or a reset shows up.
    CEntryForms forms;
    forms.SetForm1("house");
    forms.SetPartOfSpeech(1);
    forms.SetTag(4);
    forms.SetFeatures(Specs("+Animate+Gender=Fem"));
    forms.SetForm2("casa");
    forms.SetForm3("houses");
    forms.SetForm4("note");
    forms.SetCode('A');
    forms.SetForm5("own");
    forms.SetNumber(-9);
    return forms;
}

// Holds both for a record without a body and for one whose body was reset, so it checks only the
// answers and leaves HasBody to the caller. The default code is '*', not a zero character.
void ExpectDefaults(const CEntryForms& forms) {
    for (const CDynString& text : {forms.GetForm1(), forms.GetForm2(), forms.GetForm3(),
                                   forms.GetForm4(), forms.GetForm5()}) {
        EXPECT_EQ(text.GetLength(), 0u);
    }
    EXPECT_EQ(forms.GetFeatures().GetCount(), 0u);
    EXPECT_EQ(forms.GetPartOfSpeech(), 0);
    EXPECT_EQ(forms.GetTag(), 0);
    EXPECT_EQ(forms.GetCode(), '*');
    EXPECT_EQ(forms.GetNumber(), 0);
}

TEST(EntryFormsTest, ARecordWithoutBodyAnswersTheDefaultsAndItsFirstSetterKeepsThem) {
    CEntryForms forms;
    EXPECT_FALSE(forms.HasBody());
    ExpectDefaults(forms);

    forms.SetForm3("only this");
    EXPECT_TRUE(forms.HasBody());
    EXPECT_STREQ(forms.GetForm3().GetStr(), "only this");
    // Emptying the one text that was set leaves the body in place. The defaults must still come
    // out, which shows that a new body starts with the same values a missing one answers, the '*'
    // included.
    forms.SetForm3("");
    ExpectDefaults(forms);
    EXPECT_EQ(forms.GetStatus(), 0);
}

TEST(EntryFormsTest, EveryFieldKeepsWhatWasSet) {
    const CEntryForms forms = FullRecord();
    EXPECT_STREQ(forms.GetForm1().GetStr(), "house");
    EXPECT_STREQ(forms.GetForm2().GetStr(), "casa");
    EXPECT_STREQ(forms.GetForm3().GetStr(), "houses");
    EXPECT_STREQ(forms.GetForm4().GetStr(), "note");
    EXPECT_STREQ(forms.GetForm5().GetStr(), "own");
    EXPECT_STREQ(forms.GetFeatures().ToString().GetStr(), "+Animate+Gender=Fem");
    EXPECT_EQ(forms.GetPartOfSpeech(), 1);
    EXPECT_EQ(forms.GetTag(), 4);
    EXPECT_EQ(forms.GetCode(), 'A');
    EXPECT_EQ(forms.GetNumber(), -9);
}

TEST(EntryFormsTest, ACopyGetsItsOwnBodyBeforeItChanges) {
    const CEntryForms original = FullRecord();
    CEntryForms copy = original;
    // The first setter parts the copy from the original; the two after it then change a body that
    // is already its own.
    copy.SetForm1("home");
    copy.SetFeatures(Specs("+Human"));
    copy.SetCode('B');
    EXPECT_STREQ(original.GetForm1().GetStr(), "house");
    EXPECT_STREQ(original.GetFeatures().ToString().GetStr(), "+Animate+Gender=Fem");
    EXPECT_EQ(original.GetCode(), 'A');
    // The copy kept the fields it did not change.
    EXPECT_STREQ(copy.GetForm1().GetStr(), "home");
    EXPECT_STREQ(copy.GetForm2().GetStr(), "casa");
    EXPECT_STREQ(copy.GetFeatures().ToString().GetStr(), "+Human");
    EXPECT_EQ(copy.GetNumber(), -9);
}

TEST(EntryFormsTest, ResetGivesTheDefaultsWithCodeStar) {
    CEntryForms forms = FullRecord();
    // This second holder of the body shows that Reset does not clear shared fields in place:
    // "house" must survive in it.
    const CEntryForms shared = forms;
    forms.Reset();
    EXPECT_TRUE(forms.HasBody());
    ExpectDefaults(forms);
    EXPECT_STREQ(shared.GetForm1().GetStr(), "house");
}

TEST(EntryFormsTest, AHeapThatRefusesLeavesNoBodyAndStatus3000) {
    CEntryForms fresh;
    FailNextHeapAllocations(1);
    fresh.SetForm1("x");
    // Setting the count back to 0 before the checks keeps a leftover failure from hitting their
    // own allocations.
    FailNextHeapAllocations(0);
    EXPECT_EQ(fresh.GetStatus(), kStatusOutOfMemory);
    EXPECT_FALSE(fresh.HasBody());
    ExpectDefaults(fresh);

    // A shared body whose copy fails: this record loses its body, the other
    // keeps it.
    const CEntryForms original = FullRecord();
    // The failure is armed only after the copy is made, so it strikes when SetNumber needs a
    // separate body.
    CEntryForms copy = original;
    FailNextHeapAllocations(1);
    copy.SetNumber(1);
    FailNextHeapAllocations(0);
    EXPECT_EQ(copy.GetStatus(), kStatusOutOfMemory);
    EXPECT_FALSE(copy.HasBody());
    // 0 is the default: neither the 1 being set nor the -9 of the body it shared before.
    EXPECT_EQ(copy.GetNumber(), 0);
    EXPECT_EQ(original.GetNumber(), -9);
    EXPECT_STREQ(original.GetFeatures().ToString().GetStr(), "+Animate+Gender=Fem");
}

TEST(EntryListTest, CopiesShareTheRecordsAndKeepTheLanguages) {
    CEntryList list(0x0409, 0x040C);
    list.GetEntryFormsList()->Add(FullRecord());
    // A record without a body counts as an element too, hence the 2 expected in the copy.
    list.GetEntryFormsList()->Add(CEntryForms());
    list.SetStatus(6);

    CEntryList copy(list);
    EXPECT_EQ(copy.GetStatus(), 6);
    EXPECT_EQ(copy.GetFirstLanguage(), 0x0409);
    EXPECT_EQ(copy.GetSecondLanguage(), 0x040C);
    ASSERT_EQ(copy.GetEntryFormsList()->GetCount(), 2u);
    EXPECT_STREQ(copy.GetEntryFormsList()->GetAt(0).GetForm1().GetStr(), "house");

    // Out of range: the shared empty record.
    const CEntryForms& none = copy.GetEntryFormsList()->GetAt(5);
    EXPECT_FALSE(none.HasBody());
    EXPECT_EQ(none.GetCode(), '*');

    CEntryList empty;
    EXPECT_EQ(empty.GetEntryFormsList()->GetCount(), 0u);
    EXPECT_EQ(empty.GetFirstLanguage(), 0);
    // Assignment has to replace the languages along with the records: the second language goes
    // from 0 to 0x040C.
    empty = list;
    EXPECT_EQ(empty.GetEntryFormsList()->GetCount(), 2u);
    EXPECT_EQ(empty.GetSecondLanguage(), 0x040C);
}

TEST(EntryFormsConversionTest, AppendTakesTheUnmarkedEntriesOfTheRootInOrder) {
    CSimpleWordRef word = MakeTestWord(kLangEnglish, {{.root = "bank", .altText = "first"},
                                                      {.root = "bank", .altText = "marked"},
                                                      {.root = "Bank", .altText = "other"},
                                                      {.root = "bank", .altText = "last"}});
    // Index 1 is the entry with the text "marked", which is thereby passed over. "Bank" is passed
    // over as well, since roots are matched by exact spelling and not by key. That leaves "first"
    // and "last" to follow the house record, three in all.
    ASSERT_TRUE(word.SetEntryMark(1, 1));
    CEntryList list;
    list.GetEntryFormsList()->Add(FullRecord());

    EXPECT_EQ(AppendEntryFormsOf(word, "bank", list), 0);
    const CEntryDataArray& records = *list.GetEntryFormsList();
    ASSERT_EQ(records.GetCount(), 3u);
    EXPECT_STREQ(records.GetAt(0).GetForm1().GetStr(), "house") << "what the list held stays";
    EXPECT_STREQ(records.GetAt(1).GetForm2().GetStr(), "first");
    EXPECT_STREQ(records.GetAt(2).GetForm2().GetStr(), "last");
}

// The entry that a record makes is the entry that its stored record reads
// back as, feature bits included: the spelling rules choose a noun's class
// by the gender bit, and an entry stored through one and looked up through
// the other must get the same class.
TEST(EntryFormsConversionTest, AnEntryMadeFromARecordIsTheEntryItsStoredRecordReadsBackAs) {
    for (const char* specs : {"+Masculine", "+Feminine+Animate", "+Neuter", ""}) {
        SCOPED_TRACE(specs);
        CEntryForms forms;
        forms.SetForm1("jardin");
        forms.SetPartOfSpeech(1);
        forms.SetFeatures(Specs(specs));
        forms.SetForm2("garden");
        CSimpleWordRef made(CEntryRecord::kWordKind, kLangFrench, kLangEnglish);
        ASSERT_TRUE(made.AddEntry(EntryOf(forms)));

        CEntryRecord record(kLangFrench, kLangEnglish);
        const std::string bytes = PackWord(record, made);
        ASSERT_FALSE(bytes.empty());
        // A fresh record does the reading, so nothing left over from packing can make the two
        // entries agree.
        CEntryRecord reader(kLangFrench, kLangEnglish);
        const CSimpleWordRef read = UnpackBytes(reader, bytes, "JARDIN");
        ASSERT_EQ(read.GetEntryCount(), 1);
        ExpectSameEntry(read.GetEntryAt(0), made.GetEntryAt(0));
    }
    // Guards the comparison above: if feature names set no bits at all, the masks would agree as 0
    // and prove nothing.
    EXPECT_NE(EntryOf(FullRecord()).GetFeatures().GetMask(), 0u) << "+Animate names a feature";
}

} // namespace
