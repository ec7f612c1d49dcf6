/*
 * Keeps one process-wide table of directories, indexed by area number, and builds full names by
 * putting an entry in front of a bare name. The setters store directories through WithSeparator,
 * which is why resolving can simply join the two strings.
 */
#include "core/file_area.h"

#include <array>
#include <cstring>

#include "core/open_file_list.h"
#include "platform/file_system.h"

namespace {

constexpr int kAreaCount = 8;

// Built on first use, so names can be resolved before InitFileAreas has run.
std::array<CDynString, kAreaCount>& Areas() {
    static std::array<CDynString, kAreaCount> areas;
    return areas;
}

CDynString WithSeparator(const CDynString& directory) {
    CDynString result = directory;
    result.AddBackslash();
    return result;
}

} // namespace

void ResolveFileName(int area, CDynString& name) {
    // The range is checked before the table is indexed, so a bad area number just leaves the name
    // alone.
    if (area < 0 || area >= kAreaCount || area == AREA_AS_GIVEN) {
        return;
    }
    // With a data area of "DATA/", "X.DAT" becomes "DATA/X.DAT", while "SUB/X.DAT" stays as it is.
    if (std::strpbrk(name.GetStr(), "\\/:") != nullptr) {
        return;
    }
    name = Areas()[area] + name;
}

CDynString ResolvedFileName(int area, const CDynString& name) {
    CDynString resolved = name;
    ResolveFileName(area, resolved);
    return resolved;
}

bool InitFileAreas(const CDynString& home) {
    auto& areas = Areas();
    // This must come before the data area is overwritten below. The dictionary and shared areas
    // are not touched here, so they outlast a repeated call.
    areas[AREA_PREVIOUS_DATA] = areas[AREA_DATA];
    const std::string temp = platform::TemporaryDirectory();
    areas[AREA_TEMP] = WithSeparator(temp.empty() ? home : CDynString(temp.c_str()));
    areas[AREA_HOME] = WithSeparator(home);
    areas[AREA_DATA] = areas[AREA_HOME];
    areas[AREA_USER].Empty();
    CreateOpenFileList();
    return true;
}

void SetFileArea1(const CDynString& directory) {
    Areas()[AREA_DATA] = WithSeparator(directory);
}

void SetFileArea2(const CDynString& directory) {
    Areas()[AREA_USER] = WithSeparator(directory);
}

CDynString SetFileArea6(const CDynString& directory) {
    CDynString& area = Areas()[AREA_DICTIONARY];
    area = WithSeparator(directory);
    return area;
}

CDynString SetFileArea7(const CDynString& directory) {
    CDynString& area = Areas()[AREA_SHARED];
    area = WithSeparator(directory);
    return area;
}

CDynString GetFileArea0() {
    return Areas()[AREA_HOME];
}

CDynString GetFileArea6() {
    return Areas()[AREA_DICTIONARY];
}

CDynString GetFileArea7() {
    return Areas()[AREA_SHARED];
}
