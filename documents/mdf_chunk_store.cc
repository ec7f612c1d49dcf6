/*
 * Stores chunks in a data file and finds them again through an index file, of which one window is
 * in memory. Append writes a record through PutRecord and then the bytes; Rewind, Remaining, Read
 * and Step follow one section by walking the records in order. status_ is shared by every step:
 * once set, it stays set and ValidSection refuses further work. A section that has been appended
 * to must be rewound before it is read.
 */
#include "documents/mdf_chunk_store.h"

#include <cstring>
#include <new>
#include <string>

#include "core/file_area.h"
#include "core/file_names.h"
#include "core/file_open.h"
#include "core/little_endian.h"
#include "core/temp_file_name.h"
#include "documents/mdf_status.h"
#include "platform/temp_file.h"

namespace {

constexpr std::uint32_t kRecordSize = 8;
constexpr std::uint32_t kWindowBytes = CMdfChunkStore::kWindowRecords * kRecordSize;
constexpr std::uint32_t kMostRecords = 0xffff;
constexpr std::uint32_t kMostData = 0x7fffffff;

std::string SystemText(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// The private scratch directory under the current temporary area. The
// scratch layer chooses it (anew when the area changed or the directory is
// gone or open to others) as it makes a file, which is not needed here.
std::string ScratchDirectory() {
    // The probe file is made just to have the scratch directory chosen, and is deleted before the
    // directory is asked for.
    CDynString probe;
    if (!MakeTempFileName(probe)) {
        return std::string();
    }
    DeleteAreaFile(AREA_AS_GIVEN, probe);
    return SystemText(TempFileDirectory());
}

} // namespace

bool MakeTempName(const CDynString& prefix, CDynString& name) {
    // Emptied first, so that each failing return below leaves the name empty as promised.
    name.Empty();
    const std::string directory = ScratchDirectory();
    if (directory.empty()) {
        return false;
    }
    const std::string file = platform::CreateUniqueFile(directory, SystemText(prefix), ".$$$");
    if (file.empty()) {
        return false;
    }
    name = file.c_str();
    return true;
}

// Dropping a File removes the file from disk as well as the object, which is how the defaulted
// destructor cleans up both files.
void CMdfChunkStore::FileDeleter::operator()(CWin32File* file) const {
    file->Delete();
    delete file;
}

CMdfChunkStore::File CMdfChunkStore::MakeFile(CDynString& name) {
    if (!MakeTempName("SIDX", name)) {
        status_ = MDF_ERRORCREATINGOUTPUTFILE;
        return File();
    }
    File file(OpenReadWrite(AREA_AS_GIVEN, name).release());
    // A null File runs no deleter, so the file MakeTempName has already made must be deleted by
    // name here.
    if (file == nullptr) {
        DeleteAreaFile(AREA_AS_GIVEN, name);
        name.Empty();
        status_ = MDF_ERRORCREATINGOUTPUTFILE;
    }
    return file;
}

// Each step runs only if the one before succeeded. After a failure window_ or data_ may be null,
// and the status set on the way keeps the operations from touching them.
CMdfChunkStore::CMdfChunkStore() {
    index_ = MakeFile(index_name_);
    if (index_ == nullptr) {
        return;
    }
    window_.reset(new (std::nothrow) std::uint8_t[kWindowBytes]);
    if (window_ == nullptr) {
        status_ = MDF_MEMORYALLOCERROR;
        return;
    }
    // A zeroed window with window_first_ at 0 matches the empty index file, so records 0 to 63
    // need no read at first.
    std::memset(window_.get(), 0, kWindowBytes);
    data_ = MakeFile(data_name_);
}

CMdfChunkStore::~CMdfChunkStore() = default;

bool CMdfChunkStore::TakeError(CWin32File& file) {
    if (file.GetError() == FILE_OK) {
        return true;
    }
    status_ = file.GetError();
    return false;
}

std::int32_t CMdfChunkStore::NewSection() {
    if (status_ != 0 || section_count_ >= kMostSections) {
        return -1;
    }
    const std::int32_t section = section_count_++;
    // Starts past the existing records, none of which can belong to the new section.
    read_position_[section] = record_count_;
    chunk_offset_[section] = 0;
    return section;
}

bool CMdfChunkStore::ValidSection(std::int32_t section) const {
    return status_ == 0 && section >= 0 && section < section_count_;
}

bool CMdfChunkStore::FlushWindow() {
    if (!window_dirty_) {
        return true;
    }
    // The whole window is written, zeros after the last record included, so the file's length does
    // not tell how many records there are; record_count_ does.
    index_->Seek(static_cast<std::int32_t>(window_first_ * kRecordSize));
    index_->Write(window_.get(), kWindowBytes);
    window_dirty_ = false;
    return TakeError(*index_);
}

bool CMdfChunkStore::LoadWindow(std::uint32_t k) {
    // The window starts at whichever record missed it, not at a multiple of 64: asking for record
    // 70 with the window at 0 moves it to records 70 to 133.
    if (k >= window_first_ && k < window_first_ + kWindowRecords) {
        return true;
    }
    // Must come before the window is cleared, or changed records not yet in the file would be
    // lost.
    if (!FlushWindow()) {
        return false;
    }
    std::memset(window_.get(), 0, kWindowBytes);
    window_first_ = k;
    // Records past the end of the file are not written yet: they read as
    // zeros.
    const std::int32_t length = index_->GetLength();
    const std::int64_t start = std::int64_t{k} * kRecordSize;
    if (start < length) {
        // With an index of 1024 bytes, record 70 starts at byte 560, so 464 bytes are read and the
        // last 48 of the window stay zero.
        const std::uint32_t available = static_cast<std::uint32_t>(length - start);
        index_->Seek(static_cast<std::int32_t>(start));
        if (!ReadExactly(*index_, window_.get(),
                         available < kWindowBytes ? available : kWindowBytes)) {
            // A short read can leave the file without an error of its own; the store then sets
            // FILE_READ_ERROR, so that the failure still stops later work.
            if (TakeError(*index_)) {
                status_ = FILE_READ_ERROR;
            }
            return false;
        }
    }
    return TakeError(*index_);
}

bool CMdfChunkStore::GetRecord(std::uint32_t k, Record& record) {
    if (k >= record_count_ || !LoadWindow(k)) {
        return false;
    }
    const unsigned char* at = window_.get() + (k - window_first_) * kRecordSize;
    record.section = static_cast<std::uint16_t>(LoadUInt16(at));
    record.length = static_cast<std::uint16_t>(LoadUInt16(at + 2));
    record.offset = LoadUInt32(at + 4);
    return true;
}

bool CMdfChunkStore::PutRecord(std::uint32_t k, const Record& record) {
    // k may equal record_count_: Append stores the new record first and counts it afterwards.
    if (!LoadWindow(k)) {
        return false;
    }
    unsigned char* at = window_.get() + (k - window_first_) * kRecordSize;
    StoreUInt16(at, record.section);
    StoreUInt16(at + 2, record.length);
    StoreUInt32(at + 4, record.offset);
    window_dirty_ = true;
    return true;
}

bool CMdfChunkStore::Append(std::int32_t section, std::uint16_t length, const void* bytes) {
    if (!ValidSection(section) || length == 0 || bytes == nullptr) {
        return false;
    }
    // Written as a subtraction so that the sum cannot wrap. The limit also keeps each data offset
    // within the signed 32-bit value that Seek takes.
    if (record_count_ >= kMostRecords || data_length_ > kMostData - length) {
        status_ = MDF_MEMORYALLOCERROR;
        return false;
    }
    const Record record{static_cast<std::uint16_t>(section), length, data_length_};
    if (!PutRecord(record_count_, record)) {
        return false;
    }
    ++record_count_;
    // Leaves the read position after the new chunk and chunk_offset_ as it was; Rewind or RewindTo
    // sets both for reading.
    read_position_[section] = record_count_;
    data_->Seek(static_cast<std::int32_t>(data_length_));
    data_->Write(bytes, length);
    // On failure the record is already counted, but the status now set keeps it from being read.
    if (!TakeError(*data_)) {
        return false;
    }
    data_length_ += length;
    return true;
}

bool CMdfChunkStore::AppendBytes(std::int32_t section, const char* bytes, std::uint32_t length) {
    constexpr std::uint32_t kLargestChunk = 0xffff;
    for (std::uint32_t left = length; left > 0;) {
        // A record holds a 16-bit length, so 70000 bytes become chunks of 65535 and 4465. If a
        // later piece fails, the earlier ones stay in the store.
        const std::uint32_t piece = left < kLargestChunk ? left : kLargestChunk;
        if (!Append(section, static_cast<std::uint16_t>(piece), bytes)) {
            return false;
        }
        bytes += piece;
        left -= piece;
    }
    return true;
}

void CMdfChunkStore::SeekSection(std::int32_t section, std::uint32_t from) {
    Record record;
    std::uint32_t k = from;
    // Ends at the section's next record, or when GetRecord fails at the end of the records or on
    // an error. With records of sections 0, 1, 0, a search for section 0 from 1 stops at 2.
    while (GetRecord(k, record) && record.section != section) {
        ++k;
    }
    read_position_[section] = k < record_count_ ? k : record_count_;
}

bool CMdfChunkStore::Rewind(std::int32_t section) {
    return RewindTo(section, 0);
}

bool CMdfChunkStore::RewindTo(std::int32_t section, std::uint32_t from) {
    if (!ValidSection(section)) {
        return false;
    }
    chunk_offset_[section] = 0;
    SeekSection(section, from);
    // True means that no error occurred, not that a chunk was found: for a section without chunks
    // Remaining then answers 0.
    return status_ == 0;
}

std::uint32_t CMdfChunkStore::Remaining(std::int32_t section) {
    Record record;
    if (!ValidSection(section) || !GetRecord(read_position_[section], record)) {
        return 0;
    }
    return record.length - chunk_offset_[section];
}

std::uint32_t CMdfChunkStore::Read(std::int32_t section, void* buffer, std::uint32_t maximum) {
    Record record;
    if (!ValidSection(section) || buffer == nullptr ||
        !GetRecord(read_position_[section], record)) {
        return 0;
    }
    // Reading does not move the offset, so a second Read gives the same bytes until Step is called
    // with the count used.
    const std::uint32_t left = record.length - chunk_offset_[section];
    const std::uint32_t count = maximum < left ? maximum : left;
    data_->Seek(static_cast<std::int32_t>(record.offset + chunk_offset_[section]));
    if (!ReadExactly(*data_, buffer, count)) {
        if (TakeError(*data_)) {
            status_ = FILE_READ_ERROR;
        }
        return 0;
    }
    return count;
}

bool CMdfChunkStore::Step(std::int32_t section, std::uint32_t count) {
    if (!ValidSection(section)) {
        return false;
    }
    // In a 10-byte chunk at offset 4, a count of 5 moves to offset 9, while 6 or more goes to the
    // next chunk; the excess is not carried over.
    if (count != 0 && count < Remaining(section)) {
        chunk_offset_[section] += count;
        return true;
    }
    chunk_offset_[section] = 0;
    SeekSection(section, read_position_[section] + 1);
    return read_position_[section] < record_count_;
}
