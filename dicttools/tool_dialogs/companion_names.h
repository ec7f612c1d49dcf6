#pragma once

#include "platform/ui/ui_string.h"

// The names the tools propose for the files that go with a chosen one.
// Paths are engine text; '\' and '/' both separate directories.

// `path` with the extension of its file name replaced by `extension`
// ("LIF", or "txt" as the user's choice of a report); a name without an
// extension gets "." and `extension` appended.
svl::String WithExtension(const svl::String& path, const char* extension);

// The LIF file a converter source is exported to, in the same directory:
// the source's name with the extension "LIF", and when the first two
// letters of its extension name a language pair ("ES", "SE", "EF", "FE",
// "EI", "IE", "EG", "GE", letters compared in upper case), those two
// letters, in upper case, before the name: "base.ESA" gives "ESbase.LIF",
// "base.XYZ" "base.LIF".
svl::String ConverterLifName(const svl::String& source);
