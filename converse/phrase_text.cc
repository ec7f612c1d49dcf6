/*
 * Supplies the keys and the comparison by which phrases are filed and looked up. Texts that
 * SamePhrase accepts as equal must get the same bucket and hash, or a lookup would miss them. That
 * is why both leave out the first character, whose case may differ, and why blanks at the end
 * change neither.
 */
#include "converse/phrase_text.h"

#include <array>

#include "core/char_tables.h"

namespace {

// Runs parallel to kTags: a position in either is the language index, so both must keep one order.
constexpr std::array<std::int32_t, kPhraseLanguageCount> kLanguages = {9, 10, 12, 16, 7, 22};
constexpr std::array<char, kPhraseLanguageCount> kTags = {'E', 'S', 'F', 'I', 'G', 'P'};

// The accented letters of Windows-1252 that file under a plain letter.
struct AccentedClass {
    // Both ends belong to the range; a single letter has first equal to last.
    unsigned char first;
    unsigned char last;
    int letter_class;
};

constexpr AccentedClass kAccented[] = {
    {0xC0, 0xC6, 1},  {0xE0, 0xE6, 1},  {0xC7, 0xC7, 3},  {0xE7, 0xE7, 3},  {0xD0, 0xD0, 4},
    {0xDE, 0xDE, 4},  {0xF0, 0xF0, 4},  {0xFE, 0xFE, 4},  {0xC8, 0xCB, 5},  {0xE8, 0xEB, 5},
    {0xCC, 0xCF, 9},  {0xEC, 0xEF, 9},  {0xD1, 0xD1, 14}, {0xF1, 0xF1, 14}, {0x8C, 0x8C, 15},
    {0x9C, 0x9C, 15}, {0xD2, 0xD6, 15}, {0xD8, 0xD8, 15}, {0xF2, 0xF6, 15}, {0xF8, 0xF8, 15},
    {0xDF, 0xDF, 19}, {0xFD, 0xFD, 19}, {0xD9, 0xDC, 21}, {0xF9, 0xFC, 21}, {0xDD, 0xDD, 25},
};

std::string_view WithoutTrailingBlanks(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

} // namespace

int PhraseLanguageIndex(std::int32_t language) {
    for (int index = 0; index < kPhraseLanguageCount; ++index) {
        // For example, 0x040A keeps 10 and gives index 1.
        if (kLanguages[index] == (language & 0x3FF))
            return index;
    }
    return -1;
}

char PhraseTagLetter(int index) {
    // at() throws on an index outside 0 to 5, a negative one included, so -1 from the lookups must
    // not be passed on.
    return kTags.at(static_cast<std::size_t>(index));
}

int PhraseLineLanguage(std::string_view line) {
    if (line.size() < 2 || line[1] != ':')
        return -1;
    const auto letter = static_cast<char>(UpperCaseOf(static_cast<unsigned char>(line[0])));
    for (int index = 0; index < kPhraseLanguageCount; ++index) {
        if (kTags[index] == letter)
            return index;
    }
    return -1;
}

int PhraseLetterClass(unsigned char character) {
    if (character >= 'A' && character <= 'Z')
        return character - 'A' + 1;
    if (character >= 'a' && character <= 'z')
        return character - 'a' + 1;
    for (const AccentedClass& accented : kAccented) {
        if (character >= accented.first && character <= accented.last)
            return accented.letter_class;
    }
    return 0;
}

int PhraseBucket(std::string_view text) {
    const auto class_at = [text](std::size_t at) {
        return at < text.size() ? PhraseLetterClass(static_cast<unsigned char>(text[at])) : 0;
    };
    // "Good morning." has 'o' twice, class 15, so bucket 27 * 15 + 15 = 420; the highest is 728. A
    // missing character counts as 0 just like a blank, so "Hi" and "Hi " share bucket 243.
    return 27 * class_at(1) + class_at(2);
}

std::uint32_t PhraseHash(std::string_view text) {
    const std::string_view kept = WithoutTrailingBlanks(text);
    std::uint32_t hash = 0;
    // "abc" gives 0 * 97 + 1 * 98 + 2 * 99 = 296. Unsigned arithmetic wraps on overflow, equally
    // for filing and lookup.
    for (std::size_t at = 0; at < kept.size(); ++at)
        hash += static_cast<std::uint32_t>(at) * static_cast<unsigned char>(kept[at]);
    return hash;
}

bool SamePhrase(std::string_view a, std::string_view b) {
    a = WithoutTrailingBlanks(a);
    b = WithoutTrailingBlanks(b);
    if (a.size() != b.size())
        return false;
    // Two blank texts are equal; a[0] below needs at least one character.
    if (a.empty())
        return true;
    return UpperCaseOf(static_cast<unsigned char>(a[0])) ==
               UpperCaseOf(static_cast<unsigned char>(b[0])) &&
           a.substr(1) == b.substr(1);
}
