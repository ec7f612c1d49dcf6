#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/message_hook.h"
#include "platform/keyed_file_replace.h"
#include "platform/keyed_status.h"
#include "platform/system_name.h"
#include "platform/work_directory.h"
#include "tools/datatool/command_table.h"
#include "tools/datatool/commands.h"
#include "tools/dictsource/dictionary_loader.h"

namespace {

// The extension of a current-format dictionary's one file.
constexpr const char* kContainer = ".CDS";
constexpr std::size_t kContainerLength = 4;

// The arguments of the command, in any order around the two names.
struct DictionaryArguments {
    std::string source;
    std::string dictionary;
    std::string tables;
    bool phrases = false;
};

bool ReadArguments(int argc, const char* const* argv, DictionaryArguments& read) {
    std::vector<std::string> names;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tables") == 0 && i + 1 < argc && read.tables.empty()) {
            read.tables = argv[++i];
        } else if (std::strcmp(argv[i], "--phrases") == 0 && !read.phrases) {
            read.phrases = true;
        } else if (argv[i][0] == '-' && argv[i][1] != '\0') {
            return false;
        } else {
            names.emplace_back(argv[i]);
        }
    }
    if (names.size() != 2 || read.tables.empty()) {
        return false;
    }
    read.source = names[0];
    read.dictionary = names[1];
    return true;
}

bool EndsInContainer(const std::string& path) {
    return path.size() > kContainerLength &&
           platform::SameNameIgnoringCase(path.substr(path.size() - kContainerLength), kContainer);
}

// Builds the dictionary `stem` (its file `stem`".CDS"), its faults on
// standard error.
bool Build(const DictionaryArguments& arguments, const std::string& stem,
           const std::string& shownDictionary) {
    const SourceArgument source(arguments.source);
    if (!source.IsReady()) {
        return false;
    }
    DictionaryLoadError error;
    bool loaded = false;
    {
        const PrintedReports reports;
        loaded = LoadDictionarySource(source.File(), stem, arguments.tables, error,
                                      arguments.phrases ? PhraseReadings::kFromHeadwords
                                                        : PhraseReadings::kFromPatterns);
    }
    if (!loaded) {
        if (error.file == source.File()) {
            error.file = source.Name();
        } else if (error.file == stem) {
            error.file = shownDictionary;
        }
        std::fprintf(stderr, "lvdata: %s\n", error.Text().c_str());
    }
    return loaded;
}

// Builds the dictionary whose file is `path` itself, whatever the case of
// its extension: under its name without the extension in a work directory
// beside it, then moved into place whole.
bool BuildFile(const DictionaryArguments& arguments, const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string name = file.substr(0, file.size() - kContainerLength);
    const platform::WorkDirectory work(platform::EngineName(directory), "." + name + "-");
    if (!work.IsMade()) {
        std::fprintf(stderr, "lvdata: %s: no directory can be made beside it to build in\n",
                     path.c_str());
        return false;
    }
    const std::string built = platform::SystemText(work.Path()) + "/" + name;
    if (!Build(arguments, built, path)) {
        return false;
    }
    const platform::KeyedStatus placed = platform::ReplaceKeyedFile(
        platform::EngineName(built + kContainer), platform::EngineName(path));
    if (placed != platform::KeyedStatus::kOk) {
        std::fprintf(stderr, "lvdata: %s: %s\n", path.c_str(),
                     placed == platform::KeyedStatus::kBusy
                         ? "is open in another program and stays as it is"
                         : "cannot be put in place");
        return false;
    }
    return true;
}

} // namespace

int RunDictionaryCommand(int argc, const char* const* argv) {
    DictionaryArguments arguments;
    if (!ReadArguments(argc, argv, arguments)) {
        return UsageError("dictionary");
    }
    // A path ending in ".CDS" names the dictionary's file; any other names
    // the dictionary, whose file adds ".CDS", as the engine names it.
    const bool built = EndsInContainer(arguments.dictionary)
                           ? BuildFile(arguments, arguments.dictionary)
                           : Build(arguments, arguments.dictionary, arguments.dictionary);
    return built ? kExitSuccess : kExitFailure;
}
