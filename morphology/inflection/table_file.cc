/*
 * Loads a language's inflection tables and coded string table into the objects that use them, and
 * answers questions about language pairs from the records added to it. Both loaders get an
 * in-memory image from OpenTableData and read it front to back; the first short or rejected piece
 * ends the load with false. Failures of the coded string table also set error_, while those of the
 * inflection tables show only in the result and, for some, a message. The two pair lookups share
 * one search that finds a record in either direction.
 */
#include "morphology/inflection/table_file.h"

#include <algorithm>
#include <utility>

#include "core/file_area.h"
#include "core/file_open.h"
#include "core/language_table.h"
#include "core/little_endian.h"
#include "core/memory_stream.h"
#include "core/message_hook.h"
#include "morphology/inflection/coded_string_format.h"
#include "morphology/inflection/coded_string_table.h"
#include "morphology/inflection/inflector.h"

namespace {

// LoadInflectionTables runs one counter over both the record's cells and the vector's, so the two
// counts must agree.
static_assert(kAttributeCellCount == CAttrValues::kCellCount);
static_assert(kAttributeRecordSize == kAttributeRecordSkip + kAttributeCellCount);

// A counted text of a record field, its length byte clamped to the field.
CDynString CountedField(const unsigned char* field, std::uint32_t longest) {
    // Without the clamp a damaged length byte would pull in bytes from beyond the field: where 15
    // characters fit, a byte of 40 is read as 15.
    const std::uint32_t length = std::min<std::uint32_t>(field[0], longest);
    CDynString text;
    if (length != 0) {
        char* out = text.GetBuffer(length);
        for (std::uint32_t i = 0; i < length; ++i) {
            out[i] = static_cast<char>(field[1 + i]);
        }
        text.SetLength(length);
    }
    return text;
}

CCodedStringRecord DecodeRecord(const unsigned char* at) {
    CCodedStringRecord record;
    record.part_of_speech = at[0];
    // The class is two bytes, low byte first, taken as signed: 03 00 gives 3 and FF FF gives -1.
    record.class_code = static_cast<std::int16_t>(LoadUInt16(at + kRecordClassOffset));
    record.text = CountedField(at + kRecordTextOffset, kLongestRecordText);
    record.condition = CountedField(at + kRecordConditionOffset, kLongestCondition);
    return record;
}

} // namespace

bool CTableFile::ReadBlock(CStream* file, void* buffer, std::uint32_t count) {
    // The null test comes first because the read takes the stream by reference. The error state is
    // asked last, so a full count of bytes is not enough by itself.
    return file != nullptr && ReadExactly(*file, buffer, count) && file->GetError() == FILE_OK;
}

std::unique_ptr<CStream> CTableFile::OpenTableData(const CDynString& name, CDynString& path) {
    // path starts as the home area's name and changes only when the shared area's file opens.
    // After a failure it therefore still names the home file.
    path = ResolvedFileName(AREA_HOME, name);
    // The home area is tried first, so a file there hides one of the same name in the shared area.
    std::unique_ptr<CStream> file = OpenFile(AREA_HOME, name);
    // An unset shared area would resolve the bare name in the process's
    // current directory, which is no place the engine's data come from.
    if (file == nullptr && GetFileArea7().GetLength() != 0) {
        file = OpenFile(AREA_SHARED, name);
        if (file != nullptr) {
            path = ResolvedFileName(AREA_SHARED, name);
        }
    }
    // The tables are read in hundreds of small pieces: from memory, after
    // one read of the file.
    return ReadFileImage(std::move(file));
}

bool CTableFile::OpenInflectionTable(const CInflector& inflector, std::unique_ptr<CStream>& file) {
    const CDynString name = GetLanguageFileStem(inflector.GetLanguage()) + ".VER";
    CDynString path;
    file = OpenTableData(name, path);
    if (file == nullptr) {
        ReportMessage(("Couldn't open " + GetFileArea0() + name).GetStr());
        return false;
    }
    return true;
}

// Fills the inflector in file order: header, tables, attribute records. On false it may be partly
// filled, so its tables must not be used then.
bool CTableFile::LoadInflectionTables(CInflector& inflector) {
    std::unique_ptr<CStream> file;
    if (!OpenInflectionTable(inflector, file)) {
        return false;
    }
    file->Seek(0);
    if (!ReadBlock(file.get(), inflector.header_.data(), kInflectionHeaderSize)) {
        return false;
    }
    // The version is tested before any count is taken from the header, so that numbers of another
    // layout are not used as sizes.
    if (!HasInflectionTableVersion(inflector.header_.data())) {
        ReportMessage("Table Version mismatch!");
        return false;
    }
    if (!CheckInflectionHeader(inflector.header_.data())) {
        return false;
    }
    CInflectionTables& tables = inflector.tables_;
    // The counts must be in place before ReadInflectionTables runs, which gets nothing but the
    // stream and these tables.
    tables.counts = ReadInflectionCounts(inflector.header_.data());
    file->Seek(kInflectionHeaderSize);
    // The tables are checked only after they have been read completely, and before the attribute
    // records that follow them.
    if (!ReadInflectionTables(*file, tables) || !CheckInflectionTables(tables)) {
        return false;
    }
    unsigned char count[2];
    if (!ReadBlock(file.get(), count, sizeof count)) {
        return false;
    }
    // The low byte comes first: 2C 01 means 300 records. With 0 the loop appends nothing.
    const std::uint32_t records = LoadUInt16(count);
    for (std::uint32_t i = 0; i < records; ++i) {
        unsigned char record[kAttributeRecordSize];
        if (!ReadBlock(file.get(), record, kAttributeRecordSize)) {
            return false;
        }
        CAttrValues values;
        for (std::uint32_t cell = 0; cell < kAttributeCellCount; ++cell) {
            // A vector without a buffer reads 0 in every cell.
            if (record[kAttributeRecordSkip + cell] != 0) {
                values.SetAt(cell, record[kAttributeRecordSkip + cell]);
            }
        }
        // A record of zeros is appended too. The list is read by class number, with class n at
        // position n - 1, so skipping one would shift all the later classes.
        inflector.AppendAttribute(values);
    }
    return true;
}

