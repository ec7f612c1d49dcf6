#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "core/dyn_string.h"
#include "dictionary/table_record.h"

// Hands `bytes` to `record` as a keyed table hands a stored record over (a
// buffer of the stored length and two zero bytes, Clear, SetKey, Unpack);
// false when the buffer could not be had. For the record tests and the
// fuzz harnesses.
inline bool UnpackAsStored(CTableRecord& record, const std::string& bytes, const CDynString& key) {
    const auto length = static_cast<std::uint32_t>(bytes.size());
    unsigned char* buffer = record.Reserve(length + 2);
    if (buffer == nullptr) {
        return false;
    }
    std::memcpy(buffer, bytes.data(), length);
    buffer[length] = 0;
    buffer[length + 1] = 0;
    record.Clear();
    record.SetKey(key);
    record.Unpack();
    return true;
}
