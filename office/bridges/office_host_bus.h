#pragma once

#include <string>

// The test office host on the session bus (office/tests/fakeoffice): where
// the bus adapter of the bridges' test builds finds it.
//
//   Application(s progId) -> (i root)   an error when that program does not run
//   Invoke(i object, i member, i call, av arguments) -> (i kind, i object, s text)
//       call: 0 method, 1 property get, 2 property put; kind of the answer:
//       0 nothing, 1 an object (0 for null), 2 a text; an error when the
//       member fails.
//
// Texts travel as Unicode; the bridges' side is Windows-1252.

namespace office {

inline constexpr const char* kOfficeHostBusName = "org.varnemont.test.OfficeHost";
inline constexpr const char* kOfficeHostPath = "/org/varnemont/test/OfficeHost";
inline constexpr const char* kOfficeHostInterface = "org.varnemont.test.OfficeHost";

// Windows-1252 text and the bus's UTF-16; a character Windows-1252 lacks
// comes back as '?'.
std::u16string BusTextOf(const std::string& windows1252);
std::string Windows1252OfBusText(const std::u16string& text);

} // namespace office
