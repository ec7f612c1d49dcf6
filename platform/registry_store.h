#pragma once

#include <cstddef>
#include <map>
#include <string>

// The settings that programs of the suite leave for each other (where the
// translation server lives, where the shared data is, the web translator's
// choices), kept as Windows keeps them in its registry: keys named by paths
// of parts separated by '\' under three roots, each key holding named
// string values and one unnamed value. Key paths and value names compare
// without regard to case (letters folded over Windows-1252); the spelling
// of the first write is kept. Texts go in and come out as engine text
// (Windows-1252), byte for byte.
//
// The store is one file of the user's own, "varnemont/registry" in the
// user's configuration directory: $XDG_CONFIG_HOME when it is an absolute
// path, else $HOME/.config when HOME is absolute; never a directory relative
// to the current one. Format (text, one item a line, lines ending in LF):
//   ; a comment (blank lines are skipped too)
//   [HKEY_CLASSES_ROOT\MTAPI\Servers\c:/prog/tessaline\SharedPath]
//   @="the unnamed value"
//   "Name"="a named value"
// Every byte below 0x20 or above 0x7E, and '%', '"', '[' and ']', is
// written %HH (two upper-case hexadecimal digits). A value line belongs to
// the key line above it. The roots are HKEY_CLASSES_ROOT,
// HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER.
namespace platform {

enum class RegistryRoot { kClassesRoot, kLocalMachine, kCurrentUser };

enum class RegistryStatus {
    kOk,          // done
    kNotFound,    // the key or the value is not in the store
    kNoLocation,  // there is no configuration directory to keep the file in
    kUnsafe,      // the file is no plain file of the user's own, or other users may write it
    kMalformed,   // the file holds a line this format does not have
    kFileFailure, // the file could not be read, or the new one not written and put in place
};

// A short English text for the status, to be shown in a report.
const char* RegistryStatusText(RegistryStatus status);

// The system name (UTF-8) of the user's store file; empty when there is no
// configuration directory.
std::string RegistryStoreFileName();

// The system name of the store's directory, "varnemont" in the user's
// configuration directory, where the suite's programs keep their other
// settings files too; made (with the configuration directory) when
// missing. Empty when there is none or it cannot be made.
std::string MakeRegistryStoreDirectory();

// The keys and values of the store, held in memory between Load and Save.
class RegistryStore {
public:
    // An empty store; nothing is read.
    RegistryStore() = default;
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;
    // Releases the update lock when it is held.
    ~RegistryStore();

    // Replaces the keys held by those of the user's store file. A missing
    // file is an empty store (kOk). kUnsafe for a file that is not a plain
    // file owned by the user or that its group or other users may write,
    // kMalformed for a file with a line of another form, kFileFailure when
    // it cannot be read, kNoLocation without a configuration directory: the
    // store is then empty.
    RegistryStatus Load();
    // Writes every key to the user's store file: a new file beside it, that
    // only the user may read or write, put in place in one step, so that a
    // reader finds the old store or the new one. The directories are made
    // when missing, readable only by the user. The old file is left as it
    // was on failure.
    RegistryStatus Save() const;
    // Waits until no other process holds the store for an update, then
    // holds it until this object goes: taken before Load, so that two
    // programs registering at once do not lose each other's writes. False
    // when the lock file cannot be made or locked.
    bool LockForUpdate();

    // The value `name` of the key; the empty name is the unnamed value.
    // kNotFound when the key or the value is missing.
    RegistryStatus Read(RegistryRoot root, const std::string& key, const std::string& name,
                        std::string& value) const;
    // Sets the value, making the key when it is missing.
    void Write(RegistryRoot root, const std::string& key, const std::string& name,
               const std::string& value);
    // Makes the key when it is missing, with no values.
    void CreateKey(RegistryRoot root, const std::string& key);
    // Removes the key with its values and every key below it.
    void DeleteKey(RegistryRoot root, const std::string& key);
    // Removes one value; nothing when it is missing.
    void DeleteValue(RegistryRoot root, const std::string& key, const std::string& name);
    // The name, as first spelt, of the subkey at `index` (from 0) of the key
    // (the empty key is the root), the subkeys sorted by folded name: the
    // same index finds the same subkey while the store does not change.
    // kNotFound when the key has no subkey at that index.
    RegistryStatus EnumerateKey(RegistryRoot root, const std::string& key, std::size_t index,
                                std::string& name) const;

    // The text of the file Save would write.
    std::string Text() const;
    // Replaces the keys held by those of `text`; kMalformed, the store
    // empty, when a line has another form.
    RegistryStatus Parse(const std::string& text);

private:
    struct Value {
        std::string name;
        std::string text;
    };
    struct Key {
        std::string path;                    // root name, '\', key path
        std::map<std::string, Value> values; // by folded name
    };

    // The key, by its full path, or null.
    const Key* Find(RegistryRoot root, const std::string& key) const;
    Key& Make(const std::string& path);

    std::map<std::string, Key> keys_; // by folded full path
    int lock_handle_ = -1;
};

// The value read from the user's store file (Load, then Read).
RegistryStatus ReadRegistryValue(RegistryRoot root, const std::string& key, const std::string& name,
                                 std::string& value);

} // namespace platform
