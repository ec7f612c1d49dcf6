/*
 * Reads, locks, stores and deletes dictionary entries for the entry editor through one engine
 * session. Loading turns a choice or a list of words into records, each holding one word's senses
 * in one dictionary plus a copy of them as read. Locking reads the records again for editing and
 * sets the editable flag, which unlocking relies on to know that there is something to release.
 * Storing compares the senses with the copy to decide which get new initials and a new time. The
 * choice and the access path together designate the current word.
 */
#include "workbench/editing/entry_dictionary_access.h"

#include <ctime>
#include <utility>

#include "core/wide_string.h"
#include "documents/services/language_pair_ref.h"
#include "engine/interface/mt_api.h"
#include "workbench/editing/feature_spec.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/config_file.h"
#include "workbench/shell/table_error.h"

namespace {

// A new entry starts with one noun section.
constexpr std::uint8_t kNounPartOfSpeech = 1;
// A release of a word this session did not hold.
constexpr std::int32_t kWasNotLocked = 34;

void ShowStatus(std::int32_t status) {
    ShowTableError(0, static_cast<std::int16_t>(status));
}

std::int32_t SystemClock() {
    return static_cast<std::int32_t>(std::time(nullptr));
}

// Without an application object or settings the initials are empty.
CDynString SettingsInitials() {
    const ApplicationBase* application = GetApplicationBase();
    const ConfigFile* settings = application != nullptr ? application->GetConfigFile() : nullptr;
    return settings != nullptr ? settings->GetInitials() : CDynString();
}

CDynString SurfaceOrRoot(const CTransEntryRef& entry) {
    const CDynString surface = entry.GetSurface();
    return surface.GetLength() > 0 ? surface : entry.GetRoot();
}

// The path's position fields: which pair and which candidate it names.
void ResetPosition(CAccessPath& path) {
    path.SetPairSelector(0);
    path.SetTransSelector(0);
}

// Form 5 and the number are compared too. These hold the initials and time that StoreEntries
// writes, so a sense that differs in its stamp alone counts as changed.
bool SameSense(const CEntryForms& a, const CEntryForms& b) {
    return a.GetForm1() == b.GetForm1() && a.GetForm2() == b.GetForm2() &&
           a.GetForm3() == b.GetForm3() && a.GetForm4() == b.GetForm4() &&
           a.GetForm5() == b.GetForm5() && a.GetPartOfSpeech() == b.GetPartOfSpeech() &&
           a.GetTag() == b.GetTag() && a.GetCode() == b.GetCode() &&
           a.GetNumber() == b.GetNumber() && a.GetFeatures().Equals(b.GetFeatures());
}

// The search goes by content and not by position, so a sense that was only moved keeps its old
// stamp.
bool WasRead(const CEntryForms& sense, const CEntryDataArray& read) {
    for (std::uint32_t i = 0; i < read.GetCount(); ++i) {
        if (SameSense(sense, read.GetAt(i))) {
            return true;
        }
    }
    return false;
}

} // namespace

EntryDictionaryAccess::EntryDictionaryAccess(const LanguagePairRef& pair, Clock clock)
    : pair_(pair), clock_(clock ? std::move(clock) : Clock(SystemClock)) {}

// The status belongs to the session, not to a call, so it has to be fetched before another engine
// call is made.
std::int32_t EntryDictionaryAccess::LastError() {
    return pair_.GetEngine()->Error(pair_.GetSession());
}

CDynString EntryDictionaryAccess::DesignatedWord(const CTransChoiceRef& choice) {
    return choice.IsEmpty() ? CDynString() : SurfaceOrRoot(choice.GetEntry(path_));
}

std::vector<CDynString> EntryDictionaryAccess::RootWords(const CTransChoiceRef& choice) {
    std::vector<CDynString> words;
    if (choice.IsEmpty()) {
        return words;
    }
    // The loop moves a copy, so path_ keeps its position for DesignatedWord.
    CAccessPath candidate = path_;
    const std::int32_t count = choice.GetCandidateCount(path_);
    // Candidates are numbered from 1.
    for (std::int32_t i = 1; i <= count; ++i) {
        candidate.SetTransSelector(i);
        const CDynString root = choice.GetEntry(candidate).GetRoot();
        bool known = false;
        for (const CDynString& word : words) {
            // Several candidates can share a root; taking it twice would give two records for the
            // same word and dictionary.
            known = known || word == root;
        }
        if (!known) {
            words.push_back(root);
        }
    }
    return words;
}

