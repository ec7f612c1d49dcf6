/*
 * Decides whether a path belongs to a distinct shared folder, comparing directories after trimming
 * the area's trailing separator.
 */
#include "dictionary/shared_directory.h"

#include "core/file_area.h"

namespace {

// `directory` without the one separator it ends with.
CDynString WithoutSeparator(const CDynString& directory) {
    const std::uint32_t length = directory.GetLength();
    // The length test comes first because length - 1 would wrap around for an empty text.
    if (length != 0 &&
        (directory.CharAt(length - 1) == '\\' || directory.CharAt(length - 1) == '/')) {
        return directory.Mid(0, length - 1);
    }
    return directory;
}

} // namespace

bool IsInSharedDirectory(const CDynString& path) {
    const CDynString shared = GetFileArea7();
    // An unset area is ruled out here, so a path without a directory cannot match it.
    return !(shared == GetFileArea6()) && shared.GetLength() != 0 &&
           path.GetDirectory() == WithoutSeparator(shared);
}
