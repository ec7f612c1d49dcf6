#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/code_pages.h"

// A run of characters that the engine's text (Windows-1252) cannot hold. It
// travels through the engine as a stand-in, a word of one character that no
// dictionary holds, which the engine leaves as it is, and comes back in its
// place.
struct KeptRun {
    // The characters, in UTF-8.
    std::string text;
    // True when the run touched the character before it, or after it, with
    // no blank between: the blank that the engine sets there goes again.
    bool joinedBefore = false;
    bool joinedAfter = false;

    bool operator==(const KeptRun&) const = default;
};

// An input line in the engine's text, with the stand-ins for its kept runs.
struct EngineLine {
    // Windows-1252.
    std::string text;
    // The kept runs, in the order of their stand-ins in `text`.
    std::vector<KeptRun> kept;
};

// How the engine marks a word it did not find (the option "Unfound Word
// Marker"): the texts before and after it.
struct UnfoundMarker {
    std::string opening;
    std::string closing;
};

// `line` in the engine's text: a NUL becomes a blank, and every run of
// characters that Windows-1252 lacks becomes a stand-in. The bytes of a line
// that are not UTF-8 are read as Windows-1252; false then, so the caller can
// say so.
bool ToEngineLine(const std::string& line, EngineLine& engineLine);

// `text` with a blank between each stand-in and a character other than a
// blank that touches it, so that the stand-in is a token of its own: beside
// a letter it would join the word, which then went untranslated.
std::string SeparateStandIns(const std::string& text);

// `translation` (the engine's text) in UTF-8 with its stand-ins, and the
// unfound-word markers the engine put around them, replaced by `runs`, in
// order. The runs whose stand-ins the translation lost follow at its end,
// each after a blank, so that no character goes missing.
std::string RestoreKept(const std::string& translation, std::span<const KeptRun> runs,
                        const UnfoundMarker& marker);
