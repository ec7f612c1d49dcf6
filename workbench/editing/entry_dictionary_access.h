#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/dyn_string.h"
#include "model/access_path.h"
#include "model/trans_choice_ref.h"
#include "workbench/editing/entry_record_list.h"

class LanguagePairRef;

// The entry editor's side of the dictionaries: what it reads, locks, stores
// and deletes through the engine of its language pair, and the state that
// goes with it (editable, the current word, the last chosen dictionary, the
// choice and the access path into it). Every table status an operation
// answers is shown once with ShowTableError (subject 0), which shows
// nothing for 0 and 34.
//
// The pair is not owned and outlives the object; all calls go through its
// session, so the locks taken belong to it.
class EntryDictionaryAccess {
public:
    // Seconds since 1970, for the time stamps of stored senses.
    using Clock = std::function<std::int32_t()>;

    // The table status of a word another session holds locked.
    static constexpr std::int32_t kAlreadyLocked = 35;

    // `clock` defaults to the system's.
    explicit EntryDictionaryAccess(const LanguagePairRef& pair, Clock clock = {});
    EntryDictionaryAccess(const EntryDictionaryAccess&) = delete;
    EntryDictionaryAccess& operator=(const EntryDictionaryAccess&) = delete;

    bool IsEditable() const { return editable_; }
    // For a new entry, which is editable without a lock.
    void SetEditable(bool editable) { editable_ = editable; }
    const CDynString& GetCurrentWord() const { return current_word_; }
    std::int32_t GetLastDictionary() const { return last_dictionary_; }
    void SetLastDictionary(std::int32_t index) { last_dictionary_ = index; }
    const CTransChoiceRef& GetChoice() const { return choice_; }
    void SetChoice(const CTransChoiceRef& choice) { choice_ = choice; }
    CAccessPath& Path() { return path_; }

    // The word the path designates in `choice` becomes the current word;
    // the records become those of the choice's root words (LoadWords).
    // Unlocks first.
    bool LoadEntries(const CTransChoiceRef& choice, EntryRecordList& records);
    // One record per dictionary, in the pair's order, for each word that
    // dictionary holds as a headword with at least one sense. Without words
    // (a new entry) one blank noun sense in the last chosen dictionary.
    // Unlocks first. False when the list reports an error.
    bool LoadWords(const std::vector<CDynString>& words, EntryRecordList& records);
    // Reads every record again under the engine's lock, in order. On a
    // failure the records from the failing one back to the first are
    // released, the last first, and the editor stays read-only. A word
    // locked elsewhere (35) shows no box. Sets and answers editable.
    bool LockEntries(EntryRecordList& records);
    // When editable: clears it and releases every record's word.
    void UnlockEntries(const EntryRecordList& records);
    // Stores every record, the remaining ones even after a failure. Senses
    // that are not as they were read take the user's initials (the
    // settings') and the clock's time. A refused record is left as the
    // user edited it; a stored one takes the stamps.
    bool StoreEntries(EntryRecordList& records);
    // Takes `word` out of `dictionary`; false on a status, which is shown.
    bool DeleteWord(std::int32_t dictionary, const CDynString& word);

    // Analyses `word` (else the next headword after it, else the previous
    // one); the first reading becomes the choice. The current word and
    // `word` become the surface text (else the root) the path designates.
    void FindWordChoice(CDynString& word);
    // FindWordChoice with the word the path designates in the choice; the
    // session's error is shown.
    void RefreshChoice();

private:
    // The words of the candidates of `choice`, each once, in order.
    std::vector<CDynString> RootWords(const CTransChoiceRef& choice);
    CDynString DesignatedWord(const CTransChoiceRef& choice);
    std::int32_t Release(const EntryRecord& record);
    std::int32_t LastError();

    const LanguagePairRef& pair_;
    Clock clock_;
    bool editable_ = false;
    CDynString current_word_;
    std::int32_t last_dictionary_ = 0;
    CTransChoiceRef choice_;
    CAccessPath path_;
};
