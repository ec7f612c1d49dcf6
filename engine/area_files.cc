/*
 * Collects the file names that match a pattern through the process's single directory search and
 * feeds the packages among them to AddPackFile.
 */
#include "engine/area_files.h"

#include <algorithm>
#include <cstring>

#include "core/file_names.h"
#include "core/pack_file.h"

std::vector<CDynString> FilesMatching(const CDynString& directory, const CDynString& pattern) {
    std::vector<CDynString> names;
    if (directory.GetLength() == 0) {
        return names;
    }
    CDynString name;
    // An empty name ends the search just as a failed find does.
    for (bool found = FindFirstName(directory + pattern, name); found && name.GetLength() != 0;
         found = FindNextName(name)) {
        names.push_back(name);
    }
    FindCloseSearch();
    // Comparing bytes makes the order independent of the order in which the search finds the
    // files.
    std::sort(names.begin(), names.end(), [](const CDynString& a, const CDynString& b) {
        return std::strcmp(a.GetStr(), b.GetStr()) < 0;
    });
    return names;
}

void RegisterPackages(const CDynString& directory) {
    for (const CDynString& name : FilesMatching(directory, "*.lex")) {
        AddPackFile(directory + name);
    }
}