bool EntryDictionaryAccess::LoadEntries(const CTransChoiceRef& choice, EntryRecordList& records) {
    current_word_ = DesignatedWord(choice);
    return LoadWords(RootWords(choice), records);
}

bool EntryDictionaryAccess::LoadWords(const std::vector<CDynString>& words,
                                      EntryRecordList& records) {
    // Unlocking comes before RemoveAll because the release needs the dictionary and word of the
    // old records.
    UnlockEntries(records);
    records.RemoveAll();
    CEngineInterface& engine = *pair_.GetEngine();
    const std::int32_t session = pair_.GetSession();
    if (words.empty()) {
        CEntryForms sense;
        sense.SetPartOfSpeech(kNounPartOfSpeech);
        sense.SetTag(0);
        CAttrSpecList features;
        sense.SetFeatures(AssignFeatureSpec(features, CAttrSpecList()));
        sense.SetCode(CEntryForms::kDefaultCode);
        sense.SetForm5(SettingsInitials());
        sense.SetNumber(clock_());
        // The copy of read senses is left empty, so the blank sense counts as changed and is
        // stamped again when it is stored.
        EntryRecord record{last_dictionary_, CEntryList(), CDynString(), CEntryDataArray()};
        record.entries.GetEntryFormsList()->Add(sense);
        records.Add(std::move(record));
        return records.GetError() == 0;
    }
    const std::int32_t count = engine.DictionaryCount(session);
    // Words form the outer loop: if A is held by dictionaries 0 and 2 and B by 1, the records are
    // A/0, A/2, B/1.
    for (const CDynString& word : words) {
        const CWideString wide = DynToWideString(word);
        for (std::int32_t k = 0; k < count; ++k) {
            // Op36: is the word a headword of dictionary k; Op37: its senses.
            if (engine.HasExactEntry(session, k, wide) == 0) {
                continue;
            }
            CEntryList entries = engine.GetEntries(session, k, wide);
            if (entries.GetEntryFormsList()->GetCount() > 0) {
                // Copied before `entries` is moved into the record, since the list is not to be
                // read after that.
                const CEntryDataArray read = *entries.GetEntryFormsList();
                records.Add(EntryRecord{k, std::move(entries), word, read});
            }
        }
    }
    return records.GetError() == 0;
}

std::int32_t EntryDictionaryAccess::Release(const EntryRecord& record) {
    // Op43: releases this session's lock on the word.
    pair_.GetEngine()->ReleaseEntry(pair_.GetSession(), record.dictionary,
                                    DynToWideString(record.word));
    return LastError();
}

bool EntryDictionaryAccess::LockEntries(EntryRecordList& records) {
    CEngineInterface& engine = *pair_.GetEngine();
    const std::int32_t session = pair_.GetSession();
    for (std::uint32_t i = 0; i < records.GetCount(); ++i) {
        EntryRecord& record = *records.At(i);
        // Op38: the senses read again under the lock.
        record.entries =
            engine.GetEntriesForEdit(session, record.dictionary, DynToWideString(record.word));
        // The senses may have changed since they were loaded, so the copy that StoreEntries
        // compares with is taken afresh under the lock.
        record.read = *record.entries.GetEntryFormsList();
        const std::int32_t status = LastError();
        if (status != kAlreadyLocked) {
            ShowStatus(status);
        }
        // A word that comes back without senses counts as a failure even with status 0. An empty
        // record list passes the loop and becomes editable.
        if (status == 0 && record.entries.GetEntryFormsList()->GetCount() > 0) {
            continue;
        }
        // Testing before decrementing lets the unsigned index reach 0 without wrapping: a failure
        // at record 2 releases 2, 1 and 0.
        for (std::uint32_t back = i + 1; back-- > 0;) {
            ShowStatus(Release(records.ElementAt(back)));
        }
        editable_ = false;
        return false;
    }
    editable_ = true;
    return true;
}

