/*
 * Keeps registry keys in a map and converts them to and from an escaped text file. Load checks the
 * opened file and hands its contents to Parse; Save writes the result of Text to a new file and
 * renames it over the old one. Save takes no lock itself and writes the whole map, so an update
 * must call LockForUpdate, Load, make its changes and then Save on the same object. Keys are
 * sorted by folded full path, which lets DeleteKey and EnumerateKey treat everything below a key
 * as one contiguous run.
 */
#include "platform/registry_store.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "platform/system_name.h"

namespace platform {

namespace {

// Indexed by RegistryRoot in FullPath, so the order must follow the enumerators.
constexpr std::array<const char*, 3> kRootNames = {"HKEY_CLASSES_ROOT", "HKEY_LOCAL_MACHINE",
                                                   "HKEY_CURRENT_USER"};
constexpr char kStoreDirectory[] = "varnemont";
constexpr char kStoreFile[] = "registry";
constexpr char kLockFile[] = "registry.lock";
// The leading ';' makes Parse skip this line when the file is read back.
constexpr char kHeader[] =
    "; Varnemont registry: a key per bracketed line, its values below it, @ the unnamed "
    "value, %HH the byte HH\n";
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Joins root and key: kLocalMachine with "Suite\Paths" gives "HKEY_LOCAL_MACHINE\Suite\Paths". An
// empty key gives the bare root name without a trailing backslash, and the result is never empty,
// which Make relies on.
std::string FullPath(RegistryRoot root, const std::string& key) {
    std::string path = kRootNames[static_cast<std::size_t>(root)];
    if (!key.empty()) {
        path += '\\';
        path += key;
    }
    return path;
}

// The root name must be followed by the end or a backslash, so "HKEY_CURRENT_USERS" is refused.
// The comparison is case-sensitive, unlike the lookup of keys.
bool KnownRoot(std::string_view path) {
    for (const char* root : kRootNames) {
        const std::string_view name(root);
        if (path.substr(0, name.size()) == name &&
            (path.size() == name.size() || path[name.size()] == '\\')) {
            return true;
        }
    }
    return false;
}

// The configuration directory, absolute, or empty: a relative value would
// make the store depend on the current directory, so it counts as unset.
// The variables are read as the system holds them: the store's name is a
// system name, not engine text.
std::string SystemEnvironmentValue(const char* variable) {
    const char* value = std::getenv(variable);
    return value == nullptr ? std::string() : std::string(value);
}

// A relative XDG_CONFIG_HOME falls through to HOME: "conf" with HOME "/home/u" gives
// "/home/u/.config".
std::string ConfigurationDirectory() {
    const std::string xdg = SystemEnvironmentValue("XDG_CONFIG_HOME");
    if (!xdg.empty() && xdg.front() == '/') {
        return xdg;
    }
    const std::string home = SystemEnvironmentValue("HOME");
    if (!home.empty() && home.front() == '/') {
        return home + "/.config";
    }
    return {};
}

// Passes on an empty base as empty; otherwise the store would land in a directory directly under
// "/".
std::string StoreDirectory() {
    const std::string base = ConfigurationDirectory();
    return base.empty() ? std::string() : base + '/' + kStoreDirectory;
}

// Escaping control bytes keeps each item on one line, and escaping quotes and brackets lets the
// parser take them as delimiters without looking further. The backslash stays plain, so paths
// remain readable.
bool NeedsEscape(unsigned char byte) {
    return byte < 0x20 || byte > 0x7E || byte == '%' || byte == '"' || byte == '[' || byte == ']';
}

std::string Escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (NeedsEscape(byte)) {
            out += '%';
            // The high half comes first: byte 0xE9 gives digits 14 and 9, written "%E9".
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

// Lower-case digits are accepted too, although Escaped writes upper case; -1 marks any other
// character.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// The bytes of an escaped text; false for a byte that should have been
// escaped or a '%' without two hexadecimal digits.
bool Unescaped(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            if (NeedsEscape(static_cast<unsigned char>(text[i]))) {
                return false;
            }
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text: "%4" fails because 0 + 2 >= 2, while "%41" passes
        // and yields 4 * 16 + 1 = 65, the letter A.
        if (i + 2 >= text.size()) {
            return false;
        }
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) {
            return false;
        }
        out += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own increment steps past the '%'.
        i += 2;
    }
    return true;
}

// A quoted escaped text at the start of `text`: its bytes in `out` and the
// rest after the closing quote in `rest`.
bool QuotedText(std::string_view text, std::string& out, std::string_view& rest) {
    if (text.empty() || text.front() != '"') {
        return false;
    }
    // A quote inside the text is written %22, so the next plain quote is the closing one.
    const std::size_t close = text.find('"', 1);
    if (close == std::string_view::npos) {
        return false;
    }
    rest = text.substr(close + 1);
    return Unescaped(text.substr(1, close - 1), out);
}

// A value line: @="text" or "name"="text".
bool ParseValue(std::string_view line, std::string& name, std::string& text) {
    std::string_view rest;
    if (!line.empty() && line.front() == '@') {
        name.clear();
        rest = line.substr(1);
    } else if (!QuotedText(line, name, rest)) {
        return false;
    }
    if (rest.empty() || rest.front() != '=') {
        return false;
    }
    std::string_view end;
    // Nothing may follow the closing quote, not even a space. An empty quoted name also parses and
    // means the same as @.
    return QuotedText(rest.substr(1), text, end) && end.empty();
}

// Appends until end of file; a read interrupted by a signal is repeated. On failure the text may
// hold a part of the file.
bool ReadWhole(int handle, std::string& text) {
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(handle, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

bool WriteWhole(int handle, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t put = ::write(handle, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        // A write may take only part of the data, so the loop goes on from `done`; a result of
        // zero counts as failure, as it would otherwise loop without progress.
        if (put <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// Makes the directory, readable only by the user, unless it exists.
bool MakeDirectory(const std::string& path) {
    // Makes one level only, so callers make the configuration directory before the store's
    // directory inside it; a missing parent further up is a failure.
    return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

} // namespace

const char* RegistryStatusText(RegistryStatus status) {
    switch (status) {
    case RegistryStatus::kOk:
        return "done";
    case RegistryStatus::kNotFound:
        return "no such key or value";
    case RegistryStatus::kNoLocation:
        return "no configuration directory";
    case RegistryStatus::kUnsafe:
        return "the file is not the user's own or other users may write it; it was not read";
    case RegistryStatus::kMalformed:
        return "the file holds a line of an unknown form; it was not read";
    case RegistryStatus::kFileFailure:
        return "the file could not be read or written";
    }
    // Reached only for a number that is no enumerator.
    return "";
}

std::string RegistryStoreFileName() {
    const std::string directory = StoreDirectory();
    return directory.empty() ? std::string() : directory + '/' + kStoreFile;
}

std::string MakeRegistryStoreDirectory() {
    const std::string base = ConfigurationDirectory();
    const std::string directory = StoreDirectory();
    // The order matters: the base is tested for emptiness and made before the directory inside it.
    if (base.empty() || !MakeDirectory(base) || !MakeDirectory(directory)) {
        return {};
    }
    return directory;
}

RegistryStore::~RegistryStore() {
    if (lock_handle_ >= 0) {
        ::close(lock_handle_);
    }
}

RegistryStatus RegistryStore::Load() {
    // Cleared before anything can fail, so every status other than kOk leaves an empty store
    // rather than old keys.
    keys_.clear();
    const std::string file = RegistryStoreFileName();
    if (file.empty()) {
        return RegistryStatus::kNoLocation;
    }
    // O_NOFOLLOW refuses a symbolic link as the last part of the name, reported as ELOOP;
    // O_NONBLOCK keeps the open from waiting for a writer when the name is a FIFO.
    const int handle = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (handle < 0) {
        if (errno == ENOENT) {
            return RegistryStatus::kOk;
        }
        return errno == ELOOP ? RegistryStatus::kUnsafe : RegistryStatus::kFileFailure;
    }
    // The store says where programs load their data from: a file that
    // another user could have written is not trusted.
    struct stat info;
    RegistryStatus status = RegistryStatus::kOk;
    std::string text;
    // The checks use the open handle, not the name, so they describe the very file that is read
    // even if the name is replaced meanwhile. Reading comes last in the chain, only after type,
    // owner and mode have passed.
    if (::fstat(handle, &info) != 0) {
        status = RegistryStatus::kFileFailure;
    } else if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
               (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        status = RegistryStatus::kUnsafe;
    } else if (!ReadWhole(handle, text)) {
        status = RegistryStatus::kFileFailure;
    }
    ::close(handle);
    return status == RegistryStatus::kOk ? Parse(text) : status;
}

RegistryStatus RegistryStore::Save() const {
    const std::string base = ConfigurationDirectory();
    if (base.empty()) {
        return RegistryStatus::kNoLocation;
    }
    const std::string directory = StoreDirectory();
    if (!MakeDirectory(base) || !MakeDirectory(directory)) {
        return RegistryStatus::kFileFailure;
    }
    // The new file lies in the same directory because rename replaces a file in one step only
    // within a file system. mkostemp overwrites the X's in place, so `aside` then holds the real
    // name for rename and unlink.
    std::string aside = directory + '/' + kStoreFile + ".XXXXXX";
    // mkstemp creates the new file exclusively with mode 0600.
    const int handle = ::mkostemp(aside.data(), O_CLOEXEC);
    if (handle < 0) {
        return RegistryStatus::kFileFailure;
    }
    // The data is flushed before the rename, so the store's name is not given to a file whose
    // contents have not reached the disk. The handle is closed even when writing failed, and a
    // failing close also prevents the rename.
    const bool written = WriteWhole(handle, Text()) && ::fsync(handle) == 0;
    const bool closed = ::close(handle) == 0;
    if (!written || !closed ||
        ::rename(aside.c_str(), (directory + '/' + kStoreFile).c_str()) != 0) {
        ::unlink(aside.c_str());
        return RegistryStatus::kFileFailure;
    }
    return RegistryStatus::kOk;
}

bool RegistryStore::LockForUpdate() {
    // A repeated call keeps the lock already held; opening the file again would wait on this
    // object's own lock.
    if (lock_handle_ >= 0) {
        return true;
    }
    const std::string base = ConfigurationDirectory();
    const std::string directory = StoreDirectory();
    if (base.empty() || !MakeDirectory(base) || !MakeDirectory(directory)) {
        return false;
    }
    // The lock is on a separate file because Save replaces the store file: a lock on that would
    // stay with the old file, while the next program would lock the new one.
    const int handle = ::open((directory + '/' + kLockFile).c_str(),
                              O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (handle < 0) {
        return false;
    }
    int locked = -1;
    do {
        // Blocks until the holder lets go; a signal only restarts the wait.
        locked = ::flock(handle, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(handle);
        return false;
    }
    // Stored only once the lock is granted, so a non-negative handle means the lock is held;
    // closing it in the destructor releases it.
    lock_handle_ = handle;
    return true;
}

// The pointer goes into keys_ and stays valid until that key is erased or the map is cleared.
const RegistryStore::Key* RegistryStore::Find(RegistryRoot root, const std::string& key) const {
    const auto found = keys_.find(FoldedName(FullPath(root, key)));
    return found == keys_.end() ? nullptr : &found->second;
}

RegistryStore::Key& RegistryStore::Make(const std::string& path) {
    Key& key = keys_[FoldedName(path)];
    // A full path is never empty, so an empty one marks an entry that operator[] has just
    // inserted. An existing key keeps its first spelling.
    if (key.path.empty()) {
        key.path = path;
    }
    return key;
}

RegistryStatus RegistryStore::Read(RegistryRoot root, const std::string& key,
                                   const std::string& name, std::string& value) const {
    const Key* found = Find(root, key);
    if (found == nullptr) {
        return RegistryStatus::kNotFound;
    }
    const auto entry = found->values.find(FoldedName(name));
    if (entry == found->values.end()) {
        return RegistryStatus::kNotFound;
    }
    // `value` is assigned only on success, so a caller's default survives kNotFound.
    value = entry->second.text;
    return RegistryStatus::kOk;
}

void RegistryStore::Write(RegistryRoot root, const std::string& key, const std::string& name,
                          const std::string& value) {
    // try_emplace leaves an existing entry alone, so only its text is replaced below and the name
    // keeps its first spelling.
    const auto [entry, made] =
        Make(FullPath(root, key)).values.try_emplace(FoldedName(name), Value{name, value});
    if (!made) {
        entry->second.text = value;
    }
}

void RegistryStore::CreateKey(RegistryRoot root, const std::string& key) {
    Make(FullPath(root, key));
}

void RegistryStore::DeleteKey(RegistryRoot root, const std::string& key) {
    const std::string folded = FoldedName(FullPath(root, key));
    keys_.erase(folded);
    // The key itself is erased separately because others can sort between it and its subtree:
    // "A-B" comes after "A" but before "A\B", since '-' is less than '\'. The backslash in the
    // prefix keeps such neighbours from being deleted. An empty key removes the whole root.
    const std::string below = folded + '\\';
    auto it = keys_.lower_bound(below);
    while (it != keys_.end() && it->first.compare(0, below.size(), below) == 0) {
        it = keys_.erase(it);
    }
}

void RegistryStore::DeleteValue(RegistryRoot root, const std::string& key,
                                const std::string& name) {
    const auto found = keys_.find(FoldedName(FullPath(root, key)));
    if (found != keys_.end()) {
        found->second.values.erase(FoldedName(name));
    }
}

RegistryStatus RegistryStore::EnumerateKey(RegistryRoot root, const std::string& key,
                                           std::size_t index, std::string& name) const {
    // A key below may stand without its parents, so the subkeys are the
    // first parts of every path below the key.
    const std::string path = FullPath(root, key);
    const std::string below = FoldedName(path) + '\\';
    std::map<std::string, std::string> subkeys; // spelling by folded name
    for (auto it = keys_.lower_bound(below);
         it != keys_.end() && it->first.compare(0, below.size(), below) == 0; ++it) {
        // The stored path is cut at the length of the folded prefix, which relies on folding
        // keeping the length of a text.
        const std::string rest = it->second.path.substr(below.size());
        const std::string part = rest.substr(0, rest.find('\\'));
        // Paths sharing a first part count once: "A\B" and "A\B\C" give A the single subkey B. A
        // key sorts before the paths below it, so its own spelling wins when it has an entry.
        subkeys.try_emplace(FoldedName(part), part);
    }
    if (index >= subkeys.size()) {
        return RegistryStatus::kNotFound;
    }
    // The set is rebuilt on every call, so deleting a subkey while counting upwards shifts the
    // later ones down by one index.
    name = std::next(subkeys.begin(), static_cast<std::ptrdiff_t>(index))->second;
    return RegistryStatus::kOk;
}

std::string RegistryStore::Text() const {
    std::string text = kHeader;
    for (const auto& [folded, key] : keys_) {
        // A key without values still gets its line, so one made by CreateKey survives Save and
        // Load.
        text += '[' + Escaped(key.path) + "]\n";
        for (const auto& [folded_name, value] : key.values) {
            text += value.name.empty() ? std::string("@") : '"' + Escaped(value.name) + '"';
            text += "=\"" + Escaped(value.text) + "\"\n";
        }
    }
    return text;
}

RegistryStatus RegistryStore::Parse(const std::string& text) {
    keys_.clear();
    Key* current = nullptr;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        // The view points into `text`, which outlives the loop; path, name and value are copies.
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        // Accepts lines ending in CR LF as well.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == ';') {
            continue;
        }
        std::string path;
        std::string name;
        std::string value;
        if (line.front() == '[') {
            // A lone "[" fails the test of the last character, and "[]" gives an empty path, which
            // KnownRoot refuses.
            if (line.back() != ']' || !Unescaped(line.substr(1, line.size() - 2), path) ||
                !KnownRoot(path)) {
                keys_.clear();
                return RegistryStatus::kMalformed;
            }
            // The pointer stays valid while more keys are added, as map insertion does not move
            // entries. A key line that appears twice continues the same key.
            current = &Make(path);
        } else if (current != nullptr && ParseValue(line, name, value)) {
            // Here the last of two lines wins for spelling and text alike, unlike in Write.
            Value& entry = current->values[FoldedName(name)];
            entry.name = name;
            entry.text = value;
        } else {
            keys_.clear();
            return RegistryStatus::kMalformed;
        }
    }
    return RegistryStatus::kOk;
}

RegistryStatus ReadRegistryValue(RegistryRoot root, const std::string& key, const std::string& name,
                                 std::string& value) {
    // The file is read anew on each call, without the update lock; Save's rename keeps a
    // half-written store from being seen.
    RegistryStore store;
    const RegistryStatus status = store.Load();
    return status == RegistryStatus::kOk ? store.Read(root, key, name, value) : status;
}

} // namespace platform
