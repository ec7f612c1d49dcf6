/*
 * Translates resource kinds between enum, name and number, sorts them into classes and prints
 * keys. One table, kNames, serves all three lookups, which scan it from the start. The class tests
 * use the enumerators instead, so a new kind needs both a row in the table and a fitting place in
 * the enum.
 */
#include "platform/resource_file/res_id.h"

#include <array>
#include <utility>

namespace svl {
namespace {

// The size must equal the number of rows: a spare element would hold a null name, which
// ResTypeFromName would then compare against.
constexpr std::array<std::pair<ResType, const char*>, 25> kNames = {{
    {ResType::kString, "String"},
    {ResType::kWorkWindow, "WorkWindow"},
    {ResType::kModalDialog, "ModalDialog"},
    {ResType::kModelessDialog, "ModelessDialog"},
    {ResType::kBitmap, "Bitmap"},
    {ResType::kIcon, "Icon"},
    {ResType::kMessBox, "MessBox"},
    {ResType::kMDIWindow, "MDIWindow"},
    {ResType::kPushButton, "PushButton"},
    {ResType::kEdit, "Edit"},
    {ResType::kOKButton, "OKButton"},
    {ResType::kCancelButton, "CancelButton"},
    {ResType::kHelpButton, "HelpButton"},
    {ResType::kRadioButton, "RadioButton"},
    {ResType::kCheckBox, "CheckBox"},
    {ResType::kTriStateBox, "TriStateBox"},
    {ResType::kMultiLineEdit, "MultiLineEdit"},
    {ResType::kFixedText, "FixedText"},
    {ResType::kFixedBitmap, "FixedBitmap"},
    {ResType::kGroupBox, "GroupBox"},
    {ResType::kListBox, "ListBox"},
    {ResType::kComboBox, "ComboBox"},
    {ResType::kScrollBar, "ScrollBar"},
    {ResType::kSpinButton, "SpinButton"},
    {ResType::kControl, "Control"},
}};

} // namespace

std::string ResTypeName(ResType type) {
    for (const auto& [known, name] : kNames) {
        if (known == type)
            return name;
    }
    return {};
}

bool ResTypeFromName(const std::string& name, ResType& type) {
    for (const auto& [known, text] : kNames) {
        if (name == text) {
            type = known;
            return true;
        }
    }
    return false;
}

// Compares at full 32-bit width, so 65537 is refused instead of being cut down to 1. `type` is
// left unchanged on failure.
bool ResTypeFromNumber(std::uint32_t number, ResType& type) {
    for (const auto& entry : kNames) {
        if (static_cast<std::uint32_t>(entry.first) == number) {
            type = entry.first;
            return true;
        }
    }
    return false;
}

// Decided by exclusion, so controls count as windows too.
bool IsWindowType(ResType type) {
    return type != ResType::kString && !IsImageType(type);
}

bool IsImageType(ResType type) {
    return type == ResType::kBitmap || type == ResType::kIcon;
}

bool IsControlType(ResType type) {
    // Relies on the controls being numbered without a gap, from 9 to 25; a kind of another class
    // must stay outside that range.
    return type >= ResType::kPushButton && type <= ResType::kControl;
}

std::string ResIdName(ResId key) {
    std::string name = ResTypeName(key.type) + " " + std::to_string(key.id);
    // Recurses once at most, since the key made by Parent() has no parent of its own.
    if (key.HasParent())
        name = ResIdName(key.Parent()) + " " + name;
    return name;
}

} // namespace svl
