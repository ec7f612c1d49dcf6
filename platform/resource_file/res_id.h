#pragma once

#include <cstdint>
#include <string>

namespace svl {

// The kinds of resource the programs load.
enum class ResType : std::uint16_t {
    kString = 1,
    kWorkWindow = 2,
    kModalDialog = 3,
    kModelessDialog = 4,
    kBitmap = 5,
    kIcon = 6,
    kMessBox = 7,
    kMDIWindow = 8,
    kPushButton = 9,
    kEdit = 10,
};

// A resource's key: its kind and number.
struct ResId {
    ResType type = ResType::kString;
    std::uint16_t id = 0;
    auto operator<=>(const ResId&) const = default;
};

// The name of a kind as the readable sources write it ("WorkWindow"); empty
// for a number that is no kind.
std::string ResTypeName(ResType type);
// False when `name` names no kind.
bool ResTypeFromName(const std::string& name, ResType& type);
// False when `number` is no kind.
bool ResTypeFromNumber(std::uint32_t number, ResType& type);

// Windows and controls have a rectangle and a title; pictures have PNG
// bytes; strings have a text only.
bool IsWindowType(ResType type);
bool IsImageType(ResType type);

} // namespace svl
