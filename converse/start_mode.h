#pragma once

#include <cstdint>

class TranslatorDirectory;

// How the user picks a translator at start-up.
enum class StartMode {
    // No translator is installed.
    kNone = 0,
    // One translator of one pair in both directions: no choice.
    kSingle = 1,
    // The pairs of translators of one name, listed by their names.
    kPairs = 2,
    // Translators of several names: each pair with its server's name.
    kServerPairs = 3,
};

// The start mode over the records of `directory` at the API level it is
// set to (the conversation program sets 2).
StartMode ChooseStartMode(TranslatorDirectory& directory);
