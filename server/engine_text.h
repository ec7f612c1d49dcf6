#pragma once

#include <string>

#include "core/wide_string.h"

// `text` as engine text (Windows-1252), as the registry store and the
// settings keep it; characters above 255 become '.'.
std::string EngineText(const CWideString& text);