bool CTableFile::LoadCodedStrings(CCodedStringTableBody& body, std::int32_t language) {
    const CDynString name = GetLanguageFileStem(language) + ".MOD";
    CDynString path;
    std::unique_ptr<CStream> file = OpenTableData(name, path);
    // Start-up fails on this error: the reports name the file.
    if (file == nullptr) {
        error_ = kErrorCodedStrings;
        ReportMessage(("Couldn't open " + GetFileArea0() + name).GetStr());
        return false;
    }
    if (!ReadCodedStrings(*file, body)) {
        // ReadCodedStrings has already set error_ and emptied the body; this message adds which
        // file it was.
        ReportMessage(("Couldn't read " + path).GetStr());
        return false;
    }
    return true;
}

bool CTableFile::ReadCodedStrings(CStream& file, CCodedStringTableBody& body) {
    // Each failure in this method leaves through here, so a broken file never leaves half of its
    // records in the body.
    auto fail = [this, &body] {
        body.Empty();
        ReportMessage("File I/O error");
        error_ = kErrorCodedStrings;
        return false;
    };
    unsigned char header[kCodedStringHeaderSize];
    if (!ReadBlock(&file, header, sizeof header)) {
        return fail();
    }
    // Both values are signed, so anything from 0x8000 up turns negative and is refused. That
    // limits the declared size to 32767 bytes.
    const auto count = static_cast<std::int16_t>(LoadUInt16(header));
    const auto size = static_cast<std::int16_t>(LoadUInt16(header + 2));
    if (count < 0 || size < 0) {
        return fail();
    }
    // The declared size, not the count, decides how many records are read. If a record took 50
    // bytes, a size of 120 would give 2 records and 20 bytes left over; a count of 1 would pass
    // and a count of 3 would fail.
    const std::uint32_t records = static_cast<std::uint32_t>(size) / kCodedStringRecordSize;
    if (static_cast<std::uint32_t>(count) > records || !body.Allocate(records)) {
        return fail();
    }
    // One buffer serves the records in turn and then the leftover bytes, which are always fewer
    // than one record.
    unsigned char record[kCodedStringRecordSize];
    for (std::uint32_t i = 0; i < records; ++i) {
        if (!ReadBlock(&file, record, kCodedStringRecordSize)) {
            return fail();
        }
        body.SetRecord(i, DecodeRecord(record));
    }
    // The bytes of a last, partial record belong to the declared size too.
    if (!ReadBlock(&file, record, static_cast<std::uint32_t>(size) % kCodedStringRecordSize)) {
        return fail();
    }
    // The counts are set last, once the records and the leftover bytes have all been read.
    body.SetCounts(count, size);
    return true;
}

CTableFile::~CTableFile() {
    pairs_.ClearRecords();
}

bool CTableFile::AddPairRecord(const CLanguagePairRecord& record) {
    return pairs_.Add(record);
}

std::uint8_t CTableFile::PairFlag(std::int32_t source, std::int32_t target) const {
    bool forward = false;
    // The search matches a record stored in either order and reports through forward which one it
    // was. Swapping source and target therefore finds the same record but returns its other flag.
    // A pair without a record gives 0.
    const CLanguagePairRecord* record = FindPairRecord(pairs_, source, target, forward);
    if (record == nullptr) {
        return 0;
    }
    return forward ? record->flag_ab : record->flag_ba;
}

const CDynPairArray& CTableFile::PairDictionarySelection(std::int32_t sourceLangId,
                                                         std::int32_t targetLangId) const {
    // The result is a reference, so a pair without a record needs an empty list that outlives the
    // call. A selection that is found belongs to its record in pairs_ and lasts no longer than
    // that.
    static const CDynPairArray empty;
    bool forward = false;
    const CLanguagePairRecord* record = FindPairRecord(pairs_, LanguageOfLangId(sourceLangId),
                                                       LanguageOfLangId(targetLangId), forward);
    if (record == nullptr) {
        return empty;
    }
    return forward ? record->selection_ab : record->selection_ba;
}