void EntryDictionaryAccess::UnlockEntries(const EntryRecordList& records) {
    // A list that is not editable holds no locks: LockEntries has released them itself after a
    // failure.
    if (!editable_) {
        return;
    }
    editable_ = false;
    for (std::uint32_t i = 0; i < records.GetCount(); ++i) {
        const std::int32_t status = Release(records.ElementAt(i));
        // A new entry is editable without a lock, so this answer is expected here.
        if (status != kWasNotLocked) {
            ShowStatus(status);
        }
    }
}

bool EntryDictionaryAccess::StoreEntries(EntryRecordList& records) {
    CEngineInterface& engine = *pair_.GetEngine();
    const std::int32_t session = pair_.GetSession();
    // Initials and time are taken once, so the senses changed in one store share the same stamp.
    const CDynString initials = SettingsInitials();
    const std::int32_t now = clock_();
    bool stored = true;
    for (std::uint32_t i = 0; i < records.GetCount(); ++i) {
        EntryRecord& record = *records.At(i);
        const CEntryDataArray& senses = *record.entries.GetEntryFormsList();
        // The stamps go into a copy, which replaces the record only after the engine accepted it.
        CEntryList stamped = record.entries;
        CEntryDataArray& out = *stamped.GetEntryFormsList();
        for (std::uint32_t s = 0; s < senses.GetCount(); ++s) {
            CEntryForms sense = senses.GetAt(s);
            if (!WasRead(sense, record.read)) {
                sense.SetForm5(initials);
                sense.SetNumber(now);
                out.SetAtGrow(s, sense);
            }
        }
        // The first sense's form 1 is the headword, so a word the user retyped is stored under its
        // new text. A record without senses falls back on the word it was read for.
        const CDynString word = senses.GetCount() > 0 ? senses.GetAt(0).GetForm1() : record.word;
        const std::int32_t status =
            engine.StoreEntry(session, record.dictionary, DynToWideString(word), stamped);
        ShowStatus(status);
        if (status != 0) {
            stored = false;
            continue;
        }
        record.entries = stamped;
        // What was stored is the new base for comparison, so storing again without edits changes
        // no stamp.
        record.read = *stamped.GetEntryFormsList();
        record.word = word;
    }
    return stored;
}

bool EntryDictionaryAccess::DeleteWord(std::int32_t dictionary, const CDynString& word) {
    const std::int32_t status =
        pair_.GetEngine()->RemoveEntry(pair_.GetSession(), dictionary, DynToWideString(word));
    ShowStatus(status);
    return status == 0;
}

void EntryDictionaryAccess::FindWordChoice(CDynString& word) {
    CTransChoiceArray readings;
    pair_.LookUp(word, readings);
    CEngineInterface& engine = *pair_.GetEngine();
    const std::int32_t session = pair_.GetSession();
    if (readings.GetCount() == 0) {
        const CDynString next = WideToDynString(engine.NextWord(session, DynToWideString(word)));
        const CDynString neighbour =
            next.GetLength() > 0
                ? next
                : WideToDynString(engine.PreviousWord(session, DynToWideString(word)));
        pair_.LookUp(neighbour, readings);
    }
    // If the neighbour gives no reading either, the earlier choice stays and the word answered is
    // taken from it.
    if (readings.GetCount() > 0) {
        choice_ = readings.GetAt(0);
    }
    // The old position belongs to the previous choice, so it has to be reset before the path is
    // used on the new one.
    ResetPosition(path_);
    current_word_ = DesignatedWord(choice_);
    word = current_word_;
}

void EntryDictionaryAccess::RefreshChoice() {
    // Reset first, so the word looked up is the one at the reset position and not the candidate
    // last shown.
    ResetPosition(path_);
    CDynString word = DesignatedWord(choice_);
    FindWordChoice(word);
    current_word_ = word;
    ShowStatus(LastError());
}
