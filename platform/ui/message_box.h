#pragma once

#include <cstdint>

#include "platform/ui/ui_string.h"

namespace svl {

class Window;

// The window bits of a message box: its buttons and the default one.
constexpr std::int32_t kWbOk = 0x10;
constexpr std::int32_t kWbOkCancel = 0x20;
constexpr std::int32_t kWbYesNo = 0x40;
constexpr std::int32_t kWbYesNoCancel = 0x80;
constexpr std::int32_t kWbDefOk = 0x200;
constexpr std::int32_t kWbDefCancel = 0x400;
constexpr std::int32_t kWbDefYes = 0x1000;
constexpr std::int32_t kWbDefNo = 0x2000;

// The answers of a message box.
constexpr std::int32_t kRetCancel = 0;
constexpr std::int32_t kRetOk = 1;
constexpr std::int32_t kRetYes = 2;
constexpr std::int32_t kRetNo = 3;

// The box's picture.
enum class BoxKind { kMessage, kError, kQuery, kInfo };

// A modal box with a text and the buttons its window bits name (OK when
// they name none). Execute shows it over `parent` (or over the application
// window) and answers the button chosen; closing the box answers its way
// out: Cancel when it has that button, else No, else OK.
class MessBox {
public:
    MessBox(Window* parent, std::int32_t bits, const String& text, BoxKind kind = BoxKind::kMessage)
        : parent_(parent), bits_(bits), text_(text), kind_(kind) {}

    // The box's title; none unless set.
    void SetTitle(const String& title) { title_ = title; }
    std::int32_t Execute();

private:
    Window* parent_;
    String title_;
    std::int32_t bits_;
    String text_;
    BoxKind kind_;
};

class ErrorBox : public MessBox {
public:
    ErrorBox(Window* parent, std::int32_t bits, const String& text)
        : MessBox(parent, bits, text, BoxKind::kError) {}
};

class QueryBox : public MessBox {
public:
    QueryBox(Window* parent, std::int32_t bits, const String& text)
        : MessBox(parent, bits, text, BoxKind::kQuery) {}
};

class InfoBox : public MessBox {
public:
    InfoBox(Window* parent, const String& text) : MessBox(parent, kWbOk, text, BoxKind::kInfo) {}
};

} // namespace svl
