#pragma once

#include <string>

// The bytes of an HTML page in the engine's text (Windows-1252), which the
// reader scans. A page that begins with the UTF-8 byte-order mark, or whose
// bytes are valid UTF-8 holding multi-byte sequences, is UTF-8: the mark is
// dropped, each character with a Windows-1252 form becomes that byte and
// every other character the numeric character reference of its code point
// ("&#945;"). Any other page, a page that declares UTF-8 but is not valid
// UTF-8 included, is taken as Windows-1252 and answered unchanged, so no
// byte is lost.
// `utf8` tells whether the page was converted.
std::string PageInEngineText(std::string page, bool& utf8);
