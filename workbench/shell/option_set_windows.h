#pragma once

#include <cstdint>

class LanguagePairRef;
class OptionSet;

// What option sets do with the workbench's windows and settings.

// Shows a dictionary selection the engine refused (ApplyEntry's answer) as
// a table error; nothing for 0.
void ShowRefusedSelection(std::int16_t status);

// The settings' stored options and dictionaries of `pair`'s direction, when
// the settings hold an entry for it, are applied to its session; a refused
// selection is shown.
void ApplyStoredOptions(const LanguagePairRef& pair);

// A project's set (kind 0) for a new project on `pair`: entry 0 takes the
// pair's engine and languages, then the settings' stored options and
// dictionaries of that pair, and is applied to the pair.
void InitFromPair(OptionSet& set, const LanguagePairRef& pair);

// A project's set (kind 0) confirmed in the options dialog: a window with
// options of its own takes the set and its pair gets it; else a window with
// a language pair gets its pair back with the set applied.
void ApplyToActiveWindow(OptionSet& set);
