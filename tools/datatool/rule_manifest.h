#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The manifest of a rule base built from sources: a text file of lines
//
//   ruleset <group> <name> <kind>
//   key <key word> <ruleset> <type>
//
// (words separated by blanks; the kind a number or a kind's name such as
// RightReduce, the type a number: 4 for the final stage's keys), blank
// lines and comment lines starting with "#". The source of ruleset <name>
// is the file <name>.rule in the manifest's directory. Rulesets are stored
// and compiled in manifest order, keyed rules added in manifest order.
struct RuleManifest {
    struct Ruleset {
        std::string group;
        std::string name;
        std::uint16_t kind = 0;
        // The line of the manifest.
        std::int32_t line = 0;
    };
    struct Key {
        std::string key;
        std::string ruleset;
        std::uint16_t type = 0;
        std::int32_t line = 0;
    };

    std::vector<Ruleset> rulesets;
    std::vector<Key> keys;
};

// Reads the manifest's lines (already in the engine's text). False, with
// `error` naming the line and what is wrong with it, for a line that is no
// ruleset or key, a kind or type that does not read, a key naming a
// ruleset the manifest lacks, a ruleset named twice, or no ruleset at all.
bool ParseRuleManifest(const std::vector<std::string>& lines, RuleManifest& manifest,
                       std::string& error);
