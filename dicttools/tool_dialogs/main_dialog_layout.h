#pragma once

#include "platform/ui/geometry.h"

// Where the controls of the tools' main dialogs stand: three file groups
// one under the other, each with its field and browse button, the report
// boxes below them and the buttons in a column on the right.
namespace tool_layout {

constexpr svl::Rectangle Group(int row) {
    return {{6, 6 + row * 56}, {330, 50}};
}
constexpr svl::Rectangle Field(int row) {
    return {{14, 24 + row * 56}, {226, 24}};
}
constexpr svl::Rectangle Browse(int row) {
    return {{246, 24 + row * 56}, {84, 24}};
}
constexpr svl::Rectangle Box(int line) {
    return {{10, 176 + line * 24}, {200, 22}};
}
constexpr svl::Rectangle Button(int line) {
    return {{346, 10 + line * 32}, {96, 26}};
}
constexpr svl::Rectangle kDescriptionLabelPlace{{10, 228}, {90, 22}};
constexpr svl::Rectangle kDescriptionFieldPlace{{104, 226}, {232, 24}};
constexpr svl::Size kDialogSize{450, 232};
constexpr svl::Size kImportDialogSize{450, 284};

} // namespace tool_layout
