#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A read-only look into compound files (the structured-storage container of
// Word 97 and WordPerfect 7 documents: a header, a sector allocation table,
// and a directory of storages and streams). It answers one question: does
// the root storage hold a stream of a given name. The layout it reads is
// set out at the top of compound_file.cc.
//
// The file is outside input: every sector number is checked against the
// sectors the file holds, every chain is cut off when it is longer than the
// file could hold (a chain that loops), and every count and size against
// what is left, so a damaged file answers kCorrupt and never reads past its
// end or runs on.

namespace platform {

enum class CompoundFileStatus {
    kStreamFound,     // the root storage holds a stream of that name
    kStreamNotFound,  // a sound compound file without such a stream
    kNotCompoundFile, // the file does not begin as a compound file
    kUnreadable,      // the file cannot be opened or read
    kCorrupt,         // a compound file whose tables contradict themselves or the file
};

// Looks for the stream `stream_name` (ASCII, compared without regard to
// case, as the container does) among the direct children of the root
// storage of the file `path` (engine text, found as OpenFileHandle finds
// names). Only a stream counts, not a storage of that name.
CompoundFileStatus FindRootStream(const std::string& path, const std::string& stream_name);

// The same over the file's bytes held in memory.
CompoundFileStatus FindRootStreamInBytes(const std::uint8_t* bytes, std::size_t size,
                                         const std::string& stream_name);

} // namespace platform
