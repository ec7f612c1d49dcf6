/*
 * Checks the read side of CIsamDictionary against real table files: exact, nearest and
 * longest-prefix look-ups, steps between headwords, and answers that draw on the form index. A
 * test has the fixture's Create write some headwords, opens them through Make, and compares the
 * word handle that a look-up fills. The status is read along with the answer, because a plain miss
 * must leave it at 0 while a damaged record or a null handle must set a code. The form tests share
 * a class whose SetUp fills the form index before the dictionary is opened.
 */
#include "dictionary/isam_dictionary.h"

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "dictionary/form_index_table.h"
#include "dictionary/table_status.h"
#include "dictionary/tests/isam_dictionary_fixture.h"
#include "dictionary/tests/text_record.h"
#include "model/word_base_ref.h"
#include "model/word_ext_ref.h"

namespace {

using IsamDictionaryLookupTest = IsamDictionaryFixture;

// Taking the key just before the text is not enough, since that key need not begin the text.
// Before HOUR stand HOTDOG, HOT and HOS, none of them a prefix, and the answer is the still
// earlier HO. Keys past the text, such as HOUSE, cannot be its prefix.
TEST_F(IsamDictionaryLookupTest, FindLongestPrefixFindsTheLongestHeadwordThatBeginsTheText) {
    Create({{"ho"}, {"hos"}, {"hot"}, {"hotdog"}, {"house"}, {"houseb"}, {"zoo"}});
    const auto dictionary = Make(CIsamDictionary::kOpenExisting);
    struct Case {
        const char* text;
        const char* found; // "" for none
    };
    const Case cases[] = {
        {"HOUSEBOAT", "houseb"}, // five and six letters both headwords
        {"HOTEL", "hot"},        // HOTDOG lies between HOT and the text
        {"HOSTEL", "hos"},
        {"HOUR", "ho"},     // HOT and HOTDOG lie between
        {"HOT", "hot"},     // the whole text
        {"ZOOLOGY", "zoo"}, // after every headword: the last one
        {"ABC", ""},        // before every headword
        {"H", ""},          // shorter than every headword that it begins
        {"XYLOPHONE", ""},  // between two headwords, neither a prefix
        {"", ""},
    };
    for (const Case& c : cases) {
        // The handle starts with an entry in it, so the count of 0 expected on a miss proves that
        // the look-up emptied the word.
        CSimpleWordRef word = WordOf({{"stale"}});
        // None of the headwords has 99 letters, so a length left unwritten would fail the check
        // below.
        std::uint8_t length = 99;
        const bool found = dictionary->FindLongestPrefix(c.text, &length, &word);
        EXPECT_EQ(dictionary->GetStatus(), 0) << c.text;
        if (c.found[0] == '\0') {
            EXPECT_FALSE(found) << c.text;
            EXPECT_EQ(word.GetEntryCount(), 0) << c.text;
            continue;
        }
        ASSERT_TRUE(found) << c.text;
        EXPECT_EQ(Describe(word), std::string(c.found) + "/alt") << c.text;
        // The length counts the letters of the text that the headword covers: 6 for HOUSEB in
        // HOUSEBOAT.
        EXPECT_EQ(length, std::string(c.found).size()) << c.text;
    }
}

TEST_F(IsamDictionaryLookupTest, FindLongestPrefixOnAnEmptyDictionary) {
    const auto dictionary = Make(CIsamDictionary::kCreate);
    CSimpleWordRef word;
    std::uint8_t length = 0;
    EXPECT_FALSE(dictionary->FindLongestPrefix("HOUSE", &length, &word));
    EXPECT_EQ(dictionary->GetStatus(), 0);
    // Without a handle there is nowhere to put an answer. The result is false as for a miss, and
    // the status is what tells the two apart.
    EXPECT_FALSE(dictionary->FindLongestPrefix("HOUSE", &length, nullptr));
    EXPECT_EQ(dictionary->GetStatus(), TBL_RECNOTFOUND);
}

// A key that is not filed yields the last headword before it: DEDO falls between CASA and GATO and
// gives casa. AAA has nothing before it, so the first headword is taken instead.
TEST_F(IsamDictionaryLookupTest, ReadNearestStandsOnTheKeyOrTheHeadwordBeforeIt) {
    Create({{"casa"}, {"gato"}, {"perro"}});
    const auto dictionary = Make(CIsamDictionary::kOpenExisting);
    const std::pair<const char*, const char*> cases[] = {
        {"GATO", "gato"}, {"GATOS", "gato"}, {"DEDO", "casa"}, {"AAA", "casa"}, {"ZZZ", "perro"},
    };
    for (const auto& [key, root] : cases) {
        CSimpleWordRef word;
        EXPECT_TRUE(dictionary->ReadNearest(key, &word)) << key;
        EXPECT_EQ(Describe(word), std::string(root) + "/alt") << key;
    }
    // With no record to stand on there is no fallback either, yet this counts as a miss and not as
    // an error.
    const auto empty = Make(CIsamDictionary::kCreate, "ESEMPTY");
    CSimpleWordRef word;
    EXPECT_FALSE(empty->ReadNearest("CASA", &word));
    EXPECT_EQ(empty->GetStatus(), 0);
}

// Neither a shorter nor a longer key matches, and lower-case casa misses too: FindEntry and
// Contains do not fold case, so callers must pass a finished key.
TEST_F(IsamDictionaryLookupTest, FindEntryAndContainsAnswerOnlyTheExactKey) {
    Create({{"casa", 1, "house"}, {"gato"}});
    const auto dictionary = Make(CIsamDictionary::kOpenExisting);
    CSimpleWordRef word;
    EXPECT_TRUE(dictionary->FindEntry("CASA", &word));
    EXPECT_TRUE(dictionary->Contains("GATO"));
    for (const char* key : {"CAS", "CASAS", "casa", "DEDO"}) {
        EXPECT_FALSE(dictionary->FindEntry(key, &word)) << key;
        EXPECT_FALSE(dictionary->Contains(key)) << key;
        EXPECT_EQ(dictionary->GetStatus(), 0) << key;
    }
    EXPECT_FALSE(dictionary->FindEntry("CASA", nullptr));
    EXPECT_EQ(dictionary->TakeStatus(), TBL_RECNOTFOUND);
}

// The look-up also fills a handle type other than CSimpleWordRef, and the language it was built
// with still holds afterwards.
TEST_F(IsamDictionaryLookupTest, AnyWordHandleReceivesTheEntries) {
    Create({{"casa", 1, "house"}});
    const auto dictionary = Make(CIsamDictionary::kOpenExisting);
    CWordBaseRef word(kLangSpanish, kLangEnglish);
    ASSERT_TRUE(dictionary->FindEntry("CASA", &word));
    EXPECT_EQ(Describe(word), "casa/house");
    EXPECT_EQ(word.GetLanguage(), kLangSpanish);
}

TEST_F(IsamDictionaryLookupTest, DamagedRecordIsAnError) {
    Create({{"casa"}});
    {
        // The record goes in through a plain table, past the dictionary's own writing code. The
        // block closes that table before the dictionary opens the same files.
        TextRecord record;
        CIsamTable table(Path() + ".CDS", Path() + ".CDD", Path() + ".CDI", &record,
                         EmptyTablePropertyList());
        // The literal is in two pieces because a hex escape swallows the hex digits that follow
        // it, and D and E are hex digits.
        record.Set("DEDO", std::string("\x04"
                                       "DEDO"));
        table.WriteRecord();
        ASSERT_EQ(table.GetStatus(), 0);
    }
    const auto dictionary = Make(CIsamDictionary::kOpenExisting);
    CSimpleWordRef word;
    EXPECT_FALSE(dictionary->FindEntry("DEDO", &word));
    EXPECT_EQ(dictionary->TakeStatus(), TBL_CORRUPT_FILE);
    // DEDOS is not filed, so the nearest record is the damaged DEDO. It must be reported, not
    // passed over in favour of CASA.
    EXPECT_FALSE(dictionary->ReadNearest("DEDOS", &word));
    EXPECT_EQ(dictionary->TakeStatus(), TBL_CORRUPT_FILE);
    // One damaged record must not keep the others from being read.
    EXPECT_TRUE(dictionary->FindEntry("CASA", &word));
}

// A step from a word goes to the next headword in key order that has the wanted part of speech.
// From beta with part of speech 1, DELTA has 2 and is skipped, and GAMMA is the answer. Part of
// speech 3 matches nothing here, so the search runs off the end.
TEST_F(IsamDictionaryLookupTest, StepHeadwordSkipsHeadwordsOfOtherPartsOfSpeech) {
    Create({{"alfa", 1}, {"beta", 2}, {"delta", 2}, {"gamma", 1}, {"omega", 2}});
    const auto dictionary = Make(CIsamDictionary::kOpenExisting);
    struct Case {
        const char* from;
        // 1 steps forward; both 0 and -1 step backward.
        std::int32_t direction;
        // 0 accepts any part of speech.
        std::uint8_t partOfSpeech;
        const char* to; // "" for none
    };
    const Case cases[] = {
        {"beta", 1, 1, "gamma"}, // DELTA is passed over
        {"beta", 1, 0, "delta"},     {"gamma", -1, 2, "delta"},
        {"gamma", 0, 1, "alfa"},    // BETA and DELTA are passed over
        {"epsilon", 1, 0, "gamma"}, // not a headword: the next one after it
        {"epsilon", -1, 0, "delta"}, {"omega", 1, 0, ""},
        {"alfa", -1, 0, ""},         {"delta", 1, 3, ""},
        {"aaa", 1, 0, "alfa"},
    };
    for (const Case& c : cases) {
        // A word body with a text of its own.
        CWordExtRef word;
        // The word has no entries yet, so this text alone says where the step starts.
        word.SetExtText(c.from);
        const bool found = dictionary->StepHeadword(c.direction, c.partOfSpeech, &word);
        // Reaching either end of the dictionary is a normal result and leaves no error code.
        EXPECT_EQ(dictionary->GetStatus(), 0) << c.from;
        if (c.to[0] == '\0') {
            EXPECT_FALSE(found) << c.from << " " << c.direction;
            continue;
        }
        ASSERT_TRUE(found) << c.from << " " << c.direction;
        EXPECT_STREQ(word.GetEntryRoot(0).GetStr(), c.to) << c.from;
        // The word's own text has to move along with the entries; otherwise another step would
        // start from the old place.
        EXPECT_STREQ(word.GetExtText().GetStr(), c.to) << c.from;
    }

    // Without a text of its own the word starts from its first entry's root.
    CSimpleWordRef word = WordOf({{"delta"}});
    ASSERT_TRUE(dictionary->StepHeadword(1, 0, &word));
    EXPECT_EQ(Describe(word), "gamma/alt");
    // The handle filled by the first step is the start of the second: delta, gamma, omega.
    ASSERT_TRUE(dictionary->StepHeadword(1, 0, &word));
    EXPECT_EQ(Describe(word), "omega/alt");
}

// A dictionary with the headwords CASA and PERRO whose form index files the
// forms CASAS and PERROS.
class IsamDictionaryFormsTest : public IsamDictionaryFixture {
protected:
    // Create comes first because the form index is opened under a path built on the dictionary's
    // .CDS file. The inner block closes the index before the dictionary opens it.
    void SetUp() override {
        Create({{"casa"}, {"perro"}});
        {
            CFormIndexTable forms(-1, Path() + ".CDS!ESGEN", kLangSpanish, false);
            ASSERT_TRUE(forms.IsOpen());
            CTaggedTextList casa;
            // The tests below read the first number back as number and the third as flag2.
            casa.Append(CTaggedText{1, 2, 3, "casa"});
            ASSERT_TRUE(forms.MergeForms("CASAS", casa));
            CTaggedTextList perro;
            perro.Append(CTaggedText{4, 0, 1, "perro"});
            ASSERT_TRUE(forms.MergeForms("PERROS", perro));
        }
        dictionary_ = Make(CIsamDictionary::kOpenExisting);
        ASSERT_EQ(dictionary_->GetStatus(), 0);
        ASSERT_TRUE(dictionary_->HasFormIndex());
    }

