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
    kOKButton = 11,
    kCancelButton = 12,
    kHelpButton = 13,
    kRadioButton = 14,
    kCheckBox = 15,
    kTriStateBox = 16,
    kMultiLineEdit = 17,
    kFixedText = 18,
    kFixedBitmap = 19,
    kGroupBox = 20,
    kListBox = 21,
    kComboBox = 22,
    kScrollBar = 23,
    kSpinButton = 24,
    // A control the program draws itself.
    kControl = 25,
};

// A resource's key: its kind and number, and for a control the kind and
// number of the window whose resource holds it. Dialogs number their
// controls on their own (button 1 of dialog 290 is not button 1 of dialog
// 291), so a control is known only under its window. A resource of its own
// has parent kind 0.
struct ResId {
    ResType type = ResType::kString;
    std::uint16_t id = 0;
    ResType parent_type{};
    std::uint16_t parent_id = 0;

    constexpr bool HasParent() const { return parent_type != ResType{}; }
    // This key as a control of the window of `parent` (whose own parent is
    // dropped: controls belong to the window that holds them).
    constexpr ResId In(ResId parent) const { return {type, id, parent.type, parent.id}; }
    constexpr ResId Parent() const { return {parent_type, parent_id}; }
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
// The controls: kinds that live inside a window's resource.
bool IsControlType(ResType type);

// "ModalDialog 290 PushButton 1" for a control, "WorkWindow 256" for a
// window, "String 15312" for a text.
std::string ResIdName(ResId key);

} // namespace svl
