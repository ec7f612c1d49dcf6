#pragma once

#include <string>

#include "platform/system_error.h"

#include "platform/path_facts.h"

// Names checked once and used later. The file or directory that a name
// designates is opened when the name is checked and held by its
// descriptor; the code that uses it afterwards (library code that takes
// names) opens it again through the process's descriptor directory,
// "/proc/self/fd/N", which designates the held object whatever has become
// of the name meanwhile: a link or another file put in its place, a
// directory renamed. Names are engine text (platform/system_name.h), taken
// exactly as written; errors are errno values.

namespace platform {

// An open descriptor, closed with the object.
class HeldDescriptor {
public:
    HeldDescriptor() = default;
    explicit HeldDescriptor(int descriptor) : descriptor_(descriptor) {}
    HeldDescriptor(HeldDescriptor&& other) noexcept;
    HeldDescriptor& operator=(HeldDescriptor&& other) noexcept;
    HeldDescriptor(const HeldDescriptor&) = delete;
    HeldDescriptor& operator=(const HeldDescriptor&) = delete;
    ~HeldDescriptor();

    bool IsOpen() const { return descriptor_ >= 0; }
    // The descriptor itself, for the platform's own calls; -1 when nothing
    // is held.
    int Descriptor() const { return descriptor_; }
    // "/proc/self/fd/N": the name under which the process opens the held
    // object again; empty when nothing is held.
    std::string Name() const;
    // What the held object is (kMissing when nothing is held).
    PathFacts Facts() const;

private:
    int descriptor_ = -1;
};

// A name's directory, held open, and its last part, looked at in that
// directory without following a link.
struct HeldEntry {
    HeldDescriptor directory;
    std::string name;
    // What the last part designates in the held directory, when it was
    // looked at.
    PathFacts facts;
    // Why the directory could not be held; 0 when it is.
    int error = 0;

    // Where the held directory lies now, its links resolved; empty when
    // nothing is held.
    std::string DirectoryPath() const;
    // The last part through the held directory: "/proc/self/fd/N/name".
    std::string PathThroughDirectory() const;
};

// A directory made new inside a parent directory, both held: its name in
// the parent may be taken over meanwhile (renamed, a link put there), but
// what is made in it through Name() and removed through
// RemoveHeldDirectory stays in the directory made.
struct HeldNewDirectory {
    // The parent, a descriptor of its place.
    HeldDescriptor parent;
    // The directory made, open for reading.
    HeldDescriptor directory;
    // Its name in the parent, as the system writes it.
    std::string systemName;
    // Why it could not be made; 0 when it was.
    int error = 0;

    bool IsMade() const { return directory.IsOpen(); }
    // "/proc/self/fd/N" of the directory made; empty when none was.
    std::string Name() const { return directory.Name(); }
};

// Makes a new directory in the directory `parent` (a system path, links
// followed) that only the process's user may enter, named `systemPrefix`
// and six characters that make it new (never an existing name), and holds
// it and the parent; the new name is opened without following a link.
HeldNewDirectory MakeHeldDirectory(const std::string& parent, const std::string& systemPrefix);

// True when the directory of `made` holds no entry.
bool IsEmptyHeldDirectory(const HeldNewDirectory& made);

// Removes the directory of `made` from its parent when it is empty and its
// name there still designates it. False when it stays.
bool RemoveHeldDirectory(const HeldNewDirectory& made);

// Puts the regular file `name` (engine text) of the directory held by
// `from` in the place of `target`'s last part in its held directory, in one
// step: into an empty place, or exchanged with the regular file there, whose
// permission bits (read, write and execute of user, group and others) it
// takes. Only a regular file with no other name is moved, opened without
// following a link: a link, a hard link to a file elsewhere or anything
// but a regular file under `name` is never moved. The file is linked beside
// the target by its descriptor, so that what comes under `name` after it
// was opened is never moved; a link, a directory or anything but a regular
// file in the target's place is never replaced. The target's place is
// checked again after the move, which is undone when it holds something
// else. On success `name` is gone from `from`. False, with the target left
// as it was, when the file cannot be put there.
bool PutFileInPlace(const HeldDescriptor& from, const std::string& name, const HeldEntry& target);

// Whether the file open as `descriptor` is a regular file whose one and
// only name is `name` (a system name) in the directory open as `directory`
// (AT_FDCWD for a full name). Its link count is read before and after the
// name is looked at, with its change time, which every link made or
// removed moves: a hard link to a file elsewhere is never taken for a file
// of the directory's own, even when its name there goes between the open
// and this check.
bool IsOnlyName(int descriptor, int directory, const std::string& name);

// Whether the system name `path` is an entry of a held directory, named
// through the process's descriptor directory ("/proc/self/fd/N/name"):
// the name under which the process reaches its work and scratch
// directories and the places it checked.
bool IsHeldDirectoryEntry(const std::string& path);

// Holds the directory of `path` (links in the directory part are followed;
// the current directory for a bare name) and looks at the last part. A
// path without a last part (empty, or ending in a separator, ".", "..")
// fails with EISDIR.
HeldEntry HoldEntry(const std::string& path);

// Opens the last part of `entry` for reading without following a link,
// and without waiting for a pipe's writer or a device. Nothing is held,
// and `error` says why, when it cannot be opened.
HeldDescriptor OpenEntryForReading(const HeldEntry& entry, int& error);

// Opens `path` for reading, its links followed, without waiting for a
// pipe's writer or a device.
HeldDescriptor OpenForReading(const std::string& path, int& error);

} // namespace platform
