#pragma once

#include <array>
#include <cstdint>

// The case passes of reading selection: for the classes of capitals that
// the readings' forms show and the class of the input, the pass (1 to 3; 0
// never) in which readings of each class are accepted. Classes: 1 no
// capital, 2 capitals other than only the first letter, 3 only the first
// letter a capital.
struct CCaseRanks {
    std::uint8_t class3;
    std::uint8_t class2;
    std::uint8_t class1;
};

using CCaseRankTable = std::array<CCaseRanks, 64>;

// The tables of English, Spanish, French, Italian and Portuguese, and of
// German, indexed by CaseRankRow.
extern const CCaseRankTable CaseRankTable;
extern const CCaseRankTable GermanCaseRankTable;

// The row for the classes that some form shows, the input's initial-
// position flag (an initial capital says nothing when it is set) and the
// input's class (1 to 3): 0x20 for forms of class 1, 0x10 of class 2, 0x08
// of class 3, 0x04 when the flag is clear, plus 3 minus the input's class.
std::uint32_t CaseRankRow(bool anyClass1, bool anyClass2, bool anyClass3,
                          std::uint8_t initialPosition, std::uint8_t inputClass);
