#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/dyn_string.h"
#include "core/pack_format.h"
#include "core/win32_file.h"

// A package file ("*.lex", laid out as core/pack_format.h describes): many
// small data files of the engine in one read-only file. Its members are read
// through CPackMember (core/pack_member.h).
//
// Packages are registered with AddPackFile and stay open and registered
// until the process ends. They are not in the open-file list, so the layer
// never closes them to free a handle.
class CPackFile : public CWin32File {
public:
    // A closed package without name or directory.
    CPackFile();
    ~CPackFile() override;

    // Opens the package `name` (resolved) for shared reading and reads its
    // header and directory. The outcome is the error state:
    // FILE_OPEN_ERROR when the file cannot be opened or its version text is
    // not exactly kPackVersion; FILE_READ_ERROR when the header or the
    // directory is short or damaged (no members, a directory past the end of
    // the file, a member offset past the end of the file);
    // FILE_DIRECTORY_ERROR when there is no memory for the directory. Once
    // the header is read and its version accepted, `first_text` and
    // `second_text` receive its two plain header texts, even when the
    // directory then fails; otherwise they are left as they are.
    void OpenPackage(const CDynString& name, CDynString& first_text, CDynString& second_text);

    // The number of members; 0 while there is no directory.
    int GetMemberCount() const;
    // The index of the first directory entry whose name (upper case, at most
    // kPackNameLength characters) equals `name` exactly; -1 when none does.
    int FindMember(const CDynString& name) const;
    // The offset of the member's first byte; 0 for an index out of range.
    std::int32_t GetMemberOffset(int index) const;
    // The member's length: up to the next larger offset of any entry, else
    // to the end of the package; 0 for an index out of range.
    std::int32_t GetMemberLength(int index);

private:
    struct DirectoryDeleter {
        void operator()(unsigned char* directory) const noexcept;
    };

    // Reads, checks and normalises the directory; false with the error set.
    bool ReadDirectory();
    const unsigned char* Entry(int index) const;

    std::array<unsigned char, kPackHeaderSize> header_{};
    std::unique_ptr<unsigned char, DirectoryDeleter> directory_;
};

// Registers the package `name`, resolved in AREA_HOME. A package that is not
// on disk is skipped: the result is true and nothing is registered. A package
// that cannot be opened or read (see OpenPackage), or that finds no memory or
// no room in the registry, is not registered and the result is false.
// Otherwise the package joins the registry (core/pack_file_registry.h) for
// the rest of the process and the result is true.
bool AddPackFile(const CDynString& name);

// The plain header texts that AddPackFile read last (see OpenPackage: also
// those of a package whose directory then failed); empty before the first.
void GetPackFileTexts(CDynString& first_text, CDynString& second_text);
