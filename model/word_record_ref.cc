/*
 * Reads, changes and serializes a word record held in a shared, copy-on-write body. Getters look
 * at the body directly and fall back to a neutral value when there is none. Changes first pass
 * through Edit, which supplies a body that no other handle sees, and are skipped when it returns
 * null. ToText and FromText are a pair that must name the fields in the same order.
 */
#include "model/word_record_ref.h"

#include "core/own_body.h"

namespace {

constexpr std::uint32_t kValueMask = 0x7fff;
// Slots 0 to 7 come before the first reserved word in the text, 8 to 10
// before the second.
constexpr std::uint32_t kSlotsBeforeReserved = 8;

CDynString Unsigned(std::uint32_t value) {
    return CDynString::FromULong(value, 0, 0, ' ');
}

CDynString Signed(std::int32_t value) {
    return CDynString::FromLong(value, 0, 0, ' ');
}

std::uint32_t PopUnsigned(CDynString& text) {
    return static_cast<std::uint32_t>(text.PopField().ToInt());
}

} // namespace

CDynString CWordRecordRef::GetText1() const {
    return body_.Get() != nullptr ? body_.Get()->text1 : CDynString();
}

CDynString CWordRecordRef::GetText2() const {
    return body_.Get() != nullptr ? body_.Get()->text2 : CDynString();
}

CDynString CWordRecordRef::GetText3() const {
    return body_.Get() != nullptr ? body_.Get()->text3 : CDynString();
}

CDynString CWordRecordRef::GetText4() const {
    return body_.Get() != nullptr ? body_.Get()->text4 : CDynString();
}

std::uint8_t CWordRecordRef::GetKind() const {
    return body_.Get() != nullptr ? body_.Get()->kind : 0;
}

std::int32_t CWordRecordRef::GetIndexA() const {
    // The same -1 a new body starts with, so an empty handle and a fresh record answer alike.
    return body_.Get() != nullptr ? body_.Get()->indexA : -1;
}

std::int32_t CWordRecordRef::GetIndexB() const {
    return body_.Get() != nullptr ? body_.Get()->indexB : -1;
}

std::uint32_t CWordRecordRef::GetPos(std::uint32_t slot) const {
    const Body* body = body_.Get();
    // The slot is checked before the array is touched, so slot 11 gives 0. The mask removes the
    // mark: a stored 0x8005 gives 5, and IsMarkedPos gives true for it.
    return body != nullptr && slot < kSlotCount ? body->slots[slot] & kValueMask : 0;
}

bool CWordRecordRef::IsMarkedPos(std::uint32_t slot) const {
    const Body* body = body_.Get();
    return body != nullptr && slot < kSlotCount && (body->slots[slot] & kMark) != 0;
}

bool CWordRecordRef::HasFlag(std::uint32_t bit) const {
    const Body* body = body_.Get();
    return body != nullptr && (body->flags & bit) != 0;
}

void CWordRecordRef::SetText1(const CDynString& text) {
    if (Body* body = Edit()) {
        body->text1 = text;
    }
}

void CWordRecordRef::SetText2(const CDynString& text) {
    if (Body* body = Edit()) {
        body->text2 = text;
    }
}

void CWordRecordRef::SetText3(const CDynString& text) {
    if (Body* body = Edit()) {
        body->text3 = text;
    }
}

void CWordRecordRef::SetText4(const CDynString& text) {
    if (Body* body = Edit()) {
        body->text4 = text;
    }
}

void CWordRecordRef::SetKind(std::uint8_t kind) {
    if (Body* body = Edit()) {
        body->kind = kind;
    }
}

void CWordRecordRef::SetIndexA(std::int32_t index) {
    if (Body* body = Edit()) {
        body->indexA = index;
    }
}

void CWordRecordRef::SetIndexB(std::int32_t index) {
    if (Body* body = Edit()) {
        body->indexB = index;
    }
}

void CWordRecordRef::SetPos(std::uint32_t slot, std::uint32_t value, bool marked) {
    // Tested before Edit, so a slot out of range neither creates a body nor copies a shared one.
    if (slot >= kSlotCount) {
        return;
    }
    if (Body* body = Edit()) {
        // The whole slot is replaced, so an earlier mark does not survive an unmarked store. A
        // value that already contains 0x8000 reads back as marked even when `marked` is false.
        body->slots[slot] = marked ? value | kMark : value;
    }
}

void CWordRecordRef::SetFlag(std::uint32_t bit, bool on) {
    if (Body* body = Edit()) {
        // Other bits keep their state: flags 0x5 with bit 0x4 switched off leave 0x1. Switching a
        // bit off on an empty handle still goes through Edit and so asks for a body.
        body->flags = on ? body->flags | bit : body->flags & ~bit;
    }
}

CDynString CWordRecordRef::ToText() const {
    CDynString text;
    const Body* body = body_.Get();
    // An empty handle gives an empty text, which FromText turns back into a handle without a body.
    if (body == nullptr) {
        return text;
    }
    text.AppendField(body->text3);
    text.AppendField(Signed(body->indexA));
    text.AppendField(Signed(body->indexB));
    text.AppendField(body->text4);
    text.AppendField(body->text2);
    text.AppendField(body->text1);
    text.AppendField(Unsigned(body->byteA));
    text.AppendField(Unsigned(body->kind));
    for (std::uint32_t slot = 0; slot < kSlotCount; ++slot) {
        if (slot == kSlotsBeforeReserved) {
            text.AppendField(Unsigned(body->reserved1));
        }
        // Written with its mark, unlike what GetPos returns: 0x8005 goes out as 32773, so value
        // and mark share one field.
        text.AppendField(Unsigned(body->slots[slot]));
    }
    text.AppendField(Unsigned(body->reserved2));
    text.AppendField(Unsigned(body->flags));
    return text;
}

// Letting go of the old body first makes Edit start from default values instead of copying a
// shared body that is about to be overwritten.
void CWordRecordRef::FromText(const CDynString& source) {
    body_.Release();
    if (source.GetLength() == 0) {
        return;
    }
    Body* body = Edit();
    if (body == nullptr) {
        return;
    }
    // PopField takes each field off the text it is called on, so the reading uses up a local copy
    // and the order of these statements is the format.
    CDynString text = source;
    body->text3 = text.PopField();
    body->indexA = text.PopField().ToInt();
    body->indexB = text.PopField().ToInt();
    body->text4 = text.PopField();
    body->text2 = text.PopField();
    body->text1 = text.PopField();
    // The casts keep the low 8 bits: a field of 257 is stored as 1.
    body->byteA = static_cast<std::uint8_t>(PopUnsigned(text));
    body->kind = static_cast<std::uint8_t>(PopUnsigned(text));
    for (std::uint32_t slot = 0; slot < kSlotCount; ++slot) {
        // The first reserved word stands between slots 7 and 8, so it has to be popped before slot
        // 8 is read.
        if (slot == kSlotsBeforeReserved) {
            body->reserved1 = PopUnsigned(text);
        }
        body->slots[slot] = PopUnsigned(text);
    }
    body->reserved2 = PopUnsigned(text);
    body->flags = PopUnsigned(text);
}

CWordRecordRef::Body* CWordRecordRef::Edit() {
    // OwnBody also receives the status, which is how a failure stays visible on the handle after a
    // setter has skipped its change.
    return OwnBody(body_, status_);
}
