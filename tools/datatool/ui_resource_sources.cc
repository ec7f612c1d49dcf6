/*
 * Builds a resource bundle from a manifest and the string tables, window table and pictures that
 * it names. One line reader drives both levels: the manifest's callback opens a table, and that
 * table's own callback parses its lines. Faults are printed where they are found and reading goes
 * on where it can, so one run shows many of them. Only when everything has been read are the
 * tables compared with each other, which lets the manifest's lines stand in any order. The
 * caller's bundle is replaced as the last step and stays as it was after a failure.
 */
#include "tools/datatool/ui_resource_sources.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "core/file_area.h"
#include "core/source_line_reader.h"
#include "platform/system_name.h"
#include "tools/datatool/commands.h"

namespace {

// The messages below call this table Spanish in words, so another reference language means
// changing them too.
constexpr const char* kReferenceLanguage = "es";

// A line of a source, to name in messages.
struct Where {
    std::string file;
    // Zero stands for the file as a whole; Fault then prints no line number.
    std::int32_t line = 0;
};

// The text may quote words of a source line, which the reader delivers in Windows-1252, so it is
// converted for the terminal. The file name is already in the system's form and is printed
// unchanged.
void Fault(const Where& where, const std::string& text) {
    if (where.line > 0) {
        std::fprintf(stderr, "lvdata: %s:%d: %s\n", where.file.c_str(), where.line,
                     platform::SystemText(text).c_str());
    } else {
        std::fprintf(stderr, "lvdata: %s: %s\n", where.file.c_str(),
                     platform::SystemText(text).c_str());
    }
}

std::string KeyName(svl::ResId key) {
    // A string is named by its bare number, just as its key is written in the table.
    if (key.type == svl::ResType::kString)
        return std::to_string(key.id);
    return svl::ResIdName(key);
}

// Calls `take` with each line of the UTF-8 source `file` (in Windows-1252,
// '#' and blank lines left out) and its place; false when the file cannot
// be read, holds a line that is not such text, or `take` refuses a line.
// Every refused line is reported; reading goes on after it.
template <typename TakeLine> bool ForEachSourceLine(const std::string& file, TakeLine take) {
    CSourceLineReader reader;
    if (!reader.Open(AREA_AS_GIVEN, EngineText(file.c_str()))) {
        Fault({file, 0}, "cannot be read");
        return false;
    }
    bool good = true;
    std::string line;
    for (;;) {
        const CSourceLineReader::Result result = reader.Next(line);
        const Where where{file, reader.GetLineNumber()};
        if (result == CSourceLineReader::kEnd)
            return good;
        // Undecodable text ends the reading at once, unlike a line that the callback refuses.
        if (result == CSourceLineReader::kBadText) {
            Fault(where, "the line is not UTF-8 of characters that Windows-1252 holds");
            return false;
        }
        if (result != CSourceLineReader::kLine) {
            Fault({file, 0}, "cannot be read");
            return false;
        }
        // A '#' counts only as the very first character. A refusal is remembered rather than
        // returned, so the lines after it are still checked.
        if (!line.empty() && line[0] != '#' && !take(line, where))
            good = false;
    }
}

// The words of `text` separated by blanks.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
}

// The whole word must be the number: "12x" is refused because parsing stops before the x, though
// value has by then become 12, so callers must not use it after false. The type of value sets the
// range, and a leading plus or blank is refused.
template <typename Number> bool ParseNumber(const std::string& text, Number& value) {
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    return status == std::errc() && end == text.data() + text.size();
}

// A resource's kind and number from two words; the fault in `problem`.
bool ParseKey(const std::string& kind, const std::string& number, svl::ResId& key,
              std::string& problem) {
    // The type is stored before the number is looked at, so a false result can leave the key half
    // filled.
    if (!svl::ResTypeFromName(kind, key.type)) {
        problem = "unknown resource kind \"" + kind + "\"";
        return false;
    }
    if (!ParseNumber(number, key.id)) {
        problem = "\"" + number + "\" is no resource number (0 to 65535)";
        return false;
    }
    return true;
}

