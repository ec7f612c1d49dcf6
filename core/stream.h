#pragma once

#include <cstdint>

#include "core/file_object.h"

// A file object that reads and writes bytes at a position. Every operation
// of a stream does nothing once the stream holds an error (see
// FileErrorState), except as each one states.
class CStream : public CFileObject {
public:
    using CFileObject::CFileObject;

    bool CanClose() const override = 0;
    void Open() override = 0;
    void Close() override = 0;
    void Delete() override = 0;
    void Create() override = 0;

    // The system handle behind the stream, -1 when there is none.
    virtual int GetHandle() const = 0;
    // Moves to `position` bytes from the start; FILE_SEEK_ERROR on failure.
    virtual void Seek(std::int32_t position) = 0;
    // The position; -1 when the stream holds an error.
    virtual std::int32_t Tell() = 0;
    // The length in bytes; 0 when the stream holds an error.
    virtual std::int32_t GetLength() = 0;
    // Reads `count` bytes at the position; FILE_READ_ERROR when the read fails
    // (each stream says what counts as failing).
    virtual void Read(void* buffer, std::uint32_t count) = 0;
    // Writes `count` bytes at the position; FILE_WRITE_ERROR on failure.
    virtual void Write(const void* buffer, std::uint32_t count) = 0;
    // Reads up to `count` bytes and stores in `count_read` how many came
    // whenever a read was attempted (0 when it failed); FILE_READ_ERROR when
    // it fails.
    virtual void ReadSome(void* buffer, std::uint32_t count, std::uint32_t& count_read) = 0;
};

// Reads exactly `count` bytes at the stream's position through as many
// ReadSome calls as it takes. False when a read leaves the stream in an
// error (also one it held already) or gives nothing before `count` bytes
// came; the bytes that came stay in `buffer`. True for a count of 0. Sets no
// error of its own.
bool ReadExactly(CStream& stream, void* buffer, std::uint32_t count);
