/*
 * Implements the record buffer and the do-nothing defaults of the record hooks. Derived records
 * fill the buffer that Reserve provides, and the destructor releases it.
 */
#include "dictionary/table_record.h"

#include "core/heap_seam.h"
#include "dictionary/table_status.h"

CTableRecord::~CTableRecord() {
    HeapFree(buffer_);
}

unsigned char* CTableRecord::Data() {
    return nullptr;
}

unsigned char* CTableRecord::Reserve(std::uint32_t length) {
    if (buffer_ != nullptr && capacity_ >= length) {
        return buffer_;
    }
    HeapFree(buffer_);
    // Zeroed before the allocation, so a refusal leaves a null buffer with capacity 0 and a later
    // Reserve tries again.
    capacity_ = 0;
    // Widening before the addition keeps the largest 32-bit length from wrapping to 0 where size_t
    // is 64 bits.
    buffer_ = static_cast<unsigned char*>(HeapAllocate(std::size_t{length} + 1));
    if (buffer_ == nullptr) {
        status_ = TBL_MEMORY;
        return nullptr;
    }
    capacity_ = length;
    return buffer_;
}

void CTableRecord::SetObject(const CSimpleWordRef&) {}

void CTableRecord::GetObject(CSimpleWordRef&) {}

std::uint32_t CTableRecord::Length() {
    return 0;
}

void CTableRecord::Clear() {}

CDynString CTableRecord::GetKey() {
    return CDynString();
}

void CTableRecord::SetKey(CDynString) {}

void CTableRecord::Unpack() {}

void CTableRecord::Pack() {}
