/*
 * Reads one member of a package through the package's own stream. Construction fixes the member's
 * offset and length; ReadSome then maps the member's position to a package position on each call,
 * and Read adds the demand for a full count.
 */
#include "core/pack_member.h"

#include "core/pack_file.h"

CPackMember::CPackMember(const CDynString& name, CPackFile* package, bool share, bool write,
                         bool read)
    : CPackMember(name, package,
                  package != nullptr ? package->FindMember(name.GetFileName().Upper()) : -1, share,
                  write, read) {}

CPackMember::CPackMember(const CDynString& name, CPackFile* package, int index, bool share,
                         bool write, bool read)
    : CStream(name, share, write, read) {
    if (package == nullptr || index < 0 || index >= package->GetMemberCount()) {
        return;
    }
    package_ = package;
    offset_ = package->GetMemberOffset(index);
    length_ = package->GetMemberLength(index);
}

void CPackMember::Create() {
    error_ = FILE_OPEN_ERROR;
}

void CPackMember::Read(void* buffer, std::uint32_t count) {
    std::uint32_t count_read = 0;
    ReadSome(buffer, count, count_read);
    if (error_ == FILE_OK && count_read < count) {
        error_ = FILE_READ_ERROR;
    }
}

void CPackMember::Write(const void* /*buffer*/, std::uint32_t /*count*/) {
    error_ = FILE_WRITE_ERROR;
}

void CPackMember::ReadSome(void* buffer, std::uint32_t count, std::uint32_t& count_read) {
    if (error_ != FILE_OK) {
        return;
    }
    count_read = 0;
    // A negative position would read the bytes in front of the member.
    if (package_ == nullptr || position_ < 0 || position_ >= length_) {
        error_ = FILE_READ_ERROR;
        return;
    }
    // The test above keeps this at 1 or more. With length 100 and position 90, a request for 20
    // bytes is cut to 10, which Read then reports as FILE_READ_ERROR.
    const std::uint32_t left = static_cast<std::uint32_t>(length_ - position_);
    package_->Seek(offset_ + position_);
    package_->ReadSome(buffer, count < left ? count : left, count_read);
    position_ += static_cast<std::int32_t>(count_read);
    // The package is shared, so its error is cleared here; left set, it would make
    // FindPackedMember skip the whole package.
    if (package_->GetError() != FILE_OK) {
        error_ = package_->GetError();
        package_->ClearError();
    }
}
