#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "core/stream.h"

class CPackFile;

// A read-only stream over one member of a package file (core/pack_file.h).
// Members share their package's system handle: every read positions the
// package anew, so several members of one package may be read in turn. A
// member is never in the open-file list and has no system file of its own:
// Open, Close, Delete and OpenExisting do nothing and IsClosed is always
// true.
class CPackMember : public CStream {
public:
    // Looks the file part of `name`, in upper case, up in the directory of
    // `package` (not owned; it must outlive the member). The member is found
    // when IsFound is true afterwards; a member that was not found is of no
    // use and its maker deletes it.
    CPackMember(const CDynString& name, CPackFile* package, bool share, bool write, bool read);
    // The member at `index` of the directory of `package` (not owned; it must
    // outlive the member), named `name`; not found when there is no package
    // or the index is outside its directory.
    CPackMember(const CDynString& name, CPackFile* package, int index, bool share, bool write,
                bool read);
    ~CPackMember() override = default;

    // True when the package lists the member.
    bool IsFound() const { return package_ != nullptr; }

    bool CanClose() const override { return false; }
    void Open() override {}
    void Close() override {}
    void Delete() override {}
    bool IsClosed() const override { return true; }
    // Sets FILE_OPEN_ERROR: a member cannot be made anew.
    void Create() override;
    // Returns 0.
    int OpenExisting() override { return 0; }

    // -1: the member has no handle of its own.
    int GetHandle() const override { return -1; }
    // Stores the position, unchecked, also while an error is set.
    void Seek(std::int32_t position) override { position_ = position; }
    // The position, also while an error is set.
    std::int32_t Tell() override { return position_; }
    // The member's length in bytes, also while an error is set.
    std::int32_t GetLength() override { return length_; }
    // ReadSome, then FILE_READ_ERROR when fewer than `count` bytes came.
    void Read(void* buffer, std::uint32_t count) override;
    // Sets FILE_WRITE_ERROR: members are read-only.
    void Write(const void* buffer, std::uint32_t count) override;
    // Reads up to `count` bytes at the position, never past the member's
    // end, and advances the position. FILE_READ_ERROR (with 0 bytes read)
    // when the position is not inside the member or the member was not
    // found; an error of the package moves into the member.
    void ReadSome(void* buffer, std::uint32_t count, std::uint32_t& count_read) override;

private:
    CPackFile* package_ = nullptr;
    std::int32_t offset_ = 0;
    std::int32_t length_ = 0;
};
