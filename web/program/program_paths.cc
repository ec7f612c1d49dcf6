/*
 * Derives the program's directories from the running module's file name and joins them with file
 * names from the string table. Both directories end in a slash, so joining is plain concatenation.
 */
#include "web/program/program_paths.h"

#include "platform/file_system.h"
#include "web/program/browser_kinds.h"
#include "web/program/program_strings.h"

ProgramPaths ProgramPaths::Installed() {
    std::string directory = platform::ModuleFileName();
    const std::size_t slash = directory.rfind('/');
    // "/opt/pv/app" gives "/opt/pv/", and so "/opt/pv/plugins/"; a name without a slash gives "/".
    directory = slash == std::string::npos ? std::string("/") : directory.substr(0, slash + 1);
    return ProgramPaths{directory, directory + "plugins/"};
}

std::string ProgramPaths::BridgePath(int kind) const {
    const BrowserKind* row = FindBrowserKind(kind);
    // Must come before `row` is read for the directory and the library's name.
    if (row == nullptr)
        return std::string();
    return (row->optional ? plugin_directory : program_directory) + ProgramString(row->library);
}

std::string ProgramPaths::CorePath() const {
    return program_directory + ProgramString(kCoreLibraryString);
}

std::string ProgramPaths::DictionaryEditorPath() const {
    return program_directory + ProgramString(kDictionaryEditorString);
}

bool AnyBridgeLibraryExists(const ProgramPaths& paths) {
    for (int kind = 0; kind < kBrowserKinds; ++kind) {
        if (platform::IsRegularFile(paths.BridgePath(kind)))
            return true;
    }
    return false;
}
