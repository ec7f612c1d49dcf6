#pragma once

#include <string>

// Where the program finds what it loads and starts, each by absolute path
// (engine text): the core library, the two bridges built with it and the
// dictionary editor in `program_directory`; the optional bridges of other
// browsers in `plugin_directory` only.
struct ProgramPaths {
    std::string program_directory;
    std::string plugin_directory;

    // The paths of the installed program: its own directory and the
    // "plugins" directory in it.
    static ProgramPaths Installed();
    // The bridge library of `kind` (0 to 4); empty outside.
    std::string BridgePath(int kind) const;
    std::string CorePath() const;
    std::string DictionaryEditorPath() const;
};

// Whether the library file of any of the five bridges exists.
bool AnyBridgeLibraryExists(const ProgramPaths& paths);
