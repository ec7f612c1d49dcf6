#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

// The version information of the suite's programs and libraries: an ELF
// note section that the build puts into every file, read back here from the
// file's bytes (the file is never loaded or run). The layout is described
// in README.md.
namespace platform {

// The section that holds the notes, their owner name and their type.
inline constexpr const char* kVersionNoteSection = ".note.varnemont.version";
inline constexpr const char* kVersionNoteOwner = "Varnemont";
inline constexpr std::uint32_t kVersionNoteType = 1;
// A larger note section is taken as damaged.
inline constexpr std::uint64_t kVersionNoteSectionLimit = 64 * 1024;

// One language and code-page block: its key, eight hexadecimal digits
// (language, then code page: "040904E4"), and its texts by name.
struct VersionBlock {
    std::string translation;
    std::vector<std::pair<std::string, std::string>> strings;

    // The text of `name` ("FileVersion"), or nothing.
    std::optional<std::string> Value(const std::string& name) const;
};

// The blocks of a file's version note, in the order of the file.
struct VersionNote {
    std::vector<VersionBlock> blocks;

    // The first block: the one "\VarFileInfo\Translation" names.
    const VersionBlock* FirstBlock() const;
    // The block of `translation`, compared without regard to case.
    const VersionBlock* Block(const std::string& translation) const;
};

// Reads `size` bytes at `offset` of a file into `out`; false when they are
// not all there.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t Size() const = 0;
    virtual bool Read(std::uint64_t offset, std::size_t size, unsigned char* out) const = 0;
};

// The note of an ELF file (32 or 64 bits, either byte order). Nothing when
// the bytes are not ELF, have no note or a damaged one: every header, table
// and size is checked against the bytes before it is used.
std::optional<VersionNote> ReadVersionNote(const ByteSource& bytes);
std::optional<VersionNote> ReadVersionNote(std::span<const unsigned char> bytes);
// The note of the file `path` (a system name); nothing when it cannot be
// read.
std::optional<VersionNote> ReadVersionNoteOfFile(const std::string& path);

// The bytes of one note's descriptor for `block`, as the reader takes them.
std::vector<unsigned char> EncodeVersionBlock(const VersionBlock& block);

} // namespace platform
