// The command entry a word processor offers its add-ins, exported by the
// program that links this file (its target exports its symbols), answered
// by the program's fake host.
#include <cstdint>

#include "office/tests/fakehost/fake_word_host.h"

extern "C" std::int16_t wdCommandDispatch(std::int16_t command, std::int16_t options,
                                          std::int16_t count, void* operands, void* result) {
    return fakeword::TheFakeWordHost().Dispatch(command, options, count,
                                                static_cast<std::uint8_t*>(operands),
                                                static_cast<std::uint8_t*>(result));
}
