#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The engine names files in its own text, Windows-1252, with '\' or '/'
// between directories; the system names them in UTF-8 with '/'. These
// conversions sit at the edge between the two.

namespace platform {

// `name` for the system: every '\' becomes '/', and the Windows-1252
// characters become UTF-8. A drive prefix such as "c:" is kept as it stands.
std::string SystemName(const std::string& name);

// A text of the engine (Windows-1252) in the system's UTF-8, to be shown
// to a user; unlike SystemName, '\' stays as it is.
std::string SystemText(const std::string& text);

// A name that the system gave, in the engine's text: UTF-8 becomes
// Windows-1252. When the name is not valid UTF-8 or holds a character that
// Windows-1252 lacks, it is returned byte for byte, so that it still leads
// back to the same file.
std::string EngineName(const std::string& system_name);

// UTF-8 text in Windows-1252. False, with `out` left as it was, when the
// text is not valid UTF-8 or holds a character that Windows-1252 lacks
// (the control characters of the five undefined bytes count as lacking).
bool Windows1252Text(const std::string& utf8, std::string& out);

// UTF-8 text in Windows-1252, with every run of characters that Windows-1252
// lacks (the control characters of the five undefined bytes count as
// lacking) replaced by the one byte `stand_in` and kept apart: `runs` gets
// each run's UTF-8, in the order of the text. With one of the undefined
// bytes as `stand_in`, every such byte of `out` is a stand-in. False, with
// `out` and `runs` left as they were, when the text is not valid UTF-8.
bool Windows1252TextKeeping(const std::string& utf8, char stand_in, std::string& out,
                            std::vector<std::string>& runs);

// UTF-8 text in Windows-1252, with every character that Windows-1252 lacks
// (the control characters of the five undefined bytes count as lacking)
// replaced by what `replacement` gives for its code point. False, with
// `out` left as it was, when the text is not valid UTF-8.
bool Windows1252TextReplacing(const std::string& utf8,
                              const std::function<std::string(std::uint32_t)>& replacement,
                              std::string& out);

// The Windows-1252 byte of a code point, or -1 when the code page lacks it
// (the control characters of its five undefined bytes count as lacking).
int Windows1252ByteOf(std::uint32_t code_point);

// The Unicode code point of a Windows-1252 byte; each of the five bytes the
// code page leaves undefined gives the control character of its own value.
std::uint32_t CodePointOfWindows1252(unsigned char byte);

// `text` in UTF-8: its valid UTF-8 sequences as they stand, and every other
// byte read as the Windows-1252 character it stands for. False when there
// was such a byte.
bool Utf8OrWindows1252(const std::string& text, std::string& utf8);

// `name` with its letters folded to upper case over Windows-1252: a-z, the
// accented letters, š, œ, ž and ÿ.
std::string FoldedName(const std::string& name);

// True when the two names are equal once folded (see FoldedName).
bool SameNameIgnoringCase(const std::string& a, const std::string& b);

} // namespace platform
