/*
 * Turns manifest lines into ruleset and key records in one pass, then checks the records against
 * each other once the whole text has been read. The first fault ends the parse with a message in
 * `error`; records gathered before it stay in `manifest`, which is complete only when the result
 * is true.
 */
#include "tools/datatool/rule_manifest.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "tools/datatool/commands.h"

namespace {

// Splits at runs of whitespace, so a blank line gives an empty vector and no word is ever empty.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// A keyed-rule type: a number of 16 bits.
bool ParseType(const std::string& text, std::uint16_t& type) {
    // strtol leaves `end` at the start when there is no number and before the "x" in "12x"; both
    // are refused. A number too large for long comes back as the largest long and fails the range
    // test.
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || number < 0 || number > 0xFFFF) {
        return false;
    }
    type = static_cast<std::uint16_t>(number);
    return true;
}

std::string LineError(std::size_t index, const std::string& what) {
    return "line " + std::to_string(index + 1) + ": " + what;
}

} // namespace

bool ParseRuleManifest(const std::vector<std::string>& lines, RuleManifest& manifest,
                       std::string& error) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> words = Words(lines[i]);
        // The test for no words must come first, since a blank line has no words[0].
        if (words.empty() || words[0][0] == '#') {
            continue;
        }
        const auto line = static_cast<std::int32_t>(i + 1);
        if (words[0] == "ruleset" && words.size() == 4) {
            const std::int32_t kind = RulesetKindArgument(words[3].c_str());
            if (kind < 0) {
                error = LineError(i, "\"" + words[3] + "\" is no ruleset kind");
                return false;
            }
            // Names are compared without their groups, since a key refers to a ruleset by name
            // alone.
            const bool named = std::any_of(
                manifest.rulesets.begin(), manifest.rulesets.end(),
                [&](const RuleManifest::Ruleset& other) { return other.name == words[2]; });
            if (named) {
                error = LineError(i, "the ruleset " + words[2] + " is named twice");
                return false;
            }
            manifest.rulesets.push_back(
                {words[1], words[2], static_cast<std::uint16_t>(kind), line});
        } else if (words[0] == "key" && words.size() == 4) {
            std::uint16_t type = 0;
            if (!ParseType(words[3], type)) {
                error = LineError(i, "\"" + words[3] + "\" is no keyed-rule type");
                return false;
            }
            manifest.keys.push_back({words[1], words[2], type, line});
        } else {
            error = LineError(i, "expected \"ruleset <group> <name> <kind>\" or \"key <key word> "
                                 "<ruleset> <type>\"");
            return false;
        }
    }
    // Checked only after the last line, so a key may stand above the ruleset it names. The message
    // takes the line kept in the record.
    for (const RuleManifest::Key& key : manifest.keys) {
        const bool known = std::any_of(
            manifest.rulesets.begin(), manifest.rulesets.end(),
            [&](const RuleManifest::Ruleset& ruleset) { return ruleset.name == key.ruleset; });
        if (!known) {
            error =
                "line " + std::to_string(key.line) + ": the manifest has no ruleset " + key.ruleset;
            return false;
        }
    }
    if (manifest.rulesets.empty()) {
        error = "no ruleset";
        return false;
    }
    return true;
}
