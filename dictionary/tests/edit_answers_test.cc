// What the editing writers answer, checked against what the dictionary
// shows afterwards when its files are opened again: through the plain
// dictionary, the customized dictionary with and without its user
// dictionary, and the dictionary list over the customized dictionary.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dictionary/customized_dictionary.h"
#include "dictionary/dictionary_list.h"
#include "dictionary/entry_key.h"
#include "dictionary/table_status.h"
#include "dictionary/tests/isam_dictionary_fixture.h"
#include "model/tagged_pair_list.h"

namespace {

// Ways to reach the same base files. Only kCustomizedWithUser starts with a user dictionary on
// disk; kCustomizedWithoutUser and kList begin without one.
enum class Route {
    kPlain,
    kCustomizedWithoutUser,
    kCustomizedWithUser,
    kList,
};

enum class Op {
    kStore,  // GetEntryFormsForUpdate, every record's translation changed, StoreEntryAndRelease
    kAppend, // one new entry of the word
    kRemove,
};

// One edit to carry out through Do. The word is a spelled root, not a key, and altText is not used
// by kRemove.
struct Step {
    Op op;
    const char* word;
    const char* altText = "";
};

// The dictionaries of one route, opened from their files: the base alone,
// or the base with its user dictionary (absent until written), laid over
// it, alone or as the member of a dictionary list.
class Opened {
public:
    using Maker = std::function<std::unique_ptr<CIsamDictionary>(std::int32_t, bool)>;

    // `make` opens the base (false) or the user dictionary (true) in a mode.
    Opened(Route route, const Maker& make) : base_(make(CIsamDictionary::kOpenExisting, false)) {
        // The plain route works on the base itself; user_, customized_ and list_ stay empty.
        if (route == Route::kPlain) {
            dictionary_ = base_.get();
            return;
        }
        // In this mode the user dictionary need not exist yet, which the routes without one rely
        // on.
        user_ = make(CIsamDictionary::kOpenOrCreateLater, true);
        // Gets plain pointers: base_ and user_ still belong to this object and have to outlive the
        // customized dictionary.
        customized_ = std::make_unique<CCustomizedDictionary>(base_.get(), user_.get());
        dictionary_ = customized_.get();
        if (route == Route::kList) {
            list_ = std::make_unique<CDictionaryList>(kLangSpanish, kLangEnglish);
            // The list owns its members.
            EXPECT_TRUE(list_->Add(customized_.get(), "ESGEN", 0));
            // Given up only after Add. From here the list deletes the customized dictionary, but
            // not the two beneath it.
            customized_.release();
            dictionary_ = list_.get();
        }
    }

    CDictionary& operator*() const { return *dictionary_; }
    CDictionary* operator->() const { return dictionary_; }

private:
    // The order of these members matters, as they are destroyed from the last to the first: the
    // list with its member goes before the customized dictionary's base and user dictionary, which
    // it points to.
    std::unique_ptr<CIsamDictionary> base_;
    std::unique_ptr<CIsamDictionary> user_;
    std::unique_ptr<CCustomizedDictionary> customized_;
    std::unique_ptr<CDictionaryList> list_;
    // Borrowed from whichever member above is the outermost layer of the route.
    CDictionary* dictionary_ = nullptr;
};

class EditAnswersTest : public IsamDictionaryFixture, public ::testing::WithParamInterface<Route> {
protected:
    // The files of case `number`: the base "ESGEN<number>" holding "alfa",
    // "banco" with "Banco", and "Dr."; for kCustomizedWithUser the user
    // dictionary "USER<number>" holding "zulu".
    void MakeFiles(int number) const {
        // The number gives each case files of its own, so the edits of one case cannot show up in
        // another.
        const std::string base = "ESGEN" + std::to_string(number);
        const std::unique_ptr<CIsamDictionary> dictionary =
            Make(CIsamDictionary::kCreate, base.c_str());
        ASSERT_EQ(dictionary->GetStatus(), 0);
        for (CSimpleWordRef word :
             {WordOf({{.root = "alfa", .altText = "alt"}}),
              WordOf({{.root = "banco", .altText = "bank"}, {.root = "Banco", .altText = "Bank"}}),
              WordOf({{.root = "Dr.", .altText = "doctor"}})}) {
            ASSERT_TRUE(dictionary->AddEntry(&word));
        }
        if (GetParam() == Route::kCustomizedWithUser) {
            Create({{"zulu"}}, ("USER" + std::to_string(number)).c_str());
        }
    }

