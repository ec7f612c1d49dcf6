#pragma once

#include <cstddef>
#include <cstdint>

// A 64-bit digest of a stored record's bytes (FNV-1a), by which a writer
// tells whether a record is still the one it read or wrote. Never
// kNoRecordDigest, which stands for "no record".
constexpr std::uint64_t kNoRecordDigest = 0;

inline std::uint64_t RecordDigest(const unsigned char* bytes, std::size_t length) {
    std::uint64_t digest = 0xcbf29ce484222325ULL;
    for (std::size_t i = 0; i < length; ++i) {
        digest = (digest ^ bytes[i]) * 0x100000001b3ULL;
    }
    return digest == kNoRecordDigest ? 1 : digest;
}
