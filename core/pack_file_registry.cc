#include "core/pack_file_registry.h"

#include "core/pack_file.h"

namespace {

// A directory as the package look-up compares it: upper case, with either
// separator taken for the same one.
CDynString ComparableDirectory(const CDynString& name) {
    CDynString directory = name.GetDirectory();
    directory.MakeUpper();
    directory.ReplaceAll("/", "\\", CDynString::kExact, 0);
    return directory;
}

} // namespace

CPackFileArray& CPackFileRegistry() {
    // Never destroyed: registered packages stay open until the process ends,
    // and no exit handler may find the registry gone.
    static CPackFileArray* registry = new CPackFileArray;
    return *registry;
}

PackedMemberPlace FindPackedMember(const CDynString& member, const CDynString* beside) {
    const CDynString directory = beside != nullptr ? ComparableDirectory(*beside) : CDynString();
    const CPackFileArray& packages = CPackFileRegistry();
    for (std::uint32_t i = 0; i < packages.GetCount(); ++i) {
        CPackFile* package = packages.GetAt(i);
        if (package == nullptr || package->GetError() != FILE_OK) {
            continue;
        }
        if (beside != nullptr && !(ComparableDirectory(package->GetFileName()) == directory)) {
            continue;
        }
        const int index = package->FindMember(member);
        if (index >= 0) {
            return PackedMemberPlace{package, index};
        }
    }
    return PackedMemberPlace{};
}
