#pragma once

#include <cstdint>
#include <functional>

// The progress of an import or export run: (read count, imported or
// exported count); true asks the run to stop after the current line or
// headword.
using LifProgressCallback = std::function<bool(std::int32_t, std::int32_t)>;
