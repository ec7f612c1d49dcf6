#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "core/language_table.h"
#include "dictionary/isam_dictionary.h"
#include "dictionary/journal_stamp.h"
#include "dictionary/journal_table.h"
#include "dictionary/tests/entry_edits.h"
#include "dictionary/tests/journal_switch.h"

// Trials in which a writer process is killed (SIGKILL) at a random moment
// while it makes or edits a Spanish-English dictionary, after which the
// dictionary is opened again and checked. The writer runs a fixed script of
// edits of every kind and tells the trial, through a pipe, each edit that
// was acknowledged. Shared by the crash test and the long-run program
// bench/dictionary_crash_trials.cc.
namespace crash_trials {

// The roots the script's edit `step` works on.
inline std::string PlainRoot(int step) {
    return "palabra" + std::to_string(step);
}
inline std::string DottedRoot(int step) {
    return "abr" + std::to_string(step) + ".";
}
inline std::string StoredRoot(int step) {
    return "casa" + std::to_string(step);
}
inline std::string FormOf(int step) {
    return "casitas" + std::to_string(step);
}

// The kind of the script's edit `step`: in turn an AddEntry, an AddEntry
// of a dotted headword, a StoreEntryAndRelease with a form, the
// RemoveEntry of the plain headword added three steps before, and that of
// the dotted headword added three steps before.
enum class Edit { kAdd, kAddDotted, kStore, kRemovePlain, kRemoveDotted };

inline Edit EditAt(int step) {
    return static_cast<Edit>(step % 5);
}

// Runs edit `step` of the script; true when it was acknowledged.
inline bool RunEdit(CIsamDictionary& dictionary, int step) {
    CTaggedPairList none;
    switch (EditAt(step)) {
    case Edit::kAdd:
    case Edit::kAddDotted: {
        const std::string root = EditAt(step) == Edit::kAdd ? PlainRoot(step) : DottedRoot(step);
        CEntryList entries = OneEntryList(root.c_str(), "meaning");
        CTaggedPairList forms;
        return dictionary.AppendEntry(0, root.c_str(), &entries, forms) == 0;
    }
    case Edit::kStore:
        return StoreOneEntry(dictionary, StoredRoot(step).c_str(), "stored",
                             FormOf(step).c_str()) == 0;
    case Edit::kRemovePlain:
        return step < 3 || dictionary.RemoveEntry(0, PlainRoot(step - 3).c_str(), none) == 0;
    case Edit::kRemoveDotted:
        return step < 3 || dictionary.RemoveEntry(0, DottedRoot(step - 3).c_str(), none) == 0;
    }
    return false;
}

inline std::unique_ptr<CIsamDictionary> OpenDictionary(const std::string& path) {
    return std::make_unique<CIsamDictionary>(kLangSpanish, kLangEnglish, path.c_str(),
                                             CIsamDictionary::kOpenOrCreateLater, "trial");
}

// Runs the script from `first_step` in a child process, which reports the
// number of each acknowledged edit through the pipe, and kills it after
// `delay`. The number of edits acknowledged goes to `acknowledged` (the
// script's steps from `first_step` on).
inline bool KillWriterAfter(const std::string& path, int first_step,
                            std::chrono::microseconds delay, int& acknowledged) {
    acknowledged = 0;
    int reports[2];
    if (::pipe(reports) != 0) {
        return false;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        ::close(reports[0]);
        const auto dictionary = OpenDictionary(path);
        for (int step = first_step;; ++step) {
            if (!RunEdit(*dictionary, step)) {
                ::_exit(1);
            }
            const char done = 1;
            if (::write(reports[1], &done, 1) != 1) {
                ::_exit(1);
            }
        }
    }
    ::close(reports[1]);
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    char done;
    while (::read(reports[0], &done, 1) == 1) {
        ++acknowledged;
    }
    ::close(reports[0]);
    // A writer that stopped on its own met a failure.
    return WIFSIGNALED(status);
}

// The roots of the headwords whose entries the journal at `path` keeps, as
// its keys give them (the root key without the stamp).
inline std::set<std::string> JournalRoots(const std::string& path) {
    std::set<std::string> roots;
    CJournalTable journal(path.c_str(), kLangSpanish, kLangEnglish);
    CIsamTable* table = journal.GetTable();
    if (table == nullptr || !table->IsOpen()) {
        return roots;
    }
    for (table->FirstKey(); table->GetStatus() == 0; table->NextKey()) {
        const std::string key = table->GetCurrentKey().GetStr();
        roots.insert(key.substr(0, key.size() - JournalStampText(0).GetLength()));
    }
    return roots;
}

// With the journal on since step `first_journaled`: every removal that
// happened has its journal record, and no other removal has one.
inline std::string CheckJournal(const std::string& path, CIsamDictionary& dictionary,
                                int first_journaled, int end) {
    const std::set<std::string> roots = JournalRoots(path);
    CJournalTable journal(path.c_str(), kLangSpanish, kLangEnglish);
    if (journal.HasPending()) {
        return "journal records still pending after reopening";
    }
    for (int step = first_journaled; step <= end; ++step) {
        const Edit edit = EditAt(step);
        if (step < 3 || (edit != Edit::kRemovePlain && edit != Edit::kRemoveDotted)) {
            continue;
        }
        const std::string root =
            edit == Edit::kRemovePlain ? PlainRoot(step - 3) : DottedRoot(step - 3);
        const std::string key = MakeEntryKey(root.c_str(), kLangSpanish).GetStr();
        const bool removed = !dictionary.HasEntryText(0, root.c_str());
        if (step < end && !roots.contains(key)) {
            return "acknowledged removal of " + root + " has no journal record";
        }
        if (!removed && roots.contains(key)) {
            return "journal record of " + root + " whose removal did not happen";
        }
    }
    return std::string();
}

// Checks the dictionary at `path` after the script's steps before `end`
// were acknowledged and step `end` may or may not have happened; with
// `first_journaled` not negative, the journal too. The empty text when it
// holds; else what is wrong.
inline std::string CheckDictionary(const std::string& path, int end, int first_journaled = -1) {
    const auto dictionary = OpenDictionary(path);
    if (dictionary->GetStatus() != 0) {
        return "reopened with status " + std::to_string(dictionary->GetStatus());
    }
    const CIsamTable* table = dictionary->GetEntryTable();
    if (table == nullptr || !table->IsOpen()) {
        return end == 0 ? std::string() : "no dictionary after acknowledged edits";
    }
    if (!dictionary->HasFormIndex()) {
        return "opened without its form index";
    }
    const auto found = [&](const std::string& root) {
        return dictionary->HasEntryText(0, root.c_str());
    };
    for (int step = 0; step <= end; ++step) {
        const Edit edit = EditAt(step);
        if (edit == Edit::kAdd || edit == Edit::kAddDotted) {
            const std::string root = edit == Edit::kAdd ? PlainRoot(step) : DottedRoot(step);
            // Removed three steps later: certainly after that step, never
            // before it.
            const int removal = step + 3;
            if (step < end && removal > end && !found(root)) {
                return "acknowledged " + root + " lost";
            }
            if (removal < end && found(root)) {
                return "acknowledged removal of " + root + " lost";
            }
            if (edit == Edit::kAddDotted) {
                const CDynString key = MakeEntryKey(root.c_str(), kLangSpanish);
                if (dictionary->GetAbbreviations().Contains(key) != found(root)) {
                    return root + " and its abbreviation disagree";
                }
            }
        } else if (edit == Edit::kStore) {
            CTaggedTextList forms;
            const bool filed = dictionary->GetForms(
                MakeEntryKey(FormOf(step).c_str(), kLangSpanish).GetStr(), forms);
            if (found(StoredRoot(step)) != filed) {
                return StoredRoot(step) + " and its form disagree";
            }
            if (step < end && !filed) {
                return "acknowledged " + StoredRoot(step) + " lost";
            }
        }
    }
    return first_journaled < 0 ? std::string()
                               : CheckJournal(path, *dictionary, first_journaled, end);
}

// One trial: the writer runs from `first_step` on the dictionary at `path`
// (whose steps before `first_step` were made and acknowledged) and is
// killed after a random delay below `longest`; then the dictionary is
// checked, with `journaled` its journal too (switched on at `first_step`).
// The number of steps acknowledged in all goes to `end`.
inline std::string RunTrial(const std::string& path, int first_step,
                            std::chrono::microseconds longest, std::mt19937& random, int& end,
                            bool journaled = false) {
    std::uniform_int_distribution<std::int64_t> delays(0, longest.count());
    int acknowledged = 0;
    if (!KillWriterAfter(path, first_step, std::chrono::microseconds(delays(random)),
                         acknowledged)) {
        return "the writer failed before it was killed";
    }
    end = first_step + acknowledged;
    return CheckDictionary(path, end, journaled ? first_step : -1);
}

} // namespace crash_trials
