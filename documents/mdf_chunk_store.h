#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_string.h"
#include "core/win32_file.h"

// Makes a new, empty temporary file whose name begins with `prefix` and
// ends with ".$$$", in the process's private scratch directory
// (core/temp_file_name.h): created exclusively, under a name no other file
// had, readable only by the process's user. Its full name goes to `name`;
// false, with `name` empty, when no file could be made. The caller deletes
// the file.
bool MakeTempName(const CDynString& prefix, CDynString& name);

// Chunks of bytes kept on disk in up to 32 numbered sections, so that a
// document's header need not be held in memory. Two temporary files
// ("SIDX..." by MakeTempName): a data file to which every chunk is
// appended, and an index of 8-byte records, one per chunk: the section
// (16-bit), the chunk's length (16-bit) and its offset in the data file
// (32-bit), little-endian, record k at byte 8 k. A window of 64 records
// stays in memory. Both files go with the store.
//
// Errors: MDF_ERRORCREATINGOUTPUTFILE when a file cannot be made,
// MDF_MEMORYALLOCERROR when the window cannot be had or the store would
// pass 65535 records or 2 GB of data, a file's error state after a failed
// read, write or seek. After any error every operation answers false or 0.
class CMdfChunkStore {
public:
    static constexpr std::int32_t kMostSections = 32;
    static constexpr std::uint32_t kWindowRecords = 64;

    CMdfChunkStore();
    CMdfChunkStore(const CMdfChunkStore&) = delete;
    CMdfChunkStore& operator=(const CMdfChunkStore&) = delete;
    ~CMdfChunkStore();

    std::int32_t GetStatus() const { return status_; }
    // The next section number (0, 1, 2, ...); -1 when all 32 are taken.
    std::int32_t NewSection();
    // Appends a chunk of `length` bytes to a section. False for a length of
    // 0, no bytes, an unknown section or an error.
    bool Append(std::int32_t section, std::uint16_t length, const void* bytes);
    // Appends `length` bytes in chunks of at most 65535; true for none.
    bool AppendBytes(std::int32_t section, const char* bytes, std::uint32_t length);
    // Reading of a section starts again at its first chunk.
    bool Rewind(std::int32_t section);
    // The number of chunks appended so far, over all sections: a place in
    // the store that RewindTo comes back to.
    std::uint32_t GetChunkCount() const { return record_count_; }
    // Reading of a section starts again at its first chunk at or after the
    // place `from` (a GetChunkCount answer).
    bool RewindTo(std::int32_t section, std::uint32_t from);
    // Reads up to `maximum` bytes of the current chunk from the section's
    // offset into it; the count read.
    std::uint32_t Read(std::int32_t section, void* buffer, std::uint32_t maximum);
    // The bytes of the current chunk after the section's offset.
    std::uint32_t Remaining(std::int32_t section);
    // Moves on `count` bytes in the current chunk; when that reaches its
    // end (or `count` is 0), to the section's next chunk, answering whether
    // there is one.
    bool Step(std::int32_t section, std::uint32_t count);

    // The full names of the two files; empty when not made.
    const CDynString& GetIndexName() const { return index_name_; }
    const CDynString& GetDataName() const { return data_name_; }

private:
    struct Record {
        std::uint16_t section = 0;
        std::uint16_t length = 0;
        std::uint32_t offset = 0;
    };
    struct FileDeleter {
        void operator()(CWin32File* file) const;
    };
    using File = std::unique_ptr<CWin32File, FileDeleter>;

    // Makes one file; null, with the status set, when it cannot be made.
    File MakeFile(CDynString& name);
    bool ValidSection(std::int32_t section) const;
    // Brings record k into the window, writing back a changed window first.
    bool LoadWindow(std::uint32_t k);
    bool GetRecord(std::uint32_t k, Record& record);
    bool PutRecord(std::uint32_t k, const Record& record);
    bool FlushWindow();
    // Moves the section's read position to its first record at or after
    // `from`; the record count when there is none.
    void SeekSection(std::int32_t section, std::uint32_t from);
    // Takes a file's error as the status; false when there was one.
    bool TakeError(CWin32File& file);

    std::int32_t status_ = 0;
    CDynString index_name_;
    CDynString data_name_;
    File index_;
    File data_;
    std::unique_ptr<std::uint8_t[]> window_;
    bool window_dirty_ = false;
    std::uint32_t window_first_ = 0;
    std::uint32_t record_count_ = 0;
    std::uint32_t data_length_ = 0;
    std::int32_t section_count_ = 0;
    std::uint32_t read_position_[kMostSections] = {};
    std::uint32_t chunk_offset_[kMostSections] = {};
};
