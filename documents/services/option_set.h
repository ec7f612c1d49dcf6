#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_array.h"
#include "core/dyn_string.h"

class CBufferedFile;
class LanguagePairRef;

// The message that Read reports for an option block it could not read.
constexpr std::int32_t kOptionReadErrorMessage = 15573;

// Replaces every character of `line` by its bitwise complement: the
// scrambling of the lines of an option block (the line end stays plain).
void ComplementChars(CDynString& line);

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
// the older marker "OPTION_USER100" (always plain).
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

    // Takes one line of an option block, stripped of its blanks. Lines that
    // match no key, value lines without a value, and lines that address no
    // entry change nothing.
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

private:
    // Makes `count` empty entries the entry array; error 1 and no entries
    // when they cannot be had.
    bool MakeEntries(std::int32_t count);
    // The entry the value lines address, or null.
    PairOptions* CurrentEntry();
    // Handles a keyword line; false when `line` is none.
    bool ParseKeyword(const CDynString& line);
    // Appends an option to entry 0, making the entry when there is none.
    void AppendOptionToFirst(const char* name, const char* value);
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
