#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/resource_file/res_id.h"
#include "platform/ui/geometry.h"
#include "platform/ui/ui_string.h"

namespace svl {

// A window's resource: its title in the interface language and its
// default rectangle (a width or height of 0: the window's own), in dialog
// units for a dialog and its controls (dialog_units.h), else in pixels.
struct WindowResource {
    String title;
    Rectangle rectangle;
};

// The program's resources: the texts of the interface language, windows
// by (kind, number) and the PNG bytes of bitmaps and icons.
class ResMgr {
public:
    // The largest resource file Load reads.
    static constexpr std::size_t kMaxFileSize = 64u << 20;

    // Reads the resource file `path` (engine text; the format is set out in
    // platform/resource_file/README.md) with the texts of `language` ("es",
    // "en", ...). All or nothing: false, the resources unchanged and the
    // reason in `error` (naming the file), when the file cannot be read, is
    // larger than kMaxFileSize, is refused by the format's reader or holds
    // no text of the language. Loaded, the toolkit's own texts are in the
    // language too.
    bool Load(const std::string& path, const std::string& language, std::string& error);

    void SetString(std::uint16_t id, const String& text) { strings_[id] = text; }
    // The text, or an empty text when the table lacks the number.
    String GetString(std::uint16_t id) const;
    bool HasString(std::uint16_t id) const { return strings_.count(id) != 0; }

    void SetWindow(ResId id, const WindowResource& window) { windows_[id] = window; }
    // The window's resource; null when there is none.
    const WindowResource* FindWindow(ResId id) const;
    // The keys of every window and control resource, in key order.
    std::vector<ResId> GetWindowIds() const;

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
