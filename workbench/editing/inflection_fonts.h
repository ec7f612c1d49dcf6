#pragma once

#include <array>
#include <cstdint>

#include "platform/ui/color.h"
#include "platform/ui/font.h"
#include "workbench/shell/line_metrics.h"

namespace svl {
class OutputDevice;
}

// The inflection view's fonts: 0 the header word (bold), 1 the part of
// speech and the translation (three-quarter size, blue), 2 the inflected
// words (black), 3 the searched word among them (bold, black), 4 the
// inflections' names (three-quarter size, blue); all on the background
// colour and aligned to the base line. The separator band is red on the
// 3D face colour. The three lines' metrics come from the device that
// draws them.
struct InflectionFonts {
    enum Role : std::size_t { kHeader, kPartOfSpeech, kForm, kSearchedForm, kName };

    std::array<svl::Font, 5> fonts;
    svl::Color separator{svl::kColRed};
    svl::Color background{svl::kCol3DFace};
    // Over fonts 0, 2 and 3; over font 1; over fonts 4, 3 and 2.
    LineMetrics header;
    LineMetrics part_of_speech;
    LineMetrics row;
};

// The fonts in the face `face` at `height` pixels, three-quarter sizes
// by integer division; the metrics left empty.
InflectionFonts MakeInflectionFonts(const svl::String& face, std::int32_t height);
// The three lines' metrics as `device` measures the fonts; the device's
// font is restored.
void MeasureInflectionFonts(svl::OutputDevice& device, InflectionFonts& fonts);
