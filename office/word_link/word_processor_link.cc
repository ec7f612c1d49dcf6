/*
 * Holds what does not depend on a particular host: message boxes, string loading, message pumping
 * and a command sequence built from the virtual operations. Texts are looked up by number through
 * services_, and ShowBox joins text, caption and owner window. Services that are not supplied are
 * checked for and passed over.
 */
#include "office/word_link/word_processor_link.h"

#include <utility>

namespace word {

namespace {

constexpr int kCaptionText = 136;
constexpr std::size_t kCaptionBuffer = 80;
constexpr std::size_t kMessageBuffer = 512;
constexpr std::size_t kErrorBuffer = 255;
constexpr int kPumpLimit = 500;
constexpr const char* kUnableToLoad = "Unable to load string";
constexpr const char* kDefaultCaption = "Translator";

} // namespace

WordProcessorLink::WordProcessorLink(LinkServices services) : services_(std::move(services)) {}

WordProcessorLink::~WordProcessorLink() = default;

bool WordProcessorLink::HasSelection() {
    return SelectionLength() > 0;
}

// Runs the four commands in this order and stops at the first nonzero status, which it answers.
std::int16_t WordProcessorLink::CopyToNewWindow() {
    for (auto step : {&WordProcessorLink::Command109, &WordProcessorLink::Command301,
                      &WordProcessorLink::Command110, &WordProcessorLink::Command237}) {
        const std::int16_t status = (this->*step)();
        if (status != 0) {
            return status;
        }
    }
    return 0;
}

// The number is relative to the language: with block 4000, code 12 loads text 4012.
int WordProcessorLink::ShowMessage(int code, std::uint32_t style) {
    std::string text;
    const bool loaded = LoadString(string_block_ + code, kMessageBuffer, text);
    return ShowBox(loaded ? &text : nullptr, style);
}

int WordProcessorLink::ShowWordError(int code, std::uint32_t style) {
    std::string text;
    const bool loaded = LoadString(code, kErrorBuffer, text);
    return ShowBox(loaded ? &text : nullptr, style);
}

void WordProcessorLink::PumpMessages() {
    if (!services_.dispatch_message) {
        return;
    }
    // The bound lets the call return even if handling messages keeps producing new ones.
    for (int round = 0; round < kPumpLimit && services_.dispatch_message(); ++round) {
    }
}

int WordProcessorLink::ShowBox(const std::string* text, std::uint32_t style) {
    std::string caption;
    std::string shown = text != nullptr ? *text : kUnableToLoad;
    // A missing caption also replaces a text that was loaded, so the box then shows both defaults.
    if (!LoadString(string_block_ + kCaptionText, kCaptionBuffer, caption)) {
        caption = kDefaultCaption;
        shown = kUnableToLoad;
    }
    if (!services_.show_box) {
        return 0;
    }
    return services_.show_box(shown, caption, style, GetWordWindow());
}

bool WordProcessorLink::LoadString(int number, std::size_t buffer_size, std::string& text) const {
    if (services_.strings == nullptr || !services_.strings->Load(number, text)) {
        return false;
    }
    // Leaves room for a closing NUL, as in a fixed buffer: with size 80, at most 79 characters
    // remain.
    if (text.size() >= buffer_size) {
        text.resize(buffer_size - 1);
    }
    return true;
}

} // namespace word
