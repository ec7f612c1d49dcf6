#pragma once

#include <cstddef>
#include <string>

namespace svl {

// A text of the user interface: Windows-1252 bytes, like the engine's text.
// It becomes the toolkit's text only inside the layer.
class String {
public:
    String() = default;
    String(const char* text) : bytes_(text == nullptr ? "" : text) {}
    String(std::string bytes) : bytes_(std::move(bytes)) {}

    const char* GetBuffer() const { return bytes_.c_str(); }
    const std::string& Bytes() const { return bytes_; }
    std::size_t Len() const { return bytes_.size(); }
    bool IsEmpty() const { return bytes_.empty(); }

    bool operator==(const String&) const = default;

private:
    std::string bytes_;
};

} // namespace svl
