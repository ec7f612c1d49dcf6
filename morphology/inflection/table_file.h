#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/stream.h"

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
    virtual ~CTableFile() = default;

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

    // The flag of the direction `source` -> `target`: the first pair whose
    // languages are (source, target) answers its forward flag, the first
    // pair whose languages are (target, source) its reverse flag, pairs
    // tested in the order they were set, forward before reverse; 0 when no
    // pair matches.
    std::uint8_t PairFlag(std::int32_t source, std::int32_t target) const;
    // Sets the two flags of the pair (a, b): `forward` for a -> b and
    // `reverse` for b -> a; a pair set before with the same (a, b) is
    // updated. False when there is no memory for a new pair.
    bool SetPairFlags(std::int32_t a, std::int32_t b, std::uint8_t forward, std::uint8_t reverse);

private:
    struct PairFlags {
        std::int32_t a = 0;
        std::int32_t b = 0;
        std::uint8_t forward = 0;
        std::uint8_t reverse = 0;
    };

    // Opens `name` in file area 0, else in file area 7 when it is set; null
    // when neither has it.
    static std::unique_ptr<CStream> OpenTableData(const CDynString& name);

    std::int32_t error_ = 0;
    CDynArray<PairFlags> pair_flags_;
};
