/*
 * Runs a CDictionaryList against dictionaries written to files by the fixture and against stub
 * members whose status, flag and abbreviations are set by hand. A test adds members first, then
 * may call Select to fix their order and who takes part, and compares look-ups as text through
 * Tagged, which shows the member index beside the entry. Those indexes follow the order of adding
 * and stay the same when a selection reorders the search. A member's error moves into the list's
 * status, where TakeStatus reads and clears it, so the order of the status checks matters.
 */
#include "dictionary/dictionary_list.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "dictionary/dictionary_list_cursor.h"
#include "dictionary/table_status.h"
#include "dictionary/tests/isam_dictionary_fixture.h"
#include "model/tagged_pair_list.h"

namespace {

// A member that holds nothing: its status, enabled flag and abbreviations
// are set by the test, and its look-ups leave the status as it is; a
// successful StoreEntry adds "SR." to its abbreviations. It counts the
// writes that reach it.
class StubDictionary : public CDictionary {
public:
    StubDictionary() : CDictionary(kLangSpanish, kLangEnglish) {}

    bool FindEntry(CDynString, CWordRef*) override { return false; }
    bool ReadNearest(CDynString, CWordRef*) override { return false; }
    bool FindLongestPrefix(CDynString, std::uint8_t*, CWordRef*) override { return false; }
    bool Contains(CDynString) override { return false; }
    bool StepHeadword(std::int32_t, std::uint8_t, CWordRef*) override { return false; }
    const CStringSet& GetAbbreviations() override { return abbreviations_; }
    std::int32_t AppendEntry(std::int32_t, CDynString, CEntryList*, CTaggedPairList&) override {
        return Written();
    }
    std::int32_t StoreEntry(std::int32_t, CDynString, CEntryList*, CTaggedPairList&,
                            CTaggedPairList&) override {
        // The text is put into the stub's own set during the write, so the list can show it only
        // by gathering its members' sets again afterwards.
        abbreviations_.Add("SR.");
        return Written();
    }
    std::int32_t StoreEntryAndRelease(std::int32_t, CDynString, CEntryList*, CTaggedPairList&,
                                      CTaggedPairList&) override {
        return Written();
    }
    std::int32_t RemoveEntry(std::int32_t, CDynString, CTaggedPairList&) override {
        return Written();
    }
    // Goes straight to the stub without telling the list, which lets a test see when the list
    // gathers abbreviations anew.
    void AddAbbreviation(const char* text) { abbreviations_.Add(text); }
    int Writes() const { return writes_; }

private:
    // Shared tail of the four writers: counts the call and answers 0, so a write that the list
    // refuses shows as a count that did not move.
    std::int32_t Written() {
        ++writes_;
        return 0;
    }
    int writes_ = 0;
};

// Lists over Spanish-English dictionaries "A", "B", ... made in a fresh
// directory.
class DictionaryListTest : public IsamDictionaryFixture {
protected:
    // Creates the dictionary `name` with the headwords and adds it as the
    // next member.
    void AddMember(const char* name, std::initializer_list<Headword> headwords) {
        // The files must exist before the next line, which opens them with kOpenExisting.
        Create(headwords, name);
        std::unique_ptr<CIsamDictionary> member = Make(CIsamDictionary::kOpenExisting, name);
        ASSERT_EQ(member->GetStatus(), 0);
        // On a failed check the helper returns here and the unique_ptr still deletes the
        // dictionary; the calling test itself goes on.
        ASSERT_TRUE(list_.Add(member.get(), Path(name), 0));
        // The list owns the member once Add has succeeded, so the pointer is given up to avoid
        // deleting it twice.
        member.release();
    }

    // The returned pointer is borrowed: the list owns the stub, and the test uses the pointer to
    // set its status or read its write count while list_ is alive.
    StubDictionary* AddStub(const char* name) {
        auto stub = std::make_unique<StubDictionary>();
        EXPECT_TRUE(list_.Add(stub.get(), name, 0));
        return stub.release();
    }

