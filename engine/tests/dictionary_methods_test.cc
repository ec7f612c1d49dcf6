/*
 * Drives the engine's dictionary calls through a session: creating dictionaries, selecting them,
 * stepping through their words, writing and removing entries, and checking the session error that
 * follows. The fixture starts the engine over a run directory, opens a session and keeps the
 * dictionary list behind its direction, so that a test can compare the engine's answers with what
 * the list holds. CountingBody takes the place of the session's analyzer to show when a look-up is
 * answered without asking the analyzer again. The last test uses an engine that was never
 * initialized.
 */
#include <cstdint>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/wide_string.h"
#include "dictionary/dictionary_list.h"
#include "dictionary/table_status.h"
#include "engine/directions.h"
#include "engine/tests/run_directory.h"
#include "engine/tests/wide_text.h"
#include "engine/translation_engine.h"
#include "morphology/inflection/word_analyzer_results.h"
#include "morphology/word_analyzer_body.h"

namespace {

CWideString W(const char* text) {
    return CWideString(text);
}

// An engine over the English-Spanish run directory, with a session
// translating English to Spanish.
class DictionaryMethodsTest : public ::testing::Test {
protected:
    void SetUp() override {
        run_.LayOut({{kLangEnglish, kLangSpanish}});
        engine_.Initialize(CWideString());
        session_ = engine_.NewSession();
        engine_.SetDirection(session_, 0);
        // The list is reached through the source analyzer of the session's direction, so the
        // direction has to be set first. A null list fails the set-up, and GoogleTest then skips
        // the test body that would dereference it.
        list_ = DictionaryListOf(engine_.GetSession(session_)->direction.source_analyzer);
        ASSERT_NE(list_, nullptr);
    }

    // Names without their directory, in the order the iterator gives them. A test takes one list
    // before its calls and one after, to show that no file came or went.
    std::vector<std::string> Files() const {
        std::vector<std::string> files;
        for (const auto& file : std::filesystem::directory_iterator(run_.Dir().Path())) {
            files.push_back(file.path().filename().string());
        }
        return files;
    }

