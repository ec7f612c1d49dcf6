#include "workbench/shell/font_sizes.h"

std::vector<std::int32_t> FontSizeEntries(bool scalable,
                                          const std::vector<std::int32_t>& rasterPoints) {
    std::vector<std::int32_t> entries;
    // A face the device lists no sizes for is drawn in a family that
    // scales (the layer's stand-in for a face it lacks).
    if (scalable || rasterPoints.empty()) {
        for (std::int32_t size = 9; size <= 24; ++size)
            entries.push_back(size);
        entries.insert(entries.end(), {36, 42, 48});
        return entries;
    }
    for (std::int32_t size : rasterPoints)
        if (entries.empty() || entries.back() != size)
            entries.push_back(size);
    return entries;
}

std::int32_t PointsFromPixels(std::int32_t pixels, std::int32_t pixelsPerInch) {
    return (pixels * 72 + pixelsPerInch / 2) / pixelsPerInch;
}

std::int32_t PixelsFromPoints(std::int32_t points, std::int32_t pixelsPerInch) {
    return (points * pixelsPerInch + 36) / 72;
}

std::size_t FontSizeSelection(const std::vector<std::int32_t>& entries, std::int32_t points) {
    std::size_t selected = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i] <= points)
            selected = i;
    return selected;
}
