#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/dyn_string.h"

// The language a page declares for itself, for the default source language
// of the page dialog.

// How much of a saved page is read for its declaration: the HTML tag opens
// a page and the META tags stand in its head.
inline constexpr std::size_t kPageLanguageScanBytes = 65536;

// The language that `head`, the beginning of a page, declares, as a Windows
// primary language identifier: English 9, Spanish 10, French 12, German 7,
// Italian 16, Portuguese 22. The "lang" (or "xml:lang") attribute of the
// HTML tag decides when it is there; else the content of a META tag whose
// HTTP-EQUIV is "Content-Language" (its first language when it lists
// several). A language is its primary subtag ("en" of "en-GB"), case not
// compared. Tags are read up to the BODY tag; comments are passed over.
// 0 when the page declares none, or one of another language.
std::int32_t DeclaredPageLanguage(const std::string& head);

// DeclaredPageLanguage of the first kPageLanguageScanBytes of the file
// `path` (file area 0); 0 when it cannot be read.
std::int32_t SavedPageLanguage(const CDynString& path);
