#include "core/dyn_string.h"

#include <string>

#include "platform/file_system.h"

namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

bool IsDriveLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Index of the last character for which `matches` holds, or -1.
template <typename Predicate>
std::int64_t LastIndexWhere(const CDynString& text, Predicate matches) {
    for (std::int64_t i = static_cast<std::int64_t>(text.GetLength()) - 1; i >= 0; --i) {
        if (matches(text.GetStr()[i])) {
            return i;
        }
    }
    return -1;
}

std::int64_t LastComponentStart(const CDynString& path) {
    return LastIndexWhere(path, [](char c) { return IsSeparator(c) || c == ':'; }) + 1;
}

// Index of the dot that opens the last component's extension, or -1.
std::int64_t ExtensionDot(const CDynString& path) {
    const std::int64_t dot = LastIndexWhere(path, [](char c) { return c == '.'; });
    const std::int64_t separator = LastIndexWhere(path, IsSeparator);
    return dot > separator ? dot : -1;
}

} // namespace

void CDynString::AddBackslash() {
    const std::uint32_t length = GetLength();
    if (length != 0 && !IsSeparator(GetStr()[length - 1])) {
        AppendChar('\\');
    }
}

CDynString CDynString::GetFileName() const {
    return Mid(static_cast<std::uint32_t>(LastComponentStart(*this)), kRestOfString);
}

CDynString CDynString::GetDirectory() const {
    const std::int64_t start = LastComponentStart(*this);
    return start == 0 ? CDynString() : Mid(0, static_cast<std::uint32_t>(start - 1));
}

CDynString CDynString::GetExtension() const {
    const std::int64_t dot = ExtensionDot(*this);
    return dot < 0 ? CDynString() : Mid(static_cast<std::uint32_t>(dot + 1), kRestOfString);
}

CDynString CDynString::ChangeExtension(const CDynString& extension) const {
    const std::int64_t dot = ExtensionDot(*this);
    CDynString result = dot < 0 ? *this + '.' : Mid(0, static_cast<std::uint32_t>(dot + 1));
    result.Append(extension);
    return result;
}

// There are no drives here: a path is absolute when it starts with a
// separator or with a drive letter, ':' and a separator; a drive-relative
// "c:name" resolves its rest against the current directory.
CDynString CDynString::GetFullPath() const {
    const std::string current = platform::CurrentDirectory();
    if (current.empty()) {
        return CDynString();
    }
    CDynString directory(current.c_str());
    if (!IsSeparator(directory.CharAt(directory.GetLength() - 1))) {
        directory.AppendChar('/');
    }

    const char* path = GetStr();
    const bool has_drive = GetLength() >= 3 && IsDriveLetter(path[0]) && path[1] == ':';
    if ((has_drive && IsSeparator(path[2])) || IsSeparator(path[0])) {
        return *this;
    }
    return directory + (has_drive ? Mid(2, kRestOfString) : *this);
}
