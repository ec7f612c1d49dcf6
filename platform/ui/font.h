#pragma once

#include <cstdint>

#include "platform/ui/color.h"
#include "platform/ui/ui_string.h"

namespace svl {

// Font weights: 2 normal, 3 bold; 1 (light) is drawn as normal.
constexpr std::uint8_t kWeightLight = 1;
constexpr std::uint8_t kWeightNormal = 2;
constexpr std::uint8_t kWeightBold = 3;

// What a text's drawing position stands for: the top of its line, its base
// line, or the bottom of its line.
enum class FontAlign : std::uint8_t { kTop = 0, kBaseline = 1, kBottom = 2 };

// A font description, a value. The name is one of the device's font names
// (OutputDevice::GetDevFontName) or any name of an installed family; the
// height is in pixels, 0 for the device's normal height. Text is drawn in
// the colour, on the fill colour unless transparent.
class Font {
public:
    Font() = default;
    Font(const String& name, std::int32_t height) : name_(name), height_(height) {}

    const String& GetName() const { return name_; }
    void SetName(const String& name) { name_ = name; }
    std::int32_t GetHeight() const { return height_; }
    void SetHeight(std::int32_t height) { height_ = height; }
    std::uint8_t GetWeight() const { return weight_; }
    void SetWeight(std::uint8_t weight) { weight_ = weight; }
    bool IsBold() const { return weight_ == kWeightBold; }
    bool IsItalic() const { return italic_; }
    void SetItalic(bool italic) { italic_ = italic; }
    bool IsUnderline() const { return underline_; }
    void SetUnderline(bool underline) { underline_ = underline; }
    bool IsStrikeout() const { return strikeout_; }
    void SetStrikeout(bool strikeout) { strikeout_ = strikeout; }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    const Color& GetFillColor() const { return fill_; }
    void SetFillColor(const Color& color) { fill_ = color; }
    bool IsTransparent() const { return transparent_; }
    void SetTransparent(bool transparent) { transparent_ = transparent; }
    FontAlign GetAlign() const { return align_; }
    void SetAlign(FontAlign align) { align_ = align; }

    bool operator==(const Font&) const = default;

private:
    String name_;
    std::int32_t height_ = 0;
    std::uint8_t weight_ = kWeightNormal;
    bool italic_ = false;
    bool underline_ = false;
    bool strikeout_ = false;
    Color color_;
    Color fill_{kColWindowWorkspace};
    bool transparent_ = true;
    FontAlign align_ = FontAlign::kTop;
};

} // namespace svl
