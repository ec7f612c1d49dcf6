/*
 * Runs several processes that edit the same headwords at once and checks that no acknowledged
 * change is lost. Each editor goes through StoreUnderLock, which reads a record for update,
 * applies a change to what it read, and stores and releases it, starting over when another editor
 * holds the lock. One test counts up shared counters and compares the values noted in each
 * process's file with the final ones; the other lets the processes add their own entries to
 * headwords that do not exist at first.
 */
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "dictionary/isam_dictionary.h"
#include "dictionary/table_status.h"
#include "dictionary/tests/entry_edits.h"
#include "dictionary/tests/in_processes.h"
#include "dictionary/tests/isam_dictionary_fixture.h"

namespace {

// Editors in several processes that follow the record-lock protocol of the
// dictionary editor: read a headword for update, change what was read,
// store it and release; read again whenever the dictionary refuses.
class IsamDictionaryLockProtocolTest : public IsamDictionaryFixture {
protected:
    static constexpr int kCounters = 3;

    static std::string CounterRoot(int counter) { return "contador" + std::to_string(counter); }

    // Reads `root` for update until the record is had: false when the
    // dictionary fails otherwise than by another editor's lock.
    static bool ReadForUpdate(CIsamDictionary& dictionary, const std::string& root,
                              CEntryList& read) {
        // There is no limit on the tries: the loop ends when the lock is had or another error
        // comes up, so it relies on the other editors freeing their locks.
        for (;;) {
            read = dictionary.GetEntryFormsForUpdate(0, root.c_str());
            const std::int32_t status = dictionary.GetStatus();
            // A headword that does not exist yet also gives status 0, with an empty list;
            // AddOwnEntry depends on this to make new headwords.
            if (status == 0) {
                return true;
            }
            if (status != TBL_DATA_ALREADY_LOCKED) {
                return false;
            }
            ::usleep(200);
        }
    }

    // Stores what `change` makes of the entries of `root` read for update,
    // under the protocol; the status of the acknowledged store, or of the
    // first failure that is not another editor's.
    static std::int32_t StoreUnderLock(CIsamDictionary& dictionary, const std::string& root,
                                       const std::function<CEntryList(CEntryList)>& change) {
        // A refused store goes back to the read, not just to the store. Storing the old result
        // again could overwrite what another editor stored in between. So the change may run more
        // than once and must work from the entries it is given.
        for (;;) {
            CEntryList read;
            if (!ReadForUpdate(dictionary, root, read)) {
                return dictionary.GetStatus();
            }
            CEntryList written = change(read);
            CTaggedPairList none;
            CTaggedPairList noForms;
            const std::int32_t status =
                dictionary.StoreEntryAndRelease(0, root.c_str(), &written, none, noForms);
            if (status != TBL_DATA_ALREADY_LOCKED) {
                return status;
            }
        }
    }

    // Adds one to the counter `root`; the value stored when it was
    // acknowledged, -1 on a failure.
    static int Increment(CIsamDictionary& dictionary, const std::string& root) {
        int value = -1;
        const std::int32_t status = StoreUnderLock(dictionary, root, [&](const CEntryList& read) {
            // A counter must have exactly one entry. Otherwise the list goes back as it was read,
            // and the -1 makes Increment fail even if that store succeeds.
            if (read.GetEntryFormsList()->GetCount() != 1) {
                value = -1;
                return read;
            }
            // Set anew in each round, so after a retry it is the value of the store that went
            // through: with "7" read last, "8" is stored and 8 returned.
            value = std::stoi(read.GetEntryFormsList()->GetAt(0).GetForm2().GetStr()) + 1;
            return OneEntryList(root.c_str(), std::to_string(value).c_str());
        });
        // A failed store may leave a computed value behind that was never stored, so the status
        // decides first.
        return status == 0 ? value : -1;
    }

    // Adds this process's own entry to what the headword `root` holds.
    static bool AddOwnEntry(CIsamDictionary& dictionary, const std::string& root, int process) {
        const std::string mine = "p" + std::to_string(process);
        return StoreUnderLock(dictionary, root, [&](CEntryList read) {
                   // Adds to the entries just read and stores them together, because the store
                   // replaces the entries of this spelling and would otherwise drop those of the
                   // other processes.
                   read.GetEntryFormsList()->Add(
                       OneEntryList(root.c_str(), mine.c_str()).GetEntryFormsList()->GetAt(0));
                   return read;
               }) == 0;
    }

    // The values each process saw acknowledged, from the files it wrote.
    std::map<std::string, std::vector<int>> AcknowledgedValues(int processes) const {
        std::map<std::string, std::vector<int>> values;
        for (int process = 0; process < processes; ++process) {
            std::ifstream acks(AcksFile(process));
            std::string root;
            int value = 0;
            // Stops at the end of the file or at the first line that does not parse; a file that
            // cannot be opened adds no values.
            while (acks >> root >> value) {
                values[root].push_back(value);
            }
        }
        return values;
    }