    ReportedMessages reports_;
    RunDirectory run_;
    // Members are destroyed from the last to the first, so the engine goes before the run
    // directory it was started over.
    CTranslationEngine engine_;
    std::int32_t session_ = -1;
    // Borrowed from the session's source analyzer; the fixture never deletes it.
    CDictionaryList* list_ = nullptr;
};

TEST_F(DictionaryMethodsTest, ANewDictionaryJoinsThePairsList) {
    // Members are numbered from 0, so the count before the call is also the number that the new
    // dictionary gets.
    const std::int32_t before = engine_.DictionaryCount(session_);
    ASSERT_GT(before, 0);
    EXPECT_EQ(engine_.CreateDictionary(session_, W("Users"), 0, W("my words")), 0);
    EXPECT_EQ(engine_.Error(session_), 0);
    // The file name is the direction's letters, the given name and the extension: "Users" becomes
    // ESUsers.CDS. The list drops the extension, and the descriptor gives the bare name back.
    EXPECT_TRUE(std::filesystem::exists(run_.Dir() / "ESUsers.CDS"));
    ASSERT_EQ(engine_.DictionaryCount(session_), before + 1);
    const CDictDescriptor info = engine_.GetDictionaryInfo(session_, before);
    EXPECT_EQ(std::string(info.description.GetStr()), "my words");
    EXPECT_EQ(std::string(info.name.GetStr()), "Users");
    EXPECT_EQ(info.location, 0);
    EXPECT_EQ(std::string(list_->MemberName(before).GetStr()), "ESUsers");

    // The same name again is refused with one code, both as the answer and as the session's error,
    // and the list does not grow.
    EXPECT_EQ(engine_.CreateDictionary(session_, W("Users"), 0, W("again")),
              TBL_FILE_ALREADY_EXISTS);
    EXPECT_EQ(engine_.Error(session_), TBL_FILE_ALREADY_EXISTS);
    EXPECT_EQ(engine_.DictionaryCount(session_), before + 1);

    EXPECT_EQ(engine_.CreateDictionary(session_, W("Extra.cds"), 0, W("")), 0);
    EXPECT_EQ(std::string(list_->MemberName(before + 1).GetStr()), "ESExtra")
        << "listed without the extension given";
    // Two of the three calls made a dictionary, so before + 2 is one past the last member; it
    // answers a descriptor with an empty name.
    EXPECT_EQ(engine_.GetDictionaryInfo(session_, before + 2).name.GetLength(), 0u);
}

TEST_F(DictionaryMethodsTest, NamesThatAreNotPlainOrAreTheStandardOnesAreRefused) {
    const std::vector<std::string> files = Files();
    const std::int32_t before = engine_.DictionaryCount(session_);
    // The standard names are refused in more than one spelling of case, then come names with path
    // parts or a drive colon, the empty name, and one of 40 characters.
    for (const char* name : {"user", "USER", "Gen", "../x", "/x", "a\\b", "c:x", "", "..",
                             "abcdefghijklmnopqrstuvwxyz0123456789abcd"}) {
        EXPECT_EQ(engine_.CreateDictionary(session_, W(name), 0, W("")), 48) << name;
        EXPECT_EQ(engine_.Error(session_), 48) << name;
    }
    EXPECT_EQ(Files(), files) << "no file was made";
    EXPECT_EQ(engine_.DictionaryCount(session_), before);
}

TEST_F(DictionaryMethodsTest, AFullListKeepsNoFileOfARefusedDictionary) {
    std::int32_t made = 0;
    // The bound of 60 ends the loop if the count should stop growing; the assertion after the loop
    // then reports the list that never filled.
    while (engine_.DictionaryCount(session_) < CDictionaryList::kMaxMembers && made < 60) {
        ASSERT_EQ(
            engine_.CreateDictionary(session_, W(("D" + std::to_string(made)).c_str()), 0, W("")),
            0);
        ++made;
    }
    ASSERT_EQ(engine_.DictionaryCount(session_), CDictionaryList::kMaxMembers);
    const std::int32_t refused = engine_.CreateDictionary(session_, W("Last"), 0, W(""));
    EXPECT_NE(refused, 0);
    EXPECT_EQ(engine_.Error(session_), refused);
    // The refusal comes from the full list and not from the name, so a file made along the way
    // must not stay behind.
    EXPECT_FALSE(std::filesystem::exists(run_.Dir() / "ESLast.CDS"));
    EXPECT_EQ(engine_.DictionaryCount(session_), CDictionaryList::kMaxMembers);
}

TEST_F(DictionaryMethodsTest, ASelectionNamingNoMemberIsStoredButNotApplied) {
    const std::int32_t count = engine_.DictionaryCount(session_);
    const CDynPairArray applied = list_->GetSelection();
    CDynPairArray selection;
    // The count is one past the last member's number, so this pair selects nothing that exists.
    selection.Add(count, 1);
    EXPECT_EQ(engine_.SetDictionarySelection(session_, selection), 0);
    const CDynPairArray stored = engine_.GetDictionarySelection(session_);
    ASSERT_EQ(stored.GetCount(), 1u);
    EXPECT_EQ(stored.GetAt(0).first, count);
    EXPECT_EQ(list_->GetSelection().GetCount(), applied.GetCount());
    // The test never opened this session, yet the answer is 0 as well: the answer alone does not
    // tell that a selection was stored.
    EXPECT_EQ(engine_.SetDictionarySelection(session_ + 1, selection), 0);
}

TEST_F(DictionaryMethodsTest, AMemberOutsideTheListAnswersNothingAndNoError) {
    EXPECT_EQ(engine_.HasExactEntry(session_, 0, W("cat")), 1);
    // The exact look-up minds the case: "cat" is an entry, "Cat" is not.
    EXPECT_EQ(engine_.HasExactEntry(session_, 0, W("Cat")), 0);
    // The two numbers that lie just outside the valid range of 0 to count - 1.
    for (const std::int32_t member : {-1, engine_.DictionaryCount(session_)}) {
        EXPECT_EQ(engine_.HasExactEntry(session_, member, W("cat")), 0) << member;
        EXPECT_EQ(engine_.Error(session_), 0) << member;
        EXPECT_EQ(Narrow(engine_.NextWordIn(session_, member, W("cat"))), "") << member;
    }
    EXPECT_EQ(engine_.ReservedText(session_, 3, W("x")), 0);
}

TEST_F(DictionaryMethodsTest, TheWordsOfTheDictionariesAreSteppedThrough) {
    EXPECT_EQ(Narrow(engine_.NextWordIn(session_, 0, W("cat"))), "Dr.");
    EXPECT_EQ(Narrow(engine_.PreviousWordIn(session_, 0, W("Dr."))), "cat");
    EXPECT_EQ(Narrow(engine_.NextWord(session_, W("cat"))), "Dr.");
    EXPECT_EQ(Narrow(engine_.NextWord(session_, W("two"))), "") << "after the last word";
    // "cat" is the first word, so stepping back from it gives the empty string, just as stepping
    // on from the last word does. Neither end counts as an error.
    EXPECT_EQ(Narrow(engine_.PreviousWord(session_, W("cat"))), "");
    EXPECT_EQ(engine_.Error(session_), 0);
}

TEST_F(DictionaryMethodsTest, BothEntryWritersStoreTheSameEntry) {
    // The entry as read is the yardstick: each writer stores it in turn, and it is read back after
    // each write to compare the number of entry forms.
    const CEntryList read = engine_.GetEntriesForEdit(session_, 0, W("cat"));
    ASSERT_GT(read.GetEntryFormsList()->GetCount(), 0u);
    EXPECT_EQ(engine_.StoreEntryArgs(session_, 0, W("cat"), read), 0);
    EXPECT_EQ(engine_.Error(session_), 0);
    const CEntryList first = engine_.GetEntries(session_, 0, W("cat"));
    EXPECT_EQ(engine_.StoreEntry(session_, 0, W("cat"), read), 0);
    EXPECT_EQ(engine_.Error(session_), 0);
    const CEntryList second = engine_.GetEntries(session_, 0, W("cat"));
    EXPECT_EQ(first.GetEntryFormsList()->GetCount(), read.GetEntryFormsList()->GetCount());
    EXPECT_EQ(second.GetEntryFormsList()->GetCount(), first.GetEntryFormsList()->GetCount());
    // Releasing is not removing: the entry is still found afterwards.
    EXPECT_EQ(engine_.ReleaseEntry(session_, 0, W("cat")), 0);
    EXPECT_EQ(engine_.HasExactEntry(session_, 0, W("cat")), 1);
}

// A write the dictionaries refuse is an error of the session too: a client
// that asks Error after the write learns that nothing was written.
TEST_F(DictionaryMethodsTest, ARefusedWriteLeavesItsAnswerAsTheLastError) {
    const std::int32_t answer = engine_.RemoveEntry(session_, 0, W("zzqqxx"));
    EXPECT_NE(answer, 0) << "no entry of that spelling was there to remove";
    EXPECT_EQ(engine_.Error(session_), answer);
    EXPECT_EQ(engine_.StoreEntryArgs(session_, 0, W("cat"),
                                     engine_.GetEntriesForEdit(session_, 0, W("cat"))),
              0);
    EXPECT_EQ(engine_.Error(session_), 0) << "a write that went through clears it";
}

// An analyzer over the pair's dictionaries that counts its look-ups and
// stores nothing itself.
class CountingBody : public CWordAnalyzerBody {
public:
    explicit CountingBody(CDictionaryList* list) : CWordAnalyzerBody(nullptr, 999, 999, list) {}

