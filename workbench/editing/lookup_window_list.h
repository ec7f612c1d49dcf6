#pragma once

#include <cstdint>
#include <vector>

namespace svl {
class Window;
}

// The open lookup windows, in the order they were opened (not owned).
class LookupWindowList {
public:
    void Append(svl::Window* window) { windows_.push_back(window); }
    // Later windows move down; nothing past the end.
    void RemoveAt(std::uint32_t index);
    // Null past the end.
    svl::Window* GetAt(std::uint32_t index) const {
        return index < windows_.size() ? windows_[index] : nullptr;
    }
    std::uint32_t GetCount() const { return static_cast<std::uint32_t>(windows_.size()); }

private:
    std::vector<svl::Window*> windows_;
};
