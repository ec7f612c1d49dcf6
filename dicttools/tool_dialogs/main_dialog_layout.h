#pragma once

#include "platform/ui/geometry.h"

// Where the controls of the tools' main dialogs stand, in dialog units:
// three file groups one under the other, each with its field and browse
// button, the report boxes below them and the buttons in a column on the
// right.
namespace tool_layout {

constexpr svl::Rectangle Group(int row) {
    return {{3, 3 + row * 32}, {189, 29}};
}
constexpr svl::Rectangle Field(int row) {
    return {{8, 14 + row * 32}, {121, 14}};
}
constexpr svl::Rectangle Browse(int row) {
    return {{133, 14 + row * 32}, {56, 14}};
}
constexpr svl::Rectangle Box(int line) {
    return {{6, 100 + line * 15}, {114, 13}};
}
constexpr svl::Rectangle Button(int line) {
    return {{198, 6 + line * 18}, {55, 15}};
}
constexpr svl::Rectangle kDescriptionLabelPlace{{6, 131}, {51, 11}};
constexpr svl::Rectangle kDescriptionFieldPlace{{59, 129}, {133, 14}};
constexpr svl::Size kDialogSize{257, 133};
constexpr svl::Size kImportDialogSize{257, 162};

} // namespace tool_layout
