/*
 * Keeps tab stops in two parallel arrays of fixed size, of which the first count_ entries are
 * valid, and converts them from and to "pt" codes. In a code, argument 0 is the count and stop i
 * takes arguments 2i + 1 and 2i + 2.
 */
#include "filters/mdf/tab_list.h"

#include "documents/mdf_status.h"
#include "documents/mdf_value.h"

bool CMdfTabList::SetCount(std::uint16_t count) {
    if (count > kMostStops) {
        return false;
    }
    // Only the count changes: lowering it from 5 to 2 and raising it again brings stops 2 to 4
    // back with their old values.
    count_ = count;
    return true;
}

std::int32_t CMdfTabList::GetPosition(std::uint16_t index) const {
    return index < count_ ? positions_[index] : 0;
}

void CMdfTabList::SetPosition(std::uint16_t index, std::int32_t position) {
    if (index < count_) {
        positions_[index] = position;
    }
}

std::uint8_t CMdfTabList::GetType(std::uint16_t index) const {
    return index < count_ ? types_[index] : 0;
}

void CMdfTabList::SetType(std::uint16_t index, std::uint8_t type) {
    if (index < count_) {
        types_[index] = type;
    }
}

void CMdfTabList::Clear() {
    positions_.fill(0);
    types_.fill(0);
    count_ = 0;
}

std::int32_t CMdfTabList::FromCode(const CMdfCode& code) {
    if (!code.Is('p', 't')) {
        return MDF_OK;
    }
    const std::int32_t count = code.GetArg(0).GetNumber();
    // Checked before Clear, so a refused code leaves the old stops in place.
    if (count < 0 || count > kMostStops) {
        return MDF_DATAINTEGRITY;
    }
    Clear();
    count_ = static_cast<std::uint16_t>(count);
    for (std::uint16_t i = 0; i < count_; ++i) {
        // Stop 0 reads arguments 1 and 2, stop 62 reads 125 and 126; the type keeps only its low
        // byte.
        positions_[i] = code.GetArg(2u * i + 1).GetNumber();
        types_[i] = static_cast<std::uint8_t>(code.GetArg(2u * i + 2).GetNumber());
    }
    return MDF_OK;
}

CMdfCode CMdfTabList::ToCode() const {
    // The code has more arguments than a built code's six slots: it is
    // written out and read back.
    CDynString text("<pt0");
    text = text + CMdfValue(kMdfValueNumber, count_).GetCodeText();
    for (std::uint16_t i = 0; i < count_; ++i) {
        text = text + CMdfValue(kMdfValueSigned, positions_[i]).GetCodeText() +
               CMdfValue(kMdfValueNumber, types_[i]).GetCodeText();
    }
    CMdfCode code;
    code.Parse(text + ">");
    return code;
}
