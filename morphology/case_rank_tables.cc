#include "morphology/case_rank_tables.h"

// Each run of four rows serves one set of reading forms and one state of
// the flag: the input's classes 3, 2 and 1, then the row that no input
// class reaches.
// clang-format off
const CCaseRankTable CaseRankTable = {{
    // 0x00: no forms, flag set
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
    // 0x04: no forms, flag clear
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
    // 0x08: forms of class 3, flag set
    {1, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0},
    // 0x0C: forms of class 3, flag clear
    {1, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0},
    // 0x10: forms of class 2, flag set
    {0, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0},
    // 0x14: forms of class 2, flag clear
    {0, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0},
    // 0x18: forms of class 2, 3, flag set
    {1, 0, 0}, {2, 1, 0}, {0, 0, 0}, {0, 0, 0},
    // 0x1C: forms of class 2, 3, flag clear
    {1, 0, 0}, {2, 1, 0}, {0, 0, 0}, {0, 0, 0},
    // 0x20: forms of class 1, flag set
    {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 0},
    // 0x24: forms of class 1, flag clear
    {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 0},
    // 0x28: forms of class 1, 3, flag set
    {1, 0, 2}, {2, 0, 1}, {0, 0, 1}, {0, 0, 0},
    // 0x2C: forms of class 1, 3, flag clear
    {1, 0, 0}, {2, 0, 1}, {0, 0, 1}, {0, 0, 0},
    // 0x30: forms of class 1, 2, flag set
    {0, 0, 1}, {0, 1, 2}, {0, 0, 1}, {0, 0, 0},
    // 0x34: forms of class 1, 2, flag clear
    {0, 0, 1}, {0, 1, 2}, {0, 0, 1}, {0, 0, 0},
    // 0x38: forms of class 1, 2, 3, flag set
    {1, 0, 2}, {3, 1, 2}, {0, 0, 1}, {0, 0, 0},
    // 0x3C: forms of class 1, 2, 3, flag clear
    {1, 0, 0}, {3, 1, 2}, {0, 0, 1}, {0, 0, 0},
}};

// German accepts readings of class 3 for an input without capitals.
const CCaseRankTable GermanCaseRankTable = {{
    // 0x00: no forms, flag set
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
    // 0x04: no forms, flag clear
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
    // 0x08: forms of class 3, flag set
    {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0},
    // 0x0C: forms of class 3, flag clear
    {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0},
    // 0x10: forms of class 2, flag set
    {0, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0},
    // 0x14: forms of class 2, flag clear
    {0, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0},
    // 0x18: forms of class 2, 3, flag set
    {1, 0, 0}, {2, 1, 0}, {1, 2, 0}, {0, 0, 0},
    // 0x1C: forms of class 2, 3, flag clear
    {1, 0, 0}, {2, 1, 0}, {1, 2, 0}, {0, 0, 0},
    // 0x20: forms of class 1, flag set
    {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 0},
    // 0x24: forms of class 1, flag clear
    {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 0},
    // 0x28: forms of class 1, 3, flag set
    {1, 0, 2}, {2, 0, 1}, {0, 0, 1}, {0, 0, 0},
    // 0x2C: forms of class 1, 3, flag clear
    {1, 0, 0}, {2, 0, 1}, {0, 0, 1}, {0, 0, 0},
    // 0x30: forms of class 1, 2, flag set
    {0, 0, 1}, {0, 1, 2}, {0, 0, 1}, {0, 0, 0},
    // 0x34: forms of class 1, 2, flag clear
    {0, 0, 1}, {0, 1, 2}, {0, 0, 1}, {0, 0, 0},
    // 0x38: forms of class 1, 2, 3, flag set
    {1, 0, 2}, {3, 1, 2}, {0, 0, 1}, {0, 0, 0},
    // 0x3C: forms of class 1, 2, 3, flag clear
    {1, 0, 0}, {3, 1, 2}, {0, 0, 1}, {0, 0, 0},
}};
// clang-format on

std::uint32_t CaseRankRow(bool anyClass1, bool anyClass2, bool anyClass3,
                          std::uint8_t initialPosition, std::uint8_t inputClass) {
    std::uint32_t row = 3u - inputClass;
    row += anyClass1 ? 0x20u : 0u;
    row += anyClass2 ? 0x10u : 0u;
    row += anyClass3 ? 0x08u : 0u;
    row += initialPosition == 0 ? 0x04u : 0u;
    return row;
}
