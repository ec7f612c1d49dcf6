#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// What developer mode shows after a translation line: " {c INI mm/dd/yyyy}"
// with the inclusion character (one of "(){}[]" shown as '~'), the
// author's initials and the local date of the time stamp (seconds since
// 1970), month and day right-aligned in two places, the year in four
// digits. Empty when there are no initials or no inclusion character.
CDynString DeveloperStamp(char inclusion, const CDynString& initials, std::int32_t timeStamp);
