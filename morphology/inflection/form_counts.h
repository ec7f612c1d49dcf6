#pragma once

#include <cstdint>

// The form-count table of each language, indexed by part-of-speech code (0
// to 21): how many form groups a part of speech has (for a verb, its tenses
// and moods) and how many forms each group has (for a verb, its persons).
// `language` is 1000 to 1005; any other code counts as English. Codes of 22
// and above have 0 groups and 0 forms.

// The groups that the inflectors list, analyse and verify, and that every
// inflection class of the part of speech must cover. Generation may still
// ask for other groups (up to 24), which a class supplies as hidden ones.
std::uint8_t FormGroupCountOf(std::int32_t language, std::uint32_t partOfSpeech);
// The forms of each group of the part of speech, whatever the group. (German
// verbs have 3 forms in group 1; the German inflector answers that itself.)
std::uint8_t FormCountOf(std::int32_t language, std::uint32_t partOfSpeech);
