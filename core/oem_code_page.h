#pragma once

// The OEM (DOS) code pages that plain text and old dictionaries come in,
// and the conversion of their upper halves to and from Windows-1252, the
// engine's own set. Bytes below 128 are the same in all of them and are
// never converted here.

#include "core/dyn_string.h"

enum class OemCodePage : int {
    Cp437 = 437, // the original IBM PC set
    Cp850 = 850, // the Western European DOS set
};

// The setting that chooses the OEM code page, and its value when the
// setting is missing or names neither page.
inline constexpr const char* kOemCodePageSetting = "OemCodePage";
inline constexpr OemCodePage kDefaultOemCodePage = OemCodePage::Cp850;

// The page a setting's text names: "437" or "850", blanks around allowed;
// anything else gives kDefaultOemCodePage.
OemCodePage OemCodePageFromSetting(const CDynString& text);

// The Windows-1252 byte of OEM byte `byte`; a character Windows-1252 lacks
// (box drawing, a few symbols) becomes a look-alike.
unsigned char OemToWindows(unsigned char byte, OemCodePage page);
// The OEM byte of Windows-1252 byte `byte`; a character the page lacks
// becomes a look-alike. Every letter the page has comes back as it went
// through OemToWindows.
unsigned char WindowsToOem(unsigned char byte, OemCodePage page);

// The first `length` bytes of `text` converted in place.
void OemToWindowsInPlace(char* text, std::size_t length, OemCodePage page);
void WindowsToOemInPlace(char* text, std::size_t length, OemCodePage page);
