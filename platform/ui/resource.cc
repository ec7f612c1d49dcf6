/*
 * Loads a resource file into keyed tables held by one process-wide manager and answers look-ups
 * from them. Loading reads the bytes, decodes them into a bundle, picks the texts of one language
 * and builds new tables in locals before it replaces the members, so a refused file leaves the old
 * tables standing. A looked-up text is returned as a copy, a window or an image as a pointer into
 * its table.
 */
#include "platform/ui/resource.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "platform/resource_file/resource_file.h"
#include "platform/system_name.h"
#include "platform/ui/toolkit_language.h"

namespace svl {
namespace {

// The whole file, at most `limit` bytes; false when it cannot be read or
// is larger.
bool ReadWholeFile(const std::string& path, std::size_t limit, std::string& bytes,
                   std::string& error) {
    // Opened at its end, so that tellg gives the size and the limit is tested before the buffer is
    // allocated.
    std::ifstream in(platform::SystemName(path), std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot be read";
        return false;
    }
    const std::streamoff size = in.tellg();
    if (size < 0 || static_cast<std::uint64_t>(size) > limit) {
        error = "larger than " + std::to_string(limit) + " bytes";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(bytes.data(), size)) {
        error = "cannot be read";
        return false;
    }
    return true;
}

} // namespace

bool ResMgr::Load(const std::string& path, const std::string& language, std::string& error) {
    std::string bytes;
    ResourceBundle bundle;
    if (!ReadWholeFile(path, kMaxFileSize, bytes, error) ||
        !DecodeResourceFile(bytes, bundle, error)) {
        error = path + ": " + error;
        return false;
    }
    const auto texts = bundle.texts.find(language);
    if (texts == bundle.texts.end()) {
        error = path + ": holds no texts in the language \"" + language + "\"";
        return false;
    }
    std::map<std::uint16_t, String> strings;
    std::map<ResId, WindowResource> windows;
    for (auto& [key, text] : texts->second) {
        if (key.type == ResType::kString) {
            strings[key.id] = String(std::move(text));
        } else {
            // Titles and rectangles arrive in separate tables. Whichever comes first creates the
            // entry, so a window with a title alone keeps a default rectangle.
            windows[key].title = String(std::move(text));
        }
    }
    for (const auto& [key, box] : bundle.windows)
        windows[key].rectangle = {{box.x, box.y}, {box.width, box.height}};
    strings_ = std::move(strings);
    windows_ = std::move(windows);
    images_ = std::move(bundle.images);
    SetToolkitLanguage(language);
    return true;
}

String ResMgr::GetString(std::uint16_t id) const {
    const auto found = strings_.find(id);
    return found == strings_.end() ? String() : found->second;
}

// The pointer stays good until the entry goes: a successful Load replaces the whole map.
const WindowResource* ResMgr::FindWindow(ResId id) const {
    const auto found = windows_.find(id);
    return found == windows_.end() ? nullptr : &found->second;
}

std::vector<ResId> ResMgr::GetWindowIds() const {
    std::vector<ResId> ids;
    ids.reserve(windows_.size());
    for (const auto& [id, window] : windows_)
        ids.push_back(id);
    return ids;
}

const std::string* ResMgr::FindImage(ResId id) const {
    const auto found = images_.find(id);
    return found == images_.end() ? nullptr : &found->second;
}

ResMgr& GetResMgr() {
    static ResMgr manager;
    return manager;
}

} // namespace svl
