/*
 * Answers questions about files by resolving the area and name, then asking the platform layer.
 * Only FileExists also consults the registered packages; deletion and size look at the disk alone.
 */
#include "core/file_names.h"

#include <string>

#include "core/file_area.h"
#include "core/pack_file_registry.h"
#include "core/win32_file.h"
#include "platform/directory_search.h"
#include "platform/file_system.h"

namespace {

// One search object is shared by the three functions below, so two searches cannot be interleaved.
platform::DirectorySearch& Search() {
    static platform::DirectorySearch search;
    return search;
}

} // namespace

bool FileExists(int area, const CDynString& name) {
    if (name.GetLength() == 0) {
        return false;
    }
    const CDynString resolved = ResolvedFileName(area, name);
    if (platform::PathExists(resolved.GetStr())) {
        return true;
    }
    if (area != AREA_HOME) {
        return false;
    }
    // The null directory accepts a package wherever it lies. The name is passed in its own case.
    return FindPackedMember(resolved.GetFileName(), nullptr).package != nullptr;
}

bool DeleteAreaFile(int area, const CDynString& name) {
    if (name.GetLength() == 0) {
        return false;
    }
    return platform::DeleteFileName(ResolvedFileName(area, name).GetStr());
}

std::int32_t GetFileSize(int area, const CDynString& name) {
    // Not entered in the open-file list: the file is closed again at once.
    CWin32File file(ResolvedFileName(area, name), true, false, true);
    if (file.OpenExisting() != 0) {
        // -1 keeps a failed open apart from an empty file, whose length is 0.
        return -1;
    }
    return file.GetLength();
}

bool FindFirstName(const CDynString& pattern, CDynString& name) {
    std::string found;
    // The pattern goes to the search as given, with no area put in front.
    const bool ok = Search().Start(pattern.GetStr(), found);
    name = found.c_str();
    return ok;
}

bool FindNextName(CDynString& name) {
    std::string found;
    const bool ok = Search().Next(found);
    // Assigned even on failure, so the caller's earlier name does not survive the end of the
    // search.
    name = found.c_str();
    return ok;
}

void FindCloseSearch() {
    Search().Close();
}