    // A pair is a member index and a flag for taking part, and the order of the pairs is the
    // search order: {1, 1}, {0, 0} searches member 1 and leaves member 0 out. `expected` is the
    // answer SetSelection must give, false for a selection that is to be refused.
    void Select(std::initializer_list<CIntPair> pairs, bool expected = true) {
        CDynPairArray selection;
        for (const CIntPair& pair : pairs) {
            selection.Add(pair);
        }
        EXPECT_EQ(list_.SetSelection(selection), expected);
    }

    // "root/alt:member" of every entry, joined with blanks.
    static std::string Tagged(const CWordRef& word) {
        std::string text;
        for (std::uint8_t i = 0; i < word.GetEntryCount(); ++i) {
            // The blank goes before an entry other than the first, so the text has none at its
            // end. Wrapping the root in std::string turns the additions into string joining
            // instead of arithmetic on char pointers.
            text += (i == 0 ? "" : " ") + std::string(word.GetEntryRoot(i).GetStr()) + "/" +
                    word.GetEntryAltText(i).GetStr() + ":" +
                    std::to_string(word.GetEntryAt(i).GetMemberIndex());
        }
        return text;
    }

    CSimpleWordRef NewWord() const {
        return CSimpleWordRef(CEntryRecord::kWordKind, kLangSpanish, kLangEnglish);
    }

