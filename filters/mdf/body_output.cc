/*
 * Gathers the appended bytes in one buffer and moves it into the chunk store when more bytes
 * arrive at a full buffer. WriteTo replays the stored chunks first and the rest of the buffer
 * last, so the bytes come out in the order they were appended. The first error stays in status_
 * and stops later appends.
 */
#include "filters/mdf/body_output.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "documents/mdf_status.h"

bool CMdfBodyOutput::Append(const CDynString& text) {
    return Append(text.GetStr(), text.GetLength());
}

bool CMdfBodyOutput::AppendChar(char character) {
    return Append(&character, 1);
}

bool CMdfBodyOutput::Append(const char* bytes, std::uint32_t length) {
    if (status_ == 0 && length > 0 && buffer_ == nullptr) {
        buffer_.reset(new (std::nothrow) char[kBufferBytes]);
        if (buffer_ == nullptr) {
            status_ = MDF_MEMORYALLOCERROR;
        }
    }
    while (status_ == 0 && length > 0) {
        // A full buffer waits for the next byte before it is spilled, so a body of exactly 65535
        // bytes makes no chunk store.
        if (buffered_ == kBufferBytes && !Spill()) {
            break;
        }
        const std::uint32_t count = std::min(length, kBufferBytes - buffered_);
        std::memcpy(buffer_.get() + buffered_, bytes, count);
        buffered_ += count;
        bytes += count;
        length -= count;
    }
    return status_ == 0;
}

bool CMdfBodyOutput::Spill() {
    if (store_ == nullptr) {
        store_.reset(new (std::nothrow) CMdfChunkStore);
        if (store_ == nullptr) {
            status_ = MDF_MEMORYALLOCERROR;
            return false;
        }
        section_ = store_->NewSection();
    }
    if (store_->GetStatus() == 0 &&
        store_->Append(section_, static_cast<std::uint16_t>(buffered_), buffer_.get())) {
        buffered_ = 0;
        return true;
    }
    // The fallback keeps the status from staying 0 after a refused chunk; Append would otherwise
    // answer true with bytes lost.
    status_ = store_->GetStatus() != 0 ? store_->GetStatus() : MDF_MEMORYALLOCERROR;
    return false;
}

bool CMdfBodyOutput::WriteTo(CMdfWriter& writer) {
    if (status_ != 0) {
        return false;
    }
    if (store_ != nullptr && !WriteChunkSection(*store_, section_, writer)) {
        status_ = store_->GetStatus();
        return false;
    }
    if (buffered_ > 0) {
        writer.PutBytes(buffer_.get(), static_cast<std::uint16_t>(buffered_));
    }
    return true;
}
