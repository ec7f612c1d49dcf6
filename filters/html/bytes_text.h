#pragma once

#include <string_view>

#include "core/dyn_string.h"

// `bytes` as a string, every byte kept, the zero byte included.
CDynString BytesText(std::string_view bytes);
