#pragma once

#include <filesystem>
#include <string>

#include "platform/tests/temp_directory.h"

// A run directory of the test program's own, laid once for the process
// over the run directory the build made (`built`), so that what a program
// stores stays in it: the English-Spanish dictionaries, the ones an editor
// writes beside, are copied into it, and every other file is linked, but
// the program `program` itself, whose link the engine would follow back to
// the built directory, and the users' dictionaries of the pair, which the
// program makes anew here. One directory serves every test of the program,
// as the engine of a process keeps the dictionaries it opened first.
// Answers its path; empty when it could not be laid.
inline std::string PrivateRunDirectory(const std::string& built, const std::string& program) {
    static const TempDirectory run;
    static const bool laid = [&] {
        namespace fs = std::filesystem;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(built, error)) {
            const std::string name = entry.path().filename().string();
            const fs::path copy = fs::path(run.Path()) / name;
            if (name == program || name.starts_with("ESUSER.") || name.starts_with("SEUSER."))
                continue;
            if (name.starts_with("ESGEN.") || name.starts_with("SEGEN."))
                fs::copy_file(entry.path(), copy, error);
            else
                fs::create_symlink(entry.path(), copy, error);
            if (error)
                return false;
        }
        return !error;
    }();
    return laid ? run.Path() : std::string();
}
