#include "core/file_names.h"

#include <string>

#include "core/file_area.h"
#include "core/pack_file.h"
#include "core/pack_file_registry.h"
#include "platform/directory_search.h"
#include "platform/file_handle.h"
#include "platform/file_system.h"

namespace {

platform::DirectorySearch& Search() {
    static platform::DirectorySearch search;
    return search;
}

CDynString Resolved(int area, const CDynString& name) {
    CDynString resolved = name;
    ResolveFileName(area, resolved);
    return resolved;
}

} // namespace

bool FileExists(int area, const CDynString& name) {
    if (name.GetLength() == 0) {
        return false;
    }
    const CDynString resolved = Resolved(area, name);
    if (platform::PathExists(resolved.GetStr())) {
        return true;
    }
    if (area != AREA_HOME) {
        return false;
    }
    const CDynString file_name = resolved.GetFileName();
    const CPackFileArray& packages = CPackFileRegistry();
    for (std::uint32_t i = 0; i < packages.GetCount(); ++i) {
        const CPackFile* package = packages.GetAt(i);
        if (package != nullptr && package->GetError() == FILE_OK &&
            package->FindMember(file_name) >= 0) {
            return true;
        }
    }
    return false;
}

bool DeleteAreaFile(int area, const CDynString& name) {
    if (name.GetLength() == 0) {
        return false;
    }
    return platform::DeleteFileName(Resolved(area, name).GetStr());
}

std::int32_t GetFileSize(int area, const CDynString& name) {
    const std::string resolved = Resolved(area, name).GetStr();
    int handle = platform::OpenFileHandle(resolved, true, false, true, false);
    if (handle < 0) {
        handle = platform::OpenFileHandle(resolved, true, false, true, false);
    }
    if (handle < 0) {
        return -1;
    }
    const std::int64_t length = platform::FileHandleLength(handle);
    platform::CloseFileHandle(handle);
    return length < 0 ? -1 : static_cast<std::int32_t>(length);
}

bool FindFirstName(const CDynString& pattern, CDynString& name) {
    std::string found;
    const bool ok = Search().Start(pattern.GetStr(), found);
    name = found.c_str();
    return ok;
}

bool FindNextName(CDynString& name) {
    std::string found;
    const bool ok = Search().Next(found);
    name = found.c_str();
    return ok;
}

void FindCloseSearch() {
    Search().Close();
}
