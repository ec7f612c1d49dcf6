#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "core/dyn_string.h"

// Outcomes of the catalogue writer.
enum CatalogWriteStatus : std::int32_t {
    CATALOG_WRITE_OK = 0,            // done
    CATALOG_WRITE_SYNTAX = 1,        // a source line has none of the forms below
    CATALOG_WRITE_BAD_GROUP = 2,     // a group outside 1 to 255, or a message before any group
    CATALOG_WRITE_BAD_NUMBER = 3,    // a message number outside 0 to 65534 or not below the count
    CATALOG_WRITE_DUPLICATE = 4,     // a message number given twice in one group
    CATALOG_WRITE_TEXT_TOO_LONG = 5, // a text of more than 254 characters
    CATALOG_WRITE_BAD_TEXT = 6,      // a text that is not UTF-8 of Windows-1252 characters
    CATALOG_WRITE_BAD_COUNT = 7,     // a count outside 1 to 65535, given twice or after a text
    CATALOG_WRITE_NO_TEXTS = 8,      // nothing to write
    CATALOG_WRITE_TOO_LARGE = 9,     // the texts do not fit the format's 16-bit offsets
    CATALOG_WRITE_SOURCE_ERROR = 10, // the source file cannot be read
    CATALOG_WRITE_OUTPUT_ERROR = 11, // the catalogue cannot be created or written
    CATALOG_WRITE_NO_MEMORY = 3000,  // no memory for the texts or the file image
};

// A short English text for a CatalogWriteStatus; "unknown catalogue error"
// for any other value.
const char* CatalogWriteStatusText(std::int32_t status);

// Builds a message catalogue ("LVWIN.MNU", format in
// core/message_catalog.h) from a readable source.
//
// Source format: a UTF-8 text file, one item per line (LF or CR LF):
//   - blank lines, and lines whose first non-blank character is '#', are
//     ignored;
//   - "count N": the number of message slots per group (1 to 65535); at
//     most once, before the first message. Without it the count is the
//     highest message number plus 1;
//   - "group G": the messages that follow belong to group G (1 to 255; the
//     engine's English texts are group 9). A group may be continued later;
//   - "N text": message number N (0 to 65534, decimal), one blank or tab,
//     and the text up to the end of the line, blanks included. The text is
//     stored in Windows-1252, so it may hold only characters that
//     Windows-1252 has, at most 254 of them; it cannot hold a line break.
// Blanks and tabs may stand before a keyword or a number. Every number of a
// group that has no text gets "***", the text the engine shows for a missing
// message.
//
// Example:
//   # Part-of-speech names
//   group 9
//   169 noun
//   170 nouns
//
// The file lays each group's offset table followed by its texts while the
// tables can still start within the first 64 KB; the remaining tables follow
// each other, then their texts. Identical texts of a group are stored once.
class CMessageCatalogWriter {
public:
    // Reads the source file `name`, resolved in `area`, adding its texts.
    // On failure GetProblemLine tells the line (1 for the first; 0 when the
    // file itself could not be read).
    CatalogWriteStatus ReadSource(int area, const CDynString& name);

    // Adds one source line, already in Windows-1252.
    CatalogWriteStatus AddSourceLine(const CDynString& line);

    // Sets the number of message slots per group (see "count" above).
    CatalogWriteStatus SetMessageCount(std::int32_t count);

    // Adds message `number` of `group` with `text` (Windows-1252).
    CatalogWriteStatus AddText(std::int32_t group, std::int32_t number, const CDynString& text);

    // Writes the catalogue `name`, resolved in `area`, replacing any file of
    // that name in one step (core/whole_file.h). A failure, before or while
    // writing, leaves the file that was there, and no partial file.
    CatalogWriteStatus Write(int area, const CDynString& name) const;

    // The source line of the last failure of ReadSource.
    std::int32_t GetProblemLine() const { return problem_line_; }

private:
    // Builds the file image; `image` is cleared first.
    CatalogWriteStatus BuildImage(std::string& image) const;

    // Texts by (group, number).
    std::map<std::pair<std::uint32_t, std::uint32_t>, CDynString> texts_;
    std::uint32_t declared_count_ = 0;
    std::uint32_t current_group_ = 0;
    std::int32_t problem_line_ = 0;
};
