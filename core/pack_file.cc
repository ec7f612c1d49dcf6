#include "core/pack_file.h"

#include <cstring>
#include <new>

#include "core/char_tables.h"
#include "core/file_area.h"
#include "core/heap_seam.h"
#include "core/little_endian.h"
#include "core/pack_file_registry.h"
#include "platform/file_system.h"

namespace {

// The plain text of a scrambled counted text in a header field. A length
// byte that claims more than the field holds is cut to the field, so a
// damaged header is never read beyond its end.
CDynString Unscramble(const unsigned char* field, std::uint32_t field_size) {
    std::uint32_t length = field[0];
    if (length > field_size - 1) {
        length = field_size - 1;
    }
    CDynString text;
    char* plain = text.GetBuffer(length);
    for (std::uint32_t i = 0; i < length; ++i) {
        plain[i] = static_cast<char>(field[1 + i] ^ kPackTextMask);
    }
    text.SetLength(length);
    return text;
}

struct PackFileTexts {
    CDynString first;
    CDynString second;
};

PackFileTexts& LastTexts() {
    static PackFileTexts texts;
    return texts;
}

} // namespace

void CPackFile::DirectoryDeleter::operator()(unsigned char* directory) const noexcept {
    HeapFree(directory);
}

CPackFile::CPackFile() : CWin32File(CDynString(), true, false, true) {}

CPackFile::~CPackFile() = default;

void CPackFile::OpenPackage(const CDynString& name, CDynString& first_text,
                            CDynString& second_text) {
    SetFileName(name);
    SetAccess(true, false, true);
    if (OpenExisting() != 0) {
        return;
    }
    // A short header is refused outright: the fields behind the bytes that
    // came would otherwise be taken from nothing.
    if (!ReadExactly(*this, header_.data(), kPackHeaderSize)) {
        error_ = FILE_READ_ERROR;
        return;
    }
    const unsigned char* version = header_.data() + kPackVersionOffset;
    if (version[0] != kPackVersionLength ||
        std::memcmp(version + 1, kPackVersion, kPackVersionLength) != 0) {
        error_ = FILE_OPEN_ERROR;
        return;
    }
    ReadDirectory();
    first_text = Unscramble(header_.data() + kPackFirstTextOffset, kPackFirstTextField);
    second_text = Unscramble(header_.data() + kPackSecondTextOffset, kPackSecondTextField);
}

bool CPackFile::ReadDirectory() {
    const std::uint32_t count = LoadUInt16(header_.data() + kPackCountOffset);
    const std::uint32_t size = count * kPackEntrySize;
    const std::int64_t length = GetLength();
    // No members, or a directory that would run past the end of the file:
    // the directory cannot be read as a whole.
    if (count == 0 || kPackHeaderSize + std::int64_t{size} > length) {
        error_ = FILE_READ_ERROR;
        return false;
    }
    directory_.reset(static_cast<unsigned char*>(HeapAllocate(size)));
    if (directory_ == nullptr) {
        error_ = FILE_DIRECTORY_ERROR;
        return false;
    }
    Seek(kPackHeaderSize);
    if (!ReadExactly(*this, directory_.get(), size)) {
        error_ = FILE_READ_ERROR;
        directory_.reset();
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        unsigned char* entry = directory_.get() + i * kPackEntrySize;
        // Only the name field is read, whatever the length byte claims: the
        // name is cut to that field anyway.
        std::uint32_t name_length = entry[0];
        if (name_length > kPackNameLength) {
            name_length = kPackNameLength;
        }
        entry[0] = static_cast<unsigned char>(name_length);
        for (std::uint32_t c = 0; c < name_length; ++c) {
            entry[kPackEntryNameOffset + c] = UpperCaseOf(entry[kPackEntryNameOffset + c]);
        }
        // A member that would start past the end of the file marks the
        // package as damaged; its length would come out negative.
        if (LoadUInt32(entry + kPackEntryOffsetOffset) > static_cast<std::uint64_t>(length)) {
            error_ = FILE_READ_ERROR;
            directory_.reset();
            return false;
        }
    }
    return true;
}

int CPackFile::GetMemberCount() const {
    return directory_ != nullptr ? static_cast<int>(LoadUInt16(header_.data() + kPackCountOffset))
                                 : 0;
}

const unsigned char* CPackFile::Entry(int index) const {
    return index >= 0 && index < GetMemberCount() ? directory_.get() + index * kPackEntrySize
                                                  : nullptr;
}

int CPackFile::FindMember(const CDynString& name) const {
    const std::uint32_t length = name.GetLength();
    const int count = GetMemberCount();
    for (int i = 0; i < count; ++i) {
        const unsigned char* entry = Entry(i);
        if (entry[0] == length &&
            std::memcmp(entry + kPackEntryNameOffset, name.GetStr(), length) == 0) {
            return i;
        }
    }
    return -1;
}

std::int32_t CPackFile::GetMemberOffset(int index) const {
    const unsigned char* entry = Entry(index);
    return entry != nullptr ? static_cast<std::int32_t>(LoadUInt32(entry + kPackEntryOffsetOffset))
                            : 0;
}

std::int32_t CPackFile::GetMemberLength(int index) {
    if (Entry(index) == nullptr) {
        return 0;
    }
    const std::int32_t offset = GetMemberOffset(index);
    bool found = false;
    std::int32_t next = 0;
    const int count = GetMemberCount();
    for (int i = 0; i < count; ++i) {
        const std::int32_t other = GetMemberOffset(i);
        if (other > offset && (!found || other < next)) {
            next = other;
            found = true;
        }
    }
    return (found ? next : GetLength()) - offset;
}

bool AddPackFile(const CDynString& name) {
    const CDynString resolved = ResolvedFileName(AREA_HOME, name);
    if (!platform::PathExists(resolved.GetStr())) {
        return true;
    }
    std::unique_ptr<CPackFile> package(new (std::nothrow) CPackFile);
    if (package == nullptr) {
        return false;
    }
    PackFileTexts& texts = LastTexts();
    package->OpenPackage(resolved, texts.first, texts.second);
    if (package->GetError() != FILE_OK) {
        return false;
    }
    package->OpenExisting();
    if (!CPackFileRegistry().Add(package.get())) {
        return false;
    }
    package.release();
    return true;
}

void GetPackFileTexts(CDynString& first_text, CDynString& second_text) {
    first_text = LastTexts().first;
    second_text = LastTexts().second;
}
