#pragma once

#include <cstdint>

// The number of form groups of part of speech `partOfSpeech` (0 to 21) in
// `language` (1000 to 1005; any other code counts as English): the groups
// that the inflectors list, analyse and verify, and that every inflection
// class of the part of speech must cover. Generation may still ask for other
// groups (up to 24), which a class supplies as hidden ones. 0 for codes of
// 22 and above.
std::uint8_t FormGroupCountOf(std::int32_t language, std::uint32_t partOfSpeech);
