/*
 * Builds a package from the files noted by AddFile. Write has WriteMembers plan the whole layout
 * first: listed names, sizes, offsets, sort order and duplicates. Only then is a partial file
 * created, filled with the header and directory and, through CopySource, with each source in turn.
 * Write finally moves the partial file to its real name, or deletes it after a failure. The
 * offsets are stored before any data is copied, so each source must still have its measured size.
 */
#include "core/pack_writer.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "core/file_area.h"
#include "core/file_names.h"
#include "core/file_open.h"
#include "core/little_endian.h"
#include "core/pack_format.h"
#include "platform/file_system.h"

namespace {

// Sources are copied through a buffer of this many bytes.
constexpr std::uint32_t kCopyChunk = 0x10000;

// The reader returns offsets and lengths as signed 32-bit values, so the end of the package must
// fit one too.
constexpr std::int64_t kLargestOffset = 0x7FFFFFFF;

// Strictly less, because the length byte shares the field: 22 characters and their length take 23
// of 36 bytes.
static_assert(sizeof(kPackWriterFirstText) - 1 < kPackFirstTextField);
static_assert(sizeof(kPackWriterSecondText) - 1 < kPackSecondTextField);

// A counted text whose characters are scrambled with the mask.
void PutScrambled(unsigned char* field, const char* text) {
    const std::size_t length = std::strlen(text);
    // The length byte is stored plain; only the characters are masked.
    field[0] = static_cast<unsigned char>(length);
    for (std::size_t i = 0; i < length; ++i) {
        field[1 + i] = static_cast<unsigned char>(text[i]) ^ kPackTextMask;
    }
}

// One planned member: the resolved source name, the name the directory shows, the size measured
// before writing, and the place of its first byte in the package.
struct Member {
    CDynString source;
    CDynString listed;
    std::int64_t size = 0;
    std::int64_t offset = 0;
};

// The header and the directory, entries in the order of `order`.
std::vector<unsigned char> HeaderAndDirectory(const std::vector<Member>& members,
                                              const std::vector<std::size_t>& order) {
    // Filling with zeros settles the unused entry bytes and the tails of short names and texts.
    // Two members give 54 + 2 * 24 = 102 bytes.
    std::vector<unsigned char> bytes(kPackHeaderSize + members.size() * kPackEntrySize, 0);
    PutScrambled(bytes.data() + kPackFirstTextOffset, kPackWriterFirstText);
    PutScrambled(bytes.data() + kPackSecondTextOffset, kPackWriterSecondText);
    bytes[kPackVersionOffset] = kPackVersionLength;
    std::memcpy(bytes.data() + kPackVersionOffset + 1, kPackVersion, kPackVersionLength);
    StoreUInt16(bytes.data() + kPackCountOffset, static_cast<std::uint32_t>(members.size()));
    unsigned char* entry = bytes.data() + kPackHeaderSize;
    for (const std::size_t index : order) {
        const Member& member = members[index];
        // PackMemberName has cut the name to at most 12 characters, so the copy below stays inside
        // the name field.
        entry[0] = static_cast<unsigned char>(member.listed.GetLength());
        std::memcpy(entry + kPackEntryNameOffset, member.listed.GetStr(),
                    member.listed.GetLength());
        StoreUInt32(entry + kPackEntryOffsetOffset, static_cast<std::uint32_t>(member.offset));
        entry += kPackEntrySize;
    }
    return bytes;
}

// Copies exactly `size` bytes of the source; a source that has shrunk or
// grown since it was measured is a source error.
PackWriteStatus CopySource(CStream& output, const Member& member,
                           std::vector<unsigned char>& buffer) {
    std::unique_ptr<CStream> source = OpenFile(AREA_AS_GIVEN, member.source);
    if (source == nullptr) {
        return PACK_WRITE_SOURCE_ERROR;
    }
    std::int64_t left = member.size;
    while (left > 0) {
        const auto want = static_cast<std::uint32_t>(std::min<std::int64_t>(left, kCopyChunk));
        std::uint32_t got = 0;
        source->ReadSome(buffer.data(), want, got);
        // Getting no bytes while some are still due means that the file has shrunk; without this
        // test the loop would never end.
        if (source->GetError() != FILE_OK || got == 0) {
            return PACK_WRITE_SOURCE_ERROR;
        }
        output.Write(buffer.data(), got);
        if (output.GetError() != FILE_OK) {
            return PACK_WRITE_OUTPUT_ERROR;
        }
        left -= got;
    }
    // Asks for one byte beyond the measured size. Receiving it means the file has grown, and the
    // copy would be incomplete.
    std::uint32_t extra = 0;
    source->ReadSome(buffer.data(), 1, extra);
    return extra == 0 && source->GetError() == FILE_OK ? PACK_WRITE_OK : PACK_WRITE_SOURCE_ERROR;
}

} // namespace

const char* PackWriteStatusText(std::int32_t status) {
    switch (status) {
    case PACK_WRITE_OK:
        return "no error";
    case PACK_WRITE_NO_MEMBERS:
        return "no files to pack";
    case PACK_WRITE_TOO_MANY_MEMBERS:
        return "too many files for one package";
    case PACK_WRITE_BAD_NAME:
        return "no file name to list";
    case PACK_WRITE_DUPLICATE_NAME:
        return "another file is listed under the same name";
    case PACK_WRITE_SOURCE_ERROR:
        return "cannot read the file";
    case PACK_WRITE_TOO_LARGE:
        return "package too large";
    case PACK_WRITE_OUTPUT_ERROR:
        return "cannot write the package";
    case PACK_WRITE_NO_MEMORY:
        return "out of memory";
    default:
        return "unknown package error";
    }
}

