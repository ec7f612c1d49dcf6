#pragma once

// Byte maps between the three 8-bit character sets the engine reads and
// writes. The engine's own text is Windows-1252; files from the other systems
// are converted on the way in and out.

#include <array>
#include <cstddef>

enum class Charset : int {
    Dos = 0,       // code page 437
    Windows = 1,   // Windows-1252, the engine's own set
    Macintosh = 2, // treated as Windows-1252 for conversions with Windows
};

// The 256-byte map that converts text from `from` to `to`: byte b becomes
// map[b]. Returns the identity map when from == to, for the pairs
// Windows↔Macintosh, and when either set is outside Dos..Macintosh.
const std::array<unsigned char, 256>& CharsetMap(Charset from, Charset to);

// Converts the first `length` bytes of text in place through
// CharsetMap(from, to). Equal sets, length 0 or a set outside Dos..Macintosh
// leave the text untouched; text may be null only when length is 0.
void ConvertCharset(char* text, std::size_t length, Charset from, Charset to);

// The stand-in of a run of characters that Windows-1252 lacks on its way
// through the engine's text: 0x81, a byte the code page leaves undefined, so
// that it never stands for a character of the input. The tokenizer takes it
// for a letter: a run is a word that no dictionary holds and that the engine
// leaves in its place.
inline constexpr char kStandIn = '\x81';