    // A new list for each test, since gtest builds a new fixture object per test. It outlives the
    // local variables of the test body, so a local dictionary handed to it must be taken out again
    // before the body ends.
    CDictionaryList list_{kLangSpanish, kLangEnglish};
};

// Both members file "casa" under CASA, so one look-up gathers house from member 0 and home from
// member 1; "perro" is in member 1 alone.
TEST_F(DictionaryListTest, FindEntryMergesTheMembersInSearchOrder) {
    AddMember("A", {{.root = "casa", .altText = "house"}});
    AddMember("B", {{.root = "casa", .altText = "home"}, {"perro"}});
    CSimpleWordRef word = NewWord();

    ASSERT_TRUE(list_.FindEntry("CASA", &word));
    EXPECT_EQ(Tagged(word), "casa/house:0 casa/home:1");
    ASSERT_TRUE(list_.FindEntry("PERRO", &word));
    EXPECT_EQ(Tagged(word), "perro/alt:1");
    EXPECT_FALSE(list_.FindEntry("GATO", &word));
    // A miss empties the word of the entries left by the look-up before, and the status stays 0
    // because an absent key is not an error.
    EXPECT_EQ(word.GetEntryCount(), 0);
    EXPECT_EQ(list_.GetStatus(), 0);

    // Member 0 is listed but switched off, so only home is left of the two translations.
    Select({{1, 1}, {0, 0}});
    ASSERT_TRUE(list_.FindEntry("CASA", &word));
    EXPECT_EQ(Tagged(word), "casa/home:1");
    EXPECT_TRUE(list_.Contains("PERRO"));

    // With two members the valid indexes are 0 and 1, so 2 is the first one too high and -1 the
    // first one too low.
    Select({{2, 1}}, false);
    Select({{-1, 1}}, false);
    EXPECT_EQ(list_.GetSelection().GetCount(), 2u) << "a refused selection changes nothing";

    // A shorter selection replaces the whole old one.
    Select({{0, 1}});
    ASSERT_EQ(list_.GetSelection().GetCount(), 1u);
    ASSERT_TRUE(list_.FindEntry("CASA", &word));
    EXPECT_EQ(Tagged(word), "casa/house:0");
    // "perro" is filed in member 1 only, which the new selection does not name.
    EXPECT_FALSE(list_.Contains("PERRO"));

    // Without a selection, the members' own flags decide.
    Select({});
    // The flag is set on the member itself, not through the list. FirstMember is "A", so leaving
    // it out drops house and keeps home.
    list_.FirstMember()->SetEnabled(false);
    ASSERT_TRUE(list_.FindEntry("CASA", &word));
    EXPECT_EQ(Tagged(word), "casa/home:1");
}

// Each member offers its own nearest headword, and those that agree with the wanted key over the
// most leading characters win. For HOUSES, HOUSE agrees over 5 and HOT over 2, so member 0 answers
// alone; for HOTTER, HOT agrees over 3 and HOUSE over 2, so member 1 does.
TEST_F(DictionaryListTest, ReadNearestTakesTheMembersSharingTheLongestPrefix) {
    CSimpleWordRef word = NewWord();
    // An entry placed beforehand shows that the word is emptied even when the list has no members
    // to ask.
    word.AddEntryFromText("stale");
    EXPECT_FALSE(list_.ReadNearest("HOUSES", &word)) << "no members";
    EXPECT_EQ(word.GetEntryCount(), 0);

    AddMember("A", {{"house"}, {"zz"}});
    AddMember("B", {{"hot"}, {"zz"}});
    ASSERT_TRUE(list_.ReadNearest("HOUSES", &word));
    EXPECT_EQ(Tagged(word), "house/alt:0");

    ASSERT_TRUE(list_.ReadNearest("HOTTER", &word));
    EXPECT_EQ(Tagged(word), "hot/alt:1");

    // Equal agreement: both members, in search order.
    ASSERT_TRUE(list_.ReadNearest("ZZZ", &word));
    EXPECT_EQ(Tagged(word), "zz/alt:0 zz/alt:1");
    // Same members, opposite order: ZZ still agrees over 2 characters in both, so only the order
    // of the entries changes.
    Select({{1, 1}, {0, 1}});
    ASSERT_TRUE(list_.ReadNearest("ZZZ", &word));
    EXPECT_EQ(Tagged(word), "zz/alt:1 zz/alt:0");
}

TEST_F(DictionaryListTest, ReadNearestWithoutACommonFirstCharacter) {
    AddMember("A", {{"house"}});
    AddMember("B", {{"casa"}});
    AddMember("C", {{"house", 1, "other"}});
    CSimpleWordRef word = NewWord();
    // Every key sorts after "BB" except that the nearest of A and C is
    // HOUSE and of B is CASA; none shares the first character.
    ASSERT_TRUE(list_.ReadNearest("BB", &word));
    // Members 0 and 2 are merged because they stand on the same key, HOUSE. Member 1 agrees over
    // just as many characters, none, yet its CASA is not mixed in.
    EXPECT_EQ(Tagged(word), "house/alt:0 house/other:2");
}

// HOTEL covers 5 characters of HOTELS and HOT only 3, so member 0 drops out. Members 1 and 2 tie
// at 5, and here the tie goes to the first in search order instead of being merged as in
// ReadNearest.
TEST_F(DictionaryListTest, FindLongestPrefixHandsOutTheLongestMemberOnly) {
    AddMember("A", {{"hot"}});
    AddMember("B", {{"hotel"}});
    AddMember("C", {{"hotel", 1, "other"}});
    CSimpleWordRef word = NewWord();
    // Starts at a value that neither look-up should give, so a length left unwritten would be
    // noticed.
    std::uint8_t length = 99;

    ASSERT_TRUE(list_.FindLongestPrefix("HOTELS", &length, &word));
    EXPECT_EQ(length, 5);
    EXPECT_EQ(Tagged(word), "hotel/alt:1");

    EXPECT_FALSE(list_.FindLongestPrefix("CASA", &length, &word));
    // No headword is a prefix of CASA: the length must be set to 0 and the word emptied, not left
    // at 5 and "hotel".
    EXPECT_EQ(length, 0);
    EXPECT_EQ(word.GetEntryCount(), 0);
}

TEST_F(DictionaryListTest, AddKeepsFiftyMembersAndTheirNames) {
    EXPECT_EQ(list_.MemberCount(), 0);
    // An empty list answers an index with an empty name and a null first member.
    EXPECT_EQ(list_.MemberName(0).GetLength(), 0u);
    EXPECT_EQ(list_.FirstMember(), nullptr);

    for (int i = 0; i < CDictionaryList::kMaxMembers; ++i) {
        // The names are passed as full paths to check that the list keeps only the last part:
        // "C:\dict\M7.CDS" is later known as "M7.CDS".
        AddStub(("C:\\dict\\M" + std::to_string(i) + ".CDS").c_str());
    }
    // Lives on the stack and dies before list_ does, so the list may hold it only until the
    // writable role is cleared at the end of the test.
    StubDictionary extra;
    EXPECT_FALSE(list_.Add(&extra, "EXTRA", 0));
    EXPECT_FALSE(list_.Add(nullptr, "NONE", 0));
    EXPECT_EQ(list_.MemberCount(), 50);

    EXPECT_STREQ(list_.MemberName(7).GetStr(), "M7.CDS");
    EXPECT_EQ(list_.MemberName(50).GetLength(), 0u);
    EXPECT_EQ(list_.MemberIndex("M12.CDS"), 12);
    // "M" begins the name of every member, so this shows that the whole name has to match.
    EXPECT_EQ(list_.MemberIndex("M"), -1);
    EXPECT_EQ(list_.MemberIndex("NONE.CDS"), -1);

    EXPECT_FALSE(list_.CanWrite());
    // The writable dictionary takes no member slot: it is accepted although all 50 are in use, and
    // the count stays 50.
    EXPECT_TRUE(list_.Add(&extra, "WRITE", CDictionaryList::kWritableRole));
    EXPECT_EQ(list_.WritableMember(), &extra);
    EXPECT_TRUE(list_.CanWrite());
    EXPECT_EQ(list_.MemberCount(), 50);
    // A null dictionary is refused as a member but accepted in the writable role, where it clears
    // the role.
    EXPECT_TRUE(list_.Add(nullptr, "", CDictionaryList::kWritableRole));
    EXPECT_EQ(list_.WritableMember(), nullptr);
}

TEST_F(DictionaryListTest, AMemberInErrorStopsOnlyLookUpsItTakesPartIn) {
    StubDictionary failing;
    // What matters is only that the value is not 0; Add refuses a dictionary whose status is set,
    // so the list never holds this local object.
    failing.SetStatus(TBL_RECNOTFOUND + 100);
    EXPECT_FALSE(list_.Add(&failing, "FAIL", 0)) << "a dictionary in error is refused";

    AddMember("A", {{"casa"}});
    StubDictionary* stub = AddStub("STUB");
    CSimpleWordRef word = NewWord();
    // Set after Add, which would have refused the stub with a status already in place.
    stub->SetStatus(77);

    // The stub is left out, so its status 77 neither stops the look-up nor reaches the list.
    Select({{0, 1}, {1, 0}});
    ASSERT_TRUE(list_.FindEntry("CASA", &word));
    EXPECT_EQ(Tagged(word), "casa/alt:0");

    Select({{0, 1}, {1, 1}});
    EXPECT_FALSE(list_.FindEntry("CASA", &word));
    EXPECT_TRUE(list_.HasError());
    // TakeStatus hands out 77 and clears it in one step, which is why HasError is true before it
    // and false after. The stub's own status is back at 0 too, so the old error cannot stop a
    // later look-up.
    EXPECT_EQ(list_.TakeStatus(), 77);
    EXPECT_FALSE(list_.HasError());
    EXPECT_EQ(stub->GetStatus(), 0);

    stub->SetStatus(78);
    CTaggedTextList forms;
    // GetForms follows the same rule as FindEntry: a taking-part member in error makes it fail and
    // passes its status on.
    EXPECT_FALSE(list_.GetForms("CASA", forms));
    EXPECT_EQ(list_.TakeStatus(), 78);
}

TEST_F(DictionaryListTest, AbbreviationsFollowTheMembersAndTheirWrites) {
    StubDictionary* first = AddStub("FIRST");
    first->AddAbbreviation("ETC.");
    StubDictionary* second = AddStub("SECOND");
    second->AddAbbreviation("EJ.");
    // Abbreviations added after Add are seen at the next rebuild only.
    EXPECT_FALSE(list_.GetAbbreviations().Contains("ETC."));

    // A new selection rebuilds the merged set from the members that take part, so EJ. from member
    // 1 comes in while ETC. from the switched-off member 0 stays out.
    Select({{1, 1}, {0, 0}});
    EXPECT_TRUE(list_.GetAbbreviations().Contains("EJ."));
    EXPECT_FALSE(list_.GetAbbreviations().Contains("ETC."));

    CTaggedPairList add;
    CTaggedPairList remove;
    // Member 1 takes part, and the stub adds "SR." to its own set during this call, so the list
    // must rebuild its set after the write for the next line to hold.
    EXPECT_EQ(list_.StoreEntry(1, "sr.", nullptr, add, remove), 0);
    EXPECT_TRUE(list_.GetAbbreviations().Contains("SR."));
    // Index 5 names no member; the answer is an empty list of records.
    EXPECT_EQ(list_.GetEntryForms(5, "sr.").GetEntryFormsList()->GetCount(), 0u);
}

TEST_F(DictionaryListTest, WritersRefuseAnIndexThatNamesNoMember) {
    StubDictionary* first = AddStub("FIRST");
    StubDictionary* second = AddStub("SECOND");
    CTaggedPairList add;
    CTaggedPairList remove;
    // With two members these are one below the range, the first index past it, one further out,
    // and the value of kMaxMembers.
    for (const std::int32_t member : {-1, 2, 5, 50}) {
        SCOPED_TRACE(member);
        // Read anew for each index, so a count that moved by mistake is reported under the index
        // that caused it.
        const std::uint32_t changes = list_.GetChangeCount();
        EXPECT_EQ(list_.AppendEntry(member, "sr.", nullptr, add), TBL_BAD_WRITE_PARAMETERS);
        EXPECT_EQ(list_.StoreEntry(member, "sr.", nullptr, add, remove), TBL_BAD_WRITE_PARAMETERS);
        EXPECT_EQ(list_.StoreEntryAndRelease(member, "sr.", nullptr, add, remove),
                  TBL_BAD_WRITE_PARAMETERS);
        EXPECT_EQ(list_.RemoveEntry(member, "sr.", remove), TBL_BAD_WRITE_PARAMETERS);
        EXPECT_EQ(list_.GetChangeCount(), changes);
    }
    // The counts never go down, so a sum of 0 means that no refused write reached either stub.
    EXPECT_EQ(first->Writes() + second->Writes(), 0);
    EXPECT_EQ(list_.RemoveEntry(1, "sr.", remove), 0);
    EXPECT_EQ(second->Writes(), 1);

    // Inside a batch the refused write fails the batch.
    EXPECT_EQ(list_.BeginEditBatch(), 0);
    EXPECT_EQ(list_.StoreEntry(0, "sr.", nullptr, add, remove), 0);
    // The answer is dropped here on purpose: the point is that the batch remembers the failure.
    // The store before it succeeded, yet EndEditBatch reports the refused one.
    list_.StoreEntry(9, "sr.", nullptr, add, remove);
    EXPECT_EQ(list_.EndEditBatch(true), TBL_BAD_WRITE_PARAMETERS);
}

TEST_F(DictionaryListTest, TheChangeCountMovesWithEveryChangeAndOnlyThen) {
    std::uint32_t seen = list_.GetChangeCount();
    // Tells whether the count differs from the last one seen and takes the new one as the base, so
    // a second call without a change in between gives false. Call it after each step to be
    // checked, or two changes are seen as one.
    const auto moved = [&]() {
        const std::uint32_t now = list_.GetChangeCount();
        const bool changed = now != seen;
        seen = now;
        return changed;
    };
    StubDictionary* first = AddStub("FIRST");
    EXPECT_TRUE(moved()) << "a member added";
    AddStub("SECOND");
    EXPECT_TRUE(moved());
    CSimpleWordRef word = NewWord();
    list_.FindEntry("CASA", &word);
    list_.Contains("CASA");
    EXPECT_FALSE(moved()) << "look-ups change nothing";

    // Set on the member without going through the list, yet the list's count has to show it,
    // because look-ups now give other answers.
    first->SetEnabled(false);
    EXPECT_TRUE(moved()) << "a member left out";
    EXPECT_FALSE(moved());
    Select({{1, 1}, {0, 1}});
    EXPECT_TRUE(moved()) << "a new selection";
    // Repeats the pairs in the same order; setting a selection counts as a change only when it
    // differs from the current one.
    Select({{1, 1}, {0, 1}});
    EXPECT_FALSE(moved()) << "the same selection again";

    CTaggedPairList add;
    CTaggedPairList remove;
    list_.StoreEntry(0, "sr.", nullptr, add, remove);
    EXPECT_TRUE(moved()) << "an entry stored";
    list_.StoreEntryAndRelease(0, "sr.", nullptr, add, remove);
    EXPECT_TRUE(moved());
    list_.AppendEntry(1, "sr.", nullptr, add);
    EXPECT_TRUE(moved()) << "an entry written";
    list_.RemoveEntry(1, "sr.", remove);
    EXPECT_TRUE(moved()) << "an entry removed";
    list_.RemoveEntry(7, "sr.", remove);
    EXPECT_FALSE(moved()) << "no member, no change";
    StubDictionary writable;
    list_.Add(&writable, "USER", CDictionaryList::kWritableRole);
    EXPECT_TRUE(moved()) << "the writable dictionary set";
    // Takes the local dictionary out of the list before it goes out of scope at the end of this
    // test.
    list_.Add(nullptr, "USER", CDictionaryList::kWritableRole);
}

TEST_F(DictionaryListTest, BrowsingMergesTheMembersKeys) {
    AddMember("A", {{"alfa"}, {"delta"}});
    AddMember("B", {{"carro"}});
    std::uint8_t flag = 9;

    // Neither BETA nor DA is a headword, so the answers come from the gaps. Nearest to BETA is the
    // last key before it, ALFA; next after it are DELTA in A and CARRO in B, and the smaller wins;
    // before DA are ALFA and CARRO, and the larger wins.
    EXPECT_STREQ(list_.NearestHeadword("BETA", &flag).GetStr(), "ALFA");
    EXPECT_STREQ(list_.NextHeadword("BETA", &flag).GetStr(), "CARRO");
    EXPECT_EQ(flag, 1);
    EXPECT_STREQ(list_.PreviousHeadword("DA", &flag).GetStr(), "CARRO");
    EXPECT_STREQ(list_.NearestHeadword("DELTA", &flag).GetStr(), "DELTA");

    // A list does give a cursor, but one that finds nothing: even ALFA, which is a headword, is
    // not found, and the word ends up empty.
    const std::unique_ptr<CDictionaryCursor> cursor = list_.CreateCursor();
    ASSERT_NE(cursor, nullptr);
    CSimpleWordRef word = NewWord();
    word.AddEntryFromText("x");
    EXPECT_FALSE(cursor->SeekNearest(&word, "ALFA"));
    EXPECT_FALSE(cursor->Next(&word));
    EXPECT_FALSE(cursor->Reread(&word));
    EXPECT_EQ(word.GetEntryCount(), 0);
}

// The switched-off member stands between the two active ones, so a look-up that stopped at it, or
// counted places instead of member indexes, would give another text. Its entries read "skipped",
// which makes them plain to see if they slip in.
TEST_F(DictionaryListTest, LookUpsSkipAPlaceThatDoesNotTakePart) {
    AddMember("A", {{"house"}, {"hot"}});
    AddMember("B", {{"house", 1, "skipped"}, {"hotel", 1, "skipped"}});
    AddMember("C", {{"house", 1, "other"}, {"hotel", 1, "other"}});
    Select({{2, 1}, {1, 0}, {0, 1}});
    CSimpleWordRef word = NewWord();

    ASSERT_TRUE(list_.ReadNearest("HOUSES", &word));
    EXPECT_EQ(Tagged(word), "house/other:2 house/alt:0");
    std::uint8_t length = 0;
    ASSERT_TRUE(list_.FindLongestPrefix("HOTELS", &length, &word));
    // HOTEL from member 2 covers 5 characters and HOT from member 0 covers 3; member 1 holds HOTEL
    // as well but is not asked.
    EXPECT_EQ(length, 5);
    EXPECT_EQ(Tagged(word), "hotel/other:2");
    ASSERT_TRUE(list_.FindEntry("HOUSE", &word));
    EXPECT_EQ(Tagged(word), "house/other:2 house/alt:0");
}

TEST_F(DictionaryListTest, ReadNearestStopsOnAMemberInError) {
    AddMember("A", {{"casa"}});
    StubDictionary* stub = AddStub("STUB");
    CSimpleWordRef word = NewWord();
    stub->SetStatus(66);

    Select({{0, 1}, {1, 0}});
    ASSERT_TRUE(list_.ReadNearest("CASA", &word));
    EXPECT_EQ(Tagged(word), "casa/alt:0");

    Select({{0, 1}, {1, 1}});
    EXPECT_FALSE(list_.ReadNearest("CASA", &word));
    EXPECT_EQ(word.GetEntryCount(), 0);
    // GetStatus only reads, so TakeStatus two lines on still finds 66.
    EXPECT_EQ(list_.GetStatus(), 66);
    EXPECT_EQ(stub->GetStatus(), 0) << "the member's status moved into the list's";
    EXPECT_EQ(list_.TakeStatus(), 66);
}

TEST_F(DictionaryListTest, StepHeadwordIsTheFirstMembersStep) {
    CSimpleWordRef word = NewWord();
    EXPECT_FALSE(list_.StepHeadword(1, 0, &word)) << "no members";

    // Added before "A" to make it the first member, the one whose step counts; the headwords in
    // "A" must not be used in its place.
    StubDictionary* stub = AddStub("STUB");
    AddMember("A", {{"alfa"}, {"beta"}});
    stub->SetStatus(41);
    word.AddEntryFromText("stale");
    EXPECT_FALSE(list_.StepHeadword(1, 0, &word));
    EXPECT_EQ(word.GetEntryCount(), 0);
    EXPECT_EQ(stub->GetStatus(), 0);
    EXPECT_EQ(list_.TakeStatus(), 41);
    // A null word is answered with false.
    EXPECT_FALSE(list_.StepHeadword(1, 0, nullptr));
}

TEST_F(DictionaryListTest, HasFormIndexNeedsEveryTakingPartMember) {
    // With no members there is none that lacks the index, so the answer is true.
    EXPECT_TRUE(list_.HasFormIndex()) << "no members";
    AddMember("A", {{"casa"}});
    EXPECT_TRUE(list_.HasFormIndex());
    // The stub does not override HasFormIndex, so it gives the default answer, false, and that is
    // enough to turn the list's answer.
    AddStub("STUB");
    EXPECT_FALSE(list_.HasFormIndex());
    Select({{0, 1}, {1, 0}});
    EXPECT_TRUE(list_.HasFormIndex());
}

TEST_F(DictionaryListTest, RootStepsTakeTheNearestAnswerOfTheTakingPartMembers) {
    AddMember("A", {{"alfa"}, {"delta"}});
    AddMember("B", {{"carro"}});
    // Taken together the roots run alfa, carro, delta, though carro is in another member. Stepping
    // past either end gives an empty string.
    const struct {
        const char* word;
        bool next;
        const char* root;
    } cases[] = {
        {"beta", true, "carro"},   {"carro", true, "delta"}, {"delta", true, ""},
        {"delta", false, "carro"}, {"carro", false, "alfa"}, {"alfa", false, ""},
    };
    for (const auto& c : cases) {
        const CDynString root = c.next ? list_.NextRootOf(c.word) : list_.PreviousRootOf(c.word);
        EXPECT_STREQ(root.GetStr(), c.root) << c.word << (c.next ? " next" : " previous");
    }
    // Without member 1 there is no carro between them, so the steps go straight from beta to delta
    // and from delta to alfa.
    Select({{0, 1}, {1, 0}});
    EXPECT_STREQ(list_.NextRootOf("beta").GetStr(), "delta");
    EXPECT_STREQ(list_.PreviousRootOf("delta").GetStr(), "alfa");
}

} // namespace