// A window's key from two words ("ModalDialog 290") or a control's from
// four, its window first ("ModalDialog 290 PushButton 1").
bool ParseWindowKey(const std::vector<std::string>& words, svl::ResId& key, std::string& problem) {
    // The first two words are read unchecked; callers must pass exactly two or four.
    if (!ParseKey(words[0], words[1], key, problem))
        return false;
    if (!svl::IsWindowType(key.type)) {
        problem = "\"" + words[0] + "\" is no window";
        return false;
    }
    if (words.size() == 2)
        return true;
    // The copy is needed because the second ParseKey overwrites key with the control's own kind
    // and number.
    const svl::ResId parent = key;
    if (!ParseKey(words[2], words[3], key, problem))
        return false;
    // Both ends are tested: a control cannot stand first as the holder, and what stands second
    // must be a control.
    if (svl::IsControlType(parent.type) || !svl::IsControlType(key.type)) {
        problem = "a window holds controls, a control none";
        return false;
    }
    key = key.In(parent);
    return true;
}

// Stops at the first bad escape, leaving in the output what was converted before it.
bool Unescape(const std::string& text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps on to the character after the backslash; a backslash that ends the text has none
        // and is refused.
        if (++i == text.size())
            return false;
        switch (text[i]) {
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            return false;
        }
    }
    return true;
}

// The texts of one table, each with the line that gave it.
struct Table {
    std::string file;
    std::map<svl::ResId, std::string> texts;
    // Holds the same keys as the texts, so that TablesAgree can still name a line after the table
    // has been read.
    std::map<svl::ResId, std::int32_t> lines;
};

bool ReadStringTable(const std::string& file, Table& table) {
    table.file = file;
    return ForEachSourceLine(file, [&](const std::string& line, const Where& where) {
        // Only the first tab divides the line; later ones stay in the text as they are.
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            Fault(where, "no tab between the key and the text");
            return false;
        }
        const std::vector<std::string> words = Words(line.substr(0, tab));
        svl::ResId key;
        std::string problem;
        // A single word sets only the number, so the key keeps the type that a new ResId starts
        // with.
        if (words.size() == 1) {
            if (!ParseNumber(words[0], key.id))
                problem = "\"" + words[0] + "\" is no string number (0 to 65535)";
        } else if (words.size() == 2 || words.size() == 4) {
            // The result can be ignored because each false return has filled in the problem, which
            // is tested below.
            ParseWindowKey(words, key, problem);
        } else {
            problem = "the key is a number, a window's kind and number, or a window's kind "
                      "and number followed by a control's";
        }
        std::string text;
        if (problem.empty() && !Unescape(line.substr(tab + 1), text))
            problem = "an unknown escape (\\t, \\n and \\\\ are known)";
        // The first text of a key stays; the later line is the one reported.
        if (problem.empty() && table.texts.count(key) != 0)
            problem = "a second text of " + KeyName(key);
        if (!problem.empty()) {
            Fault(where, problem);
            return false;
        }
        table.texts.emplace(key, std::move(text));
        table.lines.emplace(key, where.line);
        return true;
    });
}

bool ReadWindowTable(const std::string& file, std::map<svl::ResId, svl::WindowBox>& windows) {
    return ForEachSourceLine(file, [&](const std::string& line, const Where& where) {
        const std::vector<std::string> words = Words(line);
        svl::ResId key;
        svl::WindowBox box;
        std::string problem;
        // Four words are the rectangle and the other two or four the key. In "WorkWindow 256 0 0
        // 640 480" the last four give the place and size, and "WorkWindow 256" the key.
        if (words.size() != 6 && words.size() != 8) {
            problem = "a line is a window's kind and number (a control's after its window's), "
                      "x, y, width and height";
        } else if (const std::vector<std::string> place(words.end() - 4, words.end());
                   ParseWindowKey({words.begin(), words.end() - 4}, key, problem)) {
            // Only the width and height are held to zero or more; x and y are not.
            if (!ParseNumber(place[0], box.x) || !ParseNumber(place[1], box.y) ||
                !ParseNumber(place[2], box.width) || !ParseNumber(place[3], box.height) ||
                box.width < 0 || box.height < 0) {
                problem = "the rectangle is four numbers, its width and height not negative";
            } else if (!windows.emplace(key, box).second) {
                problem = "a second rectangle of " + KeyName(key);
            }
        }
        if (!problem.empty())
            Fault(where, problem);
        return problem.empty();
    });
}

bool ReadPicture(const std::string& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (in.is_open())
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        Fault({file, 0}, "cannot be read");
        return false;
    }
    // Searching backwards from position 0 makes this a test of the beginning alone, which an empty
    // or shorter file fails too. Nothing after the signature is examined.
    if (bytes.rfind("\x89PNG\r\n\x1A\n", 0) != 0) {
        Fault({file, 0}, "is no PNG picture");
        return false;
    }
    return true;
}

