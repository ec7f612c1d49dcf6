#include "platform/ui/resource.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/system_name.h"

namespace svl {
namespace {

// The text of a table line with its escapes replaced; false on an unknown
// escape.
bool Unescape(const std::string& text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return false;
        switch (text[i]) {
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            return false;
        }
    }
    return true;
}

// The lines of a table with their numbers, '#' and blank lines left out;
// false when the file cannot be read.
template <typename LineFn>
bool ForEachLine(const std::string& path, std::string& error, LineFn take) {
    std::ifstream in(platform::SystemName(path), std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        if (!take(line)) {
            error = path + ":" + std::to_string(number) + ": malformed line";
            return false;
        }
    }
    return true;
}

} // namespace

bool ResMgr::LoadStringTable(const std::string& path, std::string& error) {
    std::map<std::uint16_t, String> table;
    const bool read = ForEachLine(path, error, [&](const std::string& line) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0)
            return false;
        std::uint16_t id = 0;
        const auto [end, status] = std::from_chars(line.data(), line.data() + tab, id);
        std::string utf8;
        std::string text;
        return status == std::errc() && end == line.data() + tab &&
               Unescape(line.substr(tab + 1), utf8) && platform::Windows1252Text(utf8, text) &&
               table.emplace(id, String(std::move(text))).second;
    });
    if (!read)
        return false;
    strings_ = std::move(table);
    return true;
}

bool ResMgr::LoadWindowTable(const std::string& path, std::string& error) {
    std::map<ResId, WindowResource> table;
    const bool read = ForEachLine(path, error, [&](const std::string& line) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            return false;
        std::istringstream fields(line.substr(0, tab));
        int kind = 0;
        int id = 0;
        WindowResource window;
        Rectangle& box = window.rectangle;
        fields >> kind >> id >> box.position.x >> box.position.y >> box.size.width >>
            box.size.height;
        std::string rest;
        std::string title;
        if (fields.fail() || (fields >> rest) || kind <= 0 || kind > 0xFFFF || id < 0 ||
            id > 0xFFFF || !platform::Windows1252Text(line.substr(tab + 1), title)) {
            return false;
        }
        window.title = String(std::move(title));
        return table
            .emplace(ResId{static_cast<ResType>(kind), static_cast<std::uint16_t>(id)}, window)
            .second;
    });
    if (!read)
        return false;
    windows_ = std::move(table);
    return true;
}

bool ResMgr::LoadImage(ResId id, const std::string& path) {
    std::ifstream in(platform::SystemName(path), std::ios::binary);
    if (!in)
        return false;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return false;
    images_[id] = std::move(bytes);
    return true;
}

String ResMgr::GetString(std::uint16_t id) const {
    const auto found = strings_.find(id);
    return found == strings_.end() ? String() : found->second;
}

const WindowResource* ResMgr::FindWindow(ResId id) const {
    const auto found = windows_.find(id);
    return found == windows_.end() ? nullptr : &found->second;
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
