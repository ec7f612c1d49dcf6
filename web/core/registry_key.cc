/*
 * Reads and writes string settings by working on a copy of the store that Open loads and the key
 * owns until Close. A write changes that copy and saves it at once; the two product functions wrap
 * one open, one access and one close.
 */
#include "web/core/registry_key.h"

bool CRegistryKey::Open(platform::RegistryRoot root, const std::string& path, bool create) {
    Close();
    auto store = std::make_unique<platform::RegistryStore>();
    // The lock comes before Load, so that the update starts from values no other writer is still
    // changing. Each early return drops the local store, and the key stays closed.
    if (create && !store->LockForUpdate())
        return false;
    if (store->Load() != platform::RegistryStatus::kOk)
        return false;
    if (create) {
        store->CreateKey(root, path);
        if (store->Save() != platform::RegistryStatus::kOk)
            return false;
    }
    root_ = root;
    path_ = path;
    store_ = std::move(store);
    return true;
}

bool CRegistryKey::ReadString(const std::string& name, std::string& text,
                              std::size_t max_bytes) const {
    if (store_ == nullptr)
        return false;
    std::string value;
    // With a max_bytes of 256, a value of 255 characters fits and one of 256 fails, as the
    // terminating zero counts too.
    if (store_->Read(root_, path_, name, value) != platform::RegistryStatus::kOk ||
        value.size() + 1 > max_bytes)
        return false;
    text = value;
    return true;
}

bool CRegistryKey::WriteString(const std::string& name, const std::string& text) {
    if (store_ == nullptr)
        return false;
    store_->Write(root_, path_, name, text);
    return store_->Save() == platform::RegistryStatus::kOk;
}

void CRegistryKey::Close() {
    store_.reset();
}

bool ReadProductSetting(platform::RegistryRoot root, const std::string& name, std::string& text) {
    CRegistryKey key;
    if (!key.Open(root, kProductSettingsKey, false))
        return false;
    const bool read = key.ReadString(name, text, 256);
    key.Close();
    return read;
}

bool WriteProductSetting(platform::RegistryRoot root, const std::string& name,
                         const std::string& text) {
    CRegistryKey key;
    if (!key.Open(root, kProductSettingsKey, true))
        return false;
    const bool written = key.WriteString(name, text);
    key.Close();
    return written;
}
