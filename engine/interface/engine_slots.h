#pragma once

#include <cstdint>

// The methods of the engine's interface by number: 0 to 29 MTApi's, 30 its
// destructor, 31 to 33 MTDocApi's, 34 to 134 CEngineInterface's, 135 the
// engine's Initialize.
constexpr std::int32_t kEngineSlotCount = 136;

// The method's name ("destructor" for 30); null for a number outside 0 to
// 135.
const char* EngineSlotName(std::int32_t slot);

// The method that the translation server's generic command `command`
// reaches: c + 38 for c from 0 to 84, c + 35 for c from 88 to 94; -1 for any
// other command (85 to 87 reach none).
std::int32_t EngineSlotOfCommand(std::int32_t command);
