#pragma once

#include "platform/shared_library.h"

// Sets `entry` to the library's export `name` (null when it has none).
template <typename Fn>
void TakeEntry(const platform::SharedLibrary& library, const char* name, Fn& entry) {
    entry = reinterpret_cast<Fn>(library.FindSymbol(name));
}
