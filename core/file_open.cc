/*
 * Turns an area and a name into an open stream. The two functions that can fall back on packages
 * try them only when the name is not on disk, so a disk file takes precedence over a packed one.
 * Disk files are opened or created in OpenResolved, which alone enters them in the open-file list.
 */
#include "core/file_open.h"

#include <new>

#include "core/file_area.h"
#include "core/open_file_list.h"
#include "core/pack_file_registry.h"
#include "core/pack_member.h"
#include "platform/file_system.h"

namespace {

// The member `resolved` of the first registered package without error that
// lists it and, when `same_directory` is set, lies in the name's directory.
std::unique_ptr<CStream> OpenPackedMember(const CDynString& resolved, bool same_directory) {
    const PackedMemberPlace place =
        FindPackedMember(resolved.GetFileName().Upper(), same_directory ? &resolved : nullptr);
    if (place.package == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<CStream>(
        new (std::nothrow) CPackMember(resolved, place.package, place.index, true, false, true));
}

std::unique_ptr<CWin32File> OpenResolved(const CDynString& resolved, bool share, bool write,
                                         bool create) {
    std::unique_ptr<CWin32File> file(new (std::nothrow) CWin32File(resolved, share, write, true));
    if (file == nullptr) {
        return nullptr;
    }
    if (create) {
        file->Create();
    } else {
        file->OpenExisting();
    }
    // Create returns nothing, so the error state is the one check that serves both branches.
    // Returning null here also destroys the file object.
    if (file->GetError() != FILE_OK) {
        return nullptr;
    }
    // Entered only after a successful open, so a failed file never reaches the list. The list gets
    // a plain pointer; ownership goes to the caller.
    RegisterOpenFile(file.get());
    return file;
}

} // namespace

std::unique_ptr<CStream> OpenFile(int area, const CDynString& name) {
    const CDynString resolved = ResolvedFileName(area, name);
    if (!platform::PathExists(resolved.GetStr())) {
        if (std::unique_ptr<CStream> member = OpenPackedMember(resolved, true)) {
            return member;
        }
    }
    // Also reached when neither disk nor package had the name; the open then fails and gives null.
    return OpenResolved(resolved, true, false, false);
}

std::unique_ptr<CWin32File> OpenReadWrite(int area, const CDynString& name) {
    return OpenResolved(ResolvedFileName(area, name), true, true, false);
}

std::unique_ptr<CStream> OpenReadWriteOrPacked(int area, const CDynString& name) {
    const CDynString resolved = ResolvedFileName(area, name);
    if (!platform::PathExists(resolved.GetStr())) {
        // Passing false takes the member from a package in any directory, unlike OpenFile.
        if (std::unique_ptr<CStream> member = OpenPackedMember(resolved, false)) {
            return member;
        }
    }
    return OpenResolved(resolved, area != AREA_HOME, true, false);
}

std::unique_ptr<CWin32File> OpenWin32File(int area, const CDynString& name, int /*unused*/) {
    return OpenResolved(ResolvedFileName(area, name), true, true, true);
}
