#include "core/file_open.h"

#include <new>

#include "core/file_area.h"
#include "core/open_file_list.h"

namespace {

std::unique_ptr<CWin32File> OpenRegistered(int area, const CDynString& name, bool write,
                                           bool create) {
    CDynString resolved = name;
    ResolveFileName(area, resolved);
    std::unique_ptr<CWin32File> file(new (std::nothrow) CWin32File(resolved, true, write, true));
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
    return OpenRegistered(area, name, false, false);
}

std::unique_ptr<CWin32File> OpenReadWrite(int area, const CDynString& name) {
    return OpenRegistered(area, name, true, false);
}

std::unique_ptr<CWin32File> OpenWin32File(int area, const CDynString& name, int /*unused*/) {
    return OpenRegistered(area, name, true, true);
}
