#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "documents/services/config_keys.h"
#include "documents/services/language_pair_ref.h"
#include "documents/services/option_lines.h"

class CBufferedFile;

// The message that Read reports for an option block it could not read.
constexpr std::int32_t kOptionReadErrorMessage = 15573;

// Reports through the message hook that the file `fileName` failed while an
// option block or the settings after it were read.
void ReportOptionReadError(const CDynString& fileName);

// One dictionary of a pair's choice.
struct DictionaryChoice {
    CDynString name;
    CDynString description;
    bool active = false;
    // The dictionary lies in the shared directory rather than the local one.
    bool shared = false;
    // Its position in the engine's list for the pair; -1 when not matched.
    std::int16_t engine_index = -1;
};

// One translation option of a pair: the engine's English names.
struct OptionChoice {
    CDynString name;
    CDynString value;
};

// The options of one language pair of one engine. Two entries are the same
// pair when engine name and version (exactly), level and both languages
// agree.
struct PairOptions {
    CDynString engine_name;
    CDynString engine_version;
    std::int32_t level = 0;
    // Windows primary language identifiers.
    std::int32_t source_language = 0;
    std::int32_t target_language = 0;
    CDynArray<DictionaryChoice> dictionaries;
    CDynArray<OptionChoice> options;
    // The dictionary list has been reconciled with the engine.
    bool synchronised = false;
};

// The translation options of language pairs, per pair its options and its
// dictionary choice. Kind 0 is a project's own set (one entry, bound to
// the project's pair); kind 1 the application's defaults (an entry per
// installed pair).
//
// The set travels as an option block of text lines, each scrambled with
// ComplementChars:
//   "OPTION_USER200", "{",
//   for kind 1 "LP_CNT:" and the entry count,
//   per entry "ENG_NAME:", "ENG_VER:", "API:", "SRC_LANG:", "DEST_LANG:",
//   "DICT_CNT:" and one line per dictionary ("DICT_SH_ACT:",
//   "DICT_SH_INACT:", "DICT_LOC_ACT:" or "DICT_LOC_INACT:" by its shared and
//   active flags, then its name), "OPT_CNT:" and per option "OPT_NAME:" and
//   "OPT_VAL:",
//   "}".
// Numbers follow their key in decimal. Read also takes a plain block, and
// the older marker "OPTION_USER100" (always plain). The keys are those of
// config_keys.h; the older keywords "FAM", "FOR", "FAM-PL", "FOR-PL"
// (option "Address"), "MASC", "MAL", "FEM" (option "Author Gender") fill
// the first entry.
//
// A block is input from a file: applied to an engine session it only
// selects among the options, values and dictionaries the engine offers. A
// name it holds is never opened, created or made part of a path; a name
// the engine does not know is dropped.
//
// Error: 1 when the entry array could not be had; the set is then empty.
class OptionSet {
public:
    static constexpr std::uint8_t kProjectKind = 0;
    static constexpr std::uint8_t kApplicationKind = 1;

    // One empty entry, not filled, no owner; error 1 when the entry cannot
    // be had.
    explicit OptionSet(std::uint8_t kind);
    // A kind-0 set without entries, then assigned from `other` (which
    // leaves it without entries when `other` is of kind 1).
    OptionSet(const OptionSet& other);
    // With a set of the same kind: a deep copy of its entries and its
    // owner. In any case the set is filled afterwards, except when the
    // entries could not be had (error 1, no entries).
    OptionSet& operator=(const OptionSet& other);
    virtual ~OptionSet();

    std::uint8_t GetKind() const { return kind_; }
    std::int32_t GetError() const { return error_; }
    // True once the entries were built from a block or a copy.
    bool IsFilled() const { return filled_; }
    std::int16_t GetEntryCount() const { return entry_count_; }
    // The language pairs the set holds options for: one for a project's
    // set, each installed pair's for the application's.
    std::int32_t PairCount() const { return entry_count_; }
    // Entry `k`, or null out of range.
    const PairOptions* GetEntry(std::int32_t k) const;

    // The project's pair (not owned; it outlives the set), or null.
    void SetOwnerPair(LanguagePairRef* pair) { owner_ = pair; }
    // A copy of the owner reference, or an empty reference.
    LanguagePairRef GetOwnerPair() const;

    // Fields of entry `k`: empty or 0 out of range.
    CDynString GetEngineName(std::int32_t k) const;
    CDynString GetEngineVersion(std::int32_t k) const;
    std::int32_t GetSourceLanguage(std::int32_t k) const;
    std::int32_t GetTargetLanguage(std::int32_t k) const;
    // Option `j` of entry `k`: its name (empty out of range); its value
    // name set (nothing out of range).
    CDynString GetOptionName(std::int32_t k, std::int32_t j) const;
    void SetOptionValue(std::int32_t k, std::int32_t j, const CDynString& value);

    // Dictionary item `j` of entry `k`. Each does nothing (GetDictionary
    // answers false) unless the set is filled and `k` in range;
    // GetDictionary and DictionaryCountOf synchronise the entry first.
    bool GetDictionary(std::int32_t k, std::int32_t j, DictionaryChoice& choice);
    void SetDictionary(std::int32_t k, std::int32_t j, const DictionaryChoice& choice);
    void AppendDictionary(std::int32_t k, const DictionaryChoice& choice);
    void RemoveDictionary(std::int32_t k, std::int32_t j);
    std::int32_t DictionaryCountOf(std::int32_t k);
    // Drops items of entry `k` from the end until `n` remain.
    void TruncateDictionaryList(std::int32_t k, std::int32_t n);

