#include "platform/held_entry.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdio.h>

#include <climits>
#include <cstring>

#include "platform/random_name.h"
#include "platform/system_name.h"

namespace platform {

namespace {

constexpr char kDescriptorDirectory[] = "/proc/self/fd/";

// Reading opens never wait for a pipe's writer or a device, never make a
// terminal the process's own, and are not inherited by programs it starts.
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// The read, write and execute bits of user, group and others.
constexpr mode_t kPermissionBits = S_IRWXU | S_IRWXG | S_IRWXO;

// Whether `name` in `directory` is, unfollowed, the file of `expected`.
bool NamesFile(int directory, const std::string& name, const struct stat& expected) {
    struct stat status {};
    return ::fstatat(directory, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           status.st_dev == expected.st_dev && status.st_ino == expected.st_ino;
}

// Links the file open as `file`, by its descriptor and never by a name,
// into `directory` under a new name beside `toName`: ".", `toName` (its
// first 200 bytes), ".", six random characters and ".new". The name, or
// empty when no link could be made.
std::string LinkBeside(int file, int directory, const std::string& toName) {
    const std::string held = kDescriptorDirectory + std::to_string(file);
    const std::string prefix = "." + toName.substr(0, 200) + ".";
    // A name taken meanwhile is tried again under other characters.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = prefix + RandomNamePart(6) + ".new";
        if (::linkat(AT_FDCWD, held.c_str(), directory, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return name;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return {};
}

// Where the file system knows neither an exchange nor a rename that keeps
// what is in place (EINVAL): a plain rename, replacing what is there. What
// came under `linked` meanwhile goes back, and the move fails.
bool RenameAndCheck(int directory, const std::string& linked, const std::string& toName,
                    const struct stat& moved) {
    if (::renameat(directory, linked.c_str(), directory, toName.c_str()) != 0) {
        return false;
    }
    if (NamesFile(directory, toName, moved)) {
        return true;
    }
    ::renameat2(directory, toName.c_str(), directory, linked.c_str(), RENAME_NOREPLACE);
    return false;
}

// Gives the file of `moved`, linked as `linked`, the name `toName` where
// nothing bears it, never replacing what may have come there meanwhile.
// What came under `linked` meanwhile goes back, and the move fails.
bool MoveIntoEmptyPlace(int directory, const std::string& linked, const std::string& toName,
                        const struct stat& moved) {
    if (::renameat2(directory, linked.c_str(), directory, toName.c_str(), RENAME_NOREPLACE) != 0) {
        return errno == EINVAL && RenameAndCheck(directory, linked, toName, moved);
    }
    if (NamesFile(directory, toName, moved)) {
        return true;
    }
    ::renameat2(directory, toName.c_str(), directory, linked.c_str(), RENAME_NOREPLACE);
    return false;
}

// Exchanges the file of `moved` (open as `file`), linked as `linked`, with
// the regular file named `toName`, in one step; the replaced file is left
// under `linked`. When something other than the file came into the place,
// or something other than a regular file left it (put there after it was
// looked at), the two are exchanged back and the move fails. The file
// takes the permissions of the file it replaced.
bool ExchangeWithReplaced(int directory, const std::string& linked, const std::string& toName,
                          int file, const struct stat& moved) {
    if (::renameat2(directory, linked.c_str(), directory, toName.c_str(), RENAME_EXCHANGE) != 0) {
        return errno == EINVAL && RenameAndCheck(directory, linked, toName, moved);
    }
    struct stat replaced {};
    if (NamesFile(directory, toName, moved) &&
        ::fstatat(directory, linked.c_str(), &replaced, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(replaced.st_mode)) {
        // The file replaced may have been changed since it was looked at.
        ::fchmod(file, replaced.st_mode & kPermissionBits);
        return true;
    }
    ::renameat2(directory, linked.c_str(), directory, toName.c_str(), RENAME_EXCHANGE);
    return false;
}

} // namespace

HeldDescriptor::HeldDescriptor(HeldDescriptor&& other) noexcept : descriptor_(other.descriptor_) {
    other.descriptor_ = -1;
}

HeldDescriptor& HeldDescriptor::operator=(HeldDescriptor&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
        descriptor_ = other.descriptor_;
        other.descriptor_ = -1;
    }
    return *this;
}

HeldDescriptor::~HeldDescriptor() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

std::string HeldDescriptor::Name() const {
    return IsOpen() ? kDescriptorDirectory + std::to_string(descriptor_) : std::string();
}

PathFacts HeldDescriptor::Facts() const {
    return IsOpen() ? InspectDescriptor(descriptor_) : PathFacts{};
}

std::string HeldEntry::DirectoryPath() const {
    if (!directory.IsOpen()) {
        return {};
    }
    char target[PATH_MAX];
    const ssize_t length = ::readlink(directory.Name().c_str(), target, sizeof target);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target) {
        return {};
    }
    return EngineName(std::string(target, static_cast<std::size_t>(length)));
}

std::string HeldEntry::PathThroughDirectory() const {
    return directory.IsOpen() ? directory.Name() + "/" + name : std::string();
}

bool IsOnlyName(int descriptor, int directory, const std::string& name) {
    struct stat before {};
    struct stat named {};
    struct stat after {};
    return ::fstat(descriptor, &before) == 0 && S_ISREG(before.st_mode) && before.st_nlink == 1 &&
           ::fstatat(directory, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           named.st_dev == before.st_dev && named.st_ino == before.st_ino &&
           ::fstat(descriptor, &after) == 0 && after.st_nlink == 1 &&
           after.st_ctim.tv_sec == before.st_ctim.tv_sec &&
           after.st_ctim.tv_nsec == before.st_ctim.tv_nsec;
}

bool IsHeldDirectoryEntry(const std::string& path) {
    constexpr std::size_t kPrefix = sizeof kDescriptorDirectory - 1;
    if (path.compare(0, kPrefix, kDescriptorDirectory) != 0) {
        return false;
    }
    const std::size_t digits = path.find_first_not_of("0123456789", kPrefix);
    return digits != kPrefix && digits != std::string::npos && path[digits] == '/' &&
           digits + 1 < path.size();
}

HeldEntry HoldEntry(const std::string& path) {
    HeldEntry entry;
    const std::size_t separator = path.find_last_of("/\\");
    const std::string directory = separator == std::string::npos ? std::string(".")
                                  : separator == 0               ? std::string("/")
                                                                 : path.substr(0, separator);
    entry.name = separator == std::string::npos ? path : path.substr(separator + 1);
    if (entry.name.empty() || entry.name == "." || entry.name == "..") {
        entry.error = EISDIR;
        return entry;
    }
    // A descriptor of the directory's place alone: it needs no right to
    // list the directory, only to pass through it.
    const int held = ::open(SystemName(directory).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (held < 0) {
        entry.error = errno;
        return entry;
    }
    entry.directory = HeldDescriptor(held);
    entry.facts = InspectEntryAt(held, entry.name);
    return entry;
}

HeldDescriptor OpenEntryForReading(const HeldEntry& entry, int& error) {
    if (!entry.directory.IsOpen()) {
        error = entry.error != 0 ? entry.error : EBADF;
        return HeldDescriptor();
    }
    const int descriptor = ::openat(entry.directory.Descriptor(), SystemName(entry.name).c_str(),
                                    kReadFlags | O_NOFOLLOW);
    error = descriptor < 0 ? errno : 0;
    return HeldDescriptor(descriptor);
}

HeldDescriptor OpenForReading(const std::string& path, int& error) {
    const int descriptor = ::open(SystemName(path).c_str(), kReadFlags);
    error = descriptor < 0 ? errno : 0;
    return HeldDescriptor(descriptor);
}

HeldNewDirectory MakeHeldDirectory(const std::string& parent, const std::string& systemPrefix) {
    HeldNewDirectory made;
    const int held = ::open(parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (held < 0) {
        made.error = errno;
        return made;
    }
    made.parent = HeldDescriptor(held);
    // mkdtemp makes the directory with mode 0700 and never takes an
    // existing name; reached through the held parent, it is made there.
    std::string pattern = made.parent.Name() + "/" + systemPrefix + "XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        made.error = errno;
        return made;
    }
    made.systemName = pattern.substr(made.parent.Name().size() + 1);
    const int directory =
        ::openat(held, made.systemName.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (directory < 0) {
        made.error = errno;
        ::unlinkat(held, made.systemName.c_str(), AT_REMOVEDIR);
        return made;
    }
    made.directory = HeldDescriptor(directory);
    return made;
}

bool IsEmptyHeldDirectory(const HeldNewDirectory& made) {
    if (!made.IsMade()) {
        return false;
    }
    const int listed =
        ::openat(made.directory.Descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = listed < 0 ? nullptr : ::fdopendir(listed);
    if (listing == nullptr) {
        if (listed >= 0) {
            ::close(listed);
        }
        return false;
    }
    bool empty = true;
    while (const dirent* entry = ::readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            empty = false;
            break;
        }
    }
    ::closedir(listing);
    return empty;
}

bool RemoveHeldDirectory(const HeldNewDirectory& made) {
    if (!made.IsMade() || !made.parent.IsOpen()) {
        return false;
    }
    struct stat held {};
    struct stat named {};
    if (::fstat(made.directory.Descriptor(), &held) != 0 ||
        ::fstatat(made.parent.Descriptor(), made.systemName.c_str(), &named, AT_SYMLINK_NOFOLLOW) !=
            0 ||
        held.st_dev != named.st_dev || held.st_ino != named.st_ino) {
        return false;
    }
    return ::unlinkat(made.parent.Descriptor(), made.systemName.c_str(), AT_REMOVEDIR) == 0;
}

bool PutFileInPlace(const HeldDescriptor& from, const std::string& name, const HeldEntry& target) {
    if (!from.IsOpen() || !target.directory.IsOpen()) {
        return false;
    }
    const std::string fromName = SystemName(name);
    const HeldDescriptor file(::openat(from.Descriptor(), fromName.c_str(),
                                       O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    struct stat moved {};
    if (!file.IsOpen() || !IsOnlyName(file.Descriptor(), from.Descriptor(), fromName) ||
        ::fstat(file.Descriptor(), &moved) != 0) {
        return false;
    }
    const int directory = target.directory.Descriptor();
    const std::string toName = SystemName(target.name);
    struct stat replaced {};
    const bool replacing =
        ::fstatat(directory, toName.c_str(), &replaced, AT_SYMLINK_NOFOLLOW) == 0;
    if (replacing ? !S_ISREG(replaced.st_mode) ||
                        ::fchmod(file.Descriptor(), replaced.st_mode & kPermissionBits) != 0
                  : errno != ENOENT) {
        return false;
    }
    // From here on the file is reached by its descriptor and by the name
    // made for it beside the target, never by its name in `from`, which
    // may designate something else by now.
    const std::string linked = LinkBeside(file.Descriptor(), directory, toName);
    if (linked.empty()) {
        return false;
    }
    const bool put = replacing
                         ? ExchangeWithReplaced(directory, linked, toName, file.Descriptor(), moved)
                         : MoveIntoEmptyPlace(directory, linked, toName, moved);
    // The name beside goes: it holds the replaced file after an exchange,
    // the file itself after a failure.
    ::unlinkat(directory, linked.c_str(), 0);
    if (put) {
        ::unlinkat(from.Descriptor(), fromName.c_str(), 0);
    }
    return put;
}

} // namespace platform
