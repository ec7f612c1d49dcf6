#pragma once

#include <cstdint>

#include "rulelang/vocabulary/attr_spec_list.h"

// The gender of a noun section as the entry's features name it: 1
// "Masculine", 2 "Feminine", 3 "Neuter", 4 "BothGenders" (the first
// present in that order), else 0.
std::int32_t GenderFromFeatures(const CAttrSpecList& features);
// Removes the four gender features and, for a code 1 to 4, appends its own.
void SetGenderFeature(std::int32_t gender, CAttrSpecList& features);
// Moves the section's morphology attributes ("GerNounPl", "ForceGE",
// "SupressGE", "Separable") from `features` to `morphology`.
void SplitMorphology(CAttrSpecList& features, CAttrSpecList& morphology);
// Sorts the specifications by their text, ascending.
void SortAttrSpecList(CAttrSpecList& list);
