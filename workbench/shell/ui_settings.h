#pragma once

#include <array>
#include <cstdint>

#include "core/dyn_string.h"

class CBufferedFile;

// The interface settings file's name, in the home area; the workbench only
// reads it.
constexpr char kUiSettingsFileName[] = "MTUI.CFG";
// The message of a bundle whose header line is not the expected one.
constexpr std::uint16_t kWrongVersionString = 15540;

// A colour by the toolkit's colour number (0 black ... 15 white, 16 to 27
// system colours, 29 the default colour); the toolkit gives it its red,
// green and blue.
struct BundleColor {
    std::int32_t named = 0;
    bool operator==(const BundleColor&) const = default;
};

constexpr std::int32_t kDefaultColorNumber = 29;

// A font of a bundle: colour, face name, height, and weight, italic,
// underline, strikeout, outline and shadow as the file gives them;
// alignment 1 and transparent.
struct BundleFont {
    BundleColor color{kDefaultColorNumber};
    CDynString face;
    std::int16_t height = 0;
    std::int16_t weight = 0;
    std::int16_t italic = 0;
    std::int16_t underline = 0;
    std::int16_t strikeout = 0;
    std::int16_t outline = 0;
    std::int16_t shadow = 0;
    std::int16_t align = 1;
    bool transparent = true;
    bool operator==(const BundleFont&) const = default;
};

// The fonts of dictionary entries: eight fonts and two colours.
struct TEntryFontBundle {
    std::array<BundleFont, 8> fonts;
    BundleColor color_a;
    BundleColor color_b;
    bool operator==(const TEntryFontBundle&) const = default;
};

// The fonts of inflection displays: five fonts and two colours.
struct TInflFontBundle {
    std::array<BundleFont, 5> fonts;
    BundleColor color_a;
    BundleColor color_b;
    bool operator==(const TInflFontBundle&) const = default;
};

// The voice settings of one language, in the order of the voice dialog's
// four scroll bars.
struct SpeechSettings {
    std::array<std::int16_t, 4> values{1, 8, 5, 5};
    bool operator==(const SpeechSettings&) const = default;
};

// One record per language, in the order E, F, G, I, P, S.
struct TSpeechBundle {
    enum Language : std::size_t { kEnglish, kFrench, kGerman, kItalian, kPortuguese, kSpanish };
    std::array<SpeechSettings, 6> records;
    bool operator==(const TSpeechBundle&) const = default;
};

struct UiSettings {
    TEntryFontBundle entry_fonts;
    TInflFontBundle inflection_fonts;
    TSpeechBundle speech;
};

// The defaults: every font the application font (GetAppFont of the
// layer); entry fonts 2 to 5 and 7 in the colours 14, 5, 1, 4 and 5,
// inflection fonts 1, 3 and 4 in 14, 4 and 1; colours A 12 and B 25.
// REQUIRES: the application object exists.
TEntryFontBundle DefaultEntryFonts();
TInflFontBundle DefaultInflectionFonts();

// A colour line: its number; 29 is the default colour.
void ReadBundleColor(CBufferedFile& file, BundleColor& color);
// A font: a colour line, the face name, the height, then the weight,
// italic, underline, strikeout, outline and shadow, one line each.
// Numbers are signed 16-bit decimal; a line without one gives 0.
void ReadBundleFont(CBufferedFile& file, BundleFont& font);
// Each reader changes nothing once the file failed or ended.

// Reads the three bundles in the file's order, each after its header line
// ("TEntryFontBundle.0", "TInflFontBundle.0", "TSpeechBundle.1"). A header
// that differs shows message 15540 and leaves that bundle as it was; the
// next bundle's header is then looked for on the next line.
void ReadUiSettings(CBufferedFile& file, UiSettings& settings);

// Gives both font bundles their defaults, then reads "MTUI.CFG" of the home
// area, opened for reading only; a file that is missing or cannot be
// opened leaves the defaults, and nothing is shown.
void LoadUiSettings(UiSettings& settings);
