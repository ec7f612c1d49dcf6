/*
 * Checks a dictionary that lays a customization over a base: look-ups and cursor walks see one
 * merged order, while edits land in the customization. The fixture tests create real files, open
 * the two members and hand raw pointers to the merged dictionary, then compare its answers with
 * what the members hold. An edit there runs in the order read for update, store, release. The stub
 * tests need no files: they set the forms, flag and status of both members directly, to check how
 * form lists and descriptors are combined.
 */
#include "dictionary/customized_dictionary.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dictionary/customized_dictionary_cursor.h"
#include "dictionary/tests/isam_dictionary_fixture.h"
#include "model/tagged_pair_list.h"
#include "model/tagged_text_list.h"

namespace {

// A member that holds no headwords: its forms, descriptor modifiable flag
// and status are set by the test.
class StubDictionary : public CDictionary {
public:
    StubDictionary() : CDictionary(kLangSpanish, kLangEnglish) {}

    bool ReadNearest(CDynString, CWordRef*) override { return false; }
    bool FindLongestPrefix(CDynString, std::uint8_t*, CWordRef*) override { return false; }
    bool Contains(CDynString) override { return false; }
    bool StepHeadword(std::int32_t, std::uint8_t, CWordRef*) override { return false; }
    // Appends to the caller's list without clearing it and ignores the key. The answer tells
    // whether this member has forms, not whether the list ended up filled.
    bool GetForms(CDynString, CTaggedTextList& forms) override {
        for (const CTaggedText& form : forms_) {
            forms.Append(form);
        }
        return !forms_.empty();
    }
    // Answers true even when it adds nothing, so a test can have a member that succeeds yet has no
    // descriptor.
    bool FillInfo(CDictDescriptorArray& descriptors) override {
        if (describes_) {
            descriptors.Add(CDictDescriptor("STUB", "", 0, 0, modifiable_flag_, 0, 0, 1));
        }
        return true;
    }

    // Set by each case before the call; the defaults describe a member without forms that reports
    // a descriptor with its flag clear.
    std::vector<CTaggedText> forms_;
    bool describes_ = true;
    std::uint8_t modifiable_flag_ = 0;
};

// "number.flag1.flag2.text" of every form, joined with blanks.
std::string DescribeForms(const CTaggedTextList& forms) {
    // The order of the list is kept, so the expected texts also check which member's forms come
    // first. Forms {1, 1, 0, "dogs"} and {1, 2, 0, "doggy"} give "1.1.0.dogs 1.2.0.doggy"; an
    // empty list gives the empty text.
    std::string text;
    for (std::uint32_t i = 0; i < forms.GetCount(); ++i) {
        const CTaggedText& form = forms.GetAt(i);
        text += (i == 0 ? "" : " ") + std::to_string(form.number) + "." +
                std::to_string(form.flag1) + "." + std::to_string(form.flag2) + "." +
                form.text.GetStr();
    }
    return text;
}

// A base dictionary "ESGEN" and a customization "CUSTOM" laid over it.
class CustomizedDictionaryTest : public IsamDictionaryFixture {
protected:
    // Opens the base (created with `base`) and the customization (created
    // with `customization`, or absent when it is empty).
    void Open(std::initializer_list<Headword> base, std::initializer_list<Headword> customization) {
        // The base is created even from an empty list because it is opened with kOpenExisting
        // below. The customization is opened with kOpenOrCreateLater, which lets its files be
        // absent.
        Create(base);
        if (customization.size() != 0) {
            Create(customization, "CUSTOM");
        }
        base_ = Make(CIsamDictionary::kOpenExisting);
        customization_ = Make(CIsamDictionary::kOpenOrCreateLater, "CUSTOM", "Customization");
        // A failed ASSERT returns from this helper alone, before dictionary_ is set; the calling
        // test goes on.
        ASSERT_EQ(base_->GetStatus(), 0);
        ASSERT_EQ(customization_->GetStatus(), 0);
        dictionary_ = std::make_unique<CCustomizedDictionary>(base_.get(), customization_.get());
    }

