#pragma once

#include <cstdint>
#include <string>

class TranslationSession;

// The start-up steps the window programs over the engine share (the
// workbench and the dictionary editor).

// Interface texts of start-up.
constexpr std::uint16_t kStartFailedString = 15545;
constexpr std::uint16_t kNoTranslatorsString = 15546;

// Reads "LVWIN.RES" from `directory` with the string table of the
// locale's language (StringTableLanguage); a file that cannot be read or
// is damaged is reported through the message hook with the reader's
// reason, and the answer is false.
bool LoadProgramResources(const std::string& directory);

// The string resource in an error box over no window.
void ShowStartupError(std::uint16_t text);

// The session takes the interface language of the table's edition letter
// (string 15312).
void SetEditionLanguage(TranslationSession& session);
