#pragma once

#include <array>
#include <cstdint>

#include "documents/mdf_code.h"

// The tab stops of a paragraph, as the code "pt0" carries them: the count
// (number), then per stop its position in MDF units (signed number) and its
// type byte (number): bits 0 to 2 the alignment (0 left, 1 centre, 2 right,
// 3 decimal, 4 bar), bits 3 to 7 the leader (0 none, 1 dots, 2 hyphens,
// 3 underline, 4 thick line, 5 equals sign).
class CMdfTabList {
public:
    static constexpr std::uint16_t kMostStops = 63;

    std::uint16_t GetCount() const { return count_; }
    // Sets the count; a count above kMostStops is refused (false).
    bool SetCount(std::uint16_t count);
    // A stop at or beyond the count reads 0 and is not written.
    std::int32_t GetPosition(std::uint16_t index) const;
    void SetPosition(std::uint16_t index, std::int32_t position);
    std::uint8_t GetType(std::uint16_t index) const;
    void SetType(std::uint16_t index, std::uint8_t type);
    // No stops.
    void Clear();

    // Fills the list from a "pt" code; any other code leaves it as it is
    // (0). A code that announces more than kMostStops stops is refused with
    // MDF_DATAINTEGRITY and the list is left as it was; missing stops read
    // as 0.
    std::int32_t FromCode(const CMdfCode& code);
    // The "pt0" code of the list.
    CMdfCode ToCode() const;

private:
    std::array<std::int32_t, kMostStops> positions_{};
    std::array<std::uint8_t, kMostStops> types_{};
    std::uint16_t count_ = 0;
};
