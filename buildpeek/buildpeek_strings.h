#pragma once

#include <cstdint>
#include <string>

// The version viewer's texts: one block of strings per interface language,
// the text's number added to the block's base.
namespace buildpeek {

inline constexpr int kFirstColumnTitle = 100;
inline constexpr int kSecondColumnTitle = 101;
inline constexpr int kCloseButtonText = 300;
inline constexpr int kOleFailedText = 100;
inline constexpr int kAboutItemText = 101;

// The base of an interface language's block (German 3000, Spanish 1000,
// French 2000, Italian 5000, Portuguese 6000, any other English 4000).
int LanguageBase(std::int32_t language);

// The text of `id` (Windows-1252); empty when the table has none. Every
// block holds the column titles and the close button in its language.
std::string LoadString(int id);

} // namespace buildpeek