// Every table holds the reference table's keys and no others; every
// window's text has its window.
bool TablesAgree(const std::map<std::string, Table>& tables,
                 const std::map<svl::ResId, svl::WindowBox>& windows) {
    // The lookup throws when the table is absent, so the caller must have made sure of it first.
    const Table& reference = tables.at(kReferenceLanguage);
    bool good = true;
    for (const auto& [language, table] : tables) {
        // For the reference table itself only the window test can fail. A key that the reference
        // lacks is not reported a second time for its window, and a window without any text is no
        // fault.
        for (const auto& [key, line] : table.lines) {
            if (reference.texts.count(key) == 0) {
                Fault({table.file, line}, KeyName(key) + ", which the Spanish table lacks");
                good = false;
            } else if (key.type != svl::ResType::kString && windows.count(key) == 0) {
                Fault({table.file, line}, KeyName(key) + " is not in the window table");
                good = false;
            }
        }
        // The opposite direction finds missing keys; these have no line in the table, so the fault
        // names the file alone.
        for (const auto& [key, text] : reference.texts) {
            if (table.texts.count(key) == 0) {
                Fault({table.file, 0}, "lacks " + KeyName(key) + ", which the Spanish table has");
                good = false;
            }
        }
    }
    return good;
}

} // namespace

bool ReadUiResourceSources(const std::string& manifest, svl::ResourceBundle& bundle) {
    const std::size_t slash = manifest.find_last_of('/');
    // The slash is kept so that names can simply be appended: "data/ui/list.txt" gives "data/ui/",
    // and a manifest without a slash gives an empty prefix, the current directory.
    const std::string directory = slash == std::string::npos ? "" : manifest.substr(0, slash + 1);
    std::map<std::string, Table> tables;
    std::map<svl::ResId, svl::WindowBox> windows;
    std::map<svl::ResId, std::string> images;
    bool windows_named = false;
    const bool read = ForEachSourceLine(manifest, [&](const std::string& line, const Where& where) {
        const std::vector<std::string> words = Words(line);
        const auto path = [&](const std::string& name) {
            // The name comes from a line in Windows-1252 and must go back to the system's form
            // before a file is opened.
            return directory + platform::SystemText(name);
        };
        if (words.size() == 3 && words[0] == "strings") {
            const std::string& language = words[1];
            if (language.size() != 2 || !std::islower(static_cast<unsigned char>(language[0])) ||
                !std::islower(static_cast<unsigned char>(language[1]))) {
                Fault(where, "\"" + language + "\" is no language of two letters a-z");
                return false;
            }
            // Tested before the lookup below creates the entry. A table that failed to read stays
            // in the map, so a second one of its language is still reported.
            if (tables.count(language) != 0) {
                Fault(where, "a second table of \"" + language + "\"");
                return false;
            }
            return ReadStringTable(path(words[2]), tables[language]);
        }
        if (words.size() == 2 && words[0] == "windows") {
            // A flag rather than a test for an empty map, since the first table may have held no
            // rectangles.
            if (windows_named) {
                Fault(where, "a second window table");
                return false;
            }
            windows_named = true;
            return ReadWindowTable(path(words[1]), windows);
        }
        if (words.size() == 4 && words[0] == "picture") {
            svl::ResId key;
            std::string problem;
            // ParseKey states its own problem; the picture test runs only on a key that was
            // parsed.
            if (ParseKey(words[1], words[2], key, problem) && !svl::IsImageType(key.type))
                problem = "\"" + words[1] + "\" is no picture (Bitmap or Icon)";
            if (problem.empty() && images.count(key) != 0)
                problem = "a second picture of " + KeyName(key);
            if (!problem.empty()) {
                Fault(where, problem);
                return false;
            }
            return ReadPicture(path(words[3]), images[key]);
        }
        Fault(where, "unknown line (strings, windows and picture lines are known)");
        return false;
    });
    // Comparing tables that were only partly read would report keys as missing merely because
    // their lines were refused.
    if (!read)
        return false;
    if (tables.count(kReferenceLanguage) == 0) {
        Fault({manifest, 0}, "names no Spanish table (\"strings es <file>\")");
        return false;
    }
    if (!TablesAgree(tables, windows))
        return false;
    // Gathered in a local bundle first, so anything the caller's bundle held before is replaced as
    // a whole.
    svl::ResourceBundle result;
    for (auto& [language, table] : tables)
        result.texts[language] = std::move(table.texts);
    result.windows = std::move(windows);
    result.images = std::move(images);
    bundle = std::move(result);
    return true;
}
