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

// Gives the file `file` the permission bits (read, write and execute of
// user, group and others) of the regular file `model`, which is looked at
// without following a link. False when `model` is no regular file or the
// bits cannot be set.
bool CopyPermissionBits(const std::string& model, const std::string& file);

} // namespace platform