    Opened Open(int number) const {
        // The two dictionaries differ in name and title only by the `user` flag; the mode is
        // chosen by Opened.
        return Opened(GetParam(), [this, number](std::int32_t mode, bool user) {
            const std::string name = (user ? "USER" : "ESGEN") + std::to_string(number);
            return Make(mode, name.c_str(), user ? "Customization" : "test dictionary");
        });
    }

    // Carries out one step on member 0 and returns the writer's answer unchanged. `add` and
    // `remove` stay empty, so the steps ask for no change of tagged pairs.
    static std::int32_t Do(CDictionary& dictionary, const Step& step) {
        CTaggedPairList add;
        CTaggedPairList remove;
        switch (step.op) {
        case Op::kStore: {
            CEntryList list = dictionary.GetEntryFormsForUpdate(0, step.word);
            CEntryDataArray& records = *list.GetEntryFormsList();
            for (std::uint32_t i = 0; i < records.GetCount(); ++i) {
                // The record is edited in a local variable, so it has to be put back at the same
                // place or the store would write the old translation.
                CEntryForms record = records.GetAt(i);
                record.SetForm2(step.altText);
                records.SetAtGrow(i, record);
            }
            // Ends what GetEntryFormsForUpdate began, storing the changed records and releasing
            // the entry in one call.
            return dictionary.StoreEntryAndRelease(0, step.word, &list, add, remove);
        }
        case Op::kAppend: {
            // Holds only the new entry. The writer has to join it to what the headword already
            // has: appending shore to banco must keep bank and Banco.
            CEntryList list(0, 0);
            CEntryForms record;
            record.SetForm1(step.word);
            record.SetPartOfSpeech(1);
            record.SetForm2(step.altText);
            list.GetEntryFormsList()->Add(record);
            return dictionary.AppendEntry(0, step.word, &list, add);
        }
        case Op::kRemove:
            return dictionary.RemoveEntry(0, step.word, remove);
        }
        // Reached only for a value outside the enum; -1 then fails the comparison with the
        // expected answer.
        return -1;
    }

    // "root/alt" of every entry of `word`'s headword, or "none".
    static std::string Shown(CDictionary& dictionary, const char* word) {
        CSimpleWordRef found(CEntryRecord::kWordKind, kLangSpanish, kLangEnglish);
        // The step gives a spelling but FindEntry wants a key. "banco" and "Banco" lead to the
        // same key, so what is shown covers both spellings, also after one was removed.
        if (!dictionary.FindEntry(MakeEntryKey(word, kLangSpanish), &found)) {
            return "none";
        }
        std::string text;
        for (std::uint8_t i = 0; i < found.GetEntryCount(); ++i) {
            text += (i == 0 ? "" : " ") + std::string(found.GetEntryRoot(i).GetStr()) + "/" +
                    found.GetEntryAltText(i).GetStr();
        }
        return text;
    }