    // Entry `k` takes the engine name (in English), version, level and
    // languages of `pair`'s session.
    void InitEntryFromPair(std::int32_t k, const LanguagePairRef& pair);
    // Kind 0 from a set of another kind: the first entry of `other` of the
    // same engine name and version and the same languages gives entry 0
    // its dictionary and option lists; filled.
    void TakeDefaultsFrom(const OptionSet& other);
    // Not kind 0, from a set of another kind: without entries, entry 0 of
    // `other` becomes the only one; else it replaces the first entry that
    // is the same pair. Filled.
    void UpdateEntryFrom(const OptionSet& other);

    // The entry that is the same pair as `pair`'s session (engine name in
    // English, version, level and languages); the entry count when none.
    std::int32_t EntryIndexFor(const LanguagePairRef& pair) const;
    // Pushes entry `k` into `pair`'s session, in English: each engine
    // option stored with a value name the engine offers for it takes that
    // value; the entry's options then mirror the engine's. The dictionary
    // selection follows the entry's items, the engine's dictionaries they
    // do not name appended inactive. Answers the engine's non-zero status
    // when it refuses the selection (the caller shows it as a table
    // error), else 0; 0 and no change for an empty pair or `k` out of
    // range.
    std::int16_t ApplyEntry(const LanguagePairRef& pair, std::int32_t k);
    std::int16_t ApplyToSession(const LanguagePairRef& pair) { return ApplyEntry(pair, 0); }
    // ApplyToSession on the owner pair itself; 0 without one.
    std::int16_t ApplyToOwner();
    // ApplyEntry with the entry EntryIndexFor finds; 0 when there is none.
    std::int16_t ApplyMatchingEntry(const LanguagePairRef& pair);
    // Creates the user dictionary `name` (local, or shared when `shared`)
    // with its description through `pair`'s engine, in `pair`'s direction
    // and, when that succeeded, in the reverse direction on a turned copy
    // of the reference (`pair` itself keeps its direction). The engine
    // takes only a plain name of its own and makes the file in its
    // dictionary directory. Answers the last call's table status, 0 on
    // success; -1 for an empty pair.
    static std::int16_t CreateDictionary(const LanguagePairRef& pair, const CDynString& name,
                                         bool shared, const CDynString& description);
    // Reconciles entry `k`'s dictionary items with the engine's dictionaries
    // of `pair` (null: PairOfEntry): items naming no engine dictionary (name
    // and shared flag) are dropped, later items naming the same one as an
    // earlier item too; the engine's dictionaries no item names are appended
    // in the order of the session's selection, with its active flags.
    // Nothing when the entry is synchronised already, out of range, or
    // there is no pair.
    void SyncDictionaryList(std::int32_t k, const LanguagePairRef* pair = nullptr);

    // Takes one line of an option block, stripped of its blanks. Lines that
    // match no key, value lines without a value, and lines that address no
    // entry change nothing. The settings file's keys go to ParseSetting,
    // unless the set is of kind 0.
    void ParseLine(const CDynString& line);
    // Reads one option block from the file's position: the marker line, a
    // line ending in "{", then lines up to and including one ending in "}".
    // A first line that is no marker, or a second that does not end in "{",
    // leaves the set unchanged (both lines stay read). Answers 0, or
    // kOptionReadErrorMessage, reported through the message hook with the
    // file's name, when the file failed or ended inside the block; the lines
    // read before stay in the set.
    std::int32_t Read(CBufferedFile& file);
    // Writes the set as one scrambled block. A kind-0 set with an owner
    // writes its pair's live state, taken from the engine session in English
    // (interface language 9, restored afterwards). True when the file holds
    // no error afterwards.
    bool Write(CBufferedFile& file) const;

protected:
    // A line of the settings file's own keys (kinds 16 to 27) read into a
    // set of kind 1; here it is ignored.
    virtual void ParseSetting(const ConfigKeyMatch& line);
    // The pair whose session SyncDictionaryList reconciles entry `k` with
    // when it is given none: the owner pair here.
    virtual LanguagePairRef PairOfEntry(std::int32_t k) const;
    // True once an "ENG_NAME:" line addressed an entry.
    bool HasCurrentEntry() const { return current_entry_ >= 0; }

    // Makes `count` empty entries the entry array; error 1 and no entries
    // when they cannot be had.
    bool MakeEntries(std::int32_t count);
    PairOptions* MutableEntry(std::int32_t k);
    void SetFilled(bool filled) { filled_ = filled; }
    // Entry `k`'s options become the engine's options of `pair`'s session
    // with their current values, in English and in the engine's order.
    void TakeEngineOptions(std::int32_t k, const LanguagePairRef& pair);

private:
    // The entry the value lines address, or null.
    PairOptions* CurrentEntry();
    // Handles a keyword line of `kind` and `value`.
    void ParseKeyword(std::int32_t kind, std::int32_t value);
    // Appends an option to entry 0, making the entry when there is none.
    void AppendOptionToFirst(const char* name, const char* value);
    // Handles a value line of the option block's keys.
    void ParseValue(const ConfigKeyMatch& line);
    // Writes the owner pair's live state (kind 0 with an owner).
    void WriteOwnerState(CBufferedFile& file) const;

    std::int32_t error_ = 0;
    std::uint8_t kind_;
    bool filled_ = false;
    std::int16_t current_entry_ = -1;
    std::unique_ptr<PairOptions[]> entries_;
    std::int16_t entry_count_ = 0;
    LanguagePairRef* owner_ = nullptr;
};
