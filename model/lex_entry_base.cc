/*
 * Routes entry bodies to the general heap and gives the interface its do-nothing defaults. A
 * subclass overrides what its fields support, so a caller can use any setter on any body, but gets
 * no sign when the call had no effect.
 */
#include "model/lex_entry_base.h"

#include "core/heap_seam.h"

// Because this is noexcept, a null result makes the new expression skip the constructor and answer
// null.
void* CLexEntryBase::operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return HeapAllocate(bytes);
}

void CLexEntryBase::operator delete(void* memory) noexcept {
    HeapFree(memory);
}

// The language calls this form when a constructor throws after new (std::nothrow).
void CLexEntryBase::operator delete(void* memory, const std::nothrow_t&) noexcept {
    HeapFree(memory);
}

bool CLexEntryBase::TestOperand(const CAttrOperand&) const {
    return false;
}

bool CLexEntryBase::ApplyOperand(const CAttrOperand&) {
    return false;
}

void CLexEntryBase::CopyEntry(const CDynString&, CLexEntryBase*, bool, std::int32_t) {}

void CLexEntryBase::MakeLiteral(const CDynString&, std::uint8_t, bool, std::int32_t) {}

void CLexEntryBase::CollectRoots(CStringArray&) const {}

void CLexEntryBase::SetAltText(const CDynString&) {}

void CLexEntryBase::SetAuxText(const CDynString&) {}

void CLexEntryBase::SetMemberIndex(std::int32_t) {}

void CLexEntryBase::SetMark(std::uint8_t) {}

void CLexEntryBase::SetAuxFlag(std::uint8_t) {}

void CLexEntryBase::SetExCode1(char) {}

void CLexEntryBase::SetExCode2(char) {}

void CLexEntryBase::SetExNumber1(std::int32_t) {}

void CLexEntryBase::SetExText(const CDynString&) {}

void CLexEntryBase::SetExNumber2(std::int32_t) {}
