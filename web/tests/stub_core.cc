// A stand-in web core for the web-page translator's tests: the core's
// exports, every call logged (StubCoreLog), PVTranslatePage answering 101
// with a fixed result page. A page whose address ends in "frames.htm" gets
// a frame table of three web frames and one local file.
#include <cstdint>
#include <cstring>
#include <string>

#include "web/translate_page_options.h"

namespace {

// Keeps one function-local string to which PVInit, PVTranslatePage and PVSetCacheCount append a
// line each, and which StubCoreLog hands back to the test. The string is never emptied here, so
// lines add up over the whole process in the order of the calls. The other exports leave no trace
// in it and answer with fixed values, writing texts through Copy.
std::string& Log() {
    static std::string log;
    return log;
}

// Writes at most length - 1 characters and then the terminator, so a longer text is cut: "abcdef"
// with length 4 becomes "abc". A null buffer or a length below 1 leaves the caller's memory
// untouched.
void Copy(const char* text, char* buffer, std::int32_t length) {
    if (buffer != nullptr && length > 0) {
        std::strncpy(buffer, text, length - 1);
        buffer[length - 1] = '\0';
    }
}

} // namespace

extern "C" {

std::int32_t PVInit() {
    Log() += "PVInit\n";
    return 0;
}
std::int32_t PVClose() {
    return 0;
}
std::int32_t PVAbout() {
    return 0;
}
std::int32_t PVTranslatePage(const char* address, const char* title, const char*,
                             const char* saved_path, TranslatePageOptions* options) {
    Log() += std::string("PVTranslatePage ") + address + " " + title + " " + saved_path + " " +
             std::to_string(options->browserKind) + " " + options->targetPath + " " +
             std::to_string(options->nonInteractive) + "\n";
    const std::string page = address;
    const std::string frames = "frames.htm";
    // The length test comes first because the subtraction is unsigned: an address shorter than the
    // 10 characters of "frames.htm" would wrap to a huge position and make compare throw.
    if (page.size() >= frames.size() &&
        page.compare(page.size() - frames.size(), frames.size(), frames) == 0) {
        // Fills slots 0 to 3, all on level 0: f1.htm to f3.htm get web addresses and f4.htm the
        // file one. frameLevel and frameIndex stay as the caller set them.
        for (int frame = 0; frame < 4; ++frame) {
            const std::string name = "f" + std::to_string(frame + 1) + ".htm";
            Copy((frame < 3 ? "http://example.org/" + name : "file:///etc/" + name).c_str(),
                 options->frameAddresses[frame], TranslatePageOptions::kTextSize);
            Copy(("file:///cache/" + name).c_str(), options->frameLocalAddresses[frame],
                 TranslatePageOptions::kTextSize);
        }
    }
    return 101;
}
std::int32_t PVGetPageURL(char* buffer, std::int32_t length) {
    Copy("/translated/page.htm", buffer, length);
    return 0;
}
std::int32_t PVSetCacheCount(std::int32_t count) {
    Log() += "PVSetCacheCount " + std::to_string(count) + "\n";
    // Accepts 3 to 999 inclusive, so 2 and 1000 answer 1. The number is logged either way but not
    // kept: PVGetCacheCount answers 10 regardless.
    return count < 3 || count > 999 ? 1 : 0;
}
std::int32_t PVGetCacheCount(std::int32_t* count) {
    *count = 10;
    return 0;
}
std::int32_t PVGetAboutURL(char* buffer, std::int32_t length, std::uint32_t) {
    Copy("", buffer, length);
    return 0;
}
std::int32_t PVGetResourcesURL(char* buffer, std::int32_t length, std::uint32_t) {
    Copy("", buffer, length);
    return 0;
}
std::int32_t PVGetVarnemontURL(char* buffer, std::int32_t length, std::uint32_t) {
    Copy("", buffer, length);
    return 0;
}
std::int32_t PVGetHomePageURL(char* buffer, std::int32_t length, std::uint32_t) {
    Copy("http://pagevox.example/", buffer, length);
    return 0;
}
// The pointer looks into the live log, so read or copy it before the next logged call, which may
// move the text.
const char* StubCoreLog() {
    return Log().c_str();
}

} // extern "C"
