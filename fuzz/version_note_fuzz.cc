// ELF files as the version viewer reads their version note: any bytes
// answer within bounds, and a note read has a block of eight hexadecimal
// digits with names and values that hold no zero byte.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/version_note/version_note.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto note = platform::ReadVersionNote(std::span<const unsigned char>(data, size));
    if (!note)
        return 0;
    if (note->FirstBlock() == nullptr || note->FirstBlock()->translation.size() != 8)
        __builtin_trap();
    for (const platform::VersionBlock& block : note->blocks) {
        for (const auto& [name, value] : block.strings) {
            if (name.find('\0') != std::string::npos || value.find('\0') != std::string::npos)
                __builtin_trap();
        }
    }
    return 0;
}
