/*
 * Checks CWord, the list of dictionary entries for one word, through its public calls. A test
 * describes entries as EntrySpec rows, MakeEntry turns a row into an entry handle and Fill adds
 * the handles in order; after the operation, Roots or single getters show which entries are left
 * and in what order. Several tests also compare entry bodies and reference counts, because handles
 * share bodies and a setter must not change an entry held elsewhere. The heap failure switch is
 * shared by the tests, so the fixture resets it after each one.
 */
#include "model/word.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "core/language_table.h"
#include "model/entry_handle.h"
#include "model/form_item.h"
#include "model/tests/test_text.h"

namespace {

// One row of test data, filled by position: root, part of speech, note, mark, alternative text.
// {"a", 1, "", 1} is thus a marked entry without a note, and {"b"} an unmarked one with part of
// speech 1. Reordering the fields would silently change the rows.
struct EntrySpec {
    const char* root;
    std::uint8_t partOfSpeech = 1;
    const char* note = "";
    std::uint8_t mark = 0;
    const char* alt = "";
};

// The tag is 0 and the attributes, features and form text are empty, so a test that needs them
// sets them itself or builds the entry directly.
CDictEntryRef MakeEntry(const EntrySpec& spec) {
    CDictEntryRef entry(CDynString(spec.root), spec.partOfSpeech, 0, CAttrValues(), CFeatureBits(),
                        CDynString(spec.alt), CDynString(), CDynString(spec.note));
    if (spec.mark != 0) {
        entry.SetMark(spec.mark);
    }
    return entry;
}

// The assertion needs a function returning void, and when it fails it leaves Fill but not the
// calling test, which goes on with fewer entries.
void Fill(CWord& word, const std::vector<EntrySpec>& specs) {
    for (const EntrySpec& spec : specs) {
        ASSERT_TRUE(word.AddEntry(MakeEntry(spec)));
    }
}

// The roots of the entries, in order, joined by blanks.
std::string Roots(const CWord& word) {
    std::string roots;
    // The 8-bit index cannot wrap: the count is at most 255, so the loop stops at the latest when
    // i reaches 255.
    for (std::uint8_t i = 0; i < word.GetEntryCount(); ++i) {
        roots += (i == 0 ? "" : " ") + Text(word.GetEntryAt(i).GetRoot());
    }
    return roots;
}

class WordTest : public ::testing::Test {
protected:
    // Runs even when a test stopped at a fatal assertion, so a refusal not yet used up cannot hit
    // the next test's allocations.
    void TearDown() override { FailNextHeapAllocations(0); }

