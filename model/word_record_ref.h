#pragma once

#include <array>
#include <cstdint>

#include "core/dyn_string.h"
#include "core/shared_body.h"

// The record of one source word that sentence preparation, output assembly
// and the interactive dialog exchange: the word's texts, its indexes, the
// part of speech chosen for it, eleven value slots and its flags.
//
// A value slot holds a value in its low 15 bits and a mark in bit 0x8000.
//
// A copy-on-write handle: copies share one body, and every setter first
// gives the handle a body of its own. A handle without a body answers every
// getter with the neutral value noted. When a body cannot be made or copied,
// the status becomes 3000, the handle is left without a body and the change
// is skipped.
class CWordRecordRef {
public:
    static constexpr std::uint32_t kSlotCount = 11;
    static constexpr std::uint32_t kMark = 0x8000;

    std::int32_t GetStatus() const { return status_; }
    bool IsEmpty() const { return body_.Get() == nullptr; }
    // Leaves the handle without a body.
    void Release() { body_.Release(); }

    // Empty texts, kind 0, indexes -1, slot values 0, marks and flags false.
    // Text 1 is the source word, text 2 the source root chosen for it, text 3
    // the target root chosen for it.
    CDynString GetText1() const;
    CDynString GetText2() const;
    CDynString GetText3() const;
    CDynString GetText4() const;
    std::uint8_t GetKind() const;
    std::int32_t GetIndexA() const;
    std::int32_t GetIndexB() const;
    // The value of slot `slot` (0 to 10) without its mark.
    std::uint32_t GetPos(std::uint32_t slot) const;
    // Slots 0 to 10.
    bool IsMarkedPos(std::uint32_t slot) const;
    // Bit 0: the literal translation; bit 1: expressions off; bit 2: set by
    // sentence preparation.
    bool HasFlag1() const { return HasFlag(0x1); }
    bool HasFlag2() const { return HasFlag(0x2); }
    bool HasFlag4() const { return HasFlag(0x4); }

    void SetText1(const CDynString& text);
    void SetText2(const CDynString& text);
    void SetText3(const CDynString& text);
    void SetText4(const CDynString& text);
    void SetKind(std::uint8_t kind);
    void SetIndexA(std::int32_t index);
    void SetIndexB(std::int32_t index);
    // Stores `value` in slot `slot` (0 to 10), with kMark added when
    // `marked`; the value is not masked.
    void SetPos(std::uint32_t slot, std::uint32_t value, bool marked);
    // The named slots, as GetPos, IsMarkedPos and SetPos (slot 10 has no
    // value getter).
    std::uint32_t GetPos0() const { return GetPos(0); }
    std::uint32_t GetPos1() const { return GetPos(1); }
    std::uint32_t GetPos2() const { return GetPos(2); }
    std::uint32_t GetPos3() const { return GetPos(3); }
    std::uint32_t GetPos4() const { return GetPos(4); }
    std::uint32_t GetPos5() const { return GetPos(5); }
    std::uint32_t GetPos6() const { return GetPos(6); }
    std::uint32_t GetPos7() const { return GetPos(7); }
    std::uint32_t GetPos8() const { return GetPos(8); }
    std::uint32_t GetPos9() const { return GetPos(9); }
    bool IsMarkedPos0() const { return IsMarkedPos(0); }
    bool IsMarkedPos1() const { return IsMarkedPos(1); }
    bool IsMarkedPos2() const { return IsMarkedPos(2); }
    bool IsMarkedPos3() const { return IsMarkedPos(3); }
    bool IsMarkedPos4() const { return IsMarkedPos(4); }
    bool IsMarkedPos5() const { return IsMarkedPos(5); }
    bool IsMarkedPos6() const { return IsMarkedPos(6); }
    bool IsMarkedPos7() const { return IsMarkedPos(7); }
    bool IsMarkedPos8() const { return IsMarkedPos(8); }
    bool IsMarkedPos9() const { return IsMarkedPos(9); }
    bool IsMarkedPos10() const { return IsMarkedPos(10); }
    void SetPos0(std::uint32_t value, bool marked) { SetPos(0, value, marked); }
    void SetPos1(std::uint32_t value, bool marked) { SetPos(1, value, marked); }
    void SetPos2(std::uint32_t value, bool marked) { SetPos(2, value, marked); }
    void SetPos3(std::uint32_t value, bool marked) { SetPos(3, value, marked); }
    void SetPos4(std::uint32_t value, bool marked) { SetPos(4, value, marked); }
    void SetPos5(std::uint32_t value, bool marked) { SetPos(5, value, marked); }
    void SetPos6(std::uint32_t value, bool marked) { SetPos(6, value, marked); }
    void SetPos7(std::uint32_t value, bool marked) { SetPos(7, value, marked); }
    void SetPos8(std::uint32_t value, bool marked) { SetPos(8, value, marked); }
    void SetPos9(std::uint32_t value, bool marked) { SetPos(9, value, marked); }
    void SetPos10(std::uint32_t value, bool marked) { SetPos(10, value, marked); }
    void SetFlag1(bool on) { SetFlag(0x1, on); }
    void SetFlag2(bool on) { SetFlag(0x2, on); }
    void SetFlag4(bool on) { SetFlag(0x4, on); }

    // 22 fields: text 3, index A, index B, text 4, text 2, text 1, byte A,
    // kind, slots 0 to 7, reserved 1, slots 8 to 10, reserved 2, flags.
    CDynString ToText() const;
    // Releases the body; a non-empty text makes a new one read from it.
    void FromText(const CDynString& text);

private:
    struct Body {
        std::uint32_t lead = 0;
        std::uint32_t refs = 1;
        CDynString text1;
        CDynString text2;
        CDynString text3;
        CDynString text4;
        std::uint8_t byteA = 0;
        std::uint8_t kind = 0;
        std::int32_t indexA = -1;
        std::int32_t indexB = -1;
        std::array<std::uint32_t, kSlotCount> slots{};
        std::uint32_t reserved1 = 0;
        std::uint32_t reserved2 = 0;
        std::uint32_t flags = 0;
    };

    bool HasFlag(std::uint32_t bit) const;
    void SetFlag(std::uint32_t bit, bool on);
    // The body, made unique (OwnBody); null when that failed.
    Body* Edit();

    std::int32_t status_ = 0;
    SharedBody<Body> body_;
};
