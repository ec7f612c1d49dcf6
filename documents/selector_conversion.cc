/*
 * Locates the filter selector, calls it for one conversion and manages the work directories that
 * conversions use. Creating a directory and removing ended ones both go through PlaceOf, so the
 * clean-up looks for exactly the prefix that creation gives.
 */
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

// The directory that `target` names ("." for a bare name) and the
// prefix of the work directories of conversions into it.
struct ConversionPlace {
    std::string directory;
    std::string prefix;
};

ConversionPlace PlaceOf(const std::string& target) {
    const std::size_t separator = target.find_last_of("/\\");
    if (separator == std::string::npos) {
        // Cutting the name at 60 bounds the directory's name at 73 characters, six added ones
        // included, however long the target's name is.
        return {".", "." + target.substr(0, 60) + ".part-"};
    }
    // For "/a.rtf" the part before the separator is empty, so the root is named outright;
    // "/out/a.rtf" gives "/out" and ".a.rtf.part-".
    return {separator == 0 ? std::string("/") : target.substr(0, separator),
            "." + target.substr(separator + 1, 60) + ".part-"};
}

} // namespace

CDynString SelectorLibraryPath() {
    CDynString directory = GetFileArea0();
    if (!IsAbsolute(directory)) {
        directory = CDynString(platform::ModuleFileName().c_str()).GetDirectory();
        // The file name is appended directly, so the directory needs its separator first.
        directory.AddBackslash();
    }
    return directory + kSelectorFileName;
}

std::int32_t ConvertThroughSelector(const CDynString& source, const CDynString& target) {
    const CDynString path = SelectorLibraryPath();
    // `convert` points into this library and is valid only while `selector` lives, which is until
    // the function returns.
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

platform::WorkDirectory MakeConversionDirectory(const std::string& target) {
    const ConversionPlace place = PlaceOf(target);
    return platform::WorkDirectory(place.directory, place.prefix);
}

void RemoveEndedConversionDirectories(const std::string& target) {
    const ConversionPlace place = PlaceOf(target);
    platform::RemoveEndedWorkDirectories(place.directory, place.prefix);
}
