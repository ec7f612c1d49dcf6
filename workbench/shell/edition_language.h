#pragma once

#include <cstdint>
#include <string>

// String 15312 of every string table: the letter of its language.
constexpr std::uint16_t kEditionLetterString = 15312;

// The interface language (a Windows primary language identifier) of an
// edition letter: "E" 9, "S" 10, "F" 12, "G" 7, "I" 16, "P" 22, any other
// text 9.
std::int32_t InterfaceLanguageOfEdition(const std::string& letter);

// The string table for the locale's language (GetSystemLanguage): the
// language itself when it is one of "en", "es", "fr", "de", "it", "pt",
// else "es", this edition's.
std::string StringTableLanguage(const std::string& localeLanguage);
