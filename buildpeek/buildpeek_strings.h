#pragma once

#include <cstdint>
#include <string>

// The version viewer's texts: one block of strings per interface language,
// the text's number added to the block's base.
namespace buildpeek {

inline constexpr int kFirstColumnTitle = 100;
inline constexpr int kSecondColumnTitle = 101;
inline constexpr int kAboutItemText = 102;
inline constexpr int kAboutTitleText = 103;
inline constexpr int kAboutVersionText = 104;
inline constexpr int kAboutCopyrightText = 105;
inline constexpr int kCloseButtonText = 300;
inline constexpr int kAboutOkButtonText = 301;
inline constexpr int kOleFailedText = 100;

// The base of an interface language's block (German 3000, Spanish 1000,
// French 2000, Italian 5000, Portuguese 6000, any other English 4000).
int LanguageBase(std::int32_t language);

// The text of `id` (Windows-1252); empty when the table has none. Every
// block holds the column titles, the close button, the menu button's
// About item and the About box's texts in its language.
std::string LoadString(int id);

} // namespace buildpeek
