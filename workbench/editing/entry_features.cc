/*
 * Converts between an entry's feature list and the separate values the editor works with: the
 * gender as a number and the morphology features as their own list. It also puts a list into a
 * fixed order.
 */
#include "workbench/editing/entry_features.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

constexpr std::array<const char*, 4> kGenderNames = {"Masculine", "Feminine", "Neuter",
                                                     "BothGenders"};
constexpr std::array<const char*, 4> kMorphologyNames = {"GerNounPl", "ForceGE", "SupressGE",
                                                         "Separable"};

template <std::size_t N>
bool IsOneOf(const CDynString& name, const std::array<const char*, N>& names) {
    return std::any_of(names.begin(), names.end(),
                       [&name](const char* one) { return name == CDynString(one); });
}

} // namespace

// The result is the table index plus one, so Feminine gives 2, and 0 means no gender. If several
// are present, the first in table order wins.
std::int32_t GenderFromFeatures(const CAttrSpecList& features) {
    for (std::size_t i = 0; i < kGenderNames.size(); ++i) {
        if (features.HasName(CDynString(kGenderNames[i]))) {
            return static_cast<std::int32_t>(i + 1);
        }
    }
    return 0;
}

void SetGenderFeature(std::int32_t gender, CAttrSpecList& features) {
    // Runs backwards so that removing an item does not shift those still to be checked.
    for (std::uint32_t i = features.GetCount(); i-- > 0;) {
        if (IsOneOf(features.GetAt(i).GetName(), kGenderNames)) {
            features.RemoveAt(i);
        }
    }
    // Gender 3 appends Neuter; 0 or a number out of range only clears.
    if (gender >= 1 && gender <= static_cast<std::int32_t>(kGenderNames.size())) {
        features.Append(CAttrSpec(CDynString(kGenderNames[gender - 1]), CAttrValueList()));
    }
}

// Both results keep their original order. The arguments must be different lists, since morphology
// is emptied before features is read.
void SplitMorphology(CAttrSpecList& features, CAttrSpecList& morphology) {
    morphology.Clear();
    CAttrSpecList rest;
    for (std::uint32_t i = 0; i < features.GetCount(); ++i) {
        const CAttrSpec& spec = features.GetAt(i);
        (IsOneOf(spec.GetName(), kMorphologyNames) ? morphology : rest).Append(spec);
    }
    features = rest;
}

void SortAttrSpecList(CAttrSpecList& list) {
    std::vector<CAttrSpec> specs;
    for (std::uint32_t i = 0; i < list.GetCount(); ++i) {
        specs.push_back(list.GetAt(i));
    }
    // Sorts copies by their text form; specs with equal text keep their order.
    std::stable_sort(specs.begin(), specs.end(), [](const CAttrSpec& a, const CAttrSpec& b) {
        return a.ToString().View() < b.ToString().View();
    });
    list.Clear();
    for (const CAttrSpec& spec : specs) {
        list.Append(spec);
    }
}
