/*
 * Loads the interface settings from a text file read strictly one value per line. LoadUiSettings
 * fills in the default fonts and hands the open file to ReadUiSettings, which checks a header line
 * before each bundle and passes the file down to the font, colour and number readers. They all
 * draw on the file's one read position through NextLine, so the order of the calls is the file
 * format. A reader that gets no line leaves its target alone, which is how defaults survive a
 * short file.
 */
#include "workbench/shell/ui_settings.h"

#include <memory>

#include "core/buffered_file.h"
#include "core/file_area.h"
#include "platform/ui/app_font.h"
#include "platform/ui/resource.h"
#include "workbench/shell/message_box.h"

namespace {

constexpr char kEntryHeader[] = "TEntryFontBundle.0";
constexpr char kInflectionHeader[] = "TInflFontBundle.0";
constexpr char kSpeechHeader[] = "TSpeechBundle.1";

BundleFont AppFontIn(std::int32_t color) {
    const svl::AppFont app = svl::GetAppFont();
    BundleFont font;
    font.face = CDynString(app.face.GetBuffer());
    font.height = static_cast<std::int16_t>(app.height);
    font.color.named = color;
    return font;
}

// The next line; false, `line` left empty, once the file failed or ended.
bool NextLine(CBufferedFile& file, CDynString& line) {
    line.Empty();
    if (file.GetError() != FILE_OK || file.IsEOF()) {
        return false;
    }
    // An empty line in the middle of the file counts as a line; an empty one that also reaches the
    // end does not, so a closing line break yields no extra value.
    file.ReadLine(line);
    return file.GetError() == FILE_OK && !(line.GetLength() == 0 && file.IsEOF());
}

void ReadNumber(CBufferedFile& file, std::int16_t& number) {
    CDynString line;
    if (NextLine(file, line)) {
        number = static_cast<std::int16_t>(ParseDecimal(line.GetStr()));
    }
}

bool ReadHeader(CBufferedFile& file, const char* header) {
    CDynString line;
    // The result is not needed: at the end of the file `line` is empty and differs from the
    // header. A file that stops early therefore shows the message once for each header still to
    // come.
    NextLine(file, line);
    if (line == CDynString(header)) {
        return true;
    }
    ShowMessageBox(kErrorBox,
                   CDynString(svl::GetResMgr().GetString(kWrongVersionString).GetBuffer()));
    return false;
}

// With nine lines to a font, the entry bundle takes 8 * 9 + 2 = 74 lines after its header and the
// inflection bundle 5 * 9 + 2 = 47.
template <typename Bundle> void ReadFontBundle(CBufferedFile& file, Bundle& bundle) {
    for (BundleFont& font : bundle.fonts) {
        ReadBundleFont(file, font);
    }
    ReadBundleColor(file, bundle.color_a);
    ReadBundleColor(file, bundle.color_b);
}

} // namespace

TEntryFontBundle DefaultEntryFonts() {
    TEntryFontBundle bundle;
    // One colour per font, by position; the loop runs to the size of `fonts`, so the table must
    // have at least as many entries.
    constexpr std::int32_t kColors[] = {
        kDefaultColorNumber, kDefaultColorNumber, 14, 5, 1, 4, kDefaultColorNumber, 5};
    for (std::size_t i = 0; i < bundle.fonts.size(); ++i) {
        bundle.fonts[i] = AppFontIn(kColors[i]);
    }
    bundle.color_a.named = 12;
    bundle.color_b.named = 25;
    return bundle;
}

TInflFontBundle DefaultInflectionFonts() {
    TInflFontBundle bundle;
    constexpr std::int32_t kColors[] = {kDefaultColorNumber, 14, kDefaultColorNumber, 4, 1};
    for (std::size_t i = 0; i < bundle.fonts.size(); ++i) {
        bundle.fonts[i] = AppFontIn(kColors[i]);
    }
    bundle.color_a.named = 12;
    bundle.color_b.named = 25;
    return bundle;
}

void ReadBundleColor(CBufferedFile& file, BundleColor& color) {
    CDynString line;
    if (NextLine(file, line)) {
        color.named = ParseDecimal(line.GetStr());
    }
}

void ReadBundleFont(CBufferedFile& file, BundleFont& font) {
    ReadBundleColor(file, font.color);
    CDynString face;
    if (NextLine(file, face)) {
        font.face = face;
    }
    // The order of these pointers is the order of the lines in the file.
    for (std::int16_t* number : {&font.height, &font.weight, &font.italic, &font.underline,
                                 &font.strikeout, &font.outline, &font.shadow}) {
        ReadNumber(file, *number);
    }
}

void ReadUiSettings(CBufferedFile& file, UiSettings& settings) {
    if (ReadHeader(file, kEntryHeader)) {
        ReadFontBundle(file, settings.entry_fonts);
    }
    if (ReadHeader(file, kInflectionHeader)) {
        ReadFontBundle(file, settings.inflection_fonts);
    }
    if (ReadHeader(file, kSpeechHeader)) {
        for (SpeechSettings& record : settings.speech.records) {
            for (std::int16_t& value : record.values) {
                ReadNumber(file, value);
            }
        }
    }
}

void LoadUiSettings(UiSettings& settings) {
    // Defaults come first because the reader skips whatever it cannot read. The speech records are
    // not reset here and keep what the caller passed in.
    settings.entry_fonts = DefaultEntryFonts();
    settings.inflection_fonts = DefaultInflectionFonts();
    std::unique_ptr<CBufferedFile> file =
        OpenBufferedRead(AREA_HOME, CDynString(kUiSettingsFileName), 't');
    if (file != nullptr) {
        ReadUiSettings(*file, settings);
    }
}
