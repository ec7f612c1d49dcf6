#pragma once

#include <cstdint>
#include <string>

// The utility's help: the help file's contents are a page of the interface
// language, installed in share/doc/hoverly beside the program's directory.

namespace hoverly {

// The help context of the help file's contents (HELP_CONTENTS).
inline constexpr std::uint32_t kHelpContents = 3;

// The page of the language: "hoverly.html" for English and every language
// outside the six, else "hoverly-es.html", "hoverly-de.html",
// "hoverly-fr.html", "hoverly-it.html", "hoverly-pt.html".
std::string HelpPageName(std::int32_t language);

// Registers the help file `helpFile` (a name in the program's directory)
// with the page of the language, as the running application's help file.
void RegisterUtilityHelp(const std::string& helpFile, std::int32_t language);

} // namespace hoverly
