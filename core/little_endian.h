#pragma once

#include <cstdint>

// Little-endian integers in byte buffers, as the engine's binary files hold
// them.

inline std::uint32_t LoadUInt16(const unsigned char* at) {
    return at[0] | (std::uint32_t{at[1]} << 8);
}

inline std::uint32_t LoadUInt32(const unsigned char* at) {
    return LoadUInt16(at) | (LoadUInt16(at + 2) << 16);
}

// Stores the low 16 bits of `value`.
inline void StoreUInt16(unsigned char* at, std::uint32_t value) {
    at[0] = static_cast<unsigned char>(value);
    at[1] = static_cast<unsigned char>(value >> 8);
}

inline void StoreUInt32(unsigned char* at, std::uint32_t value) {
    StoreUInt16(at, value);
    StoreUInt16(at + 2, value >> 16);
}