    std::string AcksFile(int process) const {
        return dir_.Path() + "/acks" + std::to_string(process);
    }
};

TEST_F(IsamDictionaryLockProtocolTest, EveryAcknowledgedIncrementIsKeptAndNoValueTwice) {
    constexpr int kIncrements = 40;
    for (const int processes : {2, 4}) {
        SCOPED_TRACE(std::to_string(processes) + " processes");
        // Both runs work in the same directory, so each needs a dictionary of its own. The acks
        // files have the same names in both, but opening them for writing empties them first.
        const char* const name = processes == 2 ? "ESTWO" : "ESFOUR";
        const auto created = Make(CIsamDictionary::kCreate, name);
        ASSERT_EQ(created->GetStatus(), 0);
        for (int counter = 0; counter < kCounters; ++counter) {
            CEntryList zero = OneEntryList(CounterRoot(counter).c_str(), "0");
            CTaggedPairList none;
            ASSERT_EQ(created->AppendEntry(0, CounterRoot(counter).c_str(), &zero, none), 0);
        }
        ASSERT_TRUE(InProcesses(processes, [&](int process) {
            const auto dictionary = Make(CIsamDictionary::kOpenExisting, name);
            std::ofstream acks(AcksFile(process));
            for (int step = 0; step < kIncrements * kCounters; ++step) {
                // The processes start on different counters and then meet on them in turn. Of its
                // 120 steps each process spends 40 on each counter.
                const std::string root = CounterRoot((step + process) % kCounters);
                const int value = Increment(*dictionary, root);
                if (value < 0) {
                    return false;
                }
                // Written after the store was acknowledged and flushed at once, so the file lists
                // stored values and no attempts.
                acks << root << ' ' << value << '\n' << std::flush;
            }
            return true;
        }));

        const auto values = AcknowledgedValues(processes);
        for (int counter = 0; counter < kCounters; ++counter) {
            const std::string root = CounterRoot(counter);
            const auto found = values.find(root);
            ASSERT_NE(found, values.end()) << root;
            // Two editors that both read 7 and both stored 8 would lose one increment; 8 would
            // then be in the files twice.
            const std::set<int> distinct(found->second.begin(), found->second.end());
            EXPECT_EQ(distinct.size(), found->second.size())
                << root << ": a value acknowledged twice";
            // Read through the dictionary opened before the processes ran, which has to see what
            // they wrote. The counters must stand at 2 * 40 = 80 in the first run and 4 * 40 = 160
            // in the second.
            const CEntryList held = created->GetEntryForms(0, root.c_str());
            ASSERT_EQ(held.GetEntryFormsList()->GetCount(), 1u) << root;
            EXPECT_EQ(std::stoi(held.GetEntryFormsList()->GetAt(0).GetForm2().GetStr()),
                      processes * kIncrements)
                << root;
        }
    }
}

TEST_F(IsamDictionaryLockProtocolTest, EveryEditorsEntryReachesNewHeadwords) {
    constexpr int kProcesses = 4;
    constexpr int kHeadwords = 30;
    Create({{"casa", 1, "house"}});
    ASSERT_TRUE(InProcesses(kProcesses, [&](int process) {
        const auto dictionary = Make(CIsamDictionary::kOpenExisting);
        // The processes take the headwords in the same order, so that they often try to make the
        // same one together. Two may both read it as missing; the later store must then be refused
        // and start again from a new read, or it would replace the first one's entry.
        for (int headword = 0; headword < kHeadwords; ++headword) {
            if (!AddOwnEntry(*dictionary, "nuevo" + std::to_string(headword), process)) {
                return false;
            }
        }
        return true;
    }));
    const auto dictionary = Make(CIsamDictionary::kOpenExisting);
    for (int headword = 0; headword < kHeadwords; ++headword) {
        const std::string root = "nuevo" + std::to_string(headword);
        const CEntryList held = dictionary->GetEntryForms(0, root.c_str());
        std::set<std::string> owners;
        for (std::uint32_t i = 0; i < held.GetEntryFormsList()->GetCount(); ++i) {
            owners.insert(held.GetEntryFormsList()->GetAt(i).GetForm2().GetStr());
        }
        EXPECT_EQ(owners, (std::set<std::string>{"p0", "p1", "p2", "p3"})) << root;
        // The set above shows that no process's entry is missing, but it hides repeats; the count
        // of 4 shows that none was stored twice.
        EXPECT_EQ(held.GetEntryFormsList()->GetCount(), 4u) << root;
    }
}

} // namespace
