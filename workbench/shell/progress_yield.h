#pragma once

#include <cstdint>

// The progress callback of the translation runs: lets the interface handle
// the events waiting (so that Pause and Stop are seen) and answers 1, go
// on. `argument` is not used.
std::int32_t ProgressYield(void* argument);
