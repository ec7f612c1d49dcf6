#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ui/ui_string.h"

namespace svl {

// A name in the file system, engine text (Windows-1252; '\' and '/' both
// separate directories). Nothing here changes the process's current
// directory: a program that browses keeps its own directory and makes
// names absolute against it.
class DirEntry {
public:
    DirEntry() = default;
    explicit DirEntry(const String& path) : path_(path) {}

    // Makes the name absolute against `base` (a relative name is taken
    // under it) and resolves "." and ".." by the name alone, never through
    // the file system; separators become '/'. False, unchanged, when
    // `base` is not absolute itself.
    bool ToAbs(const DirEntry& base);
    // The same against the process's current directory.
    bool ToAbs();
    // True when something of this name exists, found as
    // platform/path_lookup.h describes.
    bool Exists() const;

    // The name as held.
    const String& GetFull() const { return path_; }
    // The last part: "b.txt" of "/a/b.txt"; "/" for the root.
    String GetName() const;
    // The part before the last: "/a" of "/a/b.txt".
    DirEntry GetPath() const;

    bool operator==(const DirEntry&) const = default;

    // The process's current directory.
    static DirEntry CurrentDirectory();

private:
    String path_;
};

// What a name designates, as bits of FileStat::GetKind; the masks of Dir
// combine them.
constexpr std::uint16_t kFsysKindNone = 0x0000;
constexpr std::uint16_t kFsysKindFile = 0x0002;
constexpr std::uint16_t kFsysKindDir = 0x0004;
constexpr std::uint16_t kFsysKindDev = 0x0008;
constexpr std::uint16_t kFsysKindAll = 0x0FFE;

// The kind and size of the file or directory a name designates, read when
// made; links are followed, and a name is found as platform/path_lookup.h
// describes.
class FileStat {
public:
    explicit FileStat(const DirEntry& entry);

    std::uint16_t GetKind() const { return kind_; }
    // True when the kind has one of the bits of `kinds`.
    bool IsKind(std::uint16_t kinds) const { return (kind_ & kinds) != 0; }
    // In bytes; 0 for anything but a file.
    std::uint64_t GetSize() const { return size_; }

private:
    std::uint16_t kind_ = kFsysKindNone;
    std::uint64_t size_ = 0;
};

// The entries of one directory whose names match a wildcard pattern ("*",
// "*.MTP"; letters compared without regard to case) and whose kind has a
// bit of a mask, sorted by name without regard to case. ".." and "." are
// entries like the others, so a listing offers the way up.
class Dir {
public:
    Dir(const DirEntry& directory, const String& pattern, std::uint16_t kinds = kFsysKindAll);

    // Reads the listing again; an unreadable directory lists nothing.
    void Update();
    // Lists `directory` from now on, and reads it.
    void SetDirectory(const DirEntry& directory);

    const DirEntry& GetDirectory() const { return directory_; }
    std::size_t Count() const { return entries_.size(); }
    // The entry's full name (the directory, '/', its name).
    const DirEntry& operator[](std::size_t index) const { return entries_[index]; }

private:
    DirEntry directory_;
    String pattern_;
    std::uint16_t kinds_;
    std::vector<DirEntry> entries_;
};

} // namespace svl
