#include "platform/resource_file/res_id.h"

#include <array>
#include <utility>

namespace svl {
namespace {

constexpr std::array<std::pair<ResType, const char*>, 10> kNames = {{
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

bool ResTypeFromNumber(std::uint32_t number, ResType& type) {
    for (const auto& entry : kNames) {
        if (static_cast<std::uint32_t>(entry.first) == number) {
            type = entry.first;
            return true;
        }
    }
    return false;
}

bool IsWindowType(ResType type) {
    return type != ResType::kString && !IsImageType(type);
}

bool IsImageType(ResType type) {
    return type == ResType::kBitmap || type == ResType::kIcon;
}

} // namespace svl
