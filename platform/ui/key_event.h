#pragma once

#include <cstdint>

namespace svl {

// The layer's key codes: a key's code without its modifiers.
constexpr std::uint16_t kKey0 = 256;  // to kKey0 + 9
constexpr std::uint16_t kKeyA = 512;  // to kKeyA + 25
constexpr std::uint16_t kKeyF1 = 768; // to kKeyF1 + 23
constexpr std::uint16_t kKeyDown = 1024;
constexpr std::uint16_t kKeyUp = 1025;
constexpr std::uint16_t kKeyLeft = 1026;
constexpr std::uint16_t kKeyRight = 1027;
constexpr std::uint16_t kKeyHome = 1028;
constexpr std::uint16_t kKeyEnd = 1029;
constexpr std::uint16_t kKeyPageUp = 1030;
constexpr std::uint16_t kKeyPageDown = 1031;
constexpr std::uint16_t kKeyReturn = 1280;
constexpr std::uint16_t kKeyEscape = 1281;
constexpr std::uint16_t kKeyTab = 1282;
constexpr std::uint16_t kKeyBackspace = 1283;
constexpr std::uint16_t kKeySpace = 1284;
constexpr std::uint16_t kKeyInsert = 1285;
constexpr std::uint16_t kKeyDelete = 1286;

// The modifier bits, added to a code.
constexpr std::uint16_t kKeyShift = 0x1000;
constexpr std::uint16_t kKeyMod1 = 0x2000; // Ctrl
constexpr std::uint16_t kKeyMod2 = 0x4000; // Alt
constexpr std::uint16_t kKeyCodeMask = 0x0FFF;
constexpr std::uint16_t kKeyModifierMask = 0x7000;

// The code of the letter key `c` ('A' to 'Z') and of the function key Fn.
constexpr std::uint16_t LetterKey(char c) {
    return static_cast<std::uint16_t>(kKeyA + (c - 'A'));
}
constexpr std::uint16_t FunctionKey(int n) {
    return static_cast<std::uint16_t>(kKeyF1 + n - 1);
}

// A key with its modifiers: code | modifier bits. A key the layer has no
// code for has code 0 and is known by its character.
class KeyCode {
public:
    constexpr KeyCode() = default;
    constexpr explicit KeyCode(std::uint16_t full) : full_(full) {}

    constexpr std::uint16_t GetFullCode() const { return full_; }
    constexpr std::uint16_t GetCode() const { return full_ & kKeyCodeMask; }
    constexpr std::uint16_t GetModifier() const { return full_ & kKeyModifierMask; }
    constexpr bool IsShift() const { return (full_ & kKeyShift) != 0; }
    constexpr bool IsMod1() const { return (full_ & kKeyMod1) != 0; }
    constexpr bool IsMod2() const { return (full_ & kKeyMod2) != 0; }

private:
    std::uint16_t full_ = 0;
};

// A key the user pressed: its code and the character it types (Windows-1252;
// Return, Tab, Backspace and Escape type their control characters, a letter
// with Ctrl its letter; 0 for none, as for the arrows, Delete and the
// function keys).
class KeyEvent {
public:
    KeyEvent() = default;
    KeyEvent(char character, KeyCode code) : character_(character), code_(code) {}

    char GetCharCode() const { return character_; }
    const KeyCode& GetKeyCode() const { return code_; }

private:
    char character_ = 0;
    KeyCode code_;
};

} // namespace svl
