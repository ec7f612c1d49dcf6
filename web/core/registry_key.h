#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/registry_store.h"

// A key of the settings store (platform/registry_store.h), opened as a
// Windows program opens a registry key: read and write its string values,
// then close it. A key opened with creation holds the store for an update
// until it is closed, so that two writers do not lose each other's values.
class CRegistryKey {
public:
    CRegistryKey() = default;
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;
    ~CRegistryKey() { Close(); }

    // Closes a key that is open, then opens `path` under `root` (false when
    // the store cannot be read); with `create` the key is made when
    // missing and the store written at once. A key opened without creation
    // need not exist: reading its values then fails.
    bool Open(platform::RegistryRoot root, const std::string& path, bool create);
    // Only when open: the value `name` into `text`, when it fits
    // `max_bytes` with its terminating zero. Answers success; `text` stays
    // as it was on failure.
    bool ReadString(const std::string& name, std::string& text, std::size_t max_bytes) const;
    // Only when open: sets the value `name` and writes the store. Answers
    // success.
    bool WriteString(const std::string& name, const std::string& text);
    void Close();

    bool IsOpen() const { return store_ != nullptr; }

private:
    std::string path_;
    platform::RegistryRoot root_ = platform::RegistryRoot::kLocalMachine;
    std::unique_ptr<platform::RegistryStore> store_;
};

// The key of the web translator's settings.
inline constexpr char kProductSettingsKey[] = "Software\\Varnemont\\Pagevox\\1.5";

// Reads the value `name` of the product's key (at most 255 characters);
// answers whether it was read.
bool ReadProductSetting(platform::RegistryRoot root, const std::string& name, std::string& text);
// Writes the value `name` of the product's key, making the key when
// missing; answers success.
bool WriteProductSetting(platform::RegistryRoot root, const std::string& name,
                         const std::string& text);
