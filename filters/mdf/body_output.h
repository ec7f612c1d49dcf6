#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_string.h"
#include "documents/mdf_chunk_store.h"
#include "documents/mdf_writer.h"

// The body of an MDF document being written, kept until the header is
// whole (a filter defines styles while it writes paragraphs, and the styles
// stand before the body). The text gathers in a buffer of 65535 bytes;
// each full buffer goes to a section of a chunk store of temporary files,
// made when the first buffer fills, so a body of any length up to the
// store's limits is held without growing memory.
//
// Status: MDF_MEMORYALLOCERROR when the buffer or the store cannot be made,
// or the store's own status; once set, text is refused and WriteTo answers
// false.
class CMdfBodyOutput {
public:
    static constexpr std::uint32_t kBufferBytes = 0xffff;

    CMdfBodyOutput() = default;
    CMdfBodyOutput(const CMdfBodyOutput&) = delete;
    CMdfBodyOutput& operator=(const CMdfBodyOutput&) = delete;

    std::int32_t GetStatus() const { return status_; }
    // Appends text (every byte, NUL included) to the body; false once the
    // status is set.
    bool Append(const CDynString& text);
    bool AppendChar(char character);
    // Writes the whole body to `writer`; false, with nothing written after
    // the failure, when the status is set.
    bool WriteTo(CMdfWriter& writer);

private:
    bool Append(const char* bytes, std::uint32_t length);
    // Moves the buffer into the chunk store.
    bool Spill();

    std::int32_t status_ = 0;
    std::unique_ptr<char[]> buffer_;
    std::uint32_t buffered_ = 0;
    std::unique_ptr<CMdfChunkStore> store_;
    std::int32_t section_ = -1;
};
