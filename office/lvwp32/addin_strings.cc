/*
 * Holds the interface texts of all six languages and the error names in one map, filled once by
 * the constructor and looked up by Load. Compile-time checks keep the translations in step with
 * the English table, so a text added there must be added to the other five before the code builds.
 */
#include "office/lvwp32/addin_strings.h"

#include "office/lvwp32/texts_english.h"
#include "office/lvwp32/texts_french.h"
#include "office/lvwp32/texts_german.h"
#include "office/lvwp32/texts_italian.h"
#include "office/lvwp32/texts_portuguese.h"
#include "office/lvwp32/texts_spanish.h"

namespace {

// Checks one way only: a number found in another language but not in English passes.
template <typename Texts> constexpr bool HoldsEveryEnglishNumber(const Texts& texts) {
    for (const AddinText& english : kEnglishTexts) {
        bool found = false;
        for (const AddinText& text : texts) {
            found = found || text.number == english.number;
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

static_assert(HoldsEveryEnglishNumber(kSpanishTexts), "a Spanish text is missing");
static_assert(HoldsEveryEnglishNumber(kFrenchTexts), "a French text is missing");
static_assert(HoldsEveryEnglishNumber(kItalianTexts), "an Italian text is missing");
static_assert(HoldsEveryEnglishNumber(kGermanTexts), "a German text is missing");
static_assert(HoldsEveryEnglishNumber(kPortugueseTexts), "a Portuguese text is missing");

// The sources are UTF-8; the compiler writes their texts in Windows-1252
// (the project's execution character set).
template <typename Texts>
void AddBlock(std::map<int, std::string>& table, int block, const Texts& texts) {
    for (const AddinText& text : texts) {
        // A number that occurs twice in a block keeps its last text.
        table[block + text.number] = text.text;
    }
}

// The names of the host's and the link's errors, under their own numbers
// (shown as the host's errors, in English whatever the block).
constexpr AddinText kErrorNames[] = {
    {112, "The word processor could not move to the next sentence"},
    {113, "The word processor offers no add-in interface"},
    {114, "Invalid argument"},
    {115, "Document ID wasn't set"},
    {116, "The add-in has no link to the word processor"},
    {117, "The selected text is too long"},
    {120, "A text of the add-in is missing"},
};

} // namespace

AddinStrings::AddinStrings() {
    // Block 0 leaves the errors under their bare numbers, so 116 stays 116, well below the first
    // language block at 2000.
    AddBlock(texts_, 0, kErrorNames);
    AddBlock(texts_, word::kEnglishBlock, kEnglishTexts);
    AddBlock(texts_, word::kSpanishBlock, kSpanishTexts);
    AddBlock(texts_, word::kFrenchBlock, kFrenchTexts);
    AddBlock(texts_, word::kItalianBlock, kItalianTexts);
    AddBlock(texts_, word::kGermanBlock, kGermanTexts);
    AddBlock(texts_, word::kPortugueseBlock, kPortugueseTexts);
}

// On a missing number `text` keeps its old content, so callers must test the answer before using
// it.
bool AddinStrings::Load(int number, std::string& text) const {
    const auto found = texts_.find(number);
    if (found == texts_.end()) {
        return false;
    }
    text = found->second;
    return true;
}
