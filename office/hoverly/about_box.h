#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/version_note/version_note.h"

namespace mfc {
class CWnd;
}

// The About box of the floating utility: the statics 100 to 104 hold the
// names of the version keys (CompanyName, FileDescription, FileVersion,
// LegalCopyright, LegalTrademarks), each replaced by the program's own
// version note's value when it has a non-empty one.

namespace hoverly {

inline constexpr int kAboutBoxDialog = 1105;
inline constexpr int kFirstVersionStatic = 100;
inline constexpr int kLastVersionStatic = 104;

// The block the About box reads: "041104E4" when the user's language is
// Japanese (language 17), else "040904E4".
std::string AboutBlockKey(const std::string& userLanguageCode);

// The text of version static `id` (100 to 104): the note's value of its
// key in the block, or the key itself.
std::string AboutStaticText(const std::optional<platform::VersionNote>& note,
                            const std::string& blockKey, int id);

// Runs the About box of the language modally over `owner`, with the running
// program's version note.
void RunAboutBox(mfc::CWnd* owner, std::int32_t language);

} // namespace hoverly
