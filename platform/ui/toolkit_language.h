#pragma once

#include <string>

// The toolkit's own texts (its boxes' buttons, its file dialogs) in the
// interface language: the translations the system ships for the toolkit,
// "qtbase_<language>.qm" in its translations directory.
namespace svl {

// Puts the toolkit's texts into `language` ("es", "en", "fr", "de", "it",
// "pt"; Portuguese from the Brazilian file where no other is shipped) from
// now on, in place of the language set before; English, the toolkit's
// own, for any other code. Nothing before the toolkit's application is
// made. False when the translations of the language are not installed.
bool SetToolkitLanguage(const std::string& language);
// The language whose translations are in force; empty for none.
std::string GetToolkitLanguage();

} // namespace svl
