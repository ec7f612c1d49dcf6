/*
 * Checks what several openers of one dictionary do to each other, and what happens when its files
 * are damaged or held. InProcesses runs whole series of edits side by side to show that no
 * process's work is lost. ForkedPeer instead answers one character per question, so a test decides
 * exactly when the other process acts. Each process opens its own dictionary after the fork.
 * Statuses carry the outcome: a lock held elsewhere and a file that cannot be read have to stay
 * distinguishable.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dictionary/isam_dictionary.h"
#include "dictionary/journal_table.h"
#include "dictionary/table_status.h"
#include "dictionary/tests/entry_edits.h"
#include "dictionary/tests/forked_peer.h"
#include "dictionary/tests/in_processes.h"
#include "dictionary/tests/isam_dictionary_fixture.h"
#include "dictionary/tests/journal_switch.h"
#include "dictionary/tests/text_record.h"
#include "platform/file_handle.h"

namespace {

// An even number, so that in the journal test each process changes casa and perro 10 times each;
// three processes make 60 edits.
constexpr int kEditsPerProcess = 20;

// Several processes editing one dictionary, and dictionaries whose files
// are damaged or held by another opener.
class IsamDictionaryConcurrentEditTest : public IsamDictionaryFixture {
protected:
    // Dotted(2, 7) gives "abr2x7.". Process and edit together make the headword unique, so no two
    // processes write the same entry, and the closing dot makes it an abbreviation.
    static std::string Dotted(int process, int edit) {
        return "abr" + std::to_string(process) + "x" + std::to_string(edit) + ".";
    }
};

TEST_F(IsamDictionaryConcurrentEditTest, DottedHeadwordsOfEveryProcessReachTheAbbreviations) {
    Create({{"casa", 1, "house"}});
    ASSERT_TRUE(InProcesses(3, [&](int process) {
        const auto dictionary = Make(CIsamDictionary::kOpenExisting);
        for (int edit = 0; edit < kEditsPerProcess; ++edit) {
            CSimpleWordRef word = WordOf({{Dotted(process, edit).c_str()}});
            if (!dictionary->AddEntry(&word)) {
                // Reports failure by returning, not by an assertion: the child ends through _exit,
                // and a gtest failure recorded in it would not reach the parent.
                return false;
            }
        }
        return true;
    }));
    // Opened after the children have ended, so the abbreviations come from the files. They are
    // held as entry keys, hence MakeEntryKey in the check.
    const auto dictionary = Make(CIsamDictionary::kOpenExisting);
    for (int process = 0; process < 3; ++process) {
        for (int edit = 0; edit < kEditsPerProcess; ++edit) {
            EXPECT_TRUE(dictionary->GetAbbreviations().Contains(
                MakeEntryKey(Dotted(process, edit).c_str(), kLangSpanish)))
                << Dotted(process, edit);
        }
    }
}

TEST_F(IsamDictionaryConcurrentEditTest, ADictionarySeesTheAbbreviationsAnotherProcessAdds) {
    Create({{"casa", 1, "house"}});
    ForkedPeer peer([&](char) {
        const auto dictionary = Make(CIsamDictionary::kOpenExisting);
        CSimpleWordRef word = WordOf({{"sra."}});
        return dictionary->AddEntry(&word) ? 'y' : 'n';
    });
    ASSERT_TRUE(peer.Started());
    // Opened after the peer was forked, so no open file or lock of this dictionary crosses the
    // fork.
    const auto dictionary = Make(CIsamDictionary::kOpenExisting);
    // Asked before the peer adds its word, so the dictionary has already answered once and has to
    // notice the change by itself.
    EXPECT_FALSE(dictionary->GetAbbreviations().Contains("SRA."));
    ASSERT_EQ(peer.Ask('a'), 'y');
    EXPECT_TRUE(dictionary->GetAbbreviations().Contains("SRA."));
    // Its own additions keep the other process's.
    Add(*dictionary, {"sr."});
    // A fresh object shows what was written: adding "sr." must not have put back a list without
    // "SRA.".
    const auto reopened = Make(CIsamDictionary::kOpenExisting);
    EXPECT_TRUE(reopened->GetAbbreviations().Contains("SRA."));
    EXPECT_TRUE(reopened->GetAbbreviations().Contains("SR."));
}

TEST_F(IsamDictionaryConcurrentEditTest, EveryPreviousVersionOfEveryProcessIsInTheJournal) {
    // The journal's files are made by the first change, in whichever
    // process comes first.
    Create({{"casa", 1, "house"}, {"perro", 1, "dog"}});
    ASSERT_TRUE(SwitchJournalOn(Path()));
    ASSERT_TRUE(InProcesses(3, [&](int process) {
        const auto dictionary = Make(CIsamDictionary::kOpenExisting);
        for (int edit = 0; edit < kEditsPerProcess; ++edit) {
            // Differs for every edit, for example "1/5" for the sixth edit of process 1, so no
            // store repeats the entry already there.
            const std::string meaning = std::to_string(process) + "/" + std::to_string(edit);
            if (StoreOneEntry(*dictionary, edit % 2 == 0 ? "casa" : "perro", meaning.c_str()) !=
                0) {
                return false;
            }
        }
        return true;
    }));
    CJournalTable journal(Path(), kLangSpanish, kLangEnglish);
    ASSERT_TRUE(journal.GetTable()->IsOpen());
    // One record for each store, 3 * 20 = 60. A smaller count would mean that a process lost a
    // record, or made the journal's files over those of another.
    EXPECT_EQ(journal.GetTable()->Count(), 3 * kEditsPerProcess);
}

TEST_F(IsamDictionaryConcurrentEditTest, TheJournalRecordsOfABatchCommitWithIt) {
    Create({{"casa", 1, "house"}, {"perro", 1, "dog"}});
    ASSERT_TRUE(SwitchJournalOn(Path()));
    ForkedPeer peer([&](char) {
        CJournalTable journal(Path(), kLangSpanish, kLangEnglish);
        // Sends the count as one digit, which is enough for the two stores made here.
        return static_cast<char>('0' + journal.GetTable()->Count());
    });
    ASSERT_TRUE(peer.Started());
    const auto dictionary = Make(CIsamDictionary::kOpenExisting);
    ASSERT_EQ(dictionary->BeginEditBatch(), 0);
    ASSERT_EQ(StoreOneEntry(*dictionary, "casa", "home"), 0);
    ASSERT_EQ(StoreOneEntry(*dictionary, "perro", "hound"), 0);
    // Both stores have returned 0, but their journal records stay hidden from other processes
    // until the batch ends.
    EXPECT_EQ(peer.Ask('c'), '0');
    // The argument true commits the batch; the entries and their journal records become visible
    // together.
    ASSERT_EQ(dictionary->EndEditBatch(true), 0);
    EXPECT_EQ(peer.Ask('c'), '2');
}

TEST_F(IsamDictionaryConcurrentEditTest,
       ANewHeadwordReadForUpdateKeepsOtherProcessesOutAndAStoreMeanwhileIsRefusedUntilReadAgain) {
    Create({{"casa", 1, "house"}});
    ForkedPeer peer([&](char) {
        const auto dictionary = Make(CIsamDictionary::kOpenExisting);
        // The status travels back as a single char, so the comparison below works just for codes
        // that fit in one.
        return static_cast<char>(StoreOneEntry(*dictionary, "nuevo", "stranger"));
    });
    ASSERT_TRUE(peer.Started());
    const auto dictionary = Make(CIsamDictionary::kOpenExisting);
    // The headword does not exist yet, so the list is empty, but reading it for update locks it
    // all the same.
    EXPECT_EQ(dictionary->GetEntryFormsForUpdate(0, "nuevo").GetEntryFormsList()->GetCount(), 0u);
    EXPECT_EQ(peer.Ask('s'), TBL_DATA_ALREADY_LOCKED) << "another process waits for the editor";

    // Another object of this process shares its locks, and its store
    // meanwhile is one the editor never saw.
    ASSERT_EQ(StoreOneEntry(*Make(CIsamDictionary::kOpenExisting), "nuevo", "theirs"), 0);
    // Built on the empty list read before, so storing it would wipe out "theirs" without the
    // editor having seen it.
    CEntryList mine = OneEntryList("nuevo", "mine");
    CTaggedPairList none;
    CTaggedPairList noForms;
    EXPECT_EQ(dictionary->StoreEntryAndRelease(0, "nuevo", &mine, none, noForms),
              TBL_DATA_ALREADY_LOCKED);
    // Read again, the editor sees the other store and keeps it.
    CEntryList again = dictionary->GetEntryFormsForUpdate(0, "nuevo");
    ASSERT_EQ(again.GetEntryFormsList()->GetCount(), 1u);
    // Added behind the entry just read, which is why "theirs" is entry 0 and "mine" entry 1 below.
    again.GetEntryFormsList()->Add(mine.GetEntryFormsList()->GetAt(0));
    EXPECT_EQ(dictionary->StoreEntryAndRelease(0, "nuevo", &again, none, noForms), 0);

    CSimpleWordRef word;
    ASSERT_TRUE(dictionary->FindEntry("NUEVO", &word));
    ASSERT_EQ(word.GetEntryCount(), 2);
    EXPECT_STREQ(word.GetEntryAltText(0).GetStr(), "theirs");
    EXPECT_STREQ(word.GetEntryAltText(1).GetStr(), "mine");
}

// A file of the dictionary that is there but does not open: the status
// stays, no write makes files over it, and the file is left as it was.
TEST_F(IsamDictionaryConcurrentEditTest, DamagedOrForeignFilesAreReportedAndNeverReplaced) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
        std::int32_t status;
    } cases[] = {
        {"empty file", [](const std::string& file) { std::ofstream(file, std::ios::binary); },
         TBL_NOT_CTREE_FILE},
        {"random bytes",
         [](const std::string& file) {
             // Content of one repeated byte, long enough that the file is refused for what it
             // holds and not for being empty.
             std::ofstream(file, std::ios::binary) << std::string(3000, '\x5a');
         },
         TBL_NOT_CTREE_FILE},
        {"container without the form index",
         [&](const std::string&) {
             // Builds a container that is readable and carries the right version, so the absent
             // form index is what makes it count as corrupt.
             TextRecord record;
             CIsamTable table(1, Path() + ".CDD", Path() + ".CDI", &record,
                              EmptyTablePropertyList());
             ASSERT_TRUE(table.Create(Path() + ".CDS", Path() + ".CDD", Path() + ".CDI", 1))
                 << table.GetStatus();
             ASSERT_TRUE(table.AddPropertyResource(CTableProperty(
                 CIsamDictionary::kPropertyVersion, "version", CIsamDictionary::kVersionText, 1)));
         },
         TBL_CORRUPT_FILE},
    };
    for (const auto& damaged : cases) {
        const std::string file = dir_ / "ESGEN.CDS";
        // Clears away the file of the case before; on the first round there is none, which remove
        // accepts.
        std::filesystem::remove(file);
        damaged.make(file);
        const auto size = std::filesystem::file_size(file);
        // This mode may create files at the first write, so it is the one in which a damaged file
        // could be replaced by mistake.
        const auto dictionary = Make(CIsamDictionary::kOpenOrCreateLater);
        EXPECT_EQ(dictionary->GetStatus(), damaged.status) << damaged.what;
        EXPECT_FALSE(dictionary->IsModifiable()) << damaged.what;
        CSimpleWordRef word = WordOf({{"casa"}});
        EXPECT_FALSE(dictionary->AddEntry(&word)) << damaged.what;
        // The refused write must not cover up the status from opening, which tells the caller why
        // the dictionary is unusable.
        EXPECT_EQ(dictionary->GetStatus(), damaged.status) << damaged.what;
        EXPECT_EQ(StoreOneEntry(*dictionary, "casa", "house"), damaged.status) << damaged.what;
        EXPECT_EQ(std::filesystem::file_size(file), size) << damaged.what;
    }
}

TEST_F(IsamDictionaryConcurrentEditTest, AFileHeldExclusivelyIsBusyAtOnceAndNeverReadOnly) {
    Create({{"casa", 1, "house"}});
    const std::string file = dir_ / "ESGEN.CDS";
    // Plays the other opener, one that shares the file with nobody.
    const int held = platform::OpenFileHandle(file, true, true, false, false);
    ASSERT_GE(held, 0);
    const auto start = std::chrono::steady_clock::now();
    const auto dictionary = Make(CIsamDictionary::kOpenExisting);
    // Opening must give up at once instead of waiting for the holder; two seconds leave room for a
    // slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(dictionary->GetStatus(), TBL_DATA_ALREADY_LOCKED);
    EXPECT_FALSE(dictionary->IsModifiable());
    ::close(held);

    // And an open dictionary keeps exclusive openers out.
    const auto opened = Make(CIsamDictionary::kOpenExisting);
    ASSERT_EQ(opened->GetStatus(), 0);
    EXPECT_TRUE(opened->IsModifiable());
    // A negative handle means that the file could not be opened, as the check of the first handle
    // above shows.
    EXPECT_LT(platform::OpenFileHandle(file, true, true, false, false), 0);
}

TEST_F(IsamDictionaryConcurrentEditTest, RootStepsPassKeysThatComeBackChanged) {
    // A root that begins with a blank is stored under a key the table hands
    // back trimmed.
    Create({{" abeja"}, {"casa"}, {"dedo"}});
    const auto dictionary = Make(CIsamDictionary::kOpenExisting);
    // The root comes back with its leading blank although the table's key has lost it, so the text
    // cannot be taken from the key.
    EXPECT_STREQ(dictionary->PreviousRoot(0, "casa").GetStr(), " abeja");
    // The step has to move on from " abeja" even though the key handed back differs from the one
    // sought; otherwise it could return the same root again.
    EXPECT_STREQ(dictionary->NextRoot(0, " abeja").GetStr(), "casa");
    EXPECT_STREQ(dictionary->NextRoot(0, "casa").GetStr(), "dedo");
    EXPECT_EQ(dictionary->GetStatus(), 0);
}

} // namespace
