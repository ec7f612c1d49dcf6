/*
 * Stands in for the translation engine in tests of code that reads, locks, stores and removes
 * dictionary entries. A test fills the public maps and statuses, runs the code under test, then
 * inspects words and log. The dictionary index, called member in the calls, is the position in the
 * names given to the constructor and the first half of each key. The overridden calls ignore their
 * first argument, so calls that differ only there share one state.
 */
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/dyn_string.h"
#include "core/wide_string.h"
#include "dictionary/entry_list.h"
#include "engine/interface/tests/engine_interface_stub.h"

// An engine whose dictionaries are maps of headwords to entry lists, with
// per-word locks another session may hold, a status it can be told to
// answer, and a log of the dictionary calls ("lock 1 cat", "release 0
// cat", "store 0 cat").
class RecordingDictionaryEngine : public CEngineInterfaceStub {
public:
    using Key = std::pair<std::int32_t, std::string>;

    explicit RecordingDictionaryEngine(std::vector<std::string> names) : names_(std::move(names)) {}

    void Put(std::int32_t dictionary, const std::string& word, const CEntryList& entries) {
        words[{dictionary, word}] = entries;
    }

    // Reading the error clears it: after a refused lock the first call answers 35 and the next 0.
    std::int32_t Error(std::int32_t) override { return std::exchange(error_, 0); }
    std::int32_t DictionaryCount(std::int32_t) override {
        return static_cast<std::int32_t>(names_.size());
    }
    CDictDescriptor GetDictionaryInfo(std::int32_t, std::int32_t member) override {
        CDictDescriptor info;
        // at() throws std::out_of_range for an index outside the names instead of answering an
        // empty name.
        info.name = CDynString(names_.at(member).c_str());
        return info;
    }
    std::int32_t HasExactEntry(std::int32_t, std::int32_t member,
                               const CWideString& word) override {
        return words.count({member, Text(word)}) > 0 ? 1 : 0;
    }
    CEntryList GetEntries(std::int32_t, std::int32_t member, const CWideString& word) override {
        log.push_back("read " + std::to_string(member) + " " + Text(word));
        return Find(member, word);
    }
    CEntryList GetEntriesForEdit(std::int32_t, std::int32_t member,
                                 const CWideString& word) override {
        log.push_back("lock " + std::to_string(member) + " " + Text(word));
        // A refused lock and an unknown word both give an empty list; with lockStatus at 0, only
        // the error tells them apart.
        if (heldElsewhere.count({member, Text(word)}) > 0) {
            error_ = 35;
            return CEntryList();
        }
        // A nonzero lockStatus is reported through Error, yet the stored entries are still
        // returned. A 0 also overwrites an error not yet read.
        error_ = lockStatus;
        return Find(member, word);
    }
    std::int32_t ReleaseEntry(std::int32_t, std::int32_t member, const CWideString& word) override {
        log.push_back("release " + std::to_string(member) + " " + Text(word));
        error_ = releaseStatus;
        return releaseStatus;
    }
    std::int32_t StoreEntry(std::int32_t, std::int32_t member, const CWideString& word,
                            CEntryList entries) override {
        log.push_back("store " + std::to_string(member) + " " + Text(word));
        // A failing store is logged but leaves words as it was, and its status goes back only as
        // the return value, not through Error.
        if (storeStatus == 0) {
            words[{member, Text(word)}] = entries;
        }
        return storeStatus;
    }
    std::int32_t RemoveEntry(std::int32_t, std::int32_t member, const CWideString& word) override {
        log.push_back("remove " + std::to_string(member) + " " + Text(word));
        // The word goes even when removeStatus is nonzero, and removing an absent word changes
        // nothing in the map.
        words.erase({member, Text(word)});
        return removeStatus;
    }

    // How many classes fit a word (the words not named: none), and the
    // class the spelling rules give.
    std::int32_t LookUpWithKind(std::int32_t, const CWideString& word, std::int32_t,
                                std::int32_t) override {
        const auto found = fitting.find(Text(word));
        return found != fitting.end() ? found->second : 0;
    }
    std::int32_t ApplySpellingRule(std::int32_t, const CWideString&, std::int32_t,
                                   std::int32_t) override {
        return spellingClass;
    }

    std::int32_t GetLanguageFlag(std::int32_t) override { return genderFlag; }

    static std::string Text(const CWideString& word) { return WideToDynString(word).GetStr(); }

    std::map<Key, CEntryList> words;
    // Consulted by GetEntriesForEdit only; reads, stores and removals of a held word go through.
    std::set<Key> heldElsewhere;
    std::int32_t lockStatus = 0;
    std::int32_t releaseStatus = 0;
    std::int32_t storeStatus = 0;
    std::int32_t removeStatus = 0;
    std::vector<std::string> log;
    std::map<std::string, std::int32_t> fitting;
    std::int32_t spellingClass = 0;
    // Whether the source language's nouns have genders.
    std::int32_t genderFlag = 0;

private:
    CEntryList Find(std::int32_t member, const CWideString& word) const {
        const auto found = words.find({member, Text(word)});
        return found != words.end() ? found->second : CEntryList();
    }

    std::vector<std::string> names_;
    std::int32_t error_ = 0;
};
