/*
 * Collects replacement proposals for a word by following two chains of derivations from its base
 * form.
 */
#include "workbench/workspace/word_suggestions.h"

#include <algorithm>

namespace {

// How many times each derivation is carried on from the base form.
constexpr int kDerivationRounds = 9;

void AddOnce(std::vector<CDynString>& suggestions, const CDynString& text) {
    if (text.GetLength() == 0 ||
        std::find(suggestions.begin(), suggestions.end(), text) != suggestions.end())
        return;
    suggestions.push_back(text);
}

} // namespace

std::vector<CDynString> WordSuggestions(const LanguagePairRef& pair, const CDynString& word) {
    std::vector<CDynString> suggestions;
    const CDynString base = pair.BaseForm(word);
    AddOnce(suggestions, base);
    CDynString second_chain = base;
    CDynString first_chain = base;
    // The order is base, then first and second chain in turn for nine rounds, then a tenth step of
    // the second: at most 20 entries. An empty or repeated form is not listed, yet its chain goes
    // on from it.
    for (int round = 0; round < kDerivationRounds; ++round) {
        first_chain = pair.DeriveBaseForm2(first_chain);
        AddOnce(suggestions, first_chain);
        second_chain = pair.DeriveBaseForm1(second_chain);
        AddOnce(suggestions, second_chain);
    }
    second_chain = pair.DeriveBaseForm1(second_chain);
    AddOnce(suggestions, second_chain);
    return suggestions;
}
