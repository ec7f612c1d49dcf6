#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The argument lists that a bridge and a browser exchange on the "WWW_"
// topics: comma-separated fields described by a format of type codes
// separated by commas:
//   "DW"  an unsigned 32-bit number in decimal
//   "QCS" a text in double quotes, a double quote inside written \"
//   "CS"  a text as it stands
//   "BL"  "TRUE" or "FALSE"
// An absent argument leaves its field empty; the commas stay.

// One argument: absent, a number ("DW"), a text ("QCS", "CS") or a truth
// value ("BL").
using DdeValue = std::variant<std::monostate, std::uint32_t, std::string, bool>;

// The text of the arguments `values` by `format`: one field per code, a
// value of the wrong kind or a missing one written as absent.
std::string BuildDdeArguments(const std::string& format, const std::vector<DdeValue>& values);

// The arguments of `text` by `format`, one per code, each of its code's
// kind: an absent "DW" reads as 0, an absent text as empty, an absent "BL"
// as false; "BL" is true only for "TRUE"; a "DW" that is no number reads as
// 0. A quoted field may hold commas; its quotes go, and each backslash
// before a double quote. Nullopt for a format code not listed above.
std::optional<std::vector<DdeValue>> ReadDdeArguments(const std::string& format,
                                                      const std::string& text);

// A reply's bytes: for the format "DW" alone the number in 4 bytes
// (little-endian), for "BL" alone 2 bytes (1 true, 0 false), otherwise the
// text of BuildDdeArguments.
std::string BuildDdeReply(const std::string& format, const std::vector<DdeValue>& values);

// The arguments of a reply's bytes (the inverse of BuildDdeReply). Nullopt
// for a number or truth value reply of the wrong size, or as
// ReadDdeArguments.
std::optional<std::vector<DdeValue>> ReadDdeReply(const std::string& format,
                                                  const std::string& bytes);
