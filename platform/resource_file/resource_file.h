#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/resource_file/res_id.h"

// The resource file of a window program ("LVWIN.RES"): its texts in every
// interface language, its windows' default rectangles and its pictures, in
// one binary file of our own. The layout is set out in README.md beside
// this header.
namespace svl {

// A window's or control's default rectangle, in dialog units for a dialog
// and its controls and in pixels for other windows; a width or height of 0
// leaves the window its own size.
struct WindowBox {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const WindowBox&) const = default;
};

// What a resource file holds.
struct ResourceBundle {
    // By language (two lower-case letters: "es", "en"), the Windows-1252
    // texts: a String resource's under (kString, number), a window's title
    // or a control's text under the window's key.
    std::map<std::string, std::map<ResId, std::string>> texts;
    std::map<ResId, WindowBox> windows;
    // Bitmaps and icons: the bytes of a PNG file.
    std::map<ResId, std::string> images;

    bool operator==(const ResourceBundle&) const = default;
};

// The format version this code writes and the newest it reads.
// Version 2 gives every key a parent (a control's window); version 1 files,
// whose keys have none, are still read.
constexpr std::uint16_t kResourceFileVersion = 2;

// The longest text a record holds, in bytes.
constexpr std::size_t kMaxResourceText = 0xFFFF;

// The bytes of the file that holds `bundle`. False, with the reason in
// `error`, when the bundle holds what the format cannot: a language code
// that is not two lower-case letters, a parent on a key that is no control
// or a parent that is no window (or is a control), a text longer than kMaxResourceText
// or holding a NUL byte, a rectangle for a key that is no window, a
// picture for a key that is no bitmap or icon, or bytes that are no PNG.
bool EncodeResourceFile(const ResourceBundle& bundle, std::string& bytes, std::string& error);

// Reads the bytes of a resource file into `bundle`. False, with `bundle`
// unchanged and the reason in `error` (naming the byte offset where one
// helps), when the bytes are not a resource file, come from a newer format
// version, are cut short or damaged, or hold a record this version does
// not know or one the encoder would refuse.
bool DecodeResourceFile(std::string_view bytes, ResourceBundle& bundle, std::string& error);

} // namespace svl
