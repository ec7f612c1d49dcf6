#include "workbench/workspace/text_pane_errors.h"

#include <array>

#include "documents/sentence_document.h"
#include "workbench/shell/message_helpers.h"
#include "workbench/workspace/mdf_error.h"

namespace {

// Code 9 is never shown.
constexpr std::int32_t kSilentCode = 9;
constexpr std::uint16_t kGeneralMessage = 15300;
constexpr std::uint16_t kNoMemoryMessage = 15306;
constexpr std::uint16_t kTooLongMessage = 15307;

// The message of codes 1 to 12, in order; 0 where a code shows nothing.
constexpr std::array<std::uint16_t, 12> kPaneMessages = {
    15292,           // 1 a project file could not be opened
    15293,           // 2 a project file could not be written
    15294,           // 3 a project file could not be read
    15295,           // 4 memory ran short; the project may be incomplete
    15296,           // 5 no project
    15297,           // 6 a project file could not be created
    15298,           // 7 the word processor's conversion failed
    kGeneralMessage, // 8 any other failure while the project was reached
    0,               // 9
    15308,           // 10 the clipboard's text is too long for the translation pane
    15309,           // 11 the sentence is too long
    15310,           // 12 the translation is too long
};

} // namespace

std::uint16_t TextPaneErrorString(std::int32_t code) {
    const std::uint16_t low = static_cast<std::uint16_t>(code & 0xFFFF);
    if (low == 0 || low > kPaneMessages.size()) {
        return 0;
    }
    return kPaneMessages[low - 1];
}

std::uint16_t MemoryErrorString(std::int32_t code) {
    switch (code) {
    case 1:
        return kNoMemoryMessage;
    case 2:
        return kTooLongMessage;
    default:
        return 0;
    }
}

void ShowTextPaneError(std::int32_t code) {
    const std::uint16_t message = TextPaneErrorString(code);
    if (message != 0) {
        ShowErrorId(message);
    }
}

void ShowMemoryError(std::int32_t code) {
    const std::uint16_t message = MemoryErrorString(code);
    if (message != 0) {
        ShowErrorId(message);
    }
}

void ShowDocumentError(std::int32_t status, std::int32_t conversion) {
    if (status == kDocumentFilterFailed) {
        ShowMdfError(conversion);
    } else if (IsMdfFailure(status)) {
        ShowMdfError(status);
    } else if (TextPaneErrorString(status) != 0) {
        ShowTextPaneError(status);
    } else if (status != 0 && status != kSilentCode && status != kDocumentTextForm) {
        ShowErrorId(kGeneralMessage);
    }
}
