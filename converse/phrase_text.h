#pragma once

#include <cstdint>
#include <string_view>

// How the phrase book files and finds a phrase (Windows-1252 text).

// The phrase book's languages, in the order of its indexes: English,
// Spanish, French, Italian, German, Portuguese.
constexpr int kPhraseLanguageCount = 6;

// The index of a Windows primary language identifier (9, 10, 12, 16, 7,
// 22; the bits above the low 10 ignored); -1 for another language.
int PhraseLanguageIndex(std::int32_t language);
// The tag letter of an index: 'E', 'S', 'F', 'I', 'G', 'P'.
char PhraseTagLetter(int index);
// The index of the tag that starts `line` ("E:" … "P:", the letter in
// either case); -1 for a line that starts with none.
int PhraseLineLanguage(std::string_view line);

// The letter class of a character, 0 to 26: the letter's place in the
// alphabet for 'A' to 'Z' in either case and the accented letters that
// stand for one of them; 0 for everything else.
int PhraseLetterClass(unsigned char character);

// 27 buckets a side, by the classes of the second and third characters.
constexpr int kPhraseBucketCount = 27 * 27;
int PhraseBucket(std::string_view text);

// The sum of position times character code over the text without the
// blanks at its end; the first character counts for nothing.
std::uint32_t PhraseHash(std::string_view text);

// Whether two texts are the same phrase: blanks at their ends dropped,
// the first character compared without regard to case, the rest exactly.
bool SamePhrase(std::string_view a, std::string_view b);
