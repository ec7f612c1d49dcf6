#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The synthetic language of the dictionary benchmark: headwords of random
// lower-case letters, some with inflected forms, and a text in which the
// words come as often as in real text (Zipf's law over their ranks).

struct BenchHeadword {
    std::string root;
    // One or two readings.
    std::uint8_t readings = 1;
    // The inflected forms recorded for the root (0 to 2).
    std::vector<std::string> forms;
};

// `count` headwords, distinct, in rank order (the first is the most
// frequent), made from `seed`.
std::vector<BenchHeadword> MakeHeadwords(std::uint32_t count, std::uint32_t seed);

// What a text word is.
enum class BenchWordKind {
    kHeadword,
    kForm,
    kUnknown,
};

// A text of `count` words drawn from `headwords` with `seed`: by rank as in
// real text, mostly headwords, some inflected forms, a few words of no
// dictionary. `kinds` receives how many of each kind were drawn.
std::vector<std::string> MakeText(const std::vector<BenchHeadword>& headwords, std::uint32_t count,
                                  std::uint32_t seed, std::uint32_t (&kinds)[3]);