    // Appends one result whose code carries the running number of the look-up, so a caller can
    // tell from the flag which look-up its result came from.
    std::int32_t LookUpWithKind(const CDynString&, std::uint8_t, std::uint8_t,
                                CWordAnalyzerResults& results) override {
        ++look_ups;
        results.Append(CStringCode(CDynString("class"), look_ups));
        return static_cast<std::int32_t>(results.GetCount());
    }
    // Answers 0 as a write that succeeded, so the engine goes on as if the entry had changed.
    std::int32_t StoreEntry(std::int32_t, CDynString, CEntryList&) override {
        ++stores;
        return 0;
    }

    int look_ups = 0;
    int stores = 0;
};

TEST_F(DictionaryMethodsTest, AStoredEntryIsSeenByTheNextLookUp) {
    auto* body = new (std::nothrow) CountingBody(list_);
    const CWordAnalyzer counting(body);
    // The session keeps a plain pointer to this local analyzer, so it has to live through all the
    // calls below.
    engine_.GetSession(session_)->direction.source_analyzer = &counting;
    EXPECT_EQ(engine_.LookUpWithKind(session_, W("gato"), 1, 1), 1);
    // The same word with the same kinds is answered from the results kept by the first call, so
    // the counter stays at 1.
    EXPECT_EQ(engine_.LookUpWithKind(session_, W("gato"), 1, 1), 1);
    EXPECT_EQ(body->look_ups, 1);
    EXPECT_EQ(engine_.StoreEntry(session_, 0, W("gato"), CEntryList()), 0);
    EXPECT_EQ(body->stores, 1);
    // The store dropped the kept results, so the analyzer is asked a second time and its result
    // carries the flag 2.
    EXPECT_EQ(engine_.GetLookUpMatch(session_, W("gato"), 1, 1, 0).flag, 2)
        << "asked again after the entry changed";
    EXPECT_EQ(body->look_ups, 2);
    engine_.SetDictionarySelection(session_, CDynPairArray());
    engine_.LookUpWithKind(session_, W("gato"), 1, 1);
    EXPECT_EQ(body->look_ups, 3) << "and after the selection changed";
}

TEST(DictionaryMethodsFailureTest, WithoutDictionariesEveryMethodAnswersItsFailure) {
    CTranslationEngine engine;
    const std::int32_t session = engine.NewSession();
    // A value that none of the calls below would leave by itself, so a call that wrote or cleared
    // the error would show at the end.
    engine.GetSession(session)->last_error = 9;
    EXPECT_EQ(engine.DictionaryCount(session), 0);
    EXPECT_EQ(engine.CreateDictionary(session, W("Users"), 0, W("")), -1);
    EXPECT_EQ(engine.CreateDictionary(session + 1, W("Users"), 0, W("")), -1);
    EXPECT_EQ(engine.HasExactEntry(session, 0, W("cat")), 0);
    // This is the same 0 that a completed write answers, although there is no dictionary here to
    // write to.
    EXPECT_EQ(engine.StoreEntry(session, 0, W("cat"), CEntryList()), 0);
    EXPECT_EQ(Narrow(engine.NextWord(session, W("cat"))), "");
    EXPECT_EQ(engine.GetDictionaryInfo(session, 0).name.GetLength(), 0u);
    EXPECT_EQ(engine.Error(session), 9) << "the last error is left alone";
}

} // namespace
