/*
 * Checks a phrase source line by line and copies the accepted lines, without comments, to the
 * output. RunPhrasesCommand feeds each line to PhraseSource::Take in order, then calls Finish,
 * since the last group may end without a blank line after it. Output gathers in memory and is
 * written only when every check passed, so a fault leaves the old file alone.
 */
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/char_tables.h"
#include "core/file_area.h"
#include "core/whole_file.h"
#include "tools/datatool/command_table.h"
#include "tools/datatool/commands.h"

namespace {

// Only position 0, English, matters to the checks; the other letters just have to be found here.
constexpr std::string_view kTags = "ESFIGP";

// The key under which a phrase is found: blanks at its end dropped, its
// first letter upper-cased.
std::string PhraseKey(std::string_view phrase) {
    // For a phrase of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // key is empty.
    std::string key(phrase.substr(0, phrase.find_last_not_of(' ') + 1));
    if (!key.empty())
        key[0] = static_cast<char>(UpperCaseOf(static_cast<unsigned char>(key[0])));
    return key;
}

// Checks the phrase source line by line and collects the lines of the
// phrase file.
class PhraseSource {
public:
    explicit PhraseSource(std::string name) : name_(std::move(name)) {}

    // False, having printed the fault with the line, when the line is not
    // well formed.
    bool Take(const std::string& line, int number) {
        number_ = number;
        // A comment does not end the group around it.
        if (!line.empty() && line[0] == '#')
            return true;
        if (line == "GROUP") {
            // The group before is closed first, because EndGroup reads has_english_, which is
            // reset below.
            if (!EndGroup())
                return false;
            in_group_ = true;
            group_line_ = number;
            has_english_ = false;
            output_ += line + "\r\n";
            return true;
        }
        if (line.empty()) {
            if (!EndGroup())
                return false;
            output_ += "\r\n";
            return true;
        }
        if (!in_group_)
            return Fault("a line outside a group (a group starts with GROUP)");
        // The tag may be in either case: "e:" and "E:" both give 0. The line is copied as it was
        // written.
        const std::size_t tag =
            line.size() >= 2 && line[1] == ':'
                ? kTags.find(static_cast<char>(UpperCaseOf(static_cast<unsigned char>(line[0]))))
                : std::string_view::npos;
        if (tag == std::string_view::npos)
            return Fault("an unknown tag (the tags are E:, S:, F:, I:, G: and P:)");
        has_english_ = has_english_ || tag == 0;
        if (!TakePhrases(std::string_view(line).substr(2), tag))
            return false;
        output_ += line + "\r\n";
        return true;
    }

    // False, having printed the fault, when the last group is not whole.
    bool Finish() {
        number_ = group_line_;
        return EndGroup();
    }

    const std::string& Output() const { return output_; }

private:
    bool TakePhrases(std::string_view phrases, std::size_t tag) {
        for (;;) {
            // With "Hi|Hello" the bar is at 2, "Hi" is checked and "Hello" is left for the next
            // round; a bar at the end leaves an empty phrase, which is refused.
            const std::size_t bar = phrases.find('|');
            const std::string_view phrase = phrases.substr(0, bar);
            if (phrase.empty() || phrase.front() == ' ' || phrase.back() == ' ')
                return Fault("an empty phrase, or blanks at a phrase's ends");
            // English phrases lead to every other language: each may
            // stand in one place only, or the later one would never answer.
            const auto [place, added] = tag == 0 ? english_.emplace(PhraseKey(phrase), number_)
                                                 : std::pair{english_.end(), true};
            // The map spans all groups and keeps the line of first use. Keys keep their case
            // beyond the first letter, so "hello" meets "Hello" but not "HELLO".
            if (!added)
                return Fault("the phrase \"" + ShownText(EngineBytes(std::string(phrase))) +
                             "\" stands already on line " + std::to_string(place->second));
            if (bar == std::string_view::npos)
                return true;
            phrases = phrases.substr(bar + 1);
        }
    }

    bool EndGroup() {
        if (in_group_ && !has_english_) {
            // The fault points to the GROUP line, not to the line that ended the group.
            number_ = group_line_;
            return Fault("a group without an English line (E:)");
        }
        in_group_ = false;
        return true;
    }

    bool Fault(const std::string& what) const {
        std::fprintf(stderr, "lvdata: %s:%d: %s\n", name_.c_str(), number_, what.c_str());
        return false;
    }

    std::string name_;
    std::string output_;
    std::map<std::string, int> english_;
    bool in_group_ = false;
    bool has_english_ = false;
    int group_line_ = 0;
    int number_ = 0;
};

} // namespace

int RunPhrasesCommand(int argc, const char* const* argv) {
    if (argc != 2)
        return UsageError("phrases");
    const SourceArgument source(argv[0]);
    std::string text;
    if (!ReadSourceText(source, text, "cannot read the source"))
        return kExitFailure;
    PhraseSource phrases(source.Name());
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        if (!phrases.Take(text.substr(start, end - start), ++number))
            return kExitFailure;
        // Without a final CR LF, end is the text's size and start passes it, which ends the loop;
        // with one, start lands on the size and no extra empty line is taken.
        start = end + 2;
    }
    if (!phrases.Finish())
        return kExitFailure;
    if (!ReplaceWholeFile(AREA_AS_GIVEN, EngineText(argv[1]), phrases.Output())) {
        std::fprintf(stderr, "lvdata: %s: cannot write the file\n", argv[1]);
        return kExitFailure;
    }
    return kExitSuccess;
}
