#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// The record that the web-page translator fills for one page and all its
// frames and passes by pointer to the web core. Its layout is shared with
// every library that takes it: 15,888 bytes, little-endian, texts
// zero-terminated 8-bit.
struct TranslatePageOptions {
    // Frames: one table of 3 levels of 10 frames, addressed by
    // level * kMaxFrames + index.
    static constexpr int kMaxFrameLevels = 3;
    static constexpr int kMaxFrames = 10;
    static constexpr int kFrameSlots = kMaxFrameLevels * kMaxFrames;
    // Size of every text of the record, terminator included.
    static constexpr std::size_t kTextSize = 260;

    // Level at which frames found in the page being rewritten are entered;
    // valid when 0 <= frameLevel <= maxLevel and frameLevel < 3.
    std::int16_t frameLevel = 0;
    // Index of the last frame entered at that level (-1 before the first);
    // valid when 0 <= frameIndex <= maxIndex and frameIndex < 10.
    std::int16_t frameIndex = -1;
    std::uint16_t framesEnabled = 1;
    std::int16_t maxLevel = 3;
    std::int16_t maxIndex = 10;
    std::int16_t session = 0;
    std::int16_t sourceLanguage = 0;
    std::int16_t targetLanguage = 0;
    // 0 Internet Explorer, 1 Netscape Navigator, 2 Mosaic, 3 Alis Tango,
    // 4 Alis Tango 2.5; 5 until the program sets it.
    std::uint16_t browserKind = 5;
    std::uint8_t unused[2] = {};
    // 1 once the page declared itself a mail folder (browser kind 3).
    std::int32_t mailFolder = 0;
    std::int32_t nonInteractive = 0;
    char targetPath[kTextSize] = {};
    // "file://" address of the local file that replaces each frame.
    char frameLocalAddresses[kFrameSlots][kTextSize] = {};
    // Each frame's address as resolved from its page.
    char frameAddresses[kFrameSlots][kTextSize] = {};
};

// The layout is the interface: every field at its offset, nothing packed
// in between.
static_assert(std::is_standard_layout_v<TranslatePageOptions>);
static_assert(sizeof(TranslatePageOptions) == 15888);
static_assert(offsetof(TranslatePageOptions, frameLevel) == 0);
static_assert(offsetof(TranslatePageOptions, frameIndex) == 2);
static_assert(offsetof(TranslatePageOptions, framesEnabled) == 4);
static_assert(offsetof(TranslatePageOptions, maxLevel) == 6);
static_assert(offsetof(TranslatePageOptions, maxIndex) == 8);
static_assert(offsetof(TranslatePageOptions, session) == 10);
static_assert(offsetof(TranslatePageOptions, sourceLanguage) == 12);
static_assert(offsetof(TranslatePageOptions, targetLanguage) == 14);
static_assert(offsetof(TranslatePageOptions, browserKind) == 16);
static_assert(offsetof(TranslatePageOptions, unused) == 18);
static_assert(offsetof(TranslatePageOptions, mailFolder) == 20);
static_assert(offsetof(TranslatePageOptions, nonInteractive) == 24);
static_assert(offsetof(TranslatePageOptions, targetPath) == 28);
static_assert(offsetof(TranslatePageOptions, frameLocalAddresses) == 288);
static_assert(offsetof(TranslatePageOptions, frameAddresses) == 8088);
static_assert(alignof(TranslatePageOptions) == 4);