    // Adds one headword holding all the spellings to the dictionary `name`.
    void AddHeadword(CIsamDictionary& dictionary, std::initializer_list<Headword> spellings) {
        // Spellings that share a key, such as "banco" and "Banco" under "BANCO", must go into one
        // word and one AddEntry call to form a single headword with several entries.
        CSimpleWordRef word = WordOf(spellings);
        ASSERT_TRUE(dictionary.AddEntry(&word)) << dictionary.GetStatus();
    }

    // "root/alt" of every entry of `word`, joined with blanks.
    static std::string DescribeAll(const CWordRef& word) {
        // Shows the whole record rather than one entry, so a spelling lost or added by an edit
        // changes the text: "banco/bank Banco/Bank" for two entries.
        std::string text;
        for (std::uint8_t i = 0; i < word.GetEntryCount(); ++i) {
            text += (i == 0 ? "" : " ") + std::string(word.GetEntryRoot(i).GetStr()) + "/" +
                    word.GetEntryAltText(i).GetStr();
        }
        return text;
    }

    // An empty word of the fixture's language pair for a look-up to fill.
    CSimpleWordRef NewWord() const {
        return CSimpleWordRef(CEntryRecord::kWordKind, kLangSpanish, kLangEnglish);
    }

    // The merged dictionary holds plain pointers to the two members, so it is declared last:
    // members are destroyed in reverse order, and it goes before what it points to.
    std::unique_ptr<CIsamDictionary> base_;
    std::unique_ptr<CIsamDictionary> customization_;
    std::unique_ptr<CCustomizedDictionary> dictionary_;
};

// A read for update followed by a release without a store must leave the customization empty, so
// the headword still comes from the base.
TEST_F(CustomizedDictionaryTest, ReleasingAnUneditedBaseHeadwordLeavesNoRecord) {
    Open({}, {});
    AddHeadword(*base_,
                {{.root = "banco", .altText = "bank"}, {.root = "Banco", .altText = "Bank"}});

    // The key "BANCO" covers two spellings, but the list holds just the entry of the exact root
    // asked for.
    const CEntryList list = dictionary_->GetEntryFormsForUpdate(0, "banco");
    ASSERT_EQ(list.GetEntryFormsList()->GetCount(), 1u);
    EXPECT_STREQ(list.GetEntryFormsList()->GetAt(0).GetForm2().GetStr(), "bank");
    // Nothing is written before the store: a process killed in between
    // leaves nothing behind.
    EXPECT_FALSE(customization_->Contains("BANCO"));
    CSimpleWordRef word = NewWord();

    // Releasing succeeds with nothing stored; it must not write the record that was read from the
    // base.
    EXPECT_EQ(dictionary_->ReleaseEntry(0, "banco"), 0);
    EXPECT_FALSE(customization_->Contains("BANCO"));
    EXPECT_EQ(dictionary_->GetStatus(), 0);
    ASSERT_TRUE(dictionary_->FindEntry("BANCO", &word));
    EXPECT_EQ(dictionary_->GetLastSource(), CCustomizedDictionary::kFromBase);
}

// A record in the customization hides the base's record of the same key as a whole. Storing only
// "banco" would therefore make "Banco" vanish from look-ups, so the store has to copy the other
// spelling too.
TEST_F(CustomizedDictionaryTest, StoringOneSpellingCopiesTheOthers) {
    Open({}, {});
    AddHeadword(*base_,
                {{.root = "banco", .altText = "bank"}, {.root = "Banco", .altText = "Bank"}});

    CEntryList list = dictionary_->GetEntryFormsForUpdate(0, "banco");
    ASSERT_EQ(list.GetEntryFormsList()->GetCount(), 1u);
    // This is a copy of the list's element; the change reaches the store only once SetAtGrow has
    // put it back at the same index.
    CEntryForms record = list.GetEntryFormsList()->GetAt(0);
    record.SetForm2("bench");
    list.GetEntryFormsList()->SetAtGrow(0, record);
    CTaggedPairList add;
    CTaggedPairList remove;
    EXPECT_EQ(dictionary_->StoreEntry(0, "banco", &list, add, remove), 0);
    EXPECT_EQ(dictionary_->ReleaseEntry(0, "banco"), 0);

    // Read from the customization directly first, to show that the copied spelling was really
    // written there and not merged in by the look-up.
    CSimpleWordRef word = NewWord();
    ASSERT_TRUE(customization_->FindEntry("BANCO", &word));
    EXPECT_EQ(DescribeAll(word), "banco/bench Banco/Bank");
    ASSERT_TRUE(dictionary_->FindEntry("BANCO", &word));
    EXPECT_EQ(dictionary_->GetLastSource(), CCustomizedDictionary::kFromCustomization);
    EXPECT_EQ(DescribeAll(word), "banco/bench Banco/Bank");
    ASSERT_TRUE(base_->FindEntry("BANCO", &word));
    EXPECT_EQ(DescribeAll(word), "banco/bank Banco/Bank") << "the base is never written";

    const CEntryList again = dictionary_->GetEntryForms(0, "banco");
    ASSERT_EQ(again.GetEntryFormsList()->GetCount(), 1u);
    EXPECT_STREQ(again.GetEntryFormsList()->GetAt(0).GetForm2().GetStr(), "bench");
}

// "banco" is in both members and must appear once, with the customization's text. The number after
// each word is Origin(): 0 for a headword of the base alone, 1 for the customization alone, 2 for
// both.
TEST_F(CustomizedDictionaryTest, CursorWalksBothInOneOrder) {
    Open({{"alfa"}, {.root = "banco", .altText = "base"}, {"delta"}},
         {{.root = "banco", .altText = "mine"}, {"carro"}, {"zeta"}});
    const std::unique_ptr<CDictionaryCursor> cursor = dictionary_->CreateCursor();
    ASSERT_NE(cursor, nullptr);
    CSimpleWordRef word = NewWord();

    const std::vector<std::string> expected = {"alfa/alt 0", "banco/mine 2", "carro/alt 1",
                                               "delta/alt 0", "zeta/alt 1"};
    std::vector<std::string> forward;
    // No headword sorts before "A", so the nearest one is the first, "alfa", and the walk covers
    // the whole order.
    for (bool more = cursor->SeekNearest(&word, "A"); more; more = cursor->Next(&word)) {
        forward.push_back(Describe(word) + " " + std::to_string(cursor->Origin()));
        // A look-up between steps does not move the walk.
        CSimpleWordRef other = NewWord();
        dictionary_->FindEntry("ALFA", &other);
    }
    EXPECT_EQ(forward, expected);
    // Running off the end makes Next answer false but is not an error.
    EXPECT_EQ(cursor->GetStatus(), 0);

    std::vector<std::string> backward;
    // "ZZ" sorts after "zeta", so the seek lands on the last headword. Inserting at the front
    // turns the backward walk round, so the same expected list serves both directions.
    for (bool more = cursor->SeekNearest(&word, "ZZ"); more; more = cursor->Previous(&word)) {
        backward.insert(backward.begin(), Describe(word) + " " + std::to_string(cursor->Origin()));
    }
    EXPECT_EQ(backward, expected);

    // NextHeadword stops at the customization's headwords: from "alfa" it goes to "banco", "carro"
    // and "zeta", passing over "delta", which only the base holds.
    ASSERT_TRUE(cursor->SeekNearest(&word, "A"));
    ASSERT_TRUE(cursor->NextHeadword(&word));
    EXPECT_EQ(Describe(word), "banco/mine");
    ASSERT_TRUE(cursor->NextHeadword(&word));
    EXPECT_EQ(Describe(word), "carro/alt");
    ASSERT_TRUE(cursor->NextHeadword(&word));
    EXPECT_EQ(Describe(word), "zeta/alt");
    EXPECT_FALSE(cursor->NextHeadword(&word));
}

// The nearest headword is the last one at or before the key, or the first after it when none is
// before. For "LZ" the base offers "delta" and the customization "loro", which is closer; for "0"
// nothing comes before, so "alfa" is found.
TEST_F(CustomizedDictionaryTest, SeekNearestAndReadNearestChooseTheNearerNeighbour) {
    Open({{"alfa"}, {"delta"}, {"mesa"}}, {{"carro"}, {"loro"}});
    const std::unique_ptr<CDictionaryCursor> cursor = dictionary_->CreateCursor();
    ASSERT_NE(cursor, nullptr);
    const struct {
        const char* key;
        const char* found;
    } cases[] = {
        {"ALFA", "alfa/alt"}, {"B", "alfa/alt"},  {"CARRO", "carro/alt"}, {"CZ", "carro/alt"},
        {"E", "delta/alt"},   {"LZ", "loro/alt"}, {"MZ", "mesa/alt"},     {"0", "alfa/alt"},
    };
    // The direct look-up and the cursor are held to the same answers, so a change to the choice in
    // one must be matched in the other.
    for (const auto& entry : cases) {
        CSimpleWordRef word = NewWord();
        EXPECT_TRUE(dictionary_->ReadNearest(entry.key, &word)) << entry.key;
        EXPECT_EQ(Describe(word), entry.found) << entry.key;
        CSimpleWordRef walked = NewWord();
        EXPECT_TRUE(cursor->SeekNearest(&walked, entry.key)) << entry.key;
        EXPECT_EQ(Describe(walked), entry.found) << entry.key;
    }
}

// The longer prefix wins whichever member has it; the customization is preferred only at equal
// length.
TEST_F(CustomizedDictionaryTest, LongestPrefixTieGoesToTheCustomization) {
    Open({{.root = "casa", .altText = "base"},
          {.root = "pan", .altText = "base"},
          {.root = "panes", .altText = "base"}},
         {{.root = "casa", .altText = "mine"}, {.root = "pa", .altText = "mine"}});
    CSimpleWordRef word = NewWord();
    std::uint8_t length = 0;
    ASSERT_TRUE(dictionary_->FindLongestPrefix("CASAS", &length, &word));
    EXPECT_EQ(length, 4);
    EXPECT_EQ(Describe(word), "casa/mine");
    EXPECT_EQ(dictionary_->GetLastSource(), CCustomizedDictionary::kFromCustomization);

    // The customization matches "PA" (2) and the base "PAN" (3), so the base wins. "PANES" is no
    // candidate, since it differs from "PANECILLO" at the fifth letter.
    ASSERT_TRUE(dictionary_->FindLongestPrefix("PANECILLO", &length, &word));
    EXPECT_EQ(length, 3);
    EXPECT_EQ(Describe(word), "pan/base");
    EXPECT_EQ(dictionary_->GetLastSource(), CCustomizedDictionary::kFromBase);

    EXPECT_FALSE(dictionary_->FindLongestPrefix("XYZ", &length, &word));
}

// Covers two different cases: a null customization pointer, which disables the merged dictionary,
// and a customization object whose files do not exist, which leaves the base fully usable.
TEST_F(CustomizedDictionaryTest, NullMembersAndAbsentCustomization) {
    Open({{"alfa"}}, {});
    CCustomizedDictionary lone(base_.get(), nullptr);
    CSimpleWordRef word = NewWord();
    // Null although a base was passed: with one member missing, neither is used, so the look-up,
    // the cursor and the append below fail as well.
    EXPECT_EQ(lone.GetBase(), nullptr);
    EXPECT_FALSE(lone.FindEntry("ALFA", &word));
    EXPECT_EQ(lone.CreateCursor(), nullptr);
    CTaggedPairList add;
    EXPECT_NE(lone.AppendEntry(0, "alfa", nullptr, add), 0);

    // The customization's files do not exist yet: look-ups see the base.
    ASSERT_TRUE(dictionary_->FindEntry("ALFA", &word));
    EXPECT_EQ(dictionary_->GetLastSource(), CCustomizedDictionary::kFromBase);
    const std::unique_ptr<CDictionaryCursor> cursor = dictionary_->CreateCursor();
    ASSERT_NE(cursor, nullptr);
    ASSERT_TRUE(cursor->SeekNearest(&word, "A"));
    EXPECT_EQ(Describe(word), "alfa/alt");
    EXPECT_EQ(cursor->Origin(), 0);
    // The end of the walk comes after the base's one headword, and the absent files leave the
    // status at 0.
    EXPECT_FALSE(cursor->Next(&word));
    EXPECT_EQ(dictionary_->GetStatus(), 0);
}

// Starts without customization files, so the append has to create them before the new root can
// take part in the merged order.
TEST_F(CustomizedDictionaryTest, AbbreviationsAndRootsComeFromBoth) {
    Open({{"etc."}, {"alfa"}}, {});
    CEntryList list(0, 0);
    CEntryForms record;
    record.SetForm1("sr.");
    record.SetPartOfSpeech(1);
    list.GetEntryFormsList()->Add(record);
    CTaggedPairList add;
    ASSERT_EQ(dictionary_->AppendEntry(0, "sr.", &list, add), 0);
    CDynStringArray items;
    dictionary_->GetAbbreviations().GetItems(items);
    // "alfa" has no final dot and does not count; one item comes from the base and one from the
    // customization.
    EXPECT_EQ(items.GetCount(), 2u);
    EXPECT_TRUE(dictionary_->GetAbbreviations().Contains("ETC."));
    EXPECT_TRUE(dictionary_->GetAbbreviations().Contains("SR."));

    // The roots run "alfa", "etc.", "sr." across both members; the step past the last root answers
    // the empty text.
    EXPECT_STREQ(dictionary_->NextRoot(0, "alfa").GetStr(), "etc.");
    EXPECT_STREQ(dictionary_->NextRoot(0, "etc.").GetStr(), "sr.");
    EXPECT_STREQ(dictionary_->PreviousRoot(0, "sr.").GetStr(), "etc.");
    EXPECT_STREQ(dictionary_->NextRootOf("sr.").GetStr(), "");
}

// The three statuses are set from the lowest rank to the highest, so each new one must cover those
// before: 29 in the customization, then 30 in the base, then 7 in the merged dictionary itself.
TEST_F(CustomizedDictionaryTest, StatusComesFromTheOwnThenTheBaseThenTheCustomization) {
    Open({{"alfa"}}, {{"beta"}});
    customization_->SetStatus(29);
    EXPECT_TRUE(dictionary_->HasError());
    EXPECT_EQ(dictionary_->GetStatus(), 29);
    base_->SetStatus(30);
    EXPECT_EQ(dictionary_->GetStatus(), 30);
    dictionary_->SetStatus(7);
    EXPECT_EQ(dictionary_->GetStatus(), 7);
    // Taking answers the top status but clears all three; otherwise the 30 of the base would show
    // up next.
    EXPECT_EQ(dictionary_->TakeStatus(), 7);
    EXPECT_EQ(base_->GetStatus(), 0);
    EXPECT_EQ(customization_->GetStatus(), 0);
    EXPECT_FALSE(dictionary_->HasError()) << "the own status is taken as well";
}

// An exact match comes back as the text that was sought, "beta", while a neighbour comes back as
// its key, "BETA".
TEST_F(CustomizedDictionaryTest, HeadwordKeysMergeBothMembers) {
    Open({{"alfa"}, {"delta"}}, {{"beta"}});
    std::uint8_t isHeadword = 0;
    EXPECT_STREQ(dictionary_->NearestHeadword("beta", &isHeadword).GetStr(), "beta");
    EXPECT_STREQ(dictionary_->NextHeadword("alfa", &isHeadword).GetStr(), "BETA");
    EXPECT_EQ(isHeadword, 1);
    EXPECT_STREQ(dictionary_->PreviousHeadword("delta", &isHeadword).GetStr(), "BETA");
    EXPECT_STREQ(dictionary_->NextHeadword("beta", &isHeadword).GetStr(), "DELTA");
    EXPECT_STREQ(dictionary_->NearestHeadword("c", &isHeadword).GetStr(), "BETA");

    const std::unique_ptr<CDictionaryCursor> cursor = dictionary_->CreateCursor();
    ASSERT_NE(cursor, nullptr);
    CSimpleWordRef word = NewWord();
    ASSERT_TRUE(cursor->SeekNearest(&word, "DELTA"));
    EXPECT_EQ(cursor->Origin(), 0);
    // From the base's "delta" the step lands on the customization's "beta". The next step back
    // fails although "alfa" lies before, because only the base holds it.
    ASSERT_TRUE(cursor->PreviousHeadword(&word));
    EXPECT_EQ(Describe(word), "beta/alt");
    EXPECT_EQ(cursor->Origin(), 1);
    EXPECT_FALSE(cursor->PreviousHeadword(&word));
    // A null word is refused with a false answer and status 3, unlike the end of a walk, which
    // keeps the status at 0.
    EXPECT_FALSE(cursor->Next(nullptr));
    EXPECT_EQ(cursor->GetStatus(), 3);
}

// Removing the only abbreviation must take its item out of the merged list, not leave an empty
// text in its place, which would make Contains("") true.
TEST_F(CustomizedDictionaryTest, ARemovedAbbreviationLeavesNoEmptyItem) {
    Open({{"alfa"}}, {});
    CEntryList list(0, 0);
    CEntryForms record;
    record.SetForm1("etc.");
    record.SetPartOfSpeech(1);
    list.GetEntryFormsList()->Add(record);
    CTaggedPairList forms;
    ASSERT_EQ(dictionary_->AppendEntry(0, "etc.", &list, forms), 0);
    ASSERT_TRUE(dictionary_->GetAbbreviations().Contains("ETC."));

    ASSERT_EQ(dictionary_->RemoveEntry(0, "etc.", forms), 0);
    CDynStringArray items;
    dictionary_->GetAbbreviations().GetItems(items);
    for (std::uint32_t i = 0; i < items.GetCount(); ++i) {
        EXPECT_NE(items.GetAt(i).GetLength(), 0u) << "item " << i;
    }
    EXPECT_FALSE(dictionary_->GetAbbreviations().Contains("ETC."));
    EXPECT_FALSE(dictionary_->GetAbbreviations().Contains(""));
}

// A null list stands for no entries under the root: "banco" is dropped while "Banco" is copied.
// The customization's record then hides the base's, so "banco" is gone from the merged view too.
TEST_F(CustomizedDictionaryTest, AStoreWithoutAListStillCopiesTheOtherSpellings) {
    Open({}, {});
    AddHeadword(*base_,
                {{.root = "banco", .altText = "bank"}, {.root = "Banco", .altText = "Bank"}});
    ASSERT_EQ(dictionary_->GetEntryFormsForUpdate(0, "banco").GetEntryFormsList()->GetCount(), 1u);

    CTaggedPairList add;
    CTaggedPairList remove;
    EXPECT_EQ(dictionary_->StoreEntryAndRelease(0, "banco", nullptr, add, remove), 0);
    CSimpleWordRef word = NewWord();
    ASSERT_TRUE(customization_->FindEntry("BANCO", &word));
    EXPECT_EQ(DescribeAll(word), "Banco/Bank");
    ASSERT_TRUE(dictionary_->FindEntry("BANCO", &word));
    EXPECT_EQ(dictionary_->GetLastSource(), CCustomizedDictionary::kFromCustomization);
}

// Nothing sorts before the empty key, so the first headword is the nearest. The customization has
// no headword to offer, and that must not pass for a match with the empty key.
TEST_F(CustomizedDictionaryTest, ReadNearestOfTheEmptyKeyWithAnEmptyCustomization) {
    Open({{"alfa"}, {"beta"}}, {});
    CSimpleWordRef word = NewWord();
    ASSERT_TRUE(dictionary_->ReadNearest("", &word));
    EXPECT_EQ(Describe(word), "alfa/alt");
    EXPECT_EQ(dictionary_->GetLastSource(), CCustomizedDictionary::kFromBase);
}

// The customization's forms come first, then those base forms whose flag1, flag2 and text are not
// yet listed together. The number is not compared: {9, 2, 0, "doggy"} is dropped as a repeat of
// {1, 2, 0, "doggy"}, while {1, 1, 1, "dogs"} stays because flag2 differs.
TEST(CustomizedDictionaryStubTest, BaseFormsJoinUnlessTheirFlagsAndTextAreThere) {
    const struct {
        const char* what;
        std::vector<CTaggedText> customization;
        std::vector<CTaggedText> base;
        bool found;
        const char* forms;
    } cases[] = {
        {"both",
         {{1, 1, 0, "dogs"}, {1, 2, 0, "doggy"}},
         {{1, 1, 0, "dogs"},
          {1, 1, 1, "dogs"},
          {1, 2, 0, "dogs"},
          {1, 1, 0, "doge"},
          {9, 2, 0, "doggy"}},
         true,
         "1.1.0.dogs 1.2.0.doggy 1.1.1.dogs 1.2.0.dogs 1.1.0.doge"},
        {"the base alone", {}, {{3, 1, 0, "dogs"}}, true, "3.1.0.dogs"},
        {"the customization alone", {{4, 1, 0, "dogs"}}, {}, true, "4.1.0.dogs"},
        {"neither", {}, {}, false, ""},
    };
    for (const auto& c : cases) {
        StubDictionary base;
        StubDictionary customization;
        base.forms_ = c.base;
        customization.forms_ = c.customization;
        CCustomizedDictionary dictionary(&base, &customization);
        CTaggedTextList forms;
        // The result must be true when either member has forms, as the two cases with one empty
        // member show.
        EXPECT_EQ(dictionary.GetForms("DOGS", forms), c.found) << c.what;
        EXPECT_EQ(DescribeForms(forms), c.forms) << c.what;
    }
}

// One descriptor is reported for the pair: the base's, with the flag taken from the customization.
// A customization with status 5 gives 0 despite its flag of 1, and one that adds no descriptor
// leaves the base's 1 standing.
TEST(CustomizedDictionaryStubTest, FillInfoTakesTheModifiableFlagFromTheCustomization) {
    const struct {
        const char* what;
        std::uint8_t base;
        std::uint8_t customization;
        bool customizationDescribes;
        std::int32_t customizationStatus;
        std::uint8_t modifiable;
    } cases[] = {
        {"the customization's flag", 0, 1, true, 0, 1},
        {"cleared by the customization", 1, 0, true, 0, 0},
        {"a customization in error", 0, 1, true, 5, 0},
        {"a customization without a descriptor", 1, 0, false, 0, 1},
    };
    for (const auto& c : cases) {
        StubDictionary base;
        StubDictionary customization;
        base.modifiable_flag_ = c.base;
        customization.modifiable_flag_ = c.customization;
        customization.describes_ = c.customizationDescribes;
        customization.SetStatus(c.customizationStatus);
        CCustomizedDictionary dictionary(&base, &customization);
        CDictDescriptorArray descriptors;
        // An entry already in the caller's array, with a flag value no case uses, shows that the
        // flag is changed in the newly added descriptor and not in the first one.
        descriptors.Add(CDictDescriptor("EARLIER", "", 0, 0, 7, 0, 0, 1));
        EXPECT_TRUE(dictionary.FillInfo(descriptors)) << c.what;
        // Two means the earlier one plus one for the pair; the customization's own descriptor must
        // not stay in the array.
        ASSERT_EQ(descriptors.GetCount(), 2u) << c.what;
        EXPECT_EQ(descriptors.GetAt(0).modifiable, 7) << c.what;
        EXPECT_STREQ(descriptors.GetAt(1).name.GetStr(), "STUB") << c.what;
        EXPECT_EQ(descriptors.GetAt(1).modifiable, c.modifiable) << c.what;
    }
}

} // namespace
