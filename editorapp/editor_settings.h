#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/dyn_string.h"
#include "platform/ui/geometry.h"

class CBufferedFile;

// The dictionary editor's settings file, "Ledit.cfg": where its two kinds
// of window were and how large, kept between runs. Each line is a key and
// two decimal numbers joined by "x" ("DICT_WIN_POS:120x45"), written
// scrambled (ComplementChars, with its escaping) and ending in CR LF; a
// reader takes scrambled and plain lines alike.
//
// The file is the user's: it is written in the user's configuration
// directory (beside "LVWIN.CFG"), beside and then moved into place, and
// read from there, or from the program's directory while the user has
// none. Its names are fixed; nothing read from the file or the command
// line names another.
class EditorSettings {
public:
    // The keys, by their number in the file's order.
    enum Key : int {
        kInflectionSize = 1,
        kInflectionPosition = 2,
        kDictionarySize = 3,
        kDictionaryPosition = 4,
    };
    static constexpr const char* kFileName = "Ledit.cfg";

    // Every value 0; no file.
    EditorSettings() = default;
    // Read from `userFile`, else from `fallbackFile`; written to
    // `userFile` (engine text, full names; empty: not written).
    EditorSettings(std::string userFile, std::string fallbackFile);

    void SetInflSize(svl::Size size) { Set(kInflectionSize, size.width, size.height); }
    void SetDictSize(svl::Size size) { Set(kDictionarySize, size.width, size.height); }
    void SetInflPos(svl::Point position) { Set(kInflectionPosition, position.x, position.y); }
    void SetDictPos(svl::Point position) { Set(kDictionaryPosition, position.x, position.y); }
    svl::Size GetInflSize() const { return SizeOf(kInflectionSize); }
    svl::Size GetDictSize() const { return SizeOf(kDictionarySize); }
    svl::Point GetInflPos() const { return PointOf(kInflectionPosition); }
    svl::Point GetDictPos() const { return PointOf(kDictionaryPosition); }

    // Reads the file; a file that cannot be opened leaves the values as
    // they are. Blank lines are passed over; a read error is reported
    // (string 15573 and the file's name) and keeps what was read so far.
    void Load();
    // Writes the four lines; false when the file could not be written,
    // which is passed over silently.
    bool Save() const;
    // The four lines, each key in the file's order, scrambled.
    void WriteLines(CBufferedFile& file) const;
    // A line that begins with a key sets that key's two values from the
    // text after it, split at its first 'x'; any other line changes
    // nothing.
    void ParseLine(const CDynString& line);
    // The key's text ("DICT_WIN_POS:"); empty outside 1 to 4.
    static CDynString KeyName(int key);

    const std::string& GetUserFile() const { return user_file_; }

private:
    struct Pair {
        std::int16_t first = 0;
        std::int16_t second = 0;
    };
    void Set(int key, std::int32_t first, std::int32_t second);
    svl::Size SizeOf(int key) const;
    svl::Point PointOf(int key) const;

    std::string user_file_;
    std::string fallback_file_;
    std::array<Pair, 4> pairs_{};
};

// With `invert`, every byte of the line becomes its bitwise complement;
// without it the line stays as it is.
void InvertLine(bool invert, CDynString& line);

// The settings of this user: "Ledit.cfg" in the user's configuration
// directory, falling back to the one in `programDirectory`.
EditorSettings UserEditorSettings(const std::string& programDirectory);
