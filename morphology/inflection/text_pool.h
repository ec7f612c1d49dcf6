#pragma once

#include <string>
#include <vector>

// Packs the texts of an inflection table into one pool in which every text
// stands as a run of bytes (references may point into the middle of another
// text, and a text needs no end mark): each distinct text once, texts that
// occur inside another one dropped, the rest chained by greedy overlap
// (the largest overlap first; ties go to the texts given first) and the
// chains laid out in the order of their first texts. The same texts in the
// same order always give the same pool.
std::string PackTextPool(const std::vector<std::string>& texts);
