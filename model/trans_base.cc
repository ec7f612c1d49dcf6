/*
 * Supplies the heap storage of translation candidates and the default answers for kinds that do
 * not override them.
 */
#include "model/trans_base.h"

#include "core/heap_seam.h"
#include "core/message_hook.h"
#include "model/bin_archive.h"

void* CTransBase::operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return HeapAllocate(bytes);
}

void CTransBase::operator delete(void* memory) noexcept {
    HeapFree(memory);
}

// Called when a constructor throws inside new (std::nothrow), returning the block to the heap it
// came from.
void CTransBase::operator delete(void* memory, const std::nothrow_t&) noexcept {
    HeapFree(memory);
}

void CTransBase::AppendCompound(const CTransChoiceRef&) {
    ReportMessage("AppendCompound called on base class!");
}

void CTransBase::CollectRoots(const CAccessPath&, CStringArray&) const {}

void CTransBase::SetLiteralText(const CDynString&, std::uint8_t) {}

bool CTransBase::Matches(const CTransProxy&, std::int32_t, std::int32_t) const {
    return false;
}

std::int32_t CTransBase::CountAt(const CAccessPath&) const {
    return 1;
}

CBinArchive& CTransBase::Load(CBinArchive& archive) {
    archive.ReadInt32(status_);
    // The count is not archived, since the holders at saving time mean nothing to the loaded
    // candidate.
    refs_ = 1;
    return archive;
}

CBinArchive& CTransBase::Save(CBinArchive& archive) const {
    return archive.WriteInt32(status_);
}
