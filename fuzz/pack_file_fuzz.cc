// Package files ("*.lex"): the header, the directory and every member's
// bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/pack_file.h"
#include "core/pack_member.h"
#include "fuzz/fuzz_input.h"

// Opens the input as a package and walks its members, trapping when the member count is negative
// or when it or a length cannot fit the input's size.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CDynString name = WriteInputFile(data, size, "FUZZ.LEX").c_str();
    CPackFile package;
    CDynString first;
    CDynString second;
    package.OpenPackage(name, first, second);
    const int members = package.GetMemberCount();
    if (members < 0 || static_cast<std::size_t>(members) > size) {
        __builtin_trap();
    }
    std::vector<unsigned char> bytes(256);
    for (int i = -1; i <= members && i < 64; ++i) {
        package.GetMemberOffset(i);
        const std::int32_t length = package.GetMemberLength(i);
        // This holds for the indexes -1 and members too, so a length asked for outside the
        // directory must also lie between 0 and size.
        if (length < 0 || static_cast<std::size_t>(length) > size) {
            __builtin_trap();
        }
        CPackMember member("MEMBER", &package, i, true, false, true);
        if (!member.IsFound()) {
            continue;
        }
        std::uint32_t got = 0;
        member.ReadSome(bytes.data(), static_cast<std::uint32_t>(bytes.size()), got);
        member.Seek(length);
        // Reads one byte from the position at the member's length, just past its last byte.
        member.ReadSome(bytes.data(), 1, got);
    }
    package.FindMember("MIDDLE.DAT");
    return 0;
}
