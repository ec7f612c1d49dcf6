#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/ui/geometry.h"
#include "platform/ui/ui_string.h"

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

// A window's resource: its title and default rectangle in pixels.
struct WindowResource {
    String title;
    Rectangle rectangle;
};

// The program's resources: the string table of the interface language,
// windows by (kind, number) and the PNG bytes of bitmaps and icons.
class ResMgr {
public:
    // Reads a string table: UTF-8 lines "number<TAB>text", '#' lines and
    // blank lines skipped; "\t" in a text stands for a tab, "\n" for a line
    // end, "\\" for a backslash. False, with the table unchanged, when the
    // file cannot be read or a line is malformed or holds a character that
    // Windows-1252 lacks; `error` names the line.
    bool LoadStringTable(const std::string& path, std::string& error);
    void SetString(std::uint16_t id, const String& text) { strings_[id] = text; }
    // The text, or an empty text when the table lacks the number.
    String GetString(std::uint16_t id) const;
    bool HasString(std::uint16_t id) const { return strings_.count(id) != 0; }

    // Reads a window table: UTF-8 lines "kind number x y width height<TAB>
    // title", kind a number of ResType; '#' lines and blank lines skipped.
    // All or nothing, as LoadStringTable.
    bool LoadWindowTable(const std::string& path, std::string& error);
    void SetWindow(ResId id, const WindowResource& window) { windows_[id] = window; }
    // The window's resource; null when there is none.
    const WindowResource* FindWindow(ResId id) const;

    // Reads a picture file (PNG) as the image of `id`; false when it cannot
    // be read.
    bool LoadImage(ResId id, const std::string& path);
    void SetImage(ResId id, std::string pngBytes) { images_[id] = std::move(pngBytes); }
    // The image's PNG bytes; null when there is none.
    const std::string* FindImage(ResId id) const;

private:
    std::map<std::uint16_t, String> strings_;
    std::map<ResId, WindowResource> windows_;
    std::map<ResId, std::string> images_;
};

// The resources of the running program (one per process).
ResMgr& GetResMgr();

} // namespace svl