    // The abbreviations the dictionary lists, sorted and joined with blanks.
    static std::string Abbreviations(CDictionary& dictionary) {
        CDynStringArray items;
        dictionary.GetAbbreviations().GetItems(items);
        std::vector<std::string> sorted;
        for (std::uint32_t i = 0; i < items.GetCount(); ++i) {
            // Empty items are passed over, so they add no stray blanks and an empty result means
            // that no abbreviation is left.
            if (items.GetAt(i).GetLength() != 0) {
                sorted.emplace_back(items.GetAt(i).GetStr());
            }
        }
        // Makes the comparison independent of the order in which GetItems lists the set.
        std::sort(sorted.begin(), sorted.end());
        std::string text;
        for (const std::string& item : sorted) {
            text += (text.empty() ? "" : " ") + item;
        }
        return text;
    }
};

// What one step answers and leaves behind, in the plain dictionary and
// through the customized dictionary (whose base is never written).
struct Outcome {
    std::int32_t answer;
    const char* shown;
    // The base of each case holds "Dr.", so only the cases that add an abbreviation or remove that
    // one need to name the list.
    const char* abbreviations = "DR.";
};

// The steps in `before` are set-up and must answer 0; only `step` is compared with the outcome of
// the route.
struct Case {
    const char* name;
    std::vector<Step> before;
    Step step;
    Outcome plain;
    Outcome customized;
};

TEST_P(EditAnswersTest, EachAnswerSaysWhatBecameOfTheStoredEntry) {
    // In the customized column, removing an entry that is only in the base gives TBL_CANT_DELETE
    // and the entry stays. After a store the two words differ: alfa, the only spelling of its
    // headword, still cannot be removed and keeps "edited", while banco, with Banco beside it,
    // goes with answer 0. An appended "Sr." that the base never had can be removed fully.
    const Case cases[] = {
        {"store", {}, {Op::kStore, "alfa", "edited"}, {0, "alfa/edited"}, {0, "alfa/edited"}},
        {"remove", {}, {Op::kRemove, "alfa"}, {0, "none"}, {TBL_CANT_DELETE, "alfa/alt"}},
        {"remove what was stored",
         {{Op::kStore, "alfa", "edited"}},
         {Op::kRemove, "alfa"},
         {0, "none"},
         {TBL_CANT_DELETE, "alfa/edited"}},
        {"remove one of two spellings",
         {},
         {Op::kRemove, "banco"},
         {0, "Banco/Bank"},
         {TBL_CANT_DELETE, "banco/bank Banco/Bank"}},
        {"remove a spelling stored before",
         {{Op::kStore, "banco", "bench"}},
         {Op::kRemove, "banco"},
         {0, "Banco/Bank"},
         {0, "Banco/Bank"}},
        {"remove a word that is not there",
         {},
         {Op::kRemove, "zeta"},
         {TBL_RECNOTFOUND, "none"},
         {TBL_RECNOTFOUND, "none"}},
        {"remove a spelling the headword lacks",
         {},
         {Op::kRemove, "Alfa"},
         {TBL_RECNOTFOUND, "alfa/alt"},
         {TBL_RECNOTFOUND, "alfa/alt"}},
        {"append to a headword",
         {},
         {Op::kAppend, "banco", "shore"},
         {0, "banco/bank banco/shore Banco/Bank"},
         {0, "banco/bank banco/shore Banco/Bank"}},
        {"add an abbreviation",
         {},
         {Op::kAppend, "Sr.", "Mr."},
         {0, "Sr./Mr.", "DR. SR."},
         {0, "Sr./Mr.", "DR. SR."}},
        {"remove an added abbreviation",
         {{Op::kAppend, "Sr.", "Mr."}},
         {Op::kRemove, "Sr."},
         {0, "none"},
         {0, "none"}},
        {"remove an abbreviation",
         {},
         {Op::kRemove, "Dr."},
         {0, "none", ""},
         {TBL_CANT_DELETE, "Dr./doctor"}},
        {"store an abbreviation",
         {},
         {Op::kStore, "Dr.", "physician"},
         {0, "Dr./physician"},
         {0, "Dr./physician"}},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeFiles(++number);
        // The list route shares the customized outcomes, so putting a list on top must change
        // neither answers nor contents.
        const Outcome& expected = GetParam() == Route::kPlain ? c.plain : c.customized;
        {
            // The inner block closes the dictionaries before the second Open, so the later checks
            // see what reached the files and not what was held in memory.
            const Opened dictionary = Open(number);
            for (const Step& step : c.before) {
                ASSERT_EQ(Do(*dictionary, step), 0);
            }
            // The status is checked next because a refusal is told by the answer alone, also for
            // TBL_CANT_DELETE and TBL_RECNOTFOUND.
            EXPECT_EQ(Do(*dictionary, c.step), expected.answer);
            EXPECT_EQ(dictionary->GetStatus(), 0) << "the writers leave the status cleared";
            EXPECT_EQ(Shown(*dictionary, c.step.word), expected.shown);
            EXPECT_EQ(Abbreviations(*dictionary), expected.abbreviations);
        }
        const Opened again = Open(number);
        EXPECT_EQ(Shown(*again, c.step.word), expected.shown) << "read back from the files";
        EXPECT_EQ(Abbreviations(*again), expected.abbreviations) << "read back from the files";
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, EditAnswersTest,
                         ::testing::Values(Route::kPlain, Route::kCustomizedWithoutUser,
                                           Route::kCustomizedWithUser, Route::kList),
                         [](const ::testing::TestParamInfo<Route>& info) {
                             // Turns the route into the last part of the test's name, in place of
                             // an index. gtest wants these names unique and made of letters,
                             // digits and underscores, so a new route needs a case of its own
                             // here.
                             switch (info.param) {
                             case Route::kPlain:
                                 return "Plain";
                             case Route::kCustomizedWithoutUser:
                                 return "CustomizedWithoutUser";
                             case Route::kCustomizedWithUser:
                                 return "CustomizedWithUser";
                             case Route::kList:
                                 return "List";
                             }
                             return "Unknown";
                         });

} // namespace
