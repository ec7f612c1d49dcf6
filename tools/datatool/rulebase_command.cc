/*
 * Builds a rule file from a manifest and the .rule sources beside it. The manifest is parsed
 * first, then each ruleset is stored and compiled and the keyed rules are added, all in a private
 * directory inside the output directory. Only a finished file replaces the one in the output
 * directory, so a failed build leaves the old file in place. The message catalogue must be open
 * before the first compilation.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/message_catalog.h"
#include "platform/file_system.h"
#include "platform/keyed_file_replace.h"
#include "platform/system_name.h"
#include "platform/temp_file.h"
#include "rules/rule_file.h"
#include "tools/datatool/command_table.h"
#include "tools/datatool/commands.h"
#include "tools/datatool/rule_manifest.h"

namespace {

// The rule file and platform calls take the engine's text, while paths and messages here are kept
// as std::string, so values pass through this on their way in.
CDynString Engine(const std::string& name) {
    return EngineText(name.c_str());
}

// The directory part of `path` with its separator ("" for none), and the
// file name without directory and extension.
std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Cuts at the first dot of the file name, not the last: "src/base.v2.txt" gives "base". Dots in
// the directory part do not matter, since that part is removed first.
std::string StemOf(const std::string& path) {
    const std::string file = path.substr(DirectoryOf(path).size());
    return file.substr(0, file.find('.'));
}

// Keeps empty lines, so that an index plus one is the line number in the file: "a\n\nb\n" gives
// "a", "" and "b". A newline at the very end starts no further line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // Without a further newline `end` is npos, which as a length makes substr take the rest of
        // the text.
        lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// Stores and compiles every ruleset of the manifest, then adds the keyed
// rules, into the rule file `rules`; false, having said why, at the first
// failure.
bool BuildRules(CRuleFile& rules, const RuleManifest& manifest, const std::string& directory) {
    for (const RuleManifest::Ruleset& ruleset : manifest.rulesets) {
        const std::string file = directory + ruleset.name + ".rule";
        std::string text;
        if (!ReadSourceText(SourceArgument(file), text, "cannot be read")) {
            return false;
        }
        const CDynString group = Engine(ruleset.group);
        const CDynString name = Engine(ruleset.name);
        // The order of the tests matters: a group is added only when it is missing, so that
        // several rulesets can share one, and the ruleset is written only once its group exists.
        if ((!rules.RuleGroupExists(group) && rules.AddRuleGroup(group, CDynString()) != 0) ||
            rules.WriteRuleset(group, name, EngineBytes(text), ruleset.kind) != 0) {
            std::fprintf(stderr, "lvdata: %s: cannot be stored (status %d)\n", file.c_str(),
                         rules.GetError());
            return false;
        }
        // -1 means that the source does not compile, and the line and message then come from the
        // compiler. Another value that is not 0 is the status of storing the image.
        const std::int32_t compiled = rules.CompileAndStore(name, 0);
        if (compiled == -1) {
            std::fprintf(stderr, "lvdata: %s:%d: %s\n", file.c_str(), rules.GetCompileLine(),
                         ShownText(rules.GetCompileMessage()).c_str());
            return false;
        }
        if (compiled != 0) {
            std::fprintf(stderr, "lvdata: %s: the compiled image cannot be stored (status %d)\n",
                         file.c_str(), compiled);
            return false;
        }
    }
    // Keyed rules come after the loop over the rulesets, so the ruleset each one names is already
    // stored and compiled.
    for (const RuleManifest::Key& key : manifest.keys) {
        if (rules.AddKeyedRule(Engine(key.ruleset), Engine(key.key), key.type) != 0) {
            std::fprintf(stderr, "lvdata: the keyed rule of line %d cannot be stored (status %d)\n",
                         key.line, rules.GetError());
            return false;
        }
    }
    if (!rules.AllCompiled()) {
        std::fprintf(stderr, "lvdata: not every ruleset is compiled\n");
        return false;
    }
    return true;
}

// Empties and removes the private build directory.
void RemoveBuildDirectory(const std::string& directory, const std::string& file) {
    // The file goes first, because the directory is removed only when it is empty.
    platform::DeleteKeyedFile(file);
    platform::RemoveEmptyDirectory(directory);
}

} // namespace

int RunRulebaseCommand(int argc, const char* const* argv) {
    if (argc != 2) {
        return UsageError("rulebase");
    }
    const std::string manifestFile = argv[0];
    const std::string output = argv[1];
    const std::string catalogue = output + "/LVWIN.MNU";
    // Compiling depends on the catalogue for the parts of speech and the diagnostics' texts, so
    // the output directory must already hold it.
    if (!GlobalMessageCatalog().Open(Engine(catalogue))) {
        std::fprintf(stderr, "lvdata: %s: not a message catalogue\n", catalogue.c_str());
        return kExitFailure;
    }
    std::string text;
    if (!ReadSourceText(SourceArgument(manifestFile), text, "cannot be read")) {
        return kExitFailure;
    }
    RuleManifest manifest;
    std::string error;
    if (!ParseRuleManifest(Lines(text), manifest, error)) {
        std::fprintf(stderr, "lvdata: %s: %s\n", manifestFile.c_str(), error.c_str());
        return kExitFailure;
    }

    // The member names inside a rule file carry its name, so the file is
    // built under its own name in a directory of its own and moved into
    // place whole.
    const std::string name = StemOf(manifestFile);
    // The directory is made inside the output directory, next to the final place of the file; for
    // "base.txt" its name starts with ".base-".
    const std::string building = platform::SystemText(
        platform::MakePrivateDirectory(Engine(output).GetStr(), "." + name + "-"));
    if (building.empty()) {
        std::fprintf(stderr, "lvdata: %s: no directory can be made to build in\n", output.c_str());
        return kExitFailure;
    }
    const std::string built = building + "/" + name + ".RUL";
    bool done = false;
    {
        // The inner block ends the life of `rules` before the file is moved. The name goes in
        // without an extension, and the file appears as the .RUL path in `built`.
        CRuleFile rules(Engine(building + "/" + name), 0, 0);
        done = BuildRules(rules, manifest, DirectoryOf(manifestFile));
    }
    const std::string target = output + "/" + name + ".RUL";
    if (done) {
        const platform::KeyedStatus placed =
            platform::ReplaceKeyedFile(Engine(built).GetStr(), Engine(target).GetStr());
        if (placed != platform::KeyedStatus::kOk) {
            std::fprintf(stderr, "lvdata: %s: %s\n", target.c_str(),
                         placed == platform::KeyedStatus::kBusy
                             ? "is open in another program and stays as it is"
                             : "cannot be put in place");
            done = false;
        }
    }
    // Reached after success and failure alike once the directory exists, so an early return added
    // above would leave the directory behind.
    RemoveBuildDirectory(Engine(building).GetStr(), Engine(built).GetStr());
    return done ? kExitSuccess : kExitFailure;
}
