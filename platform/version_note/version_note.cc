/*
 * Looks up blocks and texts in a decoded version note, and writes a block as the row of NUL-ended
 * texts that the reader takes apart. Lookups go in stored order, so the first of several equal
 * keys wins.
 */
#include "platform/version_note/version_note.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// Folds A to Z only, whatever the locale.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

void AppendText(std::vector<unsigned char>& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

} // namespace

// Names must match exactly, case included, unlike translation keys.
std::optional<std::string> VersionBlock::Value(const std::string& name) const {
    for (const auto& [key, value] : strings) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

const VersionBlock* VersionNote::FirstBlock() const {
    return blocks.empty() ? nullptr : &blocks.front();
}

const VersionBlock* VersionNote::Block(const std::string& translation) const {
    for (const VersionBlock& block : blocks) {
        if (SameIgnoringCase(block.translation, translation))
            return &block;
    }
    return nullptr;
}

// A NUL inside a text would split it in two when read back.
std::vector<unsigned char> EncodeVersionBlock(const VersionBlock& block) {
    std::vector<unsigned char> out;
    AppendText(out, block.translation);
    for (const auto& [key, value] : block.strings) {
        AppendText(out, key);
        AppendText(out, value);
    }
    return out;
}

} // namespace platform
