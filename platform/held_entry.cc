#include "platform/held_entry.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>

#include "platform/system_name.h"

namespace platform {

namespace {

constexpr char kDescriptorDirectory[] = "/proc/self/fd/";

// Reading opens never wait for a pipe's writer or a device, never make a
// terminal the process's own, and are not inherited by programs it starts.
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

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
    const std::string toName = SystemName(target.name);
    const HeldDescriptor file(::openat(from.Descriptor(), fromName.c_str(),
                                       O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!file.IsOpen() || ::fstat(file.Descriptor(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    struct stat replaced {};
    if (::fstatat(target.directory.Descriptor(), toName.c_str(), &replaced, AT_SYMLINK_NOFOLLOW) ==
            0 &&
        S_ISREG(replaced.st_mode) &&
        ::fchmod(file.Descriptor(), replaced.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) != 0) {
        return false;
    }
    return ::renameat(from.Descriptor(), fromName.c_str(), target.directory.Descriptor(),
                      toName.c_str()) == 0;
}

} // namespace platform
