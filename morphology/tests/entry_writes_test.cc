/*
 * Sends dictionary writes through a word analyzer and checks what arrives at the dictionary member
 * behind it. SetUp builds a list of two recording members and an analyzer over it; each write that
 * gets through is kept as an Arrival, which the test then reads back from `writes`. The recorder
 * only notes a write and changes no stored entry, so several writes in one test all see the same
 * dictionary contents. Forms are compared as one line of text made by Shown, so their order counts
 * as well as their spelling.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "dictionary/dictionary_list.h"
#include "dictionary/entry_list.h"
#include "dictionary/table_status.h"
#include "model/tagged_pair_list.h"
#include "morphology/tests/analyzer_fixture.h"
#include "morphology/word_analyzer_body.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// One write that reached the member: which one, the headword, the records
// as they arrived and the two form lists.
struct Arrival {
    std::string kind;
    std::int32_t member = 0;
    std::string headword;
    // A bare pointer, compared by address to show that the caller's own list was handed on. It may
    // only be followed while the test's list is alive.
    CEntryList* entries = nullptr;
    // Held as objects and not as references, because RemoveEntry passes a list that ends with the
    // call.
    CTaggedPairList added;
    CTaggedPairList removed;
};

// The member of the tests, which keeps every write that reaches it and
// answers `answer`.
class RecordingDictionary : public AnalyzerDictionary {
public:
    RecordingDictionary() : AnalyzerDictionary(kLangEnglish, kLangSpanish) {}

    std::int32_t StoreEntry(std::int32_t member, CDynString word, CEntryList* entries,
                            CTaggedPairList& formsToAdd, CTaggedPairList& formsToRemove) override {
        return Keep("store", member, word, entries, formsToAdd, formsToRemove);
    }
    std::int32_t StoreEntryAndRelease(std::int32_t member, CDynString word, CEntryList* entries,
                                      CTaggedPairList& formsToAdd,
                                      CTaggedPairList& formsToRemove) override {
        return Keep("release", member, word, entries, formsToAdd, formsToRemove);
    }
    std::int32_t RemoveEntry(std::int32_t member, CDynString word,
                             CTaggedPairList& formsToRemove) override {
        // A removal brings neither records nor forms to add, so an empty list and a null pointer
        // fill those places and all three kinds of write share one record layout.
        CTaggedPairList none;
        return Keep("remove", member, word, nullptr, none, formsToRemove);
    }

    std::vector<Arrival> writes;
    // Given back for every write. A test sets it to an error code to see whether the analyzer
    // hands that code to its caller.
    std::int32_t answer = 0;

private:
    std::int32_t Keep(const char* kind, std::int32_t member, const CDynString& word,
                      CEntryList* entries, const CTaggedPairList& added,
                      const CTaggedPairList& removed) {
        // The write is noted before the answer is given, so a write that the member refuses still
        // counts as having arrived.
        writes.push_back(Arrival{kind, member, Text(word), entries, added, removed});
        return answer;
    }
};

// "FORM<ROOT:group.form" of every record, joined by blanks.
std::string Shown(const CTaggedPairList& forms) {
    std::string shown;
    for (std::uint32_t i = 0; i < forms.GetCount(); ++i) {
        // For example, text1 "WANTS", text2 "WANT", flag1 1 and flag2 2 are shown as
        // "WANTS<WANT:1.2".
        const CTaggedTextPair& record = forms.GetAt(i);
        // The number is not part of the text shown, so it is checked here for every record. A
        // mismatch fails the test but lets the text be completed.
        EXPECT_EQ(record.number, 0);
        shown += (i == 0 ? "" : " ") + Text(record.text1) + "<" + Text(record.text2) + ":" +
                 std::to_string(record.flag1) + "." + std::to_string(record.flag2);
    }
    return shown;
}

// A record of a reading: root, part of speech, tag and translation.
CEntryForms Record(const char* root, std::uint8_t partOfSpeech, std::uint8_t tag,
                   const char* translation) {
    CEntryForms record;
    record.SetForm1(CDynString(root));
    record.SetPartOfSpeech(partOfSpeech);
    record.SetTag(tag);
    record.SetForm2(CDynString(translation));
    return record;
}

// The English tables and a list of two recording members, the first of
// which holds the dictionary's entries.
class EntryWritesTest : public AnalyzerFixture {
protected:
    void SetUp() override {
        AnalyzerFixture::SetUp();
        Build(EnglishAnalysisSource(), kLangEnglish);
        dictionaries_ = std::make_unique<CDictionaryList>(kLangEnglish, kLangSpanish);
        // The plain pointer is kept to read the writes later; the fixture has no delete of its own
        // for it.
        first_ = new RecordingDictionary;
        ASSERT_TRUE(dictionaries_->Add(first_, CDynString("FIRST.CDS"), 0));
        second_ = new RecordingDictionary;
        ASSERT_TRUE(dictionaries_->Add(second_, CDynString("SECOND.CDS"), 0));
        // Points the inherited fixture at member 0, so that the entries a test adds are the ones a
        // write to index 0 finds as old readings.
        member_ = first_;
        analyzer_ = Make();
        ASSERT_EQ(Body(analyzer_).GetStatus(), 0);
    }

    CWordAnalyzer analyzer_;
    RecordingDictionary* first_ = nullptr;
    RecordingDictionary* second_ = nullptr;
};

// Three kinds of record go in: a verb tagged 0xFF, a noun whose tag has no class, and a record
// without a body. Only the first yields forms, yet all three stay in the list that the member
// receives.
TEST_F(EntryWritesTest, ANewHeadwordIsStoredWithItsFormsAndItsRecordsClassed) {
    CEntryList entries;
    entries.GetEntryFormsList()->Add(Record("want", kPosVerb, 0xFF, "querer"));
    entries.GetEntryFormsList()->Add(Record("want", kPosNoun, 7, "falta"));
    entries.GetEntryFormsList()->Add(CEntryForms());
    // Taken before the write. Afterwards the record in the list has tag 0 and this copy still has
    // 0xFF, so the analyzer must separate a shared body before it changes the tag.
    const CEntryForms shared = entries.GetEntryFormsList()->GetAt(0);

    EXPECT_EQ(analyzer_.StoreEntry(0, CDynString("want"), entries), 0);

    ASSERT_EQ(first_->writes.size(), 1u);
    const Arrival& call = first_->writes[0];
    EXPECT_EQ(call.kind, "store");
    EXPECT_EQ(call.headword, "want");
    EXPECT_EQ(call.entries, &entries) << "the caller's records go to the dictionary";
    EXPECT_EQ(Shown(call.removed), "") << "nothing stored under the headword yet";
    // The verb's class comes from the spelling rules; tag 7 names no noun
    // class and makes no forms.
    EXPECT_EQ(Shown(call.added), "WANTS<WANT:1.2 WANTED<WANT:1.3 WANTED<WANT:1.4 "
                                 "WANTING<WANT:1.5");
    // StoreEntry takes 0xFF as a class still to be found and writes 0 into the caller's own
    // record, unlike StoreFinalEntry, which leaves 0xFF alone.
    EXPECT_EQ(entries.GetEntryFormsList()->GetAt(0).GetTag(), 0);
    EXPECT_EQ(shared.GetTag(), 0xFF) << "a copy of the record keeps its own body";
    EXPECT_EQ(entries.GetEntryFormsList()->GetAt(1).GetTag(), 7);
    EXPECT_TRUE(entries.GetEntryFormsList()->GetAt(2).HasBody()) << "a record without a body";
    EXPECT_EQ(entries.GetEntryFormsList()->GetAt(2).GetTag(), 0);
    EXPECT_TRUE(second_->writes.empty());
}

// The counterpart of the test above: here 0xFF is a final statement that the word does not
// inflect, while tag 0 still lets the spelling rules make forms. With the same verb in both tests,
// only the method called makes the difference.
TEST_F(EntryWritesTest, AFinalEntryKeepsItsNoInflectionMarkAndLetsTheRulesClassTagZero) {
    CEntryList entries;
    entries.GetEntryFormsList()->Add(Record("want", kPosVerb, 0xFF, "querer"));
    entries.GetEntryFormsList()->Add(Record("want", kPosNoun, 0, "falta"));

    EXPECT_EQ(Body(analyzer_).StoreFinalEntry(0, CDynString("want"), entries), 0);

    ASSERT_EQ(first_->writes.size(), 1u);
    EXPECT_EQ(first_->writes[0].kind, "store");
    // The verb does not inflect: no forms, and the record that the
    // dictionary stores keeps 0xFF. The noun's class comes from the
    // spelling rules, its record staying 0 for the rules at look-up.
    EXPECT_EQ(Shown(first_->writes[0].added), "WANTS<WANT:1.2 WANT'S<WANT:1.3 WANTS'<WANT:1.4");
    EXPECT_EQ(entries.GetEntryFormsList()->GetAt(0).GetTag(), 0xFF);
    EXPECT_EQ(entries.GetEntryFormsList()->GetAt(1).GetTag(), 0);
}

// The forms to take out are worked out from what the dictionary holds, not from the caller's
// records. The look-up for "dog" also meets "Dog", so the headword has to be compared exactly
// before a reading contributes forms.
TEST_F(EntryWritesTest, OldFormsComeOnlyFromTheReadingsOfExactlyTheHeadword) {
    AddEntry("dog", kPosNoun, 0, "perro");
    AddEntry("dog", kPosNoun, 0, "can");
    AddEntry("Dog", kPosVerb, 0, "seguir");
    CEntryList entries;
    entries.GetEntryFormsList()->Add(Record("dog", kPosNoun, 0xFF, "perro"));

    EXPECT_EQ(analyzer_.StoreEntryVariant(0, CDynString("dog"), entries), 0);
    // Finds the same old forms as the call before it, since the recorder left the stored entries
    // as they were.
    EXPECT_EQ(analyzer_.RemoveEntry(0, CDynString("dog")), 0);
    // An unknown headword is no error: the removal still reaches the member, with an empty list,
    // and its answer 0 comes back.
    EXPECT_EQ(analyzer_.RemoveEntry(0, CDynString("cat")), 0);

    ASSERT_EQ(first_->writes.size(), 3u);
    // The two noun readings inflect alike and give each form once; the
    // verb "Dog" shares the key but is another headword.
    const std::string nounForms = "DOGS<DOG:1.2 DOG'S<DOG:1.3 DOGS'<DOG:1.4";
    EXPECT_EQ(first_->writes[0].kind, "release");
    EXPECT_EQ(Shown(first_->writes[0].removed), nounForms);
    EXPECT_EQ(Shown(first_->writes[0].added), nounForms);
    EXPECT_EQ(first_->writes[1].kind, "remove");
    EXPECT_EQ(Shown(first_->writes[1].removed), nounForms);
    EXPECT_EQ(first_->writes[2].headword, "cat");
    EXPECT_EQ(Shown(first_->writes[2].removed), "") << "nothing stored: nothing to take out";
}

// StoreEntry looks up the old readings first and then builds the new forms; StoreEntryVariant does
// it the other way round. After a failed look-up the caller's record is therefore untouched by the
// first and already classed by the second, though neither has written anything.
TEST_F(EntryWritesTest, AFailedLookUpWritesNothingAndIsAnswered) {
    first_->Fail(TBL_READ_ERROR);
    CEntryList entries;
    entries.GetEntryFormsList()->Add(Record("want", kPosVerb, 0xFF, "querer"));

    EXPECT_EQ(analyzer_.StoreEntry(0, CDynString("want"), entries), TBL_READ_ERROR);
    // The error is only the answer of the call. The analyzer's own status stays 0, so one failed
    // read does not mark the analyzer itself as broken.
    EXPECT_EQ(Body(analyzer_).GetStatus(), 0);
    EXPECT_EQ(entries.GetEntryFormsList()->GetAt(0).GetTag(), 0xFF) << "nothing built yet";

    EXPECT_EQ(analyzer_.RemoveEntry(0, CDynString("want")), TBL_READ_ERROR);
    // Has to follow the check of tag 0xFF above, because this call changes the same record to 0.
    EXPECT_EQ(analyzer_.StoreEntryVariant(0, CDynString("want"), entries), TBL_READ_ERROR);
    EXPECT_EQ(Body(analyzer_).GetStatus(), 0);
    EXPECT_EQ(entries.GetEntryFormsList()->GetAt(0).GetTag(), 0) << "built before the look-up";
    EXPECT_TRUE(first_->writes.empty());
}

TEST_F(EntryWritesTest, AnIndexThatNamesNoMemberIsRefused) {
    CEntryList entries;
    entries.GetEntryFormsList()->Add(Record("want", kPosVerb, 0, "querer"));
    // With two members the valid indexes are 0 and 1, so 5 lies past the end and -1 before the
    // start.
    for (const std::int32_t member : {5, -1}) {
        SCOPED_TRACE(member);
        EXPECT_EQ(analyzer_.StoreEntryArgs(member, CDynString("want"), entries),
                  TBL_BAD_WRITE_PARAMETERS);
        EXPECT_EQ(analyzer_.StoreEntry(member, CDynString("want"), entries),
                  TBL_BAD_WRITE_PARAMETERS);
        EXPECT_EQ(analyzer_.StoreEntryVariant(member, CDynString("want"), entries),
                  TBL_BAD_WRITE_PARAMETERS);
        EXPECT_EQ(analyzer_.RemoveEntry(member, CDynString("want")), TBL_BAD_WRITE_PARAMETERS);
    }
    EXPECT_TRUE(first_->writes.empty());
    EXPECT_TRUE(second_->writes.empty());

    // An index that does name a member goes through unchanged, and the member's own error comes
    // back in place of the analyzer's.
    second_->answer = TBL_RECLOCKED;
    EXPECT_EQ(analyzer_.StoreEntryArgs(1, CDynString("want"), entries), TBL_RECLOCKED)
        << "the member's answer is passed on";
    ASSERT_EQ(second_->writes.size(), 1u);
    EXPECT_EQ(second_->writes[0].kind, "store");
    EXPECT_EQ(second_->writes[0].member, 1);
}

// Two different refusals: an analyzer without a body answers -1, one with a body but no dictionary
// list answers TBL_BAD_WRITE_PARAMETERS.
TEST_F(EntryWritesTest, WithoutBodyOrDictionariesNothingIsWritten) {
    CEntryList entries;
    const CWordAnalyzer empty;
    EXPECT_EQ(empty.StoreEntryArgs(0, CDynString("want"), entries), -1);
    EXPECT_EQ(empty.StoreEntry(0, CDynString("want"), entries), -1);
    EXPECT_EQ(empty.StoreEntryVariant(0, CDynString("want"), entries), -1);
    EXPECT_EQ(empty.RemoveEntry(0, CDynString("want")), -1);

    const CWordAnalyzer alone = MakeWordAnalyzer(&table_file_, kLangEnglish, kLangSpanish, nullptr);
    // Shows that a body exists, so that the answers below come from the absent list and not from
    // the empty analyzer.
    ASSERT_FALSE(alone.IsEmpty());
    EXPECT_EQ(alone.StoreEntry(0, CDynString("want"), entries), TBL_BAD_WRITE_PARAMETERS);
    EXPECT_EQ(alone.StoreEntryVariant(0, CDynString("want"), entries), TBL_BAD_WRITE_PARAMETERS);
    EXPECT_EQ(alone.RemoveEntry(0, CDynString("want")), TBL_BAD_WRITE_PARAMETERS);
}

} // namespace
