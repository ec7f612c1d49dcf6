#pragma once

#include <cstdint>

#include "office/bridges/office_host.h"

// The working of the word-processor bridge (libdocbridge.so) over a host
// adapter: the running word processor copies its selection or its whole
// text to the clipboard, or pastes the clipboard over its selection. Each
// answers 0 for done and 1 otherwise.

namespace office {

inline constexpr const char* kWordProgId = "Word.Application.8";
inline constexpr const char* kWordWindowClass = "OpusApp";

// The word processor's members on its selection object.
inline constexpr std::int32_t kWordSelection = 5;
inline constexpr std::int32_t kWordSetRange = 100;
inline constexpr std::int32_t kWordCopy = 120;
inline constexpr std::int32_t kWordPaste = 121;
inline constexpr std::int32_t kWordWholeStory = 0xFFFF;

// 0 when the window's class is exactly the word processor's main window class.
std::int32_t WordWindowTest(std::uint32_t window);
std::int32_t WordCopySelection(OfficeHostAdapter& adapter);
// Selects from the first to the last possible position, then the whole
// story, then copies: members 100 (0, 0x7FFFFFFF), 65535, 120 in that order.
// The first call that fails ends it with 1; nothing later is called.
std::int32_t WordCopyAll(OfficeHostAdapter& adapter);
std::int32_t WordPaste(OfficeHostAdapter& adapter);

} // namespace office
