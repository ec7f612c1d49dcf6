#include "documents/selector_conversion.h"

#include "core/file_area.h"
#include "platform/file_system.h"
#include "platform/shared_library.h"

namespace {

using MdfConvertFunction = int (*)(const char* source, const char* target);

constexpr const char* kSelectorFileName = "libfltsel32.so";

bool IsAbsolute(const CDynString& path) {
    return path.GetLength() != 0 && (path.CharAt(0) == '/' || path.CharAt(0) == '\\');
}

} // namespace

CDynString SelectorLibraryPath() {
    CDynString directory = GetFileArea0();
    if (!IsAbsolute(directory)) {
        directory = CDynString(platform::ModuleFileName().c_str()).GetDirectory();
        directory.AddBackslash();
    }
    return directory + kSelectorFileName;
}

std::int32_t ConvertThroughSelector(const CDynString& source, const CDynString& target) {
    const CDynString path = SelectorLibraryPath();
    const platform::SharedLibrary selector(path.GetStr());
    if (!selector.IsLoaded()) {
        return kSelectorNotLoaded;
    }
    auto* convert = reinterpret_cast<MdfConvertFunction>(selector.FindSymbol("MDFConvert"));
    if (convert == nullptr) {
        return kSelectorEntryMissing;
    }
    return convert(source.GetStr(), target.GetStr());
}
