#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The sizes the toolbar's size list offers, in points, and the conversion
// between a device's pixels and points (`pixelsPerInch` > 0).

// A scalable face: 9 to 24 in steps of 1, then 36, 42 and 48. A raster
// face: its sizes in points in the device's order, a size equal to the
// one before it left out; one without sizes (a face the device lacks, drawn
// in a family that scales) as a scalable face.
std::vector<std::int32_t> FontSizeEntries(bool scalable,
                                          const std::vector<std::int32_t>& rasterPoints);

// points = (pixels × 72 + p/2) / p and pixels = (points × p + 36) / 72,
// p the device's pixels per inch.
std::int32_t PointsFromPixels(std::int32_t pixels, std::int32_t pixelsPerInch);
std::int32_t PixelsFromPoints(std::int32_t points, std::int32_t pixelsPerInch);

// The entry to select for a font of `points`: the last one not above it;
// 0 when every entry is above it (or there is none).
std::size_t FontSizeSelection(const std::vector<std::int32_t>& entries, std::int32_t points);
