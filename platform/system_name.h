#pragma once

#include <string>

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

// `name` with its letters folded to upper case over Windows-1252: a-z, the
// accented letters, š, œ, ž and ÿ.
std::string FoldedName(const std::string& name);

// True when the two names are equal once folded (see FoldedName).
bool SameNameIgnoringCase(const std::string& a, const std::string& b);

} // namespace platform
