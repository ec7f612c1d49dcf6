#include "server/document_path_guard.h"

#include <optional>

#include "platform/path_facts.h"
#include "server/engine_text.h"

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

// The name in engine text when it is absolute and normalised; none when a
// character is one the engine's text lacks or a part is empty, "." or "..".
std::optional<std::string> NormalisedName(const CWideString& wide) {
    std::string name;
    if (!EngineNameOfClient(wide, name)) {
        return std::nullopt;
    }
    if (name.size() < 2 || !IsSeparator(name[0])) {
        return std::nullopt;
    }
    std::size_t start = 1;
    while (start <= name.size()) {
        std::size_t end = start;
        while (end < name.size() && !IsSeparator(name[end])) {
            ++end;
        }
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return std::nullopt;
        }
        start = end + 1;
    }
    return name;
}

bool IsInside(const std::string& path, const std::string& root) {
    if (root.empty()) {
        return false;
    }
    if (root == "/") {
        return true;
    }
    return path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                            path[root.size()] == '/');
}

// The entry of `wide` with its directory held, when the name is well formed
// and the directory, where it lies once held, is inside one of the roots.
std::optional<platform::HeldEntry> EntryInsideRoots(const CWideString& wide,
                                                    const std::vector<std::string>& roots) {
    const std::optional<std::string> name = NormalisedName(wide);
    if (!name) {
        return std::nullopt;
    }
    platform::HeldEntry entry = platform::HoldEntry(*name);
    const std::string directory = entry.DirectoryPath();
    if (directory.empty()) {
        return std::nullopt;
    }
    for (const std::string& root : roots) {
        if (IsInside(directory, platform::ResolvedPath(root))) {
            return entry;
        }
    }
    return std::nullopt;
}

// The source file, opened: a regular file named without a link.
platform::HeldDescriptor HeldSource(const CWideString& name,
                                    const std::vector<std::string>& roots) {
    const std::optional<platform::HeldEntry> entry = EntryInsideRoots(name, roots);
    // Only a regular file is opened: opening a device may act on it.
    if (!entry || entry->facts.kind != platform::PathKind::kRegularFile) {
        return {};
    }
    int error = 0;
    platform::HeldDescriptor source = platform::OpenEntryForReading(*entry, error);
    if (source.Facts().kind != platform::PathKind::kRegularFile) {
        return {};
    }
    return source;
}

std::optional<platform::HeldEntry> HeldTarget(const CWideString& name,
                                              const std::vector<std::string>& roots) {
    std::optional<platform::HeldEntry> entry = EntryInsideRoots(name, roots);
    if (!entry ||
        !(entry->facts.kind == platform::PathKind::kMissing ||
          (entry->facts.kind == platform::PathKind::kRegularFile && entry->facts.ownedByUser))) {
        return std::nullopt;
    }
    return entry;
}

} // namespace

bool IsAllowedDocumentSource(const CWideString& name, const std::vector<std::string>& roots) {
    return HeldSource(name, roots).IsOpen();
}

bool IsAllowedDocumentTarget(const CWideString& name, const std::vector<std::string>& roots) {
    return HeldTarget(name, roots).has_value();
}

CWideString HeldDocumentFiles::SourceName() const {
    return CWideString(source.Name().c_str());
}

CWideString HeldDocumentFiles::TargetName() const {
    return ClientTextOfEngine(CWideString(target.PathThroughDirectory().c_str()));
}

std::int32_t HoldDocumentFiles(const CWideString& source, const CWideString& target,
                               const std::vector<std::string>& roots, HeldDocumentFiles& files) {
    platform::HeldDescriptor heldSource = HeldSource(source, roots);
    if (!heldSource.IsOpen()) {
        return kRefusedDocumentSource;
    }
    std::optional<platform::HeldEntry> heldTarget = HeldTarget(target, roots);
    if (!heldTarget) {
        return kRefusedDocumentTarget;
    }
    files.source = std::move(heldSource);
    files.target = std::move(*heldTarget);
    return 0;
}