// A path ending in "LongFileName.dat" is listed as "LONGFILENAME". Long names that differ only
// after the twelfth character therefore collide, which WriteMembers reports as a duplicate.
CDynString PackMemberName(const CDynString& name) {
    CDynString listed = name.GetFileName().Upper();
    listed.Crop(0, kPackNameLength);
    return listed;
}

// The name is resolved now, so the later steps open it with AREA_AS_GIVEN.
bool CPackWriter::AddFile(int area, const CDynString& source) {
    return sources_.Add(ResolvedFileName(area, source));
}

PackWriteStatus CPackWriter::Write(int area, const CDynString& name) {
    problem_.Empty();
    const CDynString resolved = ResolvedFileName(area, name);
    // The package is written beside its final name and moved into place
    // only when complete, so a failure never leaves a partial package where
    // a good one was.
    const CDynString partial = resolved + ".part";
    // Passed by reference so that its value survives an exception: memory may run out after the
    // partial file has been made, and it must still be deleted.
    bool created = false;
    PackWriteStatus status = PACK_WRITE_NO_MEMORY;
    try {
        status = WriteMembers(partial, created);
    } catch (const std::bad_alloc&) {
        status = PACK_WRITE_NO_MEMORY;
    }
    // WriteMembers has returned, so its output stream is already destroyed when the file is
    // renamed. A failed rename changes the status and so also leads to the deletion below.
    if (status == PACK_WRITE_OK &&
        !platform::ReplaceFileName(partial.GetStr(), resolved.GetStr())) {
        problem_ = resolved;
        status = PACK_WRITE_OUTPUT_ERROR;
    }
    if (status != PACK_WRITE_OK && created) {
        DeleteAreaFile(AREA_AS_GIVEN, partial);
    }
    return status;
}

PackWriteStatus CPackWriter::WriteMembers(const CDynString& package_name, bool& created) {
    // Tested before the count, so that a list that ran out of memory is not reported as having no
    // members.
    if (sources_.GetStatus() != 0) {
        return PACK_WRITE_NO_MEMORY;
    }
    const std::uint32_t count = sources_.GetCount();
    if (count == 0) {
        return PACK_WRITE_NO_MEMBERS;
    }
    if (count > kPackMaxMembers) {
        return PACK_WRITE_TOO_MANY_MEMBERS;
    }

    std::vector<Member> members(count);
    // Data starts right behind the directory. The sum is kept in 64 bits, so passing the limit is
    // noticed before the offsets are narrowed to 32 bits.
    std::int64_t offset = kPackHeaderSize + std::int64_t{count} * kPackEntrySize;
    for (std::uint32_t i = 0; i < count; ++i) {
        Member& member = members[i];
        member.source = sources_.GetAt(i);
        member.listed = PackMemberName(member.source);
        if (member.listed.GetLength() == 0) {
            problem_ = member.source;
            return PACK_WRITE_BAD_NAME;
        }
        member.size = GetFileSize(AREA_AS_GIVEN, member.source);
        if (member.size < 0) {
            problem_ = member.source;
            return PACK_WRITE_SOURCE_ERROR;
        }
        member.offset = offset;
        offset += member.size;
        if (offset > kLargestOffset) {
            problem_ = member.source;
            return PACK_WRITE_TOO_LARGE;
        }
    }
    // A member's length runs to the next larger offset, so an empty member
    // in front of another would read as that one's bytes. Empty members
    // point at the end of the file instead, where they read as empty.
    for (Member& member : members) {
        // With two members of 0 and 5 bytes, both start at 102 and the file ends at 107. Left at
        // 102, the empty one would read as 5 bytes; moved to 107, it has length 0.
        if (member.size == 0) {
            member.offset = offset;
        }
    }

    // Indices are sorted instead of the members, which must stay in the order added because their
    // offsets were assigned in that order.
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&members](std::size_t a, std::size_t b) {
        return std::strcmp(members[a].listed.GetStr(), members[b].listed.GetStr()) < 0;
    });
    // Equal names are neighbours after sorting. The larger index is the file added later, and that
    // one is reported. FindMember returns the first match, so a second entry of the same name
    // could not be reached.
    for (std::size_t i = 1; i < count; ++i) {
        if (members[order[i - 1]].listed == members[order[i]].listed) {
            problem_ = members[std::max(order[i - 1], order[i])].source;
            return PACK_WRITE_DUPLICATE_NAME;
        }
    }

    std::unique_ptr<CWin32File> output = OpenWin32File(AREA_AS_GIVEN, package_name, 0);
    if (output == nullptr) {
        return PACK_WRITE_OUTPUT_ERROR;
    }
    // Set only once the file is open; the failures above leave nothing for Write to delete.
    created = true;
    const std::vector<unsigned char> head = HeaderAndDirectory(members, order);
    output->Write(head.data(), static_cast<std::uint32_t>(head.size()));
    if (output->GetError() != FILE_OK) {
        return PACK_WRITE_OUTPUT_ERROR;
    }
    std::vector<unsigned char> buffer(kCopyChunk);
    // Follows the order in which offsets were assigned, not the directory order, so each member
    // lands at its stored offset. Empty members add no bytes, so their moved offsets do not
    // disturb this.
    for (const Member& member : members) {
        const PackWriteStatus status = CopySource(*output, member, buffer);
        if (status != PACK_WRITE_OK) {
            // An output failure concerns no single source, so the name is left empty.
            problem_ = status == PACK_WRITE_SOURCE_ERROR ? member.source : CDynString();
            return status;
        }
    }
    return PACK_WRITE_OK;
}
