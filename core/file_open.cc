#include "core/file_open.h"

#include <new>

#include "core/file_area.h"
#include "core/open_file_list.h"
#include "core/pack_file.h"
#include "core/pack_file_registry.h"
#include "core/pack_member.h"
#include "platform/file_system.h"

namespace {

CDynString Resolved(int area, const CDynString& name) {
    CDynString resolved = name;
    ResolveFileName(area, resolved);
    return resolved;
}

// A directory as the package look-up compares it: upper case, with either
// separator taken for the same one.
CDynString ComparableDirectory(const CDynString& name) {
    CDynString directory = name.GetDirectory();
    directory.MakeUpper();
    directory.ReplaceAll("/", "\\", CDynString::kExact, 0);
    return directory;
}

// The member `resolved` of the first registered package without error that
// lists it and, when `same_directory` is set, lies in the name's directory.
std::unique_ptr<CStream> OpenPackedMember(const CDynString& resolved, bool same_directory) {
    const CDynString directory = same_directory ? ComparableDirectory(resolved) : CDynString();
    const CPackFileArray& packages = CPackFileRegistry();
    for (std::uint32_t i = 0; i < packages.GetCount(); ++i) {
        CPackFile* package = packages.GetAt(i);
        if (package == nullptr || package->GetError() != FILE_OK) {
            continue;
        }
        if (same_directory && !(ComparableDirectory(package->GetFileName()) == directory)) {
            continue;
        }
        std::unique_ptr<CPackMember> member(new (std::nothrow)
                                                CPackMember(resolved, package, true, false, true));
        if (member != nullptr && member->IsFound()) {
            return member;
        }
    }
    return nullptr;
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
    if (file->GetError() != FILE_OK) {
        return nullptr;
    }
    RegisterOpenFile(file.get());
    return file;
}

} // namespace

std::unique_ptr<CStream> OpenFile(int area, const CDynString& name) {
    const CDynString resolved = Resolved(area, name);
    if (!platform::PathExists(resolved.GetStr())) {
        if (std::unique_ptr<CStream> member = OpenPackedMember(resolved, true)) {
            return member;
        }
    }
    return OpenResolved(resolved, true, false, false);
}

std::unique_ptr<CWin32File> OpenReadWrite(int area, const CDynString& name) {
    return OpenResolved(Resolved(area, name), true, true, false);
}

std::unique_ptr<CStream> OpenReadWriteOrPacked(int area, const CDynString& name) {
    const CDynString resolved = Resolved(area, name);
    if (!platform::PathExists(resolved.GetStr())) {
        if (std::unique_ptr<CStream> member = OpenPackedMember(resolved, false)) {
            return member;
        }
    }
    return OpenResolved(resolved, area != AREA_HOME, true, false);
}

std::unique_ptr<CWin32File> OpenWin32File(int area, const CDynString& name, int /*unused*/) {
    return OpenResolved(Resolved(area, name), true, true, true);
}
