#pragma once

#include <cstdint>
#include <string_view>

// The accent tables of the input box: groups of a base character, its
// forms in cycle order and the base character again, one text with no
// separators (Windows-1252). The three tables hold the same groups and
// differ in the order of the vowels' forms.
std::string_view GermanAccentTable();
std::string_view SpanishAccentTable();
std::string_view FrenchAccentTable();

// The table for a language (a Windows language identifier): German order
// for German, French order for French and Italian, Spanish order for
// every other language.
std::string_view AccentTableFor(std::int32_t language);

// The form that follows `character` in its group of `table`: the
// character after its first occurrence, so the last form leads back to
// the base. A character in no group is answered unchanged.
char NextAccentForm(std::string_view table, char character);
