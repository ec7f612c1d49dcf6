#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/stream.h"
#include "engine/pairs/language_pair_record.h"

class CCodedStringTableBody;
class CInflector;

// The engine's data-file object as the morphology sees it: it finds a
// language's inflection tables ("<Stem>.VER") and coded string table
// ("<Stem>.MOD") and reads them into the morphology's own objects, keeping
// nothing of them itself. Inflectors and coded string tables keep a pointer
// to it and never free it.
//
// Both files are looked up in the home directory (file area 0), then in the
// shared directory (file area 7) when one is set; a file that is not on
// disk is read from a registered package that lists it (core/file_open.h).
// Every file opened here is closed on every path.
class CTableFile {
public:
    // The error field after LoadCodedStrings failed.
    static constexpr std::int32_t kErrorCodedStrings = 3;

    CTableFile() = default;
    CTableFile(const CTableFile&) = delete;
    CTableFile& operator=(const CTableFile&) = delete;
    // Clears every language-pair record (CLanguagePairRecord::Clear).
    virtual ~CTableFile();

    // Opens the inflection tables of the inflector's language into `file`.
    // When no file area has them, reports "Couldn't open " followed by the
    // home directory and the file name, and answers false.
    virtual bool OpenInflectionTable(const CInflector& inflector, std::unique_ptr<CStream>& file);
    // Reads the inflection tables into the inflector: the header block,
    // whose version must be InflectionTableVersion ("Table Version
    // mismatch!" otherwise), the counts, the tables, then the attribute
    // records, each appended with CInflector::AppendAttribute. Every count,
    // reference and length is checked against what was read; a file that
    // fails a check, ends early or cannot be held in memory is refused
    // without a message. True when the file was read completely. Records
    // already appended stay on failure, and so do the tables read, until
    // the inflector frees them.
    virtual bool LoadInflectionTables(CInflector& inflector);
    // Reads the coded string table of `language` into `body`. Without a file
    // the error field becomes kErrorCodedStrings, without a message. A
    // header that cannot be read leaves the body empty. A header whose count
    // or byte size is negative, or whose count exceeds the byte size / 56,
    // and records that cannot be held or read, report "File I/O error", set
    // the error field and leave the body empty. Texts longer than their
    // fields are cut to them. True when the file was read completely.
    virtual bool LoadCodedStrings(CCodedStringTableBody& body, std::int32_t language);

    // Reads exactly `count` bytes from `file` into `buffer`; true when a
    // file was given, the bytes came and the file holds no error.
    static bool ReadBlock(CStream* file, void* buffer, std::uint32_t count);

    // The reading part of LoadCodedStrings, from the open file's position,
    // with the same outcomes.
    bool ReadCodedStrings(CStream& file, CCodedStringTableBody& body);

    // 0 normally; kErrorCodedStrings after LoadCodedStrings failed. The
    // field is never cleared by the table file itself.
    std::int32_t GetError() const { return error_; }
    void SetError(std::int32_t error) { error_ = error; }
    void ClearError() { error_ = 0; }

    // Appends a copy of `record`, which the table file then owns: it clears
    // the record when it is destroyed. False when there is no memory for it
    // (the caller keeps the record). Records are added while the table file
    // loads: directions point into the records, and an addition may move
    // them.
    bool AddPairRecord(const CLanguagePairRecord& record);
    std::uint32_t GetPairCount() const { return pairs_.GetCount(); }
    // The record at `index`; the shared empty record for an index out of
    // range.
    const CLanguagePairRecord& GetPairRecord(std::uint32_t index) const {
        return pairs_.GetAt(index);
    }
    const CDynArray<CLanguagePairRecord>& GetPairRecords() const { return pairs_; }

    // The flag of the direction `source` -> `target` (internal codes) from
    // the record that holds it (FindPairRecord); 0 when none does.
    std::uint8_t PairFlag(std::int32_t source, std::int32_t target) const;
    // The dictionary selection of the direction between two LANGIDs, of
    // which only the low 10 bits count; the shared empty selection when no
    // record holds the pair.
    const CDynPairArray& PairDictionarySelection(std::int32_t sourceLangId,
                                                 std::int32_t targetLangId) const;

private:
    // Opens `name` in file area 0, else in file area 7 when it is set; null
    // when neither has it.
    static std::unique_ptr<CStream> OpenTableData(const CDynString& name);

    std::int32_t error_ = 0;
    CPairRecordArray pairs_;
};