    std::unique_ptr<CIsamDictionary> dictionary_;
};

TEST_F(IsamDictionaryFormsTest, GetFormsAndNextFormKeyReadTheFormIndex) {
    CTaggedTextList forms;
    ASSERT_TRUE(dictionary_->GetForms("CASAS", forms));
    ASSERT_EQ(forms.GetCount(), 1u);
    EXPECT_STREQ(forms.GetAt(0).text.GetStr(), "casa");
    EXPECT_EQ(forms.GetAt(0).number, 1);
    EXPECT_FALSE(dictionary_->GetForms("GATOS", forms));
    EXPECT_EQ(dictionary_->GetStatus(), 0);

    CDynString next;
    // The step goes through the form index alone: the headword PERRO sorts between the two forms
    // and is not returned.
    ASSERT_TRUE(dictionary_->NextFormKey("CASAS", next));
    EXPECT_STREQ(next.GetStr(), "PERROS");
    EXPECT_FALSE(dictionary_->NextFormKey("PERROS", next));
    EXPECT_EQ(dictionary_->GetStatus(), 0);
}

// An item equal to one already listed is dropped. CASAS starts with one item, the first call adds
// caso, the second adds nothing, and the older item stays in front.
TEST_F(IsamDictionaryFormsTest, AddFormRecordJoinsTheListWithoutRepeatingItems) {
    CTaggedTextList added;
    added.Append(CTaggedText{1, 2, 3, "casa"});
    added.Append(CTaggedText{1, 1, 2, "caso"});
    // A cached answer of the key must not hide the change.
    CTaggedTextList forms;
    ASSERT_TRUE(dictionary_->GetForms("CASAS", forms));
    ASSERT_TRUE(dictionary_->AddFormRecord("CASAS", added));
    ASSERT_TRUE(dictionary_->AddFormRecord("CASAS", added));
    ASSERT_TRUE(dictionary_->GetForms("CASAS", forms));
    ASSERT_EQ(forms.GetCount(), 2u);
    EXPECT_STREQ(forms.GetAt(0).text.GetStr(), "casa");
    EXPECT_STREQ(forms.GetAt(1).text.GetStr(), "caso");
    EXPECT_EQ(forms.GetAt(1).flag2, 2);

    // A key without a list gets a new one, even though the dictionary has no headword gato.
    ASSERT_TRUE(dictionary_->AddFormRecord("GATOS", added));
    ASSERT_TRUE(dictionary_->GetForms("GATOS", forms));
    EXPECT_EQ(forms.GetCount(), 2u);
}

// No files exist yet in this mode. Adding an entry would create them, but adding a form fails
// instead.
TEST_F(IsamDictionaryFixture, AddFormRecordWithoutAFormIndexFails) {
    const std::unique_ptr<CIsamDictionary> dictionary = Make(CIsamDictionary::kOpenOrCreateLater);
    CTaggedTextList added;
    added.Append(CTaggedText{0, 1, 2, "caso"});
    EXPECT_FALSE(dictionary->AddFormRecord("CASOS", added));
    EXPECT_EQ(dictionary->GetStatus(), TBL_FILE_NOT_FOUND);
}

// The words come as written in a text, so the method has to build the key itself. The flag is 1
// for a headword and 0 for a form, and an unknown word leaves it as it was, hence the 9.
TEST_F(IsamDictionaryFormsTest, IsKnownWordTellsHeadwordsFromForms) {
    struct Case {
        const char* word;
        bool known;
        std::uint8_t isHeadword;
    };
    for (const Case& c : {Case{"casa", true, 1}, Case{"Casas", true, 0}, Case{"gatos", false, 9}}) {
        std::uint8_t isHeadword = 9;
        EXPECT_EQ(dictionary_->IsKnownWord(c.word, &isHeadword), c.known) << c.word;
        EXPECT_EQ(isHeadword, c.isHeadword) << c.word;
        EXPECT_EQ(dictionary_->GetStatus(), 0) << c.word;
    }
}

// Two sorted sources, the headwords and the form index, have to be walked as one sequence, with
// the flag telling which one an answer came from. The word asked about need not be in either: gato
// lies between CASAS and PERRO. Before the first key, nearest falls forward to CASA.
TEST_F(IsamDictionaryFormsTest, HeadwordBrowsingMixesHeadwordsAndForms) {
    struct Case {
        const char* word;
        const char* nearest;
        std::uint8_t nearestFlag;
        const char* next;
        std::uint8_t nextFlag;
        const char* previous;
        std::uint8_t previousFlag;
    };
    // Keys in order: CASA (headword), CASAS (form), PERRO (headword),
    // PERROS (form).
    const Case cases[] = {
        {"casa", "CASA", 1, "CASAS", 0, "", 0},       {"casas", "CASAS", 0, "PERRO", 1, "CASA", 1},
        {"gato", "CASAS", 0, "PERRO", 1, "CASAS", 0}, {"perros", "PERROS", 0, "", 0, "PERRO", 1},
        {"zorro", "PERROS", 0, "", 0, "PERROS", 0},   {"abeja", "CASA", 1, "CASA", 1, "", 0},
    };
    for (const Case& c : cases) {
        std::uint8_t flag = 9;
        EXPECT_STREQ(dictionary_->NearestHeadword(c.word, &flag).GetStr(), c.nearest) << c.word;
        EXPECT_EQ(flag, c.nearestFlag) << c.word;
        // The flag goes back to 9 before a call so that a value left by the previous one cannot
        // pass for an answer.
        flag = 9;
        EXPECT_STREQ(dictionary_->NextHeadword(c.word, &flag).GetStr(), c.next) << c.word;
        // Where no word is expected, the 0 in the table is a filler and the flag is not checked.
        if (c.next[0] != '\0') {
            EXPECT_EQ(flag, c.nextFlag) << c.word;
        }
        flag = 9;
        EXPECT_STREQ(dictionary_->PreviousHeadword(c.word, &flag).GetStr(), c.previous) << c.word;
        if (c.previous[0] != '\0') {
            EXPECT_EQ(flag, c.previousFlag) << c.word;
        }
        EXPECT_EQ(dictionary_->GetStatus(), 0) << c.word;
    }
}

} // namespace
