#pragma once

#include <string>

#include "core/dyn_string.h"

// Small text helpers of the web pages, over the ASCII letters and blanks
// only: pages and addresses hold Windows-1252 letters above 127, which are
// neither blanks nor folded.

// True for the ASCII control characters and the space (codes 0 to 32).
bool IsAsciiBlank(char c);

// `text` without blanks (IsAsciiBlank) at either end.
std::string TrimBlanks(const std::string& text);

// True when `a` and `b` are equal without regard to the case of ASCII
// letters.
bool EqualsIgnoringCase(const std::string& a, const std::string& b);

// The characters of `text`.
std::string StdText(const CDynString& text);
