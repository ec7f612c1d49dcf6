#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/code_pages.h"
#include "filters/html/page_encoding.h"

// The bytes of an HTML page in the engine's text (Windows-1252), which the
// reader scans.
//
// A page that begins with the UTF-16 byte-order mark, or whose first bytes
// are ASCII characters each beside a zero byte, is UTF-16 and read as the
// UTF-8 of its characters (a surrogate without its partner becomes
// U+FFFD). A page that begins with the UTF-8 byte-order mark, or whose
// bytes are valid UTF-8 holding multi-byte sequences or whose first 1024
// bytes declare the charset UTF-8 ("charset=utf-8", any case, quoted or
// not), is UTF-8 when it is valid UTF-8. Of a page
// in UTF-8 or UTF-16 each character with a Windows-1252 form becomes that
// byte, and each run of characters that Windows-1252 lacks the one byte
// kStandIn, the run kept apart in UTF-8; the mark is taken off and
// kept apart as well, in UTF-8. Any other page, a page that declares UTF-8
// but is not valid UTF-8 included, is taken as Windows-1252 and kept
// unchanged, so no byte is lost.
struct EnginePage {
    std::string text;
    PageEncoding encoding = PageEncoding::kWindows1252;
    // The runs that the stand-ins of the text replace, in order.
    std::vector<std::string> runs;
    // The page's byte-order mark in UTF-8, or empty.
    std::string mark;
};

EnginePage PageInEngineText(std::string page);
