#include "platform/ui/resource.h"

#include <charconv>
#include <fstream>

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

} // namespace

bool ResMgr::LoadStringTable(const std::string& path, std::string& error) {
    std::ifstream in(platform::SystemName(path), std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::map<std::uint16_t, String> table;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t tab = line.find('\t');
        std::uint16_t id = 0;
        const auto [end, status] =
            std::from_chars(line.data(), line.data() + (tab == std::string::npos ? 0 : tab), id);
        std::string utf8;
        std::string text;
        if (tab == std::string::npos || tab == 0 || status != std::errc() ||
            end != line.data() + tab || !Unescape(line.substr(tab + 1), utf8) ||
            !platform::Windows1252Text(utf8, text) ||
            !table.emplace(id, String(std::move(text))).second) {
            error = path + ":" + std::to_string(number) + ": malformed line";
            return false;
        }
    }
    strings_ = std::move(table);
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
