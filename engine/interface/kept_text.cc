#include "engine/interface/kept_text.h"

#include <algorithm>
#include <cstddef>

#include "platform/system_name.h"
#include "surface/token_blank.h"

namespace {

// True when `text` has `part` at `pos`.
bool HasAt(const std::string& text, std::size_t pos, const std::string& part) {
    // `pos` may equal the size, where only an empty part matches; beyond it compare throws.
    return text.compare(pos, part.size(), part) == 0;
}

} // namespace

bool ToEngineLine(const std::string& line, EngineLine& engineLine) {
    std::string bytes = line;
    // TranslateSentence hands its text on through c_str(), where a NUL would cut the sentence
    // short.
    std::replace(bytes.begin(), bytes.end(), '\0', ' ');
    std::string utf8;
    const bool wasUtf8 = platform::Utf8OrWindows1252(bytes, utf8);
    std::string text;
    std::vector<std::string> runs;
    platform::Windows1252TextKeeping(utf8, kStandIn, text, runs);
    engineLine.kept.clear();
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == kStandIn) {
            KeptRun kept{std::move(runs[run++])};
            kept.joinedBefore = i > 0 && !IsTokenBlank(text[i - 1]);
            kept.joinedAfter = i + 1 < text.size() && !IsTokenBlank(text[i + 1]);
            engineLine.kept.push_back(std::move(kept));
        }
    }
    engineLine.text = std::move(text);
    return wasUtf8;
}

std::string SeparateStandIns(const std::string& text) {
    std::string separated;
    separated.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == kStandIn && i > 0 && !IsTokenBlank(text[i - 1])) {
            separated += ' ';
        }
        separated += c;
        if (c == kStandIn && i + 1 < text.size() && !IsTokenBlank(text[i + 1])) {
            separated += ' ';
        }
    }
    return separated;
}

std::string RestoreKept(const std::string& translation, std::span<const KeptRun> runs,
                        const UnfoundMarker& marker) {
    std::string restored;
    std::size_t run = 0;
    std::size_t done = 0;
    for (std::size_t i = translation.find(kStandIn); i != std::string::npos;
         i = translation.find(kStandIn, done)) {
        std::size_t before = i;
        std::size_t after = i + 1;
        if (i >= marker.opening.size() &&
            HasAt(translation, i - marker.opening.size(), marker.opening) &&
            HasAt(translation, after, marker.closing)) {
            before -= marker.opening.size();
            after += marker.closing.size();
        }
        restored += platform::SystemText(translation.substr(done, before - done));
        done = after;
        if (run == runs.size()) {
            continue;
        }
        const KeptRun& kept = runs[run++];
        if (kept.joinedBefore && !restored.empty() && restored.back() == ' ') {
            restored.pop_back();
        }
        restored += kept.text;
        if (kept.joinedAfter && HasAt(translation, done, " ")) {
            ++done;
        }
    }
    restored += platform::SystemText(translation.substr(done));
    for (; run < runs.size(); ++run) {
        if (!restored.empty()) {
            restored += ' ';
        }
        restored += runs[run].text;
    }
    return restored;
}
