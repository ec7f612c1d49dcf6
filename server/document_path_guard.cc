#include "server/document_path_guard.h"

#include <optional>

#include "platform/path_facts.h"

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

// The name in engine text when it is absolute and normalised; none when a
// character does not fit in 8 bits or a part is empty, "." or "..".
std::optional<std::string> NormalisedName(const CWideString& wide) {
    std::string name;
    for (std::size_t i = 0; i < wide.GetLength(); ++i) {
        const char16_t c = wide.GetData()[i];
        if (c > 255 || c == 0) {
            return std::nullopt;
        }
        name.push_back(static_cast<char>(c));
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

// The entry's facts when its directory lies inside one of the roots.
std::optional<platform::PathFacts> FactsInsideRoots(const CWideString& wide,
                                                    const std::vector<std::string>& roots) {
    const std::optional<std::string> name = NormalisedName(wide);
    if (!name) {
        return std::nullopt;
    }
    std::size_t last = name->size();
    while (last > 0 && !IsSeparator((*name)[last - 1])) {
        --last;
    }
    const std::string directory =
        platform::ResolvedPath(last <= 1 ? std::string("/") : name->substr(0, last - 1));
    if (directory.empty()) {
        return std::nullopt;
    }
    for (const std::string& root : roots) {
        if (IsInside(directory, platform::ResolvedPath(root))) {
            return platform::InspectPathEntry(*name);
        }
    }
    return std::nullopt;
}

} // namespace

bool IsAllowedDocumentSource(const CWideString& name, const std::vector<std::string>& roots) {
    const std::optional<platform::PathFacts> facts = FactsInsideRoots(name, roots);
    return facts && facts->kind == platform::PathKind::kRegularFile;
}

bool IsAllowedDocumentTarget(const CWideString& name, const std::vector<std::string>& roots) {
    const std::optional<platform::PathFacts> facts = FactsInsideRoots(name, roots);
    return facts && (facts->kind == platform::PathKind::kMissing ||
                     (facts->kind == platform::PathKind::kRegularFile && facts->ownedByUser));
}
