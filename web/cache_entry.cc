#include "web/cache_entry.h"

#include <cstdlib>

#include "web/ascii_text.h"

namespace {

constexpr char kTableTag[] = "PVCache";
constexpr char kNamesTag[] = "cacheNames";

// Whether `c` is kept in a line of the table: not a line break, and not a
// zero byte, at which the texts read from the table end.
bool StaysInLine(char c) {
    return c != '\r' && c != '\n' && c != '\0';
}

std::string OneLine(const CDynString& text) {
    std::string line;
    for (std::uint32_t i = 0; i < text.GetLength(); ++i) {
        const char c = text.CharAt(i);
        if (StaysInLine(c)) {
            line += c;
        }
    }
    return line;
}

// The lines of a text written with carriage return and line feed; a lone
// carriage return is dropped as a text-mode read drops it, and so is a zero
// byte, which would otherwise cut the text short here and leave blanks
// before it that the next read of the written table would trim.
class LineReader {
public:
    explicit LineReader(const std::string& text) : text_(text) {}

    bool AtEnd() const { return position_ >= text_.size(); }

    std::string Next() {
        std::string line;
        while (position_ < text_.size() && text_[position_] != '\n') {
            if (StaysInLine(text_[position_])) {
                line += text_[position_];
            }
            ++position_;
        }
        ++position_;
        return line;
    }

    std::int32_t NextNumber() {
        return static_cast<std::int32_t>(std::strtol(TrimBlanks(Next()).c_str(), nullptr, 10));
    }

private:
    const std::string& text_;
    std::size_t position_ = 0;
};

} // namespace

std::string FormatCacheTable(const CacheTable& table) {
    std::string text;
    auto line = [&text](const std::string& item) { text += item + "\r\n"; };
    line(kTableTag);
    line(std::to_string(table.entries.size()));
    for (const CacheEntry& entry : table.entries) {
        line(std::to_string(entry.source));
        line(std::to_string(entry.target));
        line(OneLine(entry.address));
        line(OneLine(entry.title));
        line(std::to_string(entry.time));
        line(OneLine(entry.file));
        line(entry.flag ? "true" : "false");
    }
    line(kNamesTag);
    line(std::to_string(table.pending.size()));
    for (const CDynString& name : table.pending) {
        line(OneLine(name));
    }
    return text;
}

bool ParseCacheTable(const std::string& text, CacheTable& table) {
    table = {};
    LineReader lines(text);
    if (TrimBlanks(lines.Next()) != kTableTag) {
        return false;
    }
    for (std::uint32_t count = static_cast<std::uint32_t>(lines.NextNumber());
         count > 0 && !lines.AtEnd(); --count) {
        CacheEntry entry;
        entry.source = lines.NextNumber();
        entry.target = lines.NextNumber();
        entry.address = TrimBlanks(lines.Next()).c_str();
        entry.title = lines.Next().c_str();
        entry.time = lines.NextNumber();
        entry.file = TrimBlanks(lines.Next()).c_str();
        entry.flag = TrimBlanks(lines.Next()) == "true";
        table.entries.push_back(entry);
    }
    if (lines.AtEnd()) {
        return true;
    }
    if (TrimBlanks(lines.Next()) != kNamesTag) {
        return false;
    }
    for (std::uint32_t count = static_cast<std::uint32_t>(lines.NextNumber());
         count > 0 && !lines.AtEnd(); --count) {
        table.pending.push_back(TrimBlanks(lines.Next()).c_str());
    }
    return true;
}