    CWord word_{kLangEnglish, kLangFrench};
};

// With three entries, indexes 7 and 200 both fall back to entry 0, hence root "a" and "alt-a".
TEST_F(WordTest, AnIndexBeyondTheEntriesReadsEntryZero) {
    Fill(word_, {{"a", 1, "", 0, "alt-a"}, {"b", 2}, {"c", 3}});
    EXPECT_EQ(Text(word_.GetEntryRoot(7)), "a");
    EXPECT_EQ(word_.GetEntryPartOfSpeech(7, false), 1);
    EXPECT_EQ(Text(word_.GetEntryAltText(200)), "alt-a");
    std::uint8_t index = 9;
    // The index is changed in place: 9 becomes 0, while the valid 2 further down stays 2.
    word_.NormalizeIndex(index);
    EXPECT_EQ(index, 0);
    index = 2;
    word_.ClampIndex(index);
    EXPECT_EQ(index, 2);
    // GetEntryAt does not normalize: out of range it is the empty element.
    EXPECT_TRUE(word_.GetEntryAt(3).IsEmpty());
    // Comparing addresses shows that the answer is the one shared empty element, not a new empty
    // entry.
    EXPECT_EQ(&word_.GetEntryAt(3), &EmptyEntryArrayElement());
}

TEST_F(WordTest, AWordWithoutEntriesAnswersEmptyValuesAndIgnoresSetters) {
    EXPECT_EQ(word_.GetLanguage(), kLangEnglish);
    EXPECT_EQ(word_.GetSecondLanguage(), kLangFrench);
    EXPECT_TRUE(word_.IsEnglish());
    EXPECT_EQ(Text(word_.GetRoot()), "");
    EXPECT_EQ(Text(word_.GetRootKey()), "");
    EXPECT_EQ(Text(word_.GetEntryRoot(0)), "");
    EXPECT_EQ(word_.FindPartOfSpeech(1), CWordBodyBase::kNoIndex);
    EXPECT_EQ(word_.FindEntryWithoutNote(), CWordBodyBase::kNoIndex);
    word_.SetEntrySurface(0, CDynString("x"));
    word_.SetEntryAltText(0, CDynString("x"));
    EXPECT_FALSE(word_.SetEntryMark(0, 1));
    EXPECT_EQ(word_.GetEntryCount(), 0);
    // The setters above had no entry to write to; this makes sure they did not write into the
    // shared empty element, which other words would then read as well.
    EXPECT_TRUE(EmptyEntryArrayElement().IsEmpty());
    EXPECT_EQ(CWord().GetLanguage(), 999);
}

// An entry with a note counts as part of speech 11 whatever code it stores. Entry 0 stores 1 but
// has a note, so the search for 11 stops there, before "c", and the search for 1 finds nothing.
TEST_F(WordTest, FindersCountNotesAsSlots) {
    Fill(word_, {{"a", 1, "note"}, {"b", 2}, {"c", 11}});
    EXPECT_EQ(word_.FindPartOfSpeech(11), 0);
    EXPECT_EQ(word_.FindPartOfSpeech(1), CWordBodyBase::kNoIndex);
    EXPECT_EQ(word_.FindPartOfSpeech(2), 1);
    EXPECT_EQ(word_.FindEntryWithoutNote(), 1);
    // The second argument chooses the view: true answers 11 for an entry with a note, false the
    // stored code, here 1.
    EXPECT_EQ(word_.GetEntryPartOfSpeech(0, true), 11);
    EXPECT_EQ(word_.GetEntryPartOfSpeech(0, false), 1);
    EXPECT_FALSE(word_.HasPartOfSpeech(1));
    EXPECT_TRUE(word_.HasPartOfSpeech(2));
}

// The text replaces both earlier entries instead of joining them, and becomes surface, root and
// alternative text alike. Tag 0xFF and part of speech 0 set the literal apart from the entries
// MakeEntry builds.
TEST_F(WordTest, AddEntryFromTextLeavesOneLiteralEntry) {
    Fill(word_, {{"a"}, {"b"}});
    word_.AddEntryFromText(CDynString("Xyz"));
    ASSERT_EQ(word_.GetEntryCount(), 1);
    const CDictEntryRef& entry = word_.GetEntryAt(0);
    EXPECT_EQ(entry.GetTag(), 0xFF);
    EXPECT_EQ(entry.GetPartOfSpeech(), 0);
    EXPECT_EQ(Text(entry.GetSurface()), "Xyz");
    EXPECT_EQ(Text(entry.GetRoot()), "Xyz");
    EXPECT_EQ(Text(entry.GetAltText()), "Xyz");
    EXPECT_EQ(Text(entry.GetNoteText()), "");
}

TEST_F(WordTest, LinkEntriesBeginWithAnAt) {
    Fill(word_, {{"a", 1, "", 0, "plain"}, {"b", 1, "", 0, "@a"}});
    EXPECT_FALSE(word_.IsLinkEntry(0));
    EXPECT_TRUE(word_.IsLinkEntry(1));
    // Index 5 lies past the end; falling back to entry 0, whose text is "plain", gives false as
    // well.
    EXPECT_FALSE(word_.IsLinkEntry(5));
    EXPECT_TRUE(word_.HasLinkEntry());
}

// False means no entry counted as the code and the word is unchanged. On true, entries of other
// codes go, but those counting as 11 stay: with code 1, "a b c d e" loses just "a", since "c"
// stores 11 and "d" has a note.
TEST_F(WordTest, KeepPartOfSpeechNarrowsTheEntries) {
    struct Case {
        const char* name;
        std::vector<EntrySpec> entries;
        std::uint8_t code;
        bool answer;
        const char* roots;
    };
    const Case cases[] = {
        {"the only match carries a note", {{"a", 1, "note"}, {"b", 2}}, 1, false, "a b"},
        {"no entry has the code", {{"a", 2}, {"b", 3}}, 1, false, "a b"},
        {"slots and notes stay along",
         {{"a", 2}, {"b", 1}, {"c", 11}, {"d", 2, "note"}, {"e", 1}},
         1,
         true,
         "b c d e"},
        {"marked entries and 0xFF go", {{"a", 1, "", 1}, {"b", 1}, {"c", 0xFF}}, 1, true, "b"},
        // The only entry of the code is marked: the slot moves to the front
        // and nothing is cut, so no entry is lost.
        {"no kept entry has exactly the code", {{"a", 1, "", 1}, {"b", 11}}, 1, true, "b a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own word, because a successful call removes or reorders entries.
        CWord word(kLangEnglish, kLangFrench);
        Fill(word, c.entries);
        EXPECT_EQ(word.KeepPartOfSpeech(c.code), c.answer);
        EXPECT_EQ(Roots(word), c.roots);
    }
}

// Unlike KeepPartOfSpeech, slots are not kept along: "c" has the right code and features, but its
// note makes it count as 11, so the last call leaves "b" alone.
TEST_F(WordTest, KeepPartOfSpeechWithFeaturesKeepsExactlyTheMatches) {
    Fill(word_, {{"a", 1}, {"b", 1}, {"c", 1, "note"}, {"d", 2}});
    word_.SetEntryFeatures(0, CFeatureBits::CFeatureBitsOf(0x800));
    word_.SetEntryFeatures(1, CFeatureBits::CFeatureBitsOf(0x1000));
    word_.SetEntryFeatures(2, CFeatureBits::CFeatureBitsOf(0x1000));

    // The call without a match comes first, since it must leave all four entries for the
    // successful call at the end.
    EXPECT_FALSE(word_.KeepPartOfSpeechWithFeatures(1, CFeatureBits::CFeatureBitsOf(0x2000)));
    EXPECT_EQ(Roots(word_), "a b c d");

    CWord any(kLangEnglish, kLangFrench);
    Fill(any, {{"a", 1}, {"b", 2}, {"c", 1}});
    // A set without storage stands for all features, so entries without
    // features match too.
    EXPECT_TRUE(any.KeepPartOfSpeechWithFeatures(1, CFeatureBits()));
    EXPECT_EQ(Roots(any), "a c");

    EXPECT_TRUE(word_.KeepPartOfSpeechWithFeatures(1, CFeatureBits::CFeatureBitsOf(0x1000)));
    EXPECT_EQ(Roots(word_), "b");
}

// The full mask accepts even an entry with no features, which 0x800 alone refuses. An extra bit
// does no harm: an entry with 0x801 passes the test for 0x800.
TEST_F(WordTest, EntryHasFeaturesAcceptsEveryEntryForAllFeatures) {
    Fill(word_, {{"a"}});
    EXPECT_TRUE(word_.EntryHasFeatures(0, CFeatureBits::CFeatureBitsOf(0xFFFFFFFF)));
    EXPECT_FALSE(word_.EntryHasFeatures(0, CFeatureBits::CFeatureBitsOf(0x800)));
    word_.SetEntryFeatures(0, CFeatureBits::CFeatureBitsOf(0x801));
    EXPECT_TRUE(word_.EntryHasFeatures(0, CFeatureBits::CFeatureBitsOf(0x800)));
}

// Marks 1 and 2 both lead to removal. The capacity of 3 shows that the storage shrinks to the
// entries left.
TEST_F(WordTest, RemoveMarkedEntriesKeepsTheOthersInOrder) {
    Fill(word_, {{"a", 1, "", 1}, {"b"}, {"c", 1, "", 2}, {"d"}, {"e"}});
    word_.RemoveMarkedEntries();
    EXPECT_EQ(Roots(word_), "b d e");
    EXPECT_EQ(word_.GetEntries().GetCapacity(), 3u);
}

// "home" is dropped because its link "@house" names a root already present, while "wood" stays
// because no entry has the root "tree". "gone" is marked, so "flat" moves from index 3 in the
// other word to index 2 here.
TEST_F(WordTest, MergeSkipsMarkedEntriesAndLinksToPresentRoots) {
    Fill(word_, {{"house"}});
    CWord other(kLangEnglish, kLangFrench);
    Fill(other,
         {{"home", 1, "", 0, "@house"}, {"wood", 1, "", 0, "@tree"}, {"gone", 1, "", 1}, {"flat"}});
    EXPECT_TRUE(word_.MergeEntriesFrom(other));
    EXPECT_EQ(Roots(word_), "house wood flat");
    // The merged entries share the other word's entry bodies.
    EXPECT_EQ(word_.GetEntryAt(2).GetBody(), other.GetEntryAt(3).GetBody());
}

// The merge must not visit entries it has just appended, or it would keep feeding itself. One pass
// adds "a" again and skips the marked "b"; a repeated root alone does not prevent adding.
TEST_F(WordTest, MergingAWordIntoItselfEnds) {
    Fill(word_, {{"a"}, {"b", 1, "", 1}});
    EXPECT_TRUE(word_.MergeEntriesFrom(word_));
    EXPECT_EQ(Roots(word_), "a b a");
}

TEST_F(WordTest, AddWordUnlessPresentComparesRootAndFirstForm) {
    Fill(word_, {{"run"}});
    CWord same(kLangEnglish, kLangFrench);
    Fill(same, {{"run"}});
    CWord otherForm(kLangEnglish, kLangFrench);
    Fill(otherForm, {{"run"}});
    // The tagged texts change in place, so the other word's entry gets the
    // form.
    CDictEntryRef withForm = otherForm.GetEntryAt(0);
    withForm.TaggedTextsRef().Append(CFormItem(1, 0, 0, CDynString("ran")));

    // True does not mean that something was added: an equal word also answers true, and the count
    // stays at 1.
    EXPECT_TRUE(word_.AddWordUnlessPresent(same));
    EXPECT_EQ(word_.GetEntryCount(), 1);
    EXPECT_TRUE(word_.AddWordUnlessPresent(otherForm));
    EXPECT_EQ(word_.GetEntryCount(), 2);
}

// A word holds at most 255 entries, since index 0xFF means "none": the
// 256th is refused with status 3002 and the 255 stay as they were.
TEST_F(WordTest, TheTwoHundredFiftySixthEntryIsRefused) {
    for (int i = 0; i < 255; ++i) {
        // The temporary string lives until the end of the full expression, so its characters are
        // still valid while MakeEntry builds the entry.
        ASSERT_TRUE(word_.AddEntry(MakeEntry({std::to_string(i).c_str()})));
    }
    EXPECT_EQ(word_.GetStatus(), 0);
    EXPECT_FALSE(word_.AddEntry(MakeEntry({"256th"})));
    EXPECT_EQ(word_.GetStatus(), CWordBodyBase::kStatusIndexOutOfRange);
    EXPECT_FALSE(word_.SetEntryAt(255, MakeEntry({"256th"})));
    CWord more(kLangEnglish, kLangFrench);
    Fill(more, {{"x"}});
    EXPECT_FALSE(word_.MergeEntriesFrom(more));
    EXPECT_EQ(word_.GetEntryCount(), 255);
    EXPECT_EQ(word_.GetEntries().GetCount(), 255u);
    EXPECT_EQ(Text(word_.GetEntryRoot(0)), "0");
    EXPECT_EQ(Text(word_.GetEntryRoot(254)), "254");
    // The refusal shows in the word's status and not in the array's, which stays 0.
    EXPECT_EQ(word_.GetEntries().GetStatus(), 0);
}

// Storing at index 3 of an empty word makes four entries, 0 to 2 being empty fillers.
TEST_F(WordTest, SetEntryAtGrowsWithEmptyEntries) {
    EXPECT_TRUE(word_.SetEntryAt(3, MakeEntry({"d"})));
    EXPECT_EQ(word_.GetEntryCount(), 4);
    EXPECT_TRUE(word_.GetEntryAt(1).IsEmpty());
    EXPECT_TRUE(word_.EnsureEntryCount(6));
    EXPECT_EQ(word_.GetEntryCount(), 6);
    // Asking for fewer entries than there are succeeds and cuts nothing.
    EXPECT_TRUE(word_.EnsureEntryCount(2));
    EXPECT_EQ(word_.GetEntryCount(), 6);
    CWord other(kLangEnglish, kLangFrench);
    Fill(other, {{"o"}});
    EXPECT_TRUE(word_.CopyEntryFrom(0, other, 0));
    EXPECT_EQ(word_.GetEntryAt(0).GetBody(), other.GetEntryAt(0).GetBody());
}

// The word and the handle share one body until the first setter gives the word its own copy. The
// handle therefore keeps its old values, and its body's count is back at 1.
TEST_F(WordTest, EntrySettersCopyASharedEntryFirst) {
    const CDictEntryRef shared = MakeEntry({"a"});
    word_.AddEntry(shared);
    word_.SetEntrySurface(0, CDynString("changed"));
    word_.SetEntryPartOfSpeech(0, 4);
    word_.SetEntryTag(0, 7);
    word_.SetEntryAttribute(0, 3, 0x21);
    EXPECT_EQ(Text(word_.GetEntryAt(0).GetSurface()), "changed");
    EXPECT_EQ(word_.GetEntryPartOfSpeech(0, true), 4);
    EXPECT_EQ(word_.GetEntryTag(0), 7);
    EXPECT_EQ(word_.GetEntryAttribute(0, 3), 0x21);
    EXPECT_EQ(word_.GetEntryAttributes(0).GetAt(3), 0x21);
    EXPECT_EQ(Text(shared.GetSurface()), "a");
    EXPECT_EQ(shared.GetPartOfSpeech(), 1);
    EXPECT_EQ(shared.GetBody()->GetRefCount(), 1);
    EXPECT_TRUE(word_.SetEntryMark(0, 2));
    // The answer is the mark itself, 2, not just a yes or no.
    EXPECT_EQ(word_.IsEntryMarked(0), 2);
    EXPECT_EQ(shared.GetMark(), 0);
}

// The entry shares its body with the handle it was added from, so it gets a
// copy of its own that holds the text and everything else the entry had.
TEST_F(WordTest, SetEntryAltTextChangesTheEntrysAlternativeText) {
    CEntryHandle entry(CDynString("Haus"), 1, 3, CAttrValues(), CFeatureBits::CFeatureBitsOf(0x10),
                       CDynString("old"), CDynString("form"), CDynString("note"));
    // Surface and root differ on purpose, and the fields below get values of their own, so a field
    // lost or mixed up in copying shows in the checks.
    entry.SurfaceRef() = CDynString("Hauses");
    entry.SetMark(2);
    entry.SetAuxText(CDynString("aux"));
    entry.SetAuxFlag(5);
    entry.SetMemberIndex(4);
    entry.SetExCode1('*');
    entry.SetExNumber2(77);
    entry.AttrSpecsRef().Parse(CDynString("+Suffix+A=1"));
    entry.TaggedTextsRef().Append(CFormItem(9, 1, 2, CDynString("Häuser")));
    word_.AddEntry(entry);

    word_.SetEntryAltText(0, CDynString("new"));

    const CDictEntryRef& changed = word_.GetEntryAt(0);
    EXPECT_EQ(Text(changed.GetAltText()), "new");
    EXPECT_EQ(Text(word_.GetEntryAltText(0)), "new");
    EXPECT_EQ(Text(changed.GetSurface()), "Hauses");
    EXPECT_EQ(Text(changed.GetRoot()), "Haus");
    EXPECT_EQ(changed.GetPartOfSpeech(), 1);
    EXPECT_EQ(changed.GetTag(), 3);
    EXPECT_EQ(changed.GetFeatures().GetMask(), 0x10u);
    EXPECT_EQ(Text(changed.GetFormText()), "form");
    EXPECT_EQ(Text(changed.GetNoteText()), "note");
    EXPECT_EQ(changed.GetMark(), 2);
    EXPECT_EQ(Text(changed.GetAuxText()), "aux");
    EXPECT_EQ(changed.GetAuxFlag(), 5);
    EXPECT_EQ(changed.GetMemberIndex(), 4);
    EXPECT_EQ(changed.GetExCode1(), '*');
    EXPECT_EQ(changed.GetExNumber2(), 77);
    EXPECT_EQ(Text(changed.GetAttrSpecs().ToString()), "+Suffix+A=1");
    CDictEntryRef reader = changed;
    EXPECT_EQ(reader.TaggedTextsRef().GetCount(), 1u);
    EXPECT_EQ(reader.TaggedTextsRef().GetAt(0).number, 9);
    // The handle the entry was added from keeps the old body and text.
    EXPECT_EQ(Text(entry.GetAltText()), "old");
    EXPECT_NE(entry.GetBody(), changed.GetBody());
}

// The new text is built from the old one before the setter runs, and the entry stays a literal
// with tag 0xFF.
TEST_F(WordTest, SetEntryAltTextExtendsALiteralEntry) {
    word_.AddEntryFromText(CDynString("abc"));
    word_.SetEntryAltText(0, word_.GetEntryAltText(0) + "|x");
    EXPECT_EQ(Text(word_.GetEntryAltText(0)), "abc|x");
    EXPECT_EQ(word_.GetEntryTag(0), 0xFF);
}

TEST_F(WordTest, RootKeyIsAccentFreeUpperCaseInTheWordsLanguage) {
    CWord german(kLangGerman, kLangEnglish);
    // The literal is split because a hex escape takes in every hex digit that follows, and the "e"
    // would become part of \xDF. In the German key \xF6 gives OE and \xDF gives SS: GR, OE, SS, E.
    Fill(german, {{"Gr\xF6\xDF"
                   "e"}});
    EXPECT_EQ(Text(german.GetRootKey()), "GROESSE");
    CWord french(kLangFrench, kLangEnglish);
    Fill(french, {{"\xE9t\xE9"}});
    EXPECT_EQ(Text(french.GetRootKey()), "ETE");
    EXPECT_EQ(Text(french.GetRoot()), "\xE9t\xE9");
}

TEST_F(WordTest, CloneSharesTheEntryBodies) {
    Fill(word_, {{"a"}, {"b"}});
    CWordBodyBase* clone = word_.Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetLanguage(), kLangEnglish);
    EXPECT_EQ(clone->GetSecondLanguage(), kLangFrench);
    EXPECT_EQ(clone->GetRefCount(), 1);
    EXPECT_EQ(clone->GetEntryAt(1).GetBody(), word_.GetEntryAt(1).GetBody());
    // Two holders, the word and its clone; deleting the clone gives its share back and leaves 1.
    EXPECT_EQ(word_.GetEntryAt(1).GetBody()->GetRefCount(), 2);
    delete clone;
    EXPECT_EQ(word_.GetEntryAt(1).GetBody()->GetRefCount(), 1);
}

TEST_F(WordTest, ARefusedHeapFailsTheStoresAndTheClone) {
    Fill(word_, {{"a"}});
    FailNextHeapAllocations(1);
    EXPECT_EQ(word_.Clone(), nullptr);

    CWord fresh(kLangEnglish, kLangFrench);
    // Built before the refusal is armed, otherwise MakeEntry could use it up and AddEntry would
    // succeed.
    const CDictEntryRef entry = MakeEntry({"a"});
    FailNextHeapAllocations(1);
    EXPECT_FALSE(fresh.AddEntry(entry));
    EXPECT_EQ(fresh.GetEntries().GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(fresh.GetEntryCount(), 0);
    // The failed store must not keep a reference to the entry, or its body would never be freed.
    EXPECT_EQ(entry.GetBody()->GetRefCount(), 1);
}

} // namespace
