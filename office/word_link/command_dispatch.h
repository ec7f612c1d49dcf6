#pragma once

#include <cstdint>

// The word processor's command entry, which the host program exports for
// its add-ins: a command number, the option word (2 for dialog and menu
// commands, else 0), the operand count, the first operand and the result
// operand (or null). It answers 0 on success or the host's status.
namespace word {

using CommandDispatch = std::int16_t (*)(std::int16_t command, std::int16_t options,
                                         std::int16_t count, void* operands, void* result);

inline constexpr const char* kCommandDispatchName = "wdCommandDispatch";

// The host program's entry, looked up once in the running program; null
// when the program exports none.
CommandDispatch HostCommandDispatch();

} // namespace word
